#include "framework/layout/grid/span.h"

#include <fmt/core.h>

#include "framework/layout/measures.h"

namespace korvel {
namespace {

using enum ScreenClass;

constexpr int kNarrowScreenSpan = 12;
constexpr int kWideScreenSpan = 3;
constexpr size_t kSpanDigits = 2;

// What follows the class's name and the hyphen.
std::string_view AfterClass(std::string_view entries, ScreenClass screen) {
  return DropChars(After(entries, NameOf(screen)), 1);
}

std::string_view SpanText(std::string_view entries, ScreenClass screen) {
  return Trim(FirstChars(AfterClass(entries, screen), kSpanDigits));
}

std::optional<int> SpanOf(std::string_view entries, ScreenClass screen) {
  if (!HasEntry(entries, screen)) return std::nullopt;
  return NumberIn(SpanText(entries, screen)).value_or(1);
}

}  // namespace

SettledColumns SettleColumns(std::string_view hint) {
  SettledColumns settled = {std::string(hint), zk_GetCmdValue("cols:", hint)};
  auto& [text, entries] = settled;
  const std::optional<int> plain = NumberIn(entries);

  // An unreadable "cols:" hides the default behind it, which must then not be added again.
  if (plain.value_or(0) == 0 && !HasAnyEntry(text) && !Contains(text, "cols:12") && text.ends_with("]]"))
    text.insert(text.size() - 2, " | cols:12");

  if (plain) {
    const std::string all = fmt::format("xs-{0} sm-{0} md-{0} lg-{0} xl-{0} 4k-{0} 8k-{0}", entries);
    text = ReplaceAll(text, "cols:" + entries, "cols:" + all);
    entries = all;
  } else if (HasEntry(entries, kMd) && AfterClass(entries, kMd).size() <= kSpanDigits) {
    entries += fmt::format(" lg-{0} xl-{0} 4k-{0} 8k-{0}", SpanText(entries, kMd));
    text = zk_MergeCmd("cols:" + entries, text, true);
  }
  return settled;
}

std::optional<int> ChooseSpan(std::string_view entries, ScreenClass screen, Device device) {
  if (screen <= kSm) return SpanOf(entries, screen).value_or(kNarrowScreenSpan);
  if (screen == kBeyond) return SpanOf(entries, kMd);
  if (device.mobile && HasEntry(entries, kSm)) return SpanOf(entries, kSm);
  return SpanOf(entries, HasEntry(entries, screen) ? screen : kMd).value_or(kWideScreenSpan);
}

}  // namespace korvel
