#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// Differs whenever the file was changed or replaced.
struct FileStamp {
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

// Nothing unless the path is a regular file.
std::optional<FileStamp> StampOf(const std::string& path);
// Nothing unless the path is a folder. Differs whenever that gained or lost an entry.
std::optional<FileStamp> FolderStampOf(const std::string& path);

inline bool FileExists(const std::string& path) { return StampOf(path).has_value(); }
inline bool DirectoryExists(const std::string& path) { return FolderStampOf(path).has_value(); }

// The regular file that the path names as a file system without letter case would read it: a part that no
// entry matches exactly leads to the first, in name order, that differs from it only in case.
std::optional<std::string> FindFileIgnoringCase(const std::string& path);

// Whether the text names one entry of a folder, so that it cannot lead out of it.
bool IsPlainFileName(std::string_view name);

// Throws EFOpenError.
std::string ReadFile(const std::string& path);

// Readers see the old content or the new, never a part. The file keeps its permissions; a new one is
// for its owner alone. Throws EInOutError.
void ReplaceFile(const std::string& path, std::string_view content);

// Creates the folder with its missing parents; one that exists is fine. Throws EInOutError.
void CreateFolders(const std::string& path);

}  // namespace korvel
