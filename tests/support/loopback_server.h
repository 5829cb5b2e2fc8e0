#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace korvel {

// An HTTP server on a free port of 127.0.0.1 that gives canned answers, byte for byte.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  std::string Url(std::string_view target = "") const;

  // `target` is a path with its query. The connection is closed behind `bytes`; a request for a target
  // without an answer is left waiting.
  void AnswerRaw(const std::string& target, std::string bytes);
  void Answer(const std::string& target, std::string_view body, int status = 200);

  // Each with its head and its body.
  std::vector<std::string> requests() const;

 private:
  void Serve();

  int listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace korvel
