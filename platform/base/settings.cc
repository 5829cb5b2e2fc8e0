/*
 * Keeps the start folder, from which the other paths are built, and looks up deployment settings
 * in the environment or the INI file. Settings stay text until a caller converts them. The
 * functions that explain a problem call the converting ones with a fallback that no valid value
 * gives, so both agree on what is accepted.
 */
#include "platform/base/settings.h"

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/base/ini.h"
#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

std::string start_folder = "./";

}  // namespace

void SetStartFolder(const std::string& path) {
  // The empty part adds the final "/" that the paths below rely on when they append names:
  // "/srv/a/../b" becomes "/srv/b/".
  start_folder = (std::filesystem::absolute(path) / "").lexically_normal();
}

const std::string& StartFolder() { return start_folder; }

std::string FilesFolder() { return start_folder + "files/"; }

std::string ConfigFilePath() { return FilesFolder() + "Korvel_cfg.ini"; }

std::string WithoutStartFolder(std::string_view message) {
  // With the root as start folder, the replacement would strip every slash from the message.
  return start_folder == "/" ? std::string(message) : ReplaceAll(message, start_folder, "");
}

std::string Setting(std::string_view key, std::string_view fallback) {
  const char* variable = std::getenv(SettingVariable(key).c_str());
  // A variable that is set but empty still hides the file's key, so the fallback is returned.
  const std::string value = variable ? variable : LoadIni(ConfigFilePath())->ReadString("Deployment", key);
  return value.empty() ? std::string(fallback) : value;
}

std::string PositiveNumberProblem(std::string_view value) {
  return PositiveNumberOr(value, 0) > 0 ? "" : "it is no positive whole number in decimal digits";
}

std::string PortProblem(std::string_view value) {
  if (PortOr(value, -1) >= 0) return "";
  // INI files have no comments at the ends of lines: a password may hold a ";".
  return Contains(value, ";") ? "it is no port number from 0 to 65535 (a comment needs a line of its own)"
                              : "it is no port number from 0 to 65535";
}

int PositiveNumberOr(std::string_view value, int fallback) {
  const std::optional<int64_t> number = DecimalNumber(value);
  return number && *number > 0 && *number <= INT_MAX ? static_cast<int>(*number) : fallback;
}

int PortOr(std::string_view value, int fallback) {
  const std::optional<int64_t> number = DecimalNumber(value);
  // Digits alone cannot give a negative number, so only the upper end is checked; 0 passes.
  return number && *number <= 65535 ? static_cast<int>(*number) : fallback;
}

std::string SettingVariable(std::string_view key) { return "KORVEL_" + AsciiUpper(key); }

std::string SettingSource(std::string_view key) {
  const std::string variable = SettingVariable(key);
  return std::getenv(variable.c_str()) ? "the environment variable " + variable
                                       : "section [Deployment] of " + ConfigFilePath();
}

}  // namespace korvel
