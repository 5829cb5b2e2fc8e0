/*
 * Shortens a digest of a file's content to a version and caches it per path, so that an address
 * can carry it. A lookup goes from the cached version to the file's stamp, and only then to its
 * content. The mutex guards the map alone and is free while the file is looked at or read, so two
 * threads may read the same file at once.
 */
#include "platform/base/file_versions.h"

#include "platform/base/digest.h"
#include "platform/base/error.h"
#include "platform/base/escape.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr size_t kVersionDigits = 16;

}  // namespace

std::string ContentVersion(std::string_view bytes) {
  return LowerCase(Sha256Hex(bytes).substr(0, kVersionDigits));
}

std::optional<std::string> FileVersions::Of(const std::string& path) {
  const auto now = std::chrono::steady_clock::now();
  std::unique_lock lock(mutex_);
  const auto known = entries_.find(path);
  const bool fresh = known != entries_.end() && now - known->second.looked_at < recheck_;
  if (fresh && !known->second.version.empty()) return known->second.version;
  lock.unlock();

  // A missing file is not remembered, so that one that appears is seen at once.
  const std::optional<FileStamp> stamp = StampOf(path);
  if (!stamp) return std::nullopt;
  lock.lock();
  // The reference stays good while the lock is released below: an unordered_map keeps its elements
  // in place as it grows, and none is erased here.
  Entry& entry = entries_[path];
  const bool changed = entry.version.empty() || entry.stamp != *stamp;
  entry.looked_at = now;
  if (!changed) return entry.version;
  lock.unlock();

  std::string version;
  try {
    version = ContentVersion(ReadFile(path));
  } catch (const EFOpenError&) {
    return std::nullopt;
  }
  lock.lock();
  // The stamp was taken before the read, so a file that changed in between differs from it at the
  // next look.
  entry = {*stamp, version, now};
  return version;
}

std::string VersionedAddress(std::string_view address) {
  static FileVersions versions(std::chrono::seconds(1));
  const std::string_view path = address.starts_with("./") ? address.substr(2) : address;
  if (!path.starts_with("files/") || path.find_first_of("?#") != path.npos) return std::string(address);
  const std::optional<std::string> version = versions.Of(StartFolder() + PercentDecode(path));
  return version ? std::string(address).append("?v=").append(*version) : std::string(address);
}

}  // namespace korvel
