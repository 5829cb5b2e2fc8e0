#include "platform/base/settings.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/ini.h"
#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

std::string start_folder = "./";

std::string VariableOf(std::string_view key) { return "KORVEL_" + AsciiUpper(key); }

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
  const char* variable = std::getenv(VariableOf(key).c_str());
  const std::string value = variable ? variable : LoadIni(ConfigFilePath())->ReadString("Deployment", key);
  return value.empty() ? std::string(fallback) : value;
}

std::string PositiveNumberProblem(std::string_view value) {
  const std::optional<int> number = TryStrToInt(value);
  return number && *number > 0 ? "" : "it is no positive whole number";
}

std::string PortProblem(std::string_view value) {
  const std::optional<int> number = TryStrToInt(value);
  if (number && *number >= 0 && *number <= 65535) return "";
  // INI files have no comments at the ends of lines: a password may hold a ";".
  return Contains(value, ";") ? "it is no port number from 0 to 65535 (a comment needs a line of its own)"
                              : "it is no port number from 0 to 65535";
}

std::string SettingSource(std::string_view key) {
  const std::string variable = VariableOf(key);
  return std::getenv(variable.c_str()) ? "the environment variable " + variable
                                       : "section [Deployment] of " + ConfigFilePath();
}

}  // namespace korvel
