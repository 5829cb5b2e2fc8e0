/*
 * Runs the block grid over a form in two phases. SizeBlocks gathers the numbered blocks, applies
 * their hide rules and stored layout, and sets span and height; then nested heights are set and
 * the blocks flow into rows. The list of enabled blocks links the phases, and each phase catches
 * its own errors, so the second still runs with the blocks listed before a failure in the first.
 */
#include "framework/layout/grid/blocks.h"

#include <fmt/core.h>

#include <map>

#include "framework/layout/grid/height_rule.h"
#include "framework/layout/grid/layout_file.h"
#include "framework/layout/grid/nested_heights.h"
#include "framework/layout/grid/rows.h"
#include "framework/layout/grid/span.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

std::optional<int> BlockNumber(std::string_view name) {
  constexpr std::string_view kPrefix = "zkBlock";
  constexpr int kLastNumber = 5000;
  if (!EqualsIgnoreCase(name.substr(0, kPrefix.size()), kPrefix)) return std::nullopt;
  const std::string_view digits = name.substr(kPrefix.size());
  const int number = DigitsIn(digits);
  // The number must read back exactly as written, so "zkBlock007" and "zkBlock12a" are no blocks,
  // and two spellings cannot claim the same number.
  if (number < 1 || number > kLastNumber || std::to_string(number) != digits) return std::nullopt;
  return number;
}

// As with every search by name, the application's components count after the form's.
std::map<int, TUniControl*> BlocksByNumber(const TComponent& form) {
  std::map<int, TUniControl*> blocks;
  for (const TComponent* owner : {&form, static_cast<const TComponent*>(&UniApplication())}) {
    for (TComponent* component : owner->Components()) {
      const std::optional<int> number = BlockNumber(component->name());
      // The first entry for a number stays, because emplace does not replace one. A block of the
      // form therefore wins over one of the application.
      if (number && component->Is<TUniControl>()) blocks.emplace(*number, component->As<TUniControl>());
    }
  }
  return blocks;
}

// Unlike the geometry pass, which shows a block again, this takes no notice of how a phone is held.
void ApplyHideRule(TUniControl& block, Device device) {
  const std::string rule = zk_GetCmdValue("hide:", block.hint());
  if (rule.empty()) return;
  // The height is stored once, before the first hiding sets it to 0. A block 80 high gets
  // "hideh:80" and returns to 80 on a device that shows it. Overwriting the entry on a later pass
  // could store the 0 instead.
  if (zk_GetCmdValue("hideh:", block.hint()).empty())
    block.set_hint(zk_SetCmdValue(std::to_string(block.height()), "hideh:", block.hint()));

  if (Contains(rule, device.mobile ? "mobile" : "desktop")) {
    block.set_height(0);
    block.set_visible(false);
  } else {
    block.set_height(NumberIn(zk_GetCmdValue("hideh:", block.hint())).value_or(0));
  }
  if (Contains(rule, " disable")) block.set_enabled(block.visible());
}

void SizeBlock(TUniControl& block, const TComponent& form, const Grid& grid) {
  const auto [hint, entries] = SettleColumns(block.hint());
  block.set_hint(hint);
  // When no entry gives a span, the tag keeps the one it had.
  block.set_tag(ChooseSpan(entries, grid.screen, grid.device).value_or(block.tag()));

  BlockSurroundings around = {.top = block.top(), .height = block.height(), .height_of = HeightsIn(form)};
  // Blocks are sized in ascending number, so a parent with a lower number already has its new
  // height here, and one with a higher number still has the old.
  if (block.parent()) around.parent_height = block.parent()->height();
  block.set_height(LimitHeight(RuleHeight(hint, around, grid), hint, grid.device));
}

// Gives the enabled blocks, in ascending number.
std::vector<TUniControl*> SizeBlocks(TUniControl& form, const Grid& grid) {
  std::vector<TUniControl*> listed;
  LayoutFile file(form);
  try {
    for (const auto& [number, block] : BlocksByNumber(form)) {
      block->set_hint(Bracketed(block->hint()));
      ApplyHideRule(*block, grid.device);
      if (!block->enabled()) continue;
      file.ApplyTo(*block);
      // Listing the block before sizing it makes the count in the error message include the block
      // that failed in SizeBlock.
      listed.push_back(block);
      SizeBlock(*block, form, grid);
    }
  } catch (const std::exception& error) {
    UniSession().ShowMessage(fmt::format("zkBlocks( p1[{}] ): {}", listed.size(), error.what()));
  }
  file.MarkForm();
  return listed;
}

}  // namespace

void zkBlocks(TUniControl& Form, const Grid& grid) {
  const std::vector<TUniControl*> blocks = SizeBlocks(Form, grid);
  try {
    // An exception here also skips the flow into rows, so the blocks then keep their places.
    SetNestedHeights(blocks, Form, grid);
    FlowIntoRows(blocks, grid);
  } catch (const std::exception& error) {
    UniSession().ShowMessage(fmt::format("zkBlocks( 2 ): {}", error.what()));
  }
}

}  // namespace korvel
