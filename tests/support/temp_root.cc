/*
 * Gives a test a folder of its own below the system's temporary one, makes it the process's start
 * folder and deletes it at the end. The random part of the name keeps test processes that run side
 * by side apart.
 */
#include "tests/support/temp_root.h"

#include <filesystem>

#include "platform/base/digest.h"
#include "platform/base/file.h"
#include "platform/base/ini.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"

namespace korvel {

namespace fs = std::filesystem;

std::string SourceFolder() { return KORVEL_SOURCE_DIR "/"; }

// The empty last part adds the closing slash that PathOf() needs, as it merely joins two texts.
TempRoot::TempRoot() : folder_(fs::temp_directory_path() / ("korvel-test-" + RandomHex(8)) / "") {
  SetStartFolder(folder_);
  CreateFolders(FilesFolder());
  OpenLog(PathOf("log"));
}

TempRoot::~TempRoot() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void TempRoot::Write(std::string_view path, std::string_view content) const {
  CreateFolders(fs::path(PathOf(path)).parent_path());
  ReplaceFile(PathOf(path), content);
}

std::string TempRoot::Read(std::string_view path) const { return ReadFile(PathOf(path)); }

void TempRoot::CopyFromSource(std::string_view path) const {
  CreateFolders(fs::path(PathOf(path)).parent_path());
  fs::copy(fs::path(SourceFolder()) / path, PathOf(path),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void TempRoot::SetSetting(std::string_view key, std::string_view value) const {
  WriteIni(PathOf("files/Korvel_cfg.ini"), {{"Deployment", std::string(key), std::string(value)}});
}

std::string TempRoot::LogText() const {
  FlushLog();
  std::string text;
  // The order of the files is unspecified, so rely on the order of lines only within one file.
  for (const fs::directory_entry& file : fs::directory_iterator(PathOf("log"))) text += ReadFile(file.path());
  return text;
}

}  // namespace korvel
