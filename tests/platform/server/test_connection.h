#pragma once

#include <string>
#include <string_view>

struct ssl_st;

namespace korvel {

struct Received {
  // 0 when the server closed the connection instead of answering.
  int status = 0;
  std::string head = {};
  std::string body = {};

  std::string Header(std::string_view name) const;
};

// A client that sends exactly the bytes that it is given.
class TestConnection {
 public:
  // From `from`, any address of the loopback.
  explicit TestConnection(int port, std::string_view from = "127.0.0.1");
  ~TestConnection();

  // Offers no later protocol version than that, and for TLS 1.2 only `ciphers`. False when the handshake
  // fails.
  bool StartTls(int latest_version, const char* ciphers = "ALL");

  void SendRaw(std::string_view bytes);
  // `headers` are whole lines.
  void Send(std::string_view method, std::string_view target, std::string_view headers = "",
            std::string_view body = "");
  // Throws when the server stays silent.
  Received Receive(bool has_body = true);
  // At most `most` bytes of what has come, past any that Receive() has taken in; none once the server has
  // closed.
  std::string ReadSome(size_t most);

  Received Ask(std::string_view method, std::string_view target, std::string_view headers = "",
               std::string_view body = "") {
    Send(method, target, headers, body);
    return Receive(method != "HEAD");
  }

 private:
  bool ReadMore(size_t most = 16384);

  int socket_;
  ssl_st* tls_ = nullptr;
  std::string input_;
};

}  // namespace korvel
