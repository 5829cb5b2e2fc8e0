/*
 * Maps a width to its screen class and answers questions about class entries and border words in
 * hints. The class functions share one table, whose row numbers are the values of ScreenClass, so
 * table and enumeration must keep the same order.
 */
#include "framework/layout/grid/grid.h"

#include <algorithm>

#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr struct ClassRow {
  std::string_view entry;
  int widest;
} kClasses[] = {{"xs-", 200},  {"sm-", 400},  {"md-", 768}, {"lg-", 1366},
                {"xl-", 1920}, {"4k-", 3000}, {"8k-", 7000}};

bool Borderless(std::string_view hint, std::string_view side, Device device) {
  const std::string word = "noborder-" + std::string(side);
  // A word with a colon holds for the named device alone, and one without holds for all:
  // "noborder-left:mobile" leaves the gap on a desktop.
  if (!Contains(hint, word + ':')) return Contains(hint, word);
  return Contains(hint, word + (device.mobile ? ":mobile" : ":desktop"));
}

}  // namespace

ScreenClass ScreenClassOf(int available_width) {
  // The first row at least as wide as the screen counts: 400 is still "sm", 401 is "md". Past 7000
  // the search ends behind the last row, at index 7, which is kBeyond.
  return ScreenClass(std::ranges::lower_bound(kClasses, available_width, {}, &ClassRow::widest) - kClasses);
}

std::string_view EntryOf(ScreenClass screen) {
  // kBeyond has no row, so indexing with it would read past the table.
  return screen == ScreenClass::kBeyond ? "" : kClasses[static_cast<int>(screen)].entry;
}

std::string_view NameOf(ScreenClass screen) { return EntryOf(screen).substr(0, 2); }

bool HasEntry(std::string_view text, ScreenClass screen) {
  return screen != ScreenClass::kBeyond && Contains(text, EntryOf(screen));
}

bool HasAnyEntry(std::string_view text) {
  return std::ranges::any_of(kClasses, [text](const ClassRow& row) { return Contains(text, row.entry); });
}

Gaps GapsOf(std::string_view hint, Device device) {
  if (!Contains(hint, "noborder-")) return {true, true, true, true};
  if (Borderless(hint, "all", device)) return {false, false, false, false};
  return {!Borderless(hint, "left", device), !Borderless(hint, "right", device),
          !Borderless(hint, "top", device), !Borderless(hint, "bottom", device)};
}

}  // namespace korvel
