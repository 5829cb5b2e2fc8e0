// Where the program's files are, and its deployment settings.
#pragma once

#include <string>
#include <string_view>

namespace korvel {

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

}  // namespace korvel
