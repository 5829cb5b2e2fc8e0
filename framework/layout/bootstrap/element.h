// What the elements of the Bootstrap pass share. Unlike other passes they read a hint as it was written: a
// key counts wherever it occurs, and most values end at a blank, not at "|".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/layout/measures.h"
#include "platform/ui/basic_controls.h"

namespace korvel {

// The tabs that a tab bar shows. All bars of one pass share it, and each may move its start back.
struct TabWindow {
  int start = 0;
  bool phone = false;
};

// A label that is being turned into HTML.
struct LabelElement {
  TUniLabel& label;
  TComponent& form;
  TabWindow& tab_window;
  // The hint without its brackets and with a final blank; a heading takes its own key out of the first.
  std::string directive;
  std::string_view written;

  void Show(std::string_view html) const;
};

// Everything behind the first `key`, later items too, up to 100 characters.
inline std::string_view TextAfter(std::string_view text, std::string_view key) {
  return FirstChars(After(text, key), 100);
}

// Goes into element ids, to keep those of one page apart.
int DrawElementNumber();

// A script string inside an HTML attribute, from which no text can break out.
std::string EventText(std::string_view text);
std::string EventParam(std::string_view name, std::string_view value);

// The attribute that raises an event of the main form's dispatcher; `params` are joined EventParams.
std::string OnClick(std::string_view event, std::string_view params);

// Lines of HTML. On one line, each line break becomes two blanks.
class Lines {
 public:
  Lines(std::initializer_list<std::string_view> lines = {}) { Add(lines); }
  void Add(std::initializer_list<std::string_view> lines);

  const std::string& text() const { return text_; }
  std::string OnOneLine() const;

 private:
  std::string text_;
};

}  // namespace korvel
