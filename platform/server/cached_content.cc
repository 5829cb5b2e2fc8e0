#include "platform/server/cached_content.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/number.h"
#include "platform/server/gzip.h"

namespace korvel {
namespace {

bool IsPackedAlready(std::string_view type) {
  return !Contains(type, "svg") && (type.starts_with("image/") || type.starts_with("audio/") ||
                                    type.starts_with("video/") || type == "application/pdf");
}

// An address with this very version may be kept for good. One without any comes from a style sheet or a
// library that cannot name one: it is kept for a day, so that a payer who comes back asks nothing, and then
// validated. One with another version comes from an older page, and is validated at each use.
std::string_view LifetimeFor(std::string_view version_asked, std::string_view version) {
  if (version_asked == version) return "public, max-age=31536000, immutable";
  return version_asked.empty() ? "public, max-age=86400" : "no-cache";
}

}  // namespace

CachedContent::CachedContent(std::string bytes, std::string_view content_type, std::string version)
    : content_type_(content_type), version_(std::move(version)), plain_(std::move(bytes)) {
  if (IsPackedAlready(content_type)) return;
  std::string packed = Gzip(plain_.view(), GzipEffort::kSmallest);
  if (packed.size() < plain_.view().size() / 10 * 9) packed_ = std::move(packed);
}

HttpResponse CachedContent::Answer(const HttpRequest& request, std::string_view version_asked) const {
  const bool has_packed = !packed_.view().empty();
  const bool send_packed = has_packed && request.range.empty() && request.AcceptedCoding() == Coding::kGzip;
  const std::string tag = fmt::format("\"{}{}\"", version_, send_packed ? "-gzip" : "");

  HttpResponse response;
  response.AddHeader("ETag", tag);
  response.AddHeader("Cache-Control", LifetimeFor(version_asked, version_));
  if (has_packed) response.AddHeader("Vary", "Accept-Encoding");
  if (Contains(request.if_none_match, tag)) {
    response.status = 304;
    return response;
  }

  response.AddHeader("Content-Type", content_type_);
  response.AddHeader("Accept-Ranges", "bytes");
  if (send_packed) response.AddHeader("Content-Encoding", "gzip");
  response.body = send_packed ? packed_ : plain_;
  if (request.if_range.empty() || request.if_range == tag) SelectRange(request.range, response);
  return response;
}

// Phones play no sound or video without ranges. Anything but a single valid range gets the whole content.
void CachedContent::SelectRange(std::string_view range, HttpResponse& response) const {
  if (!range.starts_with("bytes=") || !Contains(range, "-")) return;
  const std::string_view from = Before(After(range, "="), "-"), to = After(range, "-");
  const int64_t size = std::ssize(plain_.view());
  std::optional<int64_t> first = DecimalNumber(from), last = to.empty() ? size : DecimalNumber(to);
  // The last bytes, so many.
  if (from.empty() && last && !to.empty()) {
    first = size - std::min(*last, size);
    last = size;
  }
  if (!first || !last || (!to.empty() && *last < *first)) return;

  const int64_t end = std::min(*last, size - 1);
  if (*first > end) {
    response = ErrorResponse(416);
    return response.AddHeader("Content-Range", fmt::format("bytes */{}", size));
  }
  response.status = 206;
  response.AddHeader("Content-Range", fmt::format("bytes {}-{}/{}", *first, end, size));
  response.body = plain_.Slice(*first, end - *first + 1);
}

}  // namespace korvel
