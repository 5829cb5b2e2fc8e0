#pragma once

#include <string>
#include <string_view>

#include "framework/state/constants.h"

namespace korvel {

// The main form's own texts in one language.
struct ShellTexts {
  // All empty for a language that has none.
  static const ShellTexts& In(TZKLanguagesType language);

  // The opening of an HTML message, to which the class's name is added.
  std::string cMSG_MENU_TRIGGER_ERROR2() const;

  std::string_view cMSG_MOBILE_KB_ANYPLACE;
  std::string_view cMSG_MENU_CREATE_ERROR;
  std::string_view cMSG_MENU_TRIGGER_ERROR;
  std::string_view message_heading;
  std::string_view unregistered_class;
};

}  // namespace korvel
