// Addresses of served files that name the version of their content, so that a browser may keep them for good.
#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/file.h"

namespace korvel {

// The same bytes give the same version, whichever the file's name, date or copy. The build writes the
// versions of the files that its style sheets name by the same rule: the first 16 digits of the SHA-256
// digest in lower case.
std::string ContentVersion(std::string_view bytes);

// Reads a file again only when its status has changed, and looks at that status at most once in
// `recheck`, and only when asked.
class FileVersions {
 public:
  explicit FileVersions(std::chrono::milliseconds recheck) : recheck_(recheck) {}

  // Nothing unless `path` is a regular file that can be read.
  std::optional<std::string> Of(const std::string& path);

 private:
  struct Entry {
    FileStamp stamp;
    std::string version;
    std::chrono::steady_clock::time_point looked_at;
  };

  const std::chrono::milliseconds recheck_;
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

// For an address relative to the page that leads into the files folder ("files/a.css", "./files/a.css"),
// the address with "?v=" and the file's version; any other address, or one of a missing file, as it is.
// A file that changes gets its new version within a second.
std::string VersionedAddress(std::string_view address);

}  // namespace korvel
