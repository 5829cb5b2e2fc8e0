#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/state/menu_state.h"
#include "host/shell/form_class.h"
#include "host/shell/open_request.h"
#include "host/shell/shell_texts.h"

namespace korvel {

// What a request comes to. It holds copies, as the menu may be built again while a dialog waits.
struct Selection {
  FormClass form_class;
  std::optional<rgSide_Menu> record;
  // HTML; it names the new tab.
  std::string caption;
  // The caption by which an open tab is recognised.
  std::string item_text;
  // Of the menu's node; 0 without one.
  int node_id = 0;
  bool adds_record = false;
};

// Also leaves the selection in the session's fields, where the form that opens reads it.
Selection Select(const OpenRequest& request, const ShellTexts& texts);

// The text inside a caption's "<span>", or all of a caption without one; trimmed.
std::string_view SpanText(std::string_view caption);

// The error box, with the advice to ask for support.
void ReportOpenFailure(std::string_view html);

// MSG_ERROR and the exception's message, as HTML.
std::string FailureText(const std::exception& error);

}  // namespace korvel
