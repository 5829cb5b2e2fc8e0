#include "platform/server/http_server.h"

#include <algorithm>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <future>
#include <thread>

#include "platform/base/error.h"
#include "platform/base/file.h"
#include "platform/base/log.h"
#include "platform/server/http_connection.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

constexpr auto kAcceptPause = 100ms;
constexpr auto kLastResponsesTime = 3s;
// For TLS 1.2: keys that are agreed afresh for each connection, and encryption that authenticates.
// TLS 1.3 offers nothing else, so its own list stays.
constexpr const char* kTls12Ciphers = "ECDHE+AESGCM:ECDHE+CHACHA20:!PSK";

asio::ssl::context MakeTlsContext(const TlsFiles& files) {
  asio::ssl::context tls(asio::ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  SSL_CTX_set_cipher_list(tls.native_handle(), kTls12Ciphers);
  SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);
  try {
    const std::string chain =
        ReadFile(files.certificate) + '\n' + (FileExists(files.root) ? ReadFile(files.root) : "");
    tls.use_certificate_chain(asio::buffer(chain));
    tls.use_private_key_file(files.key, asio::ssl::context::pem);
    if (SSL_CTX_check_private_key(tls.native_handle()) != 1)
      throw Exception("the key is another certificate's");
  } catch (const std::exception& error) {
    throw Exception(fmt::format("Cannot use {} with {}: {}", files.certificate, files.key, error.what()));
  }
  return tls;
}

// One thread can read for all the sessions that a server holds, and takes many requests at each waking,
// where several would each be woken for one. Only TLS gives them enough to compute.
size_t IoThreadCount(const ListenOptions& options) {
  return options.tls ? std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u) : 1;
}

// One thread with an event loop of its own, so that I/O threads never contend.
class IoThread {
 public:
  asio::io_context& loop() { return loop_; }
  void Start() {
    thread_ = std::thread([this] {
      const auto keep_running = asio::make_work_guard(loop_);
      while (!loop_.stopped()) RunLoop();
    });
  }
  void Stop() {
    loop_.stop();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void RunLoop() {
    try {
      loop_.run();
    } catch (const std::exception& error) {
      Log(fmt::format("A connection was dropped: {}", error.what()));
    }
  }

  asio::io_context loop_{1};
  std::thread thread_;
};

}  // namespace

class HttpServer::Listener {
 public:
  Listener(const ListenOptions& options, RequestHandler handler)
      : context_{options.limits, options.proxies, std::move(handler)},
        threads_(IoThreadCount(options)),
        acceptor_(threads_.front().loop()),
        pause_(threads_.front().loop()) {
    if (options.tls) tls_ = MakeTlsContext(*options.tls);
    Listen(options.address, options.port);
    Accept();
    for (IoThread& thread : threads_) thread.Start();
  }

  ~Listener() {
    const auto give_up = std::chrono::steady_clock::now() + kLastResponsesTime;
    while (watch().AnyAnswering() && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(5ms);
    for (IoThread& thread : threads_) thread.Stop();
  }

  int port() const { return port_; }
  ConnectionWatch& watch() { return context_.watch; }

  void StopAccepting() {
    // Waits for the aborted accept too: it holds a socket of another thread's loop, which may go first.
    asio::post(acceptor_.get_executor(), [this] { acceptor_.close(); });
    accepting_ended_.get_future().wait();
  }

 private:
  void Listen(const std::string& address, int port) {
    try {
      if (port < 0 || port > 65535) throw Exception("there is no such port");
      const tcp::endpoint endpoint(asio::ip::make_address(address == "localhost" ? "127.0.0.1" : address),
                                   port);
      acceptor_.open(endpoint.protocol());
      acceptor_.set_option(tcp::acceptor::reuse_address(true));
      acceptor_.bind(endpoint);
      acceptor_.listen();
      port_ = acceptor_.local_endpoint().port();
    } catch (const std::exception& error) {
      throw Exception(
          fmt::format("Cannot listen on {} port {}: {}", address, port, Before(error.what(), " [")));
    }
  }

  void Accept() {
    if (!acceptor_.is_open()) return accepting_ended_.set_value();
    asio::io_context& loop = threads_[accepted_++ % threads_.size()].loop();
    acceptor_.async_accept(loop.get_executor(), [this](boost::system::error_code error, TcpSocket socket) {
      if (error && acceptor_.is_open()) return PauseAccepting(error);
      Accept();
      if (error) return;
      if (tls_)
        return std::make_shared<HttpConnection<TlsSocket>>(context_, std::move(socket), *tls_)->Start();
      std::make_shared<HttpConnection<TcpSocket>>(context_, std::move(socket))->Start();
    });
  }

  // Most likely the process is out of descriptors, and trying again at once would only spin.
  void PauseAccepting(boost::system::error_code error) {
    accept_failures_.Report(fmt::format("Cannot accept a connection: {}", error.message()));
    pause_.expires_after(kAcceptPause);
    pause_.async_wait([this](boost::system::error_code) { Accept(); });
  }

  ConnectionContext context_;
  std::optional<asio::ssl::context> tls_;
  std::deque<IoThread> threads_;
  tcp::acceptor acceptor_;
  asio::steady_timer pause_;
  std::promise<void> accepting_ended_;
  RepeatedLine accept_failures_;
  size_t accepted_ = 0;
  int port_ = 0;
};

HttpServer::HttpServer(const ListenOptions& options, RequestHandler handler)
    : listener_(std::make_unique<Listener>(options, std::move(handler))) {}

HttpServer::~HttpServer() { StopAccepting(); }

int HttpServer::port() const { return listener_->port(); }

void HttpServer::StopAccepting() {
  if (std::exchange(accepting_, false)) listener_->StopAccepting();
}

void HttpServer::DropLateConnections() { listener_->watch().DropLate(); }

}  // namespace korvel
