// Part of http_server.cc, the one file that compiles Beast.
#pragma once

#include <fmt/core.h>

#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <ctime>

#include "platform/server/connection_table.h"
#include "platform/server/connection_watch.h"
#include "platform/server/request_parser.h"

namespace korvel {

namespace asio = boost::asio;

using TcpSocket = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;
using TlsSocket = asio::ssl::stream<TcpSocket>;

// What all connections of a server share.
struct ConnectionContext {
  HttpLimits limits;
  ProxyAddresses proxies;
  RequestHandler handler;
  ConnectionWatch watch = {};
  ConnectionTable connections{{limits.connections_per_address, limits.connections}};
};

// The value of the Date header.
inline std::string_view HttpDate() {
  thread_local std::time_t formatted_at = 0;
  thread_local char text[32];
  if (const std::time_t now = std::time(nullptr); now != formatted_at) {
    std::tm parts;
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", gmtime_r(&now, &parts));
    formatted_at = now;
  }
  return text;
}

// A connection does one thing at a time, so any thread may take the next step without a lock. That lets a
// worker send its response and wait for the next request without waking the I/O thread.
template <typename Stream>
class HttpConnection : public std::enable_shared_from_this<HttpConnection<Stream>> {
 public:
  template <typename... Arguments>
  explicit HttpConnection(ConnectionContext& context, Arguments&&... stream_arguments)
      : context_(context),
        stream_(std::forward<Arguments>(stream_arguments)...),
        watch_(context.watch, socket().native_handle()) {}

  void Start() {
    Error error;
    socket().set_option(asio::ip::tcp::no_delay(true), error);
    socket().non_blocking(true, error);
    const asio::ip::address peer = socket().remote_endpoint(error).address();
    if (error) return;
    peer_ = NormalAddress(peer.to_string()).value_or(peer.to_string());
    // A proxy bounds its clients itself, by the addresses that it reports.
    peer_kind_ = context_.proxies.KindOf(peer_);
    seat_ = context_.connections.Take(AddressKey(peer_), socket().native_handle(), peer_kind_);
    if (!seat_) return;

    watch_.ExpireIn(context_.limits.transfer);
    if constexpr (kSecure) {
      stream_.async_handshake(Stream::server, [self = this->shared_from_this()](Error failure) {
        if (!failure) self->Read();
      });
    } else {
      AwaitRequest();
    }
  }

 private:
  using Error = boost::system::error_code;

  static constexpr bool kSecure = std::is_same_v<Stream, TlsSocket>;
  // Holds a browser's usual request.
  static constexpr size_t kReadSize = 1536;
  static constexpr std::chrono::seconds kLinger{2};

  auto& socket() { return stream_.lowest_layer(); }

  // Between requests a connection keeps no buffer: it takes one when bytes arrive. Over TLS the stream may
  // already hold the next request's records, so it reads at once.
  void AwaitRequest() {
    if constexpr (kSecure) {
      if (input_.capacity() > kReadSize) input_.shrink_to_fit();
      Read();
    } else {
      input_.shrink_to_fit();
      socket().async_wait(TcpSocket::wait_read, [self = this->shared_from_this()](Error error) {
        if (!error) self->Read();
      });
    }
  }

  void Read() {
    stream_.async_read_some(input_.prepare(kReadSize),
                            [self = this->shared_from_this()](Error error, size_t size) {
                              if (error) return;
                              self->input_.commit(size);
                              self->Parse();
                            });
  }

  void Parse() {
    if (!parser_) {
      parser_.emplace(context_.limits);
      watch_.ExpireIn(context_.limits.request);
    }
    if (const int refusal = parser_->Consume(input_)) return Refuse(refusal);
    if (parser_->is_done()) return Handle();
    parser_->TakeExpectation() ? AskForBody() : Read();
  }

  void AskForBody() {
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    asio::async_write(stream_, asio::buffer(kContinue),
                      [self = this->shared_from_this()](Error error, size_t) {
                        if (!error) self->Read();
                      });
  }

  void Refuse(int status) {
    if (!seat_->StartAnswer()) return;
    keep_alive_ = head_only_ = false;
    Respond(ErrorResponse(status));
  }

