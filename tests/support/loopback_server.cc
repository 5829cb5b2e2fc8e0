/*
 * Serves canned HTTP answers from a thread of its own, one request per connection. Serve() records
 * each request and looks up its target, while the test's thread adds answers and reads the
 * records; mutex_ guards both containers. The thread runs from the end of the constructor until
 * the destructor shuts the listener down.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/base/error.h"
#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

// Without a Content-Length, the blank line behind the head completes the request.
bool IsComplete(std::string_view request) {
  const size_t length = StrToIntDef(Before(After(request, "Content-Length:"), "\r"), 0);
  return Contains(request, "\r\n\r\n") && After(request, "\r\n\r\n").size() >= length;
}

std::string ReadRequest(int socket) {
  std::string request;
  char buffer[4096];
  while (!IsComplete(request)) {
    const ssize_t count = read(socket, buffer, sizeof buffer);
    // A client that closes early still gets recorded, with whatever it had sent.
    if (count <= 0) break;
    request.append(buffer, count);
  }
  return request;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  // A developer's proxy cannot reach this machine's loopback.
  setenv("no_proxy", "127.0.0.1", 1);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  // The port is still 0 here, so the system picks a free one, and getsockname() writes it back
  // into the address.
  if (bind(listener_, generic, size) != 0 || listen(listener_, 16) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw EInOutError("Cannot listen on the loopback");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
  // Makes the blocked accept() fail, which ends the loop in Serve(). The descriptor is closed only
  // after the join, so its number cannot be reused while the thread still needs it.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

std::string LoopbackServer::Url(std::string_view target) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, target);
}

void LoopbackServer::AnswerRaw(const std::string& target, std::string bytes) {
  const std::lock_guard lock(mutex_);
  answers_[target] = std::move(bytes);
}

void LoopbackServer::Answer(const std::string& target, std::string_view body, int status) {
  AnswerRaw(target, fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                status, body.size(), body));
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::Serve() {
  std::vector<int> waiting;
  for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
    const std::string request = ReadRequest(client);
    // Taken only after the request is read, so that a slow client does not block the test's own
    // calls.
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    // "GET /a?b=1 HTTP/1.1" looks up "/a?b=1".
    const auto answer = answers_.find(std::string(FirstWord(After(request, " "))));
    if (answer == answers_.end()) {
      // Kept open until the server stops, so the client meets silence, not a closed connection.
      waiting.push_back(client);
      continue;
    }
    send(client, answer->second.data(), answer->second.size(), MSG_NOSIGNAL);
    close(client);
  }
  for (const int client : waiting) close(client);
}

}  // namespace korvel
