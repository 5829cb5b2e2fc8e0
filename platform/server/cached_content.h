#pragma once

#include <string>
#include <string_view>

#include "platform/server/http_message.h"

namespace korvel {

// Content that many requests ask for: compressed once, and answered with validation and byte ranges.
class CachedContent {
 public:
  // `version` differs whenever the bytes do, and is fit for an address.
  CachedContent(std::string bytes, std::string_view content_type, std::string version);

  const std::string& version() const { return version_; }
  size_t size() const { return plain_.view().size() + packed_.view().size(); }

  // An address that names this very version may be cached for good; `version_asked` is empty for one that
  // names none.
  HttpResponse Answer(const HttpRequest& request, std::string_view version_asked) const;

 private:
  void SelectRange(std::string_view range, HttpResponse& response) const;

  std::string content_type_;
  std::string version_;
  SharedBytes plain_;
  // Empty where compression does not pay.
  SharedBytes packed_;
};

}  // namespace korvel
