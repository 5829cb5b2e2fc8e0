#include "platform/server/served_files.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/escape.h"
#include "platform/base/file_versions.h"
#include "platform/base/settings.h"
#include "platform/server/server_module.h"

namespace korvel {
namespace {

constexpr size_t kCacheBytes = 128 << 20;

// A hidden name also covers "." and "..". A folder "data" is a customer's own tree.
bool IsPublicName(std::string_view name) {
  return !name.empty() && !name.starts_with('.') && !EqualsIgnoreCase(name, "data") &&
         name.find_first_of(std::string_view("\\\0", 2)) == name.npos;
}

// Empty unless the path is public. Only listed types are, which keeps settings, logs, keys and databases
// in, with their backup copies.
std::string_view PublicTypeOf(std::string_view path) {
  const size_t dot = path.rfind('.');
  if (dot == path.npos || !std::ranges::all_of(Split(path, '/'), IsPublicName)) return "";
  return TUniGUIServerModule::Instance().MimeTable.Value(path.substr(dot + 1));
}

// Without symbolic links; empty when there is no such thing.
std::string RealPath(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::canonical(path, ignored);
}

}  // namespace

HttpResponse ServedFiles::Answer(const HttpRequest& request, std::string_view path) {
  const std::string asked = PercentDecode(path);
  if (PublicTypeOf(asked).empty()) return ErrorResponse(404);

  // The same rules hold for where the links lead.
  const std::string folder = RealPath(FilesFolder()) + '/';
  const std::string file = RealPath(folder + asked);
  const std::string_view type = file.starts_with(folder) ? PublicTypeOf(file.substr(folder.size())) : "";
  const std::optional<FileStamp> stamp = StampOf(file);
  if (type.empty() || !stamp || stamp == StampOf(ConfigFilePath())) return ErrorResponse(404);

  const TUniStrings query = FieldsOf(request.query());
  return Load(file, *stamp, type)->Answer(request, query.Value("v"));
}

std::shared_ptr<const CachedContent> ServedFiles::Load(const std::string& path, const FileStamp& stamp,
                                                       std::string_view type) {
  std::unique_lock lock(mutex_);
  const auto cached = cache_.find(path);
  if (cached != cache_.end() && cached->second.stamp == stamp) return cached->second.content;

  lock.unlock();
  std::string bytes = ReadFile(path);
  std::string version = ContentVersion(bytes);
  const auto content = std::make_shared<const CachedContent>(std::move(bytes), type, std::move(version));
  lock.lock();
  // The shipped files take a tenth of the room, so starting afresh is rare enough.
  if (cached_bytes_ > kCacheBytes) {
    cache_.clear();
    cached_bytes_ = 0;
  }
  cached_bytes_ += content->size();
  cache_[path] = {stamp, content};
  return content;
}

}  // namespace korvel
