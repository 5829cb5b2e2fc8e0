// Part of http_server.cc, the one file of the server that compiles Beast. A fuzzer includes it too.
#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>

#include "platform/server/client_address.h"
#include "platform/server/http_server.h"

namespace korvel {

// Reads one request straight into an HttpRequest, keeping only the headers that are used.
class RequestParser final : public boost::beast::http::basic_parser<true> {
 public:
  explicit RequestParser(const HttpLimits& limits) : line_limit_(limits.header_bytes) {
    header_limit(limits.header_bytes);
    body_limit(limits.body_bytes);
    // Each put() then takes one step: the header, the line of a chunk, or a piece of a body. Between the
    // steps Consume() decides how much the parser is given.
    eager(false);
  }

  // Parses what `input` holds of this request and leaves what follows it. Gives the status with which to
  // refuse the request, or 0 when it is done or wants more. However the bytes are cut into pieces, the
  // outcome is that of all of them at once.
  int Consume(boost::beast::flat_buffer& input) {
    if (!got_some()) SkipEmptyLines(input);
    Error error;
    while (!error && !is_done() && input.size() >= FewestBytesToPut()) {
      if (AtChunkLine() && QuotesAnExtension(input)) return 400;
      Step(input, error);
    }
    return RefusalFor(error);
  }

  bool http_1_0() const { return version_ == 10; }

  // Those who pass on an HTTP/1.0 message may not know its transfer coding, and so not where it ends.
  bool KeepAlive() const { return keep_alive() && !(http_1_0() && has_transfer_coding_); }

  // True once, when the client is waiting to be asked for its body.
  bool TakeExpectation() {
    return is_header_done() && !http_1_0() && std::exchange(expects_continue_, false);
  }

  // Only a proxy is believed about who the client is.
  HttpRequest TakeRequest(const std::string& peer, Peer kind) {
    request_.remote_host = kind == Peer::kProxy ? ForwardedAddress().value_or(peer) : peer;
    request_.peer_host = peer;
    return std::move(request_);
  }

 private:
  using Field = boost::beast::http::field;
  using Text = boost::beast::string_view;
  using Error = boost::beast::error_code;

  static constexpr std::pair<Field, std::string HttpRequest::*> kKeptHeaders[] = {
      {Field::accept_encoding, &HttpRequest::accept_encoding},
      {Field::accept_language, &HttpRequest::accept_language},
      {Field::content_type, &HttpRequest::content_type},
      {Field::cookie, &HttpRequest::cookie},
      {Field::if_none_match, &HttpRequest::if_none_match},
      {Field::if_range, &HttpRequest::if_range},
      {Field::range, &HttpRequest::range},
      {Field::user_agent, &HttpRequest::user_agent},
  };
  // Beast reads a last chunk from its start again whenever more arrives, and then takes at least this
  // much to be there, as much as the shortest one: "0\r\n\r\n". Given no less, it sees no less later.
  static constexpr size_t kShortestLastChunk = 5;

  // Some clients send one behind a body.
  static void SkipEmptyLines(boost::beast::flat_buffer& input) {
    const std::string_view text(static_cast<const char*>(input.data().data()), input.size());
    input.consume(std::min(text.find_first_not_of("\r\n"), text.size()));
  }

  // Beast takes a chunk's size off the body's limit before it reads the extensions, and again whenever a
  // quoted one sends it back for more. As a quoted string may go on past the line, where it ends would
  // also hang on what follows. No client quotes them, or sends any.
  static bool QuotesAnExtension(const boost::beast::flat_buffer& input) {
    std::string_view line(static_cast<const char*>(input.data().data()), input.size());
    if (line.starts_with("\r\n")) line.remove_prefix(2);
    return Contains(Before(line, "\r\n"), "\"");
  }

  // One put(), then the limit on the line that it has read or waits to finish.
  void Step(boost::beast::flat_buffer& input, Error& error) {
    const LinePart part = PartBeingRead();
    const size_t used = put(input.data(), error);
    input.consume(used);
    if (part == LinePart::kHeader) header_bytes_ += used;
    if (LineIsTooLong(part, used, input.size(), error)) error = boost::beast::http::error::header_limit;
  }

  enum class LinePart { kHeader, kChunkLine, kBody };
  LinePart PartBeingRead() const {
    if (!is_header_done()) return LinePart::kHeader;
    return AtChunkLine() ? LinePart::kChunkLine : LinePart::kBody;
  }

