// Where the program's files are, and its deployment settings.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/error.h"

namespace korvel {

// A setting that is missing or cannot work. Names the setting, and never shows its value.
class ESettingError : public Exception {
  using Exception::Exception;
};

// Set once, before any other thread runs.
void SetStartFolder(const std::string& path);

// Both are absolute and end with "/".
const std::string& StartFolder();
std::string FilesFolder();

// "Korvel_cfg.ini" in the files folder.
std::string ConfigFilePath();

// For a message that a visitor will see: its paths then say nothing of where the program is installed.
std::string WithoutStartFolder(std::string_view message);

// The environment variable KORVEL_<KEY> when it is set, else the key of section [Deployment] of the
// configuration file. An empty value gives the fallback.
std::string Setting(std::string_view key, std::string_view fallback = "");

// Why a value cannot work as a limit (a positive whole number) or as a port (from 0 to 65535), or empty
// when it can. Every number of a setting is written in decimal digits alone.
std::string PositiveNumberProblem(std::string_view value);
std::string PortProblem(std::string_view value);

// A limit or a port: the value when it can work, else the fallback.
int PositiveNumberOr(std::string_view value, int fallback);
int PortOr(std::string_view value, int fallback);

// The environment variable that overrides the key: KORVEL_<KEY>.
std::string SettingVariable(std::string_view key);

// Where Setting(key) comes from, for the operator: "the environment variable KORVEL_<KEY>" or
// "section [Deployment] of <path>".
std::string SettingSource(std::string_view key);

}  // namespace korvel
