// What the payment card and the receipt have in common. The boxes here are a first sketch: the style sheet's
// "qov-" classes let the rows flow and wrap, so that a long name or a narrow screen cuts nothing off.
#pragma once

#include <string_view>

#include "platform/ui/basic_controls.h"

namespace korvel {

inline constexpr TColor kCardInk = Rgb(0x0143A1);
inline constexpr std::string_view kFullWidth = "[[cols:xs-12 sm-12 md-12]]";

// A caption and the label for its value.
struct CardRow {
  std::string_view caption_name, caption;
  std::string_view value_name, placeholder = {};
  std::string_view cls = {};
};

// These return the card's body. The twin is never shown.
TUniControl& AddCard(TUniControl& parent, std::string_view hint);
TUniControl& AddMobileTwin(TUniControl& parent);

// Adds the row below the earlier ones, with the suffix behind both names, and returns the value's label.
TUniLabel& AddRow(TUniControl& body, const CardRow& row, std::string_view suffix = "");

// For every value that comes from outside.
void ShowText(TUniLabel& label, std::string_view text);

// The picture is a file of the merchant's pictures folder.
void AddPicture(TUniControl& parent, const ControlDefinition& definition, std::string_view file);

}  // namespace korvel