  // A line that is not finished yet is too long already at the limit, since it will be longer still. What is
  // left after `need_more` is the start of that same line.
  bool LineIsTooLong(LinePart part, size_t used, size_t left, Error error) const {
    const bool unfinished = error == boost::beast::http::error::need_more;
    const size_t pending = unfinished ? left : 0;
    size_t line = 0;
    if (part == LinePart::kHeader) line = header_bytes_ + pending;
    if (part == LinePart::kChunkLine) line = used + pending;
    return unfinished ? line >= line_limit_ : line > line_limit_;
  }

  static int RefusalFor(Error error) {
    namespace http = boost::beast::http;
    if (error == http::error::body_limit) return 413;
    if (error == http::error::header_limit) return 431;
    return error && error != http::error::need_more ? 400 : 0;
  }

  bool AtChunkLine() const { return is_header_done() && chunked() && !is_done() && chunk_left_ == 0; }
  size_t FewestBytesToPut() const { return AtChunkLine() ? kShortestLastChunk : 1; }

  std::optional<std::string> ForwardedAddress() const {
    // The proxy appends to the list, so only its last entry is not the client's own claim.
    const std::string address(
        real_ip_.empty() ? Trim(std::string_view(forwarded_for_).substr(forwarded_for_.rfind(',') + 1))
                         : real_ip_);
    return NormalAddress(address);
  }

  // A target may be a whole URL, of which the host means nothing here.
  static std::string LocalTarget(std::string_view target) {
    const std::string_view scheme = target.starts_with('/') ? "" : Before(target, "://");
    if (!EqualsIgnoreCase(scheme, "http") && !EqualsIgnoreCase(scheme, "https")) return std::string(target);
    target = After(target, "://");
    target.remove_prefix(std::min(target.find_first_of("/?"), target.size()));
    return std::string(target.starts_with('/') ? "" : "/").append(target);
  }

  void on_request_impl(boost::beast::http::verb, Text method, Text target, int version, Error&) override {
    request_.method = method;
    request_.target = LocalTarget(target);
    version_ = version;
  }

  void on_field_impl(Field field, Text name, Text value, Error& error) override {
    // The fields after a chunked body are no headers.
    if (is_header_done()) return;
    for (const auto& [kept, member] : kKeptHeaders) {
      if (field != kept) continue;
      std::string& text = request_.*member;
      if (!text.empty()) text += field == Field::cookie ? "; " : ", ";
      text += value;
    }
    if (field == Field::transfer_encoding) {
      has_transfer_coding_ = true;
      // A body in another coding has no known end, and would be read as the next request.
      if (!EqualsIgnoreCase(value, "chunked")) error = boost::beast::http::error::bad_transfer_encoding;
    }
    // Two would leave it open which site is meant.
    if (field == Field::host && std::exchange(has_host_, true)) error = boost::beast::http::error::bad_value;
    if (field == Field::expect) expects_continue_ = EqualsIgnoreCase(value, "100-continue");
    if (EqualsIgnoreCase(name, "X-Real-IP")) real_ip_ = value;
    if (EqualsIgnoreCase(name, "X-Forwarded-For")) forwarded_for_ = value;
  }

  void on_header_impl(Error& error) override {
    if (!http_1_0() && !has_host_) error = boost::beast::http::error::bad_field;
  }

  size_t on_body_impl(Text part, Error&) override {
    request_.body += part;
    return part.size();
  }
  void on_chunk_header_impl(uint64_t size, Text, Error&) override { chunk_left_ = size; }
  size_t on_chunk_body_impl(uint64_t left, Text part, Error& error) override {
    chunk_left_ = left - part.size();
    return on_body_impl(part, error);
  }

  void on_response_impl(int, Text, int, Error&) override {}
  void on_body_init_impl(const boost::optional<uint64_t>&, Error&) override {}
  void on_finish_impl(Error&) override {}

  HttpRequest request_;
  std::string real_ip_;
  std::string forwarded_for_;
  // Of the request line and the header fields, and of each chunk's line with a last chunk's fields.
  const size_t line_limit_;
  size_t header_bytes_ = 0;
  uint64_t chunk_left_ = 0;
  int version_ = 11;
  bool expects_continue_ = false;
  bool has_transfer_coding_ = false;
  bool has_host_ = false;
};

}  // namespace korvel
