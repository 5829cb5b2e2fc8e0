#include "framework/layout/render/accordion.h"

#include <fmt/core.h>

#include "framework/layout/caption/dots.h"
#include "framework/layout/grid/nested_heights.h"
#include "framework/layout/layout_services.h"
#include "framework/layout/lookup.h"
#include "framework/layout/measures.h"
#include "framework/state/state.h"
#include "framework/text/hint.h"
#include "framework/text/string_helpers.h"
#include "platform/base/number.h"

namespace korvel {
namespace {

bool IsFolded(const TUniControl& block) {
  return Contains(zk_GetCmdValue(kNestedKey, block.hint()), kFoldedMark);
}

void Fold(TUniControl& block, int height) {
  if (IsFolded(block)) return;
  block.set_hint(zk_SetCmdValue(fmt::format(" {}{}", kFoldedMark, height), kNestedKey, block.hint(), true));
}

void Unfold(TUniControl& block) {
  const std::string height = SplitValue(kFoldedMark, zk_GetCmdValue(kNestedKey, block.hint()));
  block.set_hint(RemoveAll(block.hint(), fmt::format(" {}{}", kFoldedMark, height)));
  // The grid passes over a block without height, so it would stay shut.
  if (block.height() == 0) block.set_height(CollapsedHeight(block));
}

struct Section {
  TUniControl* block = nullptr;
  std::optional<int> folded_height;
  bool starts_folded_on_mobile = false;
};

Section SectionOf(const TComponent& owner, const TUniControl& header) {
  const std::string value = zk_GetCmdValue("collapse:", header.hint());
  Section section = {.block = owner.Find<TUniControl>(FirstWord(value)),
                     .folded_height = std::nullopt,
                     .starts_folded_on_mobile = Contains(value, " collapsed")};
  if (Contains(value, "off-")) {
    section.folded_height = DigitsIn(WordAfter(value, "off-"));
  }
  return section;
}

struct HeaderIcons {
  std::string folded = "fas-angle-down";
  std::string open = "fas-angle-up";
};

HeaderIcons IconsOf(const TUniControl& header) {
  const std::string names = zk_GetCmdValue("icons:", header.hint());
  HeaderIcons icons;
  if (!names.empty()) icons.folded = FirstWord(names);
  if (const std::string_view open = Trim(After(names, " ")); !open.empty()) icons.open = open;
  return icons;
}

// "fas-plus" is drawn as "fas fa-plus", so only the text behind the family is in both.
std::string_view WithoutFamily(std::string_view icon, std::string_view fallback) {
  const std::string_view name = DropChars(icon, 3);
  return name.empty() ? fallback : name;
}

void ShowStateIcon(TUniControl& header, bool open) {
  if (Contains(header.hint(), "icons:off")) return;
  const HeaderIcons icons = IconsOf(header);
  std::string_view from = WithoutFamily(icons.open, "-angle-up");
  std::string_view to = WithoutFamily(icons.folded, "-angle-down");
  if (open) std::swap(from, to);

  if (auto* label = header.As<TUniLabel>()) {
    ReplaceInCaption(*label, from, to);
  } else if (auto* captioned = header.As<CaptionedControl>()) {
    captioned->set_caption(ReplaceAll(captioned->caption(), from, to));
  }
  // The next rendering pass builds the caption from the hint again.
  if (const std::string icon = zk_GetCmdValue("ico:", header.hint()); Contains(icon, from)) {
    header.set_hint(zk_SetCmdValue(ReplaceAll(icon, from, to), "ico:", header.hint()));
  }
}

void AddPointerCursor(TUniControl& header) {
  const std::string& hint = header.hint();
  if (Contains(hint, "cls:zk-cursor-pointer")) return;
  header.set_hint(HasKey("cls:", hint) ? ReplaceAll(hint, "cls:", "cls:zk-cursor-pointer ")
                                       : zk_MergeCmd("|cls:zk-cursor-pointer", hint));
}

void Decorate(const TComponent& owner, TUniControl& header) {
  const Section section = SectionOf(owner, header);
  bool open = true;
  if (section.starts_folded_on_mobile && State().varB_Mobile_Screen) {
    if (!section.block) return;
    open = IsFolded(*section.block);
    open ? Unfold(*section.block) : Fold(*section.block, section.folded_height.value_or(0));
  }
  const HeaderIcons icons = IconsOf(header);
  header.set_hint(zk_MergeCmd(
      "|cls:color-black zk-font-size-16 zk-cursor-pointer|ico:" + (open ? icons.open : icons.folded),
      header.hint()));
}

// Those that follow the header without a gap in their numbers, then those from 01 up to it.
std::vector<TUniControl*> OtherHeaders(const TComponent& owner, const TUniControl& header) {
  const std::string_view name = header.name();
  const std::string digits = DigitsOnly(RightStr(name, 2));
  if (digits.size() != 2) return {};
  const int own = StrToInt(digits);

  std::vector<TUniControl*> others;
  const auto collect_from = [&](int number) {
    for (; number != own; ++number) {
      TUniControl* other =
          FindControl(fmt::format("{}{:02}", name.substr(0, name.size() - 2), number), &owner);
      if (!other) return;
      others.push_back(other);
    }
  };
  collect_from(own + 1);
  if (own > 1) collect_from(1);
  return others;
}

// A header that names no height of its own takes that of the last one that did.
void FoldOthers(const TComponent& owner, const TUniControl& opened, int height) {
  for (TUniControl* header : OtherHeaders(owner, opened)) {
    const Section section = SectionOf(owner, *header);
    if (!section.block) continue;
    height = section.folded_height.value_or(height);
    if (IsFolded(*section.block)) continue;
    Fold(*section.block, height);
    ShowStateIcon(*header, false);
  }
}

}  // namespace

void SetUpAccordionHeader(TComponent& owner, TUniControl& header) {
  if (zk_GetCmdValue("collapse:", header.hint()).empty()) return;
  if (Contains(header.hint(), "icons:off")) AddPointerCursor(header);
  // Decorating adds both keys, so it happens once.
  if (!Contains(header.hint(), "ico:") && !Contains(header.hint(), "cls:")) Decorate(owner, header);
  header.set_on_click([](TComponent& sender) { Services().DynamicCollapse(sender); });
}

void zk_CollapseExpand(TComponent& /*sender*/, TComponent& owner, TUniControl& header, bool initial) {
  if (const Section section = SectionOf(owner, header); section.block) {
    const int height = section.folded_height.value_or(0);
    const bool opens = !initial && IsFolded(*section.block);
    opens ? Unfold(*section.block) : Fold(*section.block, height);
    ShowStateIcon(header, opens);
    if (opens) FoldOthers(owner, header, height);
  }
  Services().zk_ResizeBlocks(owner.As<TUniControl>(), true, true, false);
}

}  // namespace korvel
