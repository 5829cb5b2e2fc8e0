// The terms of the block grid: its measures, screen classes and gaps.
#pragma once

#include <string_view>

#include "framework/layout/device.h"

namespace korvel {

// In ascending width. No directive can name a screen beyond 8k.
enum class ScreenClass { kXs, kSm, kMd, kLg, kXl, k4k, k8k, kBeyond };

ScreenClass ScreenClassOf(int available_width);
// Such as "md", and the "md-" that begins its entry in a directive.
std::string_view NameOf(ScreenClass screen);
std::string_view EntryOf(ScreenClass screen);

bool HasEntry(std::string_view text, ScreenClass screen);
bool HasAnyEntry(std::string_view text);

struct Grid {
  // What "default-offset" stands for, and the space between neighbours in a row.
  int offset = 15;
  // Around blocks.
  int gap = 15;
  int columns = 12;
  ScreenClass screen = ScreenClass::kLg;
  Device device = kDesktop;
};

// The sides of a block that keep their gap, by its "noborder-" directives.
struct Gaps {
  bool left, right, top, bottom;
};
Gaps GapsOf(std::string_view hint, Device device);

}  // namespace korvel
