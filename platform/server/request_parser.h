// Part of http_server.cc, the one file that compiles Beast.
#pragma once

#include <boost/asio/ip/address.hpp>
#include <boost/beast/http/basic_parser.hpp>

#include "platform/server/http_server.h"

namespace korvel {

// Reads one request straight into an HttpRequest, keeping only the headers that are used.
class RequestParser final : public boost::beast::http::basic_parser<true> {
 public:
  explicit RequestParser(const HttpLimits& limits) : room_for_headers_(limits.header_bytes) {
    header_limit(limits.header_bytes);
    body_limit(limits.body_bytes);
    eager(true);
  }

  bool http_1_0() const { return version_ == 10; }

  // True once, when the client is waiting to be asked for its body.
  bool TakeExpectation() {
    return is_header_done() && !http_1_0() && std::exchange(expects_continue_, false);
  }

  // Only a proxy on this machine is believed about who the client is.
  HttpRequest TakeRequest(const std::string& peer, bool peer_is_local) {
    request_.remote_host = peer_is_local ? ForwardedAddress().value_or(peer) : peer;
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

  std::optional<std::string> ForwardedAddress() const {
    // The proxy appends to the list, so only its last entry is not the client's own claim.
    const std::string address(
        real_ip_.empty() ? Trim(std::string_view(forwarded_for_).substr(forwarded_for_.rfind(',') + 1))
                         : real_ip_);
    if (address.empty()) return std::nullopt;
    Error error;
    const auto parsed = boost::asio::ip::make_address(address, error);
    return error ? std::nullopt : std::optional(parsed.to_string());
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
    // Beast's own limit only counts what arrives in one piece.
    room_for_headers_ -= std::ssize(name) + std::ssize(value);
    if (room_for_headers_ < 0) error = boost::beast::http::error::header_limit;
    for (const auto& [kept, member] : kKeptHeaders) {
      if (field != kept) continue;
      std::string& text = request_.*member;
      if (!text.empty()) text += field == Field::cookie ? "; " : ", ";
      text += value;
    }
    // A body in another coding has no known end, and would be read as the next request.
    if (field == Field::transfer_encoding && !EqualsIgnoreCase(value, "chunked")) {
      error = boost::beast::http::error::bad_transfer_encoding;
    }
    if (field == Field::expect) expects_continue_ = EqualsIgnoreCase(value, "100-continue");
    if (EqualsIgnoreCase(name, "X-Real-IP")) real_ip_ = value;
    if (EqualsIgnoreCase(name, "X-Forwarded-For")) forwarded_for_ = value;
  }

  size_t on_body_impl(Text part, Error&) override {
    request_.body += part;
    return part.size();
  }
  size_t on_chunk_body_impl(uint64_t, Text part, Error& error) override { return on_body_impl(part, error); }

  void on_response_impl(int, Text, int, Error&) override {}
  void on_header_impl(Error&) override {}
  void on_body_init_impl(const boost::optional<uint64_t>&, Error&) override {}
  void on_chunk_header_impl(uint64_t, Text, Error&) override {}
  void on_finish_impl(Error&) override {}

  HttpRequest request_;
  std::string real_ip_;
  std::string forwarded_for_;
  int64_t room_for_headers_;
  int version_ = 11;
  bool expects_continue_ = false;
};

}  // namespace korvel
