#include "platform/base/settings.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/ini.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

std::string start_folder = "./";

}  // namespace

void SetStartFolder(const std::string& path) {
  start_folder = (std::filesystem::absolute(path) / "").lexically_normal();
}

const std::string& StartFolder() { return start_folder; }

std::string FilesFolder() { return start_folder + "files/"; }

std::string ConfigFilePath() { return FilesFolder() + "Korvel_cfg.ini"; }

std::string WithoutStartFolder(std::string_view message) {
  return start_folder == "/" ? std::string(message) : ReplaceAll(message, start_folder, "");
}

std::string Setting(std::string_view key, std::string_view fallback) {
  const char* variable = std::getenv(("KORVEL_" + AsciiUpper(key)).c_str());
  const std::string value = variable ? variable : LoadIni(ConfigFilePath())->ReadString("Deployment", key);
  return value.empty() ? std::string(fallback) : value;
}

}  // namespace korvel
