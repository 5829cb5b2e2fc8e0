// Requests and responses as everything above the socket sees them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/strings.h"

namespace korvel {

// How a response body may travel.
enum class Coding { kIdentity, kGzip };

struct HttpRequest {
  std::string method = {};
  // As it came: the path and the query, percent-encoded.
  std::string target = {};
  // The client's, or what a proxy on this machine says of it.
  std::string remote_host = {};
  // The other end of the connection, which may be that proxy.
  std::string peer_host = {};

  std::string accept_encoding = {};
  std::string accept_language = {};
  std::string content_type = {};
  std::string cookie = {};
  std::string if_none_match = {};
  std::string if_range = {};
  std::string range = {};
  std::string user_agent = {};

  std::string body = {};

  std::string_view path() const { return Before(target, "?"); }
  std::string_view query() const { return After(target, "?"); }
  Coding AcceptedCoding() const;
};

// Bytes that many responses may send at once without copying them.
class SharedBytes {
 public:
  SharedBytes() = default;
  SharedBytes(std::string bytes)
      : owner_(std::make_shared<const std::string>(std::move(bytes))), view_(*owner_) {}

  std::string_view view() const { return view_; }
  SharedBytes Slice(size_t start, size_t size) const {
    SharedBytes slice = *this;
    slice.view_ = view_.substr(start, size);
    return slice;
  }

 private:
  std::shared_ptr<const std::string> owner_;
  std::string_view view_;
};

struct HttpResponse {
  int status = 200;
  // Whole lines; the server adds those that frame the message.
  std::string headers = {};
  SharedBytes body = {};

  // Line breaks in the value are dropped, so that it cannot start a header of its own.
  void AddHeader(std::string_view name, std::string_view value);
};

// Called once for each request, from any thread. It never waits.
using Responder = std::function<void(HttpResponse)>;

std::string_view StatusText(int status);

// Answers that no cache may keep.
HttpResponse UncachedResponse(int status, std::string_view content_type, SharedBytes body);
HttpResponse HtmlResponse(int status, std::string html);
HttpResponse ErrorResponse(int status);
HttpResponse MethodNotAllowed(std::string_view allowed);

// The fields of a query or a form ("a=1&b=2"), decoded to valid UTF-8.
TUniStrings FieldsOf(std::string_view fields);

// The fields of the query, then those of a posted form, as valid UTF-8. Nothing when there are more, or
// longer ones, than a session should have to keep.
std::optional<TUniStrings> ParametersOf(const HttpRequest& request);

}  // namespace korvel
