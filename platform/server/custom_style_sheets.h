#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/server/cached_content.h"

namespace korvel {

// Sessions keep replacing the server module's style sheet, a phone's with other sizes than a desktop's. Each
// recent version has an address of its own, so a page gets the one that it named and can cache it for good.
class CustomStyleSheets {
 public:
  static bool IsAddress(std::string_view path);

  // Of the version that is published now. It lies beside the page, to which its url()s are relative.
  std::string CurrentAddress();
  HttpResponse Answer(const HttpRequest& request);

 private:
  struct Sheet {
    std::shared_ptr<const std::string> text;
    CachedContent content;
  };

  const CachedContent& Current();

  std::mutex mutex_;
  std::deque<Sheet> sheets_;
};

}  // namespace korvel
