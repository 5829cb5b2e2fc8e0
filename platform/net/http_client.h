// A blocking HTTP client. It speaks only http and https, verifies certificates, never follows a redirect
// from https to http, and uses the proxy that the environment names.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/error.h"

namespace korvel {

class EHttpError : public Exception {
  using Exception::Exception;
};
// The client itself could not be set up.
class EHttpInitError : public EHttpError {
  using EHttpError::EHttpError;
};
// No answer began: a bad address, no connection, a bad certificate, or silence.
class EHttpOpenError : public EHttpError {
  using EHttpError::EHttpError;
};
// The answer began, and then broke off, stalled or grew too long.
class EHttpReadError : public EHttpError {
  using EHttpError::EHttpError;
};

struct HttpOptions {
  // Each a whole line, such as "Cache-Control: no-cache".
  std::vector<std::string> headers = {};
  // For the whole exchange, redirects included.
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  size_t max_body_size = 16 << 20;
};

// An answer of any status is an answer.
struct HttpAnswer {
  int status = 0;
  std::string body;
  // Where the redirects ended.
  std::string url;
};

HttpAnswer HttpGet(const std::string& url, const HttpOptions& options = {});

// Follows no redirect and is never sent twice.
HttpAnswer HttpPost(const std::string& url, std::string_view body, const HttpOptions& options = {});

// The address that `reference` names in a document at `base`. Throws EHttpOpenError when it is malformed or
// would lead from https to anything else.
std::string ResolveUrl(const std::string& base, const std::string& reference);

}  // namespace korvel
