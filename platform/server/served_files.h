// The public part of the files folder.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/file.h"
#include "platform/server/cached_content.h"

namespace korvel {

class ServedFiles {
 public:
  // `path` is relative to the files folder and still percent-encoded. What must not be served is answered
  // like what does not exist. May wait for the disk.
  HttpResponse Answer(const HttpRequest& request, std::string_view path);

 private:
  struct Entry {
    FileStamp stamp;
    std::shared_ptr<const CachedContent> content;
  };

  std::shared_ptr<const CachedContent> Load(const std::string& path, const FileStamp& stamp,
                                            std::string_view type);

  std::mutex mutex_;
  std::unordered_map<std::string, Entry> cache_;
  size_t cached_bytes_ = 0;
};

}  // namespace korvel
