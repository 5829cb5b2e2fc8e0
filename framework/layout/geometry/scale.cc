/*
 * Computes a control's new size from the text of a "scale:" item. ScaleItemFor comes first and
 * either drops the item for this device or strips its switch words, and ScaledSize then reads the
 * result. Each side is a term, taken from the screen, the reference or a plain number, less an
 * offset and, on request, the control's own left or top.
 */
#include "framework/layout/geometry/scale.h"

#include <algorithm>
#include <cmath>

#include "framework/text/string_helpers.h"

namespace korvel {
namespace {

int Truncate(long double value) {
  // Converting a NaN or an out-of-range value to int is undefined, so NaN becomes 0 and the rest
  // is clamped first.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<long double>(value, -kMaxPixels, kMaxPixels));
}

// "screenwidth" or "screenheight", perhaps less a number.
int ScreenTerm(std::string_view term, int screen_side) { return screen_side - DigitsIn(After(term, "-")); }

// The key of the device part that counts: by the words in `value`, and on a desktop by the whole item.
std::string PartKey(std::string_view value, std::string_view item, Device device) {
  if (device.mobile) return DeviceKey(value, device);
  // An item with " off:default" has no desktop part at all, so its width then comes from the word
  // after "w:".
  return !Contains(item, " off:default") && !SplitValue("desktop-", item).empty() ? "desktop-" : "";
}

// Cuts a "+N" or "-N" off the end of the term and gives N.
int TakeAddend(std::string_view& term, std::string_view sign) {
  if (!Contains(term, sign)) return 0;
  const int addend = Truncate(StrToFloatAnySep(WordAfter(term, sign)));
  term = Before(term, sign);
  return addend;
}

int WidthTerm(std::string_view term, const ScaleSetting& setting) {
  // This test must come before the addends are cut, or the "-200" of "screenwidth-200" would be
  // lost.
  if (Contains(term, "screenwidth")) return ScreenTerm(term, setting.screen.width);
  const int more = TakeAddend(term, "+");
  const int less = TakeAddend(term, "-");
  if (!Contains(term, "%")) return NumberIn(term).value_or(0);
  // Once the addends are gone, the "%" has to be the last character. "33.3%+10" of a reference 600
  // wide gives 199.8, cut to 199, plus 10 = 209.
  term.remove_suffix(1);
  return Truncate(StrToFloatAnySep(term) * setting.reference.width / 100) + more - less;
}

int HeightTerm(std::string_view term, const ScaleSetting& setting) {
  if (Contains(term, "screenheight")) return ScreenTerm(term, setting.screen.height);
  return Contains(term, "%") ? PercentOf(DigitsIn(term), setting.reference.height)
                             : NumberIn(term).value_or(0);
}

enum class Side { kWidth, kHeight };

int Offset(std::string_view item, Side side, const ScaleSetting& setting) {
  if (!Contains(item, " off:")) return 0;
  const std::string value = zk_GetCmdValue("off:", item, side == Side::kWidth);
  if (const std::string part = PartKey(value, item, setting.device); !part.empty())
    return OffsetValue(part, item, setting.grid_offset).value_or(0);
  if (Contains(item, " off:default-offset")) return setting.grid_offset;

  const int offset = DigitsIn(WordAfter(item, "off:"));
  if (side == Side::kWidth) return offset;
  // A number that ends the item counts twice for a height, and hints rely on that.
  const std::string_view name = Trim(Before(After(item, "off:"), "+"));
  // "h:100% off:10" against a reference 300 high gives 300 - 20 = 280. If another key follows the
  // number, the text has letters and is looked up as a name; when no control has that name, the
  // offset counts once.
  if (!HasLetters(name)) return 2 * offset;
  const std::optional<int> height = setting.height_of(name);
  return height ? *height + NumberIn(WordAfter(item, "+")).value_or(0) : offset;
}

int ScaledWidth(std::string_view item, const ScaleSetting& setting) {
  const std::string part = PartKey(zk_GetCmdValue("w:", item), item, setting.device);
  const std::string term = part.empty() ? std::string(WordAfter(item, "w:")) : SplitValue(part, item);
  // With "-left" the width runs from the control's own left edge: "w:screenwidth off:15 -left" on
  // a screen 1200 wide, with left at 200, gives 1200 - 15 - 200 = 985.
  return WidthTerm(term, setting) - Offset(item, Side::kWidth, setting) -
         (Contains(item, "-left") ? setting.box.left : 0);
}

int ScaledHeight(std::string_view item, const ScaleSetting& setting) {
  return HeightTerm(WordAfter(item, "h:"), setting) - Offset(item, Side::kHeight, setting) -
         (Contains(item, "-top") ? setting.box.top : 0);
}

}  // namespace

std::optional<std::string> ScaleItemFor(std::string_view item, Device device) {
  const std::pair<std::string_view, bool> switches[] = {{" mobile-off", device.mobile},
                                                        {" mobile-v-off", device.portrait},
                                                        {" mobile-h-off", device.landscape},
                                                        {" desktop-off", device.desktop()}};
  std::string rest(item);
  for (const auto& [word, applies] : switches) {
    if (!Contains(rest, word)) continue;
    if (applies) return std::nullopt;
    // A switch word that does not apply is cut out too, because it starts like a "mobile-" or
    // "desktop-" part and could be taken for one later.
    rest = RemoveAll(rest, word);
  }
  return rest;
}

Size ScaledSize(std::string_view item, const ScaleSetting& setting) {
  const int width = Contains(item, "w:") ? ScaledWidth(item, setting) : 0;
  const int height = Contains(item, "h:") ? ScaledHeight(item, setting) : 0;
  // Width and height are judged separately. 10% of 100 less an offset of 15 is -5, so that side
  // keeps its old length while the other may still change.
  return {width > 0 ? width : setting.box.width, height > 0 ? height : setting.box.height};
}

}  // namespace korvel
