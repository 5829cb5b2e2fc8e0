#pragma once

#include <string>
#include <string_view>

namespace korvel {

// The repository's root, ending with "/".
std::string SourceFolder();

// A fresh start folder with an empty files folder and an open log, for the length of one test.
class TempRoot {
 public:
  TempRoot();
  TempRoot(const TempRoot&) = delete;
  ~TempRoot();

  // Paths are relative to the start folder.
  std::string PathOf(std::string_view path) const { return folder_ + std::string(path); }
  void Write(std::string_view path, std::string_view content) const;
  std::string Read(std::string_view path) const;

  // Copies a file or folder of the repository, such as "files/css", to the same place in this root.
  void CopyFromSource(std::string_view path) const;

  // Sets a key of section [Deployment].
  void SetSetting(std::string_view key, std::string_view value) const;

  std::string LogText() const;

 private:
  std::string folder_;
};

}  // namespace korvel
