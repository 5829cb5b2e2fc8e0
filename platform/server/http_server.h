// HTTP/1.1 with keep-alive, plain or over TLS.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/server/client_address.h"
#include "platform/server/http_message.h"

namespace korvel {

struct HttpLimits {
  uint32_t header_bytes = 16 * 1024;
  uint32_t body_bytes = 256 * 1024;
  // For a whole request from its first byte: a phone that sends 8 KB a second has time for the largest.
  std::chrono::milliseconds request = std::chrono::seconds(60);
  // For a TLS handshake, and for each piece of a response.
  std::chrono::milliseconds transfer = std::chrono::seconds(30);
  // For a whole response, so that a client that reads it drop by drop cannot hold it open.
  std::chrono::milliseconds response = std::chrono::minutes(2);
  // Between requests. Longer than proxies keep an idle connection, so that they are the ones to close it.
  std::chrono::milliseconds idle = std::chrono::seconds(75);
  // Open connections from one address other than a proxy's. Those beyond it are closed at once.
  size_t connections_per_address = 1000;
  // Open connections in all. Beyond it the address that holds the most closes the one that has waited
  // longest for a request or is still sending one.
  size_t connections = 10000;
};

// Paths of PEM files. The root certificate is optional and completes the chain.
struct TlsFiles {
  std::string root;
  std::string certificate;
  std::string key;
};

struct ListenOptions {
  std::string address = "127.0.0.1";
  // 0 takes any free port.
  int port = 0;
  std::optional<TlsFiles> tls = {};
  HttpLimits limits = {};
  ProxyAddresses proxies = {};
};

// Runs on an I/O thread, so it must not wait.
using RequestHandler = std::function<void(HttpRequest, Responder)>;

class HttpServer {
 public:
  // Serves from threads of its own. Throws when it cannot listen or use the TLS files.
  HttpServer(const ListenOptions& options, RequestHandler handler);
  // Gives responses that are on their way a moment to leave. No responder may outlive the server.
  ~HttpServer();

  int port() const;
  void StopAccepting();
  // Drops the connections that have overrun a time limit; to be called about once a second.
  void DropLateConnections();

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
  bool accepting_ = true;
};

}  // namespace korvel
