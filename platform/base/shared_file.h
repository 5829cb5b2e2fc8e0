// Files that all sessions read: parsed once, and again when they change.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/base/file.h"
#include "platform/base/text.h"

namespace korvel {

// The text file at `path` as a `Parsed`, which is constructed from its UTF-8 text; null when there is no
// such file. The same pointer comes back for as long as the file is unchanged. Throws EFOpenError.
template <typename Parsed = std::string>
std::shared_ptr<const Parsed> LoadSharedFile(const std::string& path) {
  struct Entry {
    FileStamp stamp;
    std::shared_ptr<const Parsed> parsed;
  };
  static std::mutex mutex;
  static std::unordered_map<std::string, Entry> cache;

  const std::optional<FileStamp> stamp = StampOf(path);
  if (!stamp) return nullptr;
  const std::lock_guard lock(mutex);
  Entry& entry = cache[path];
  if (!entry.parsed || entry.stamp != *stamp) {
    entry = {*stamp, std::make_shared<const Parsed>(DecodeTextFile(ReadFile(path)))};
  }
  return entry.parsed;
}

}  // namespace korvel
