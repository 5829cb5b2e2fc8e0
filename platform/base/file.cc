#include "platform/base/file.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string LastError() { return std::generic_category().message(errno); }

int64_t ModifiedAt(const struct stat& status) {
  return status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec;
}

bool WriteDurably(int descriptor, std::string_view content) {
  const File file(fdopen(descriptor, "w"), &std::fclose);
  return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
         std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
}

// The folder's entry that matches the name exactly, else the first one in name order that matches it in
// another letter case; empty when none does.
std::string EntryIgnoringCase(const std::string& folder, std::string_view name) {
  if (std::error_code ignored; std::filesystem::exists(folder + std::string(name), ignored)) {
    return std::string(name);
  }
  const std::string sought = LowerCase(name);
  std::string found;
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(folder.empty() ? "." : folder, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (LowerCase(entry) == sought && (found.empty() || entry < found)) found = entry;
  }
  return found;
}

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileStamp{status.st_ino, status.st_size, ModifiedAt(status)};
}

std::optional<FileStamp> FolderStampOf(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  // The links count the sub-folders, and so show a change that falls within one step of the clock.
  return FileStamp{status.st_ino, static_cast<int64_t>(status.st_nlink), ModifiedAt(status)};
}

std::optional<std::string> FindFileIgnoringCase(const std::string& path) {
  if (FileExists(path)) return path;
  if (path.ends_with('/')) return std::nullopt;
  std::string found = path.starts_with('/') ? "/" : "";
  for (const std::string_view part : Split(path, '/')) {
    if (part.empty()) continue;
    if (!found.empty() && !found.ends_with('/')) found += '/';
    const std::string entry = EntryIgnoringCase(found, part);
    if (entry.empty()) return std::nullopt;
    found += entry;
  }
  return FileExists(found) ? std::optional(found) : std::nullopt;
}

bool IsPlainFileName(std::string_view name) {
  return !Contains(name, "..") && name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

std::string ReadFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "re"), &std::fclose);
  std::string content;
  char block[16384];
  for (size_t size; file && (size = std::fread(block, 1, sizeof block, file.get())) > 0;)
    content.append(block, size);
  if (!file || std::ferror(file.get())) {
    throw EFOpenError(fmt::format("Cannot open file \"{}\". {}", path, LastError()));
  }
  return content;
}

void ReplaceFile(const std::string& path, std::string_view content) {
  // Through a symbolic link, so that the link stays one.
  std::error_code ignored;
  const std::filesystem::path resolved = std::filesystem::canonical(path, ignored);
  const std::filesystem::path target = resolved.empty() ? std::filesystem::path(path) : resolved;

  // Hidden, so that it is never served while it is being written.
  std::string draft = target.parent_path() / ".draft-XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (struct stat old; descriptor >= 0 && stat(target.c_str(), &old) == 0) fchmod(descriptor, old.st_mode);
  if (descriptor >= 0 && WriteDurably(descriptor, content) && rename(draft.c_str(), target.c_str()) == 0)
    return;

  const std::string reason = LastError();
  if (descriptor >= 0) unlink(draft.c_str());
  throw EInOutError(fmt::format("Unable to write to {}. {}", path, reason));
}

void CreateFolders(const std::string& path) {
  if (DirectoryExists(path)) return;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!DirectoryExists(path)) {
    throw EInOutError(fmt::format("Unable to create directory {}. {}", path, error.message()));
  }
}

}  // namespace korvel