  void Handle() {
    if (!seat_->StartAnswer()) return;
    HttpRequest request = parser_->TakeRequest(peer_, peer_kind_);
    keep_alive_ = parser_->KeepAlive();
    http_1_0_ = parser_->http_1_0();
    head_only_ = request.method == "HEAD";
    parser_.reset();
    watch_.NeverExpire();
    watch_.set_answering(true);
    context_.handler(std::move(request), [self = this->shared_from_this()](HttpResponse response) {
      self->Respond(std::move(response));
    });
  }

  void Respond(HttpResponse response) {
    response_deadline_ = ConnectionWatch::Clock::now() + context_.limits.response;
    head_ = fmt::format("HTTP/1.1 {} {}\r\nDate: {}\r\nX-Content-Type-Options: nosniff\r\n{}",
                        response.status, StatusText(response.status), HttpDate(), response.headers);
    // A handler may answer a HEAD without making the body, whose length is then unknown.
    const size_t length = response.body.view().size();
    if (response.status != 304 && (length > 0 || !head_only_))
      head_ += fmt::format("Content-Length: {}\r\n", length);
    if (!keep_alive_) head_ += "Connection: close\r\n";
    if (keep_alive_ && http_1_0_) head_ += "Connection: keep-alive\r\n";
    head_ += "\r\n";
    if (!head_only_) body_ = std::move(response.body);
    output_ = {asio::buffer(head_), asio::buffer(body_.view())};

    if constexpr (!kSecure) {
      // Mostly the socket takes all of it at once. A failure shows again below.
      Error ignored;
      Sent(stream_.write_some(output_, ignored));
    }
    Write();
  }

  void Sent(size_t size) {
    const size_t of_head = std::min(size, output_[0].size());
    output_[0] += of_head;
    output_[1] += size - of_head;
  }

  void Write() {
    if (asio::buffer_size(output_) == 0) return FinishResponse();
    watch_.ExpireAt(std::min(ConnectionWatch::Clock::now() + context_.limits.transfer, response_deadline_));
    stream_.async_write_some(output_, [self = this->shared_from_this()](Error error, size_t size) {
      if (error) return;
      self->Sent(size);
      self->Write();
    });
  }

  void FinishResponse() {
    std::string().swap(head_);
    body_ = {};
    watch_.set_answering(false);
    seat_->EndAnswer();
    if (!keep_alive_) return Close();

    watch_.ExpireIn(context_.limits.idle);
    if (input_.size() > 0) {
      return asio::post(socket().get_executor(), [self = this->shared_from_this()] { self->Parse(); });
    }
    AwaitRequest();
  }

  void Close() {
    watch_.ExpireIn(kLinger);
    if constexpr (kSecure) {
      stream_.async_shutdown([self = this->shared_from_this()](Error) { self->DiscardInput(); });
    } else {
      Error ignored;
      socket().shutdown(TcpSocket::shutdown_send, ignored);
      DiscardInput();
    }
  }

  // Closing a socket with unread input resets it, and the client could lose the response.
  void DiscardInput() {
    input_.clear();
    const auto read_on = [self = this->shared_from_this()](Error error, size_t) {
      if (!error) self->DiscardInput();
    };
    if constexpr (kSecure) {
      stream_.next_layer().async_read_some(input_.prepare(kReadSize), read_on);
    } else {
      stream_.async_read_some(input_.prepare(kReadSize), read_on);
    }
  }

  ConnectionContext& context_;
  Stream stream_;
  ConnectionWatch::Entry watch_;
  std::string peer_;
  Peer peer_kind_ = Peer::kClient;
  std::unique_ptr<ConnectionTable::Seat> seat_;

  boost::beast::flat_buffer input_;
  std::optional<RequestParser> parser_;
  bool keep_alive_ = false;
  bool http_1_0_ = false;
  bool head_only_ = false;

  std::string head_;
  SharedBytes body_;
  std::array<asio::const_buffer, 2> output_;
  ConnectionWatch::Clock::time_point response_deadline_;
};

}  // namespace korvel
