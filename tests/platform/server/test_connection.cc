/*
 * Speaks HTTP/1.1 to a server on the loopback over one blocking socket, in plain text or, once
 * StartTls() has been called, through TLS. What arrives gathers in input_, which ReadMore() fills.
 * Receive() cuts one answer off its front and leaves any surplus for the next call, so answers
 * that arrive together are still told apart.
 */
#include "tests/platform/server/test_connection.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {

std::string Received::Header(std::string_view name) const {
  // The line break in front of the name keeps "Length" from matching inside "Content-Length".
  return std::string(Before(After(head, fmt::format("\r\n{}: ", name)), "\r\n"));
}

TestConnection::TestConnection(int port, std::string_view from)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Makes a silent server end a read with EAGAIN, which ReadMore() turns into an exception,
  // instead of hanging the test.
  const timeval patience{.tv_sec = 20, .tv_usec = 0};
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  sockaddr_in source{AF_INET, 0, {}, {}};
  inet_pton(AF_INET, std::string(from).c_str(), &source.sin_addr);
  // Each piece leaves at once, as it was given.
  const int no_delay = 1;
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &no_delay, sizeof no_delay);
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
  // Source port 0 leaves the choice of port to the system; the bind only fixes the address that
  // the server sees.
  if (bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
      connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // The destructor does not run when the constructor throws.
    close(socket_);
    throw std::runtime_error("The server refused the connection");
  }
}

TestConnection::~TestConnection() {
  SSL_free(tls_);
  close(socket_);
}

bool TestConnection::StartTls(int latest_version, const char* ciphers) {
  // SSL_write() cannot pass MSG_NOSIGNAL as send() does, so writing to a closed connection would
  // otherwise end the test process.
  std::signal(SIGPIPE, SIG_IGN);
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  SSL_CTX_set_security_level(context, 0);
  SSL_CTX_set_min_proto_version(context, TLS1_VERSION);
  SSL_CTX_set_max_proto_version(context, latest_version);
  SSL_CTX_set_cipher_list(context, ciphers);
  tls_ = SSL_new(context);
  // The SSL object holds its own reference to the context.
  SSL_CTX_free(context);
  SSL_set_fd(tls_, socket_);
  return SSL_connect(tls_) == 1;
}

void TestConnection::SendRaw(std::string_view bytes) {
  tls_ ? SSL_write(tls_, bytes.data(), bytes.size())
       : send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void TestConnection::Send(std::string_view method, std::string_view target, std::string_view headers,
                          std::string_view body) {
  SendRaw(fmt::format("{} {} HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n{}\r\n{}", method, target,
                      body.size(), headers, body));
}

Received TestConnection::Receive(bool has_body) {
  constexpr std::string_view kEndOfHead = "\r\n\r\n";
  while (!Contains(input_, kEndOfHead)) {
    if (!ReadMore()) return {};
  }
  Received received{.head = input_.substr(0, input_.find(kEndOfHead) + kEndOfHead.size())};
  received.status = StrToInt(FirstWord(After(received.head, " ")));
  // An answer to HEAD may state a length without sending a body; waiting for those bytes would
  // never succeed.
  const size_t size = has_body ? StrToIntDef(received.Header("Content-Length"), 0) : 0;
  while (input_.size() < received.head.size() + size) {
    if (!ReadMore()) return {};
  }
  received.body = input_.substr(received.head.size(), size);
  input_.erase(0, received.head.size() + size);
  return received;
}

std::string TestConnection::ReadSome(size_t most) {
  // With 10 bytes already waiting and 4 read, bytes 10 to 13 are returned and input_ is back at
  // 10.
  const size_t before = input_.size();
  ReadMore(most);
  std::string taken = input_.substr(before);
  input_.resize(before);
  return taken;
}

bool TestConnection::ReadMore(size_t most) {
  char block[16384];
  most = std::min(most, sizeof block);
  // A read can fail without setting errno, and a leftover EAGAIN would then pass for a timeout.
  errno = 0;
  const ssize_t size = tls_ ? SSL_read(tls_, block, most) : recv(socket_, block, most, 0);
  if (size < 0 && errno == EAGAIN) throw std::runtime_error("The server did not answer");
  if (size > 0) input_.append(block, size);
  return size > 0;
}

}  // namespace korvel
