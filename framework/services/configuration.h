// The configuration file as a session reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ini.h"

namespace korvel {

// Every key of the configuration file that a session reads.
std::vector<IniKey> ConfigurationFileKeys();

// Why a value of the key language of section [App] cannot work, or empty when it can: it must be one of the
// languages of the framework's texts.
std::string LanguageProblem(std::string_view value);

}  // namespace korvel
