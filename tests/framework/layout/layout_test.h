#pragma once

#include <fmt/core.h>

#include "framework/layout/device.h"
#include "framework/layout/measures.h"
#include "tests/support/form_test.h"

namespace korvel {

inline void PrintTo(const Rect& box, std::ostream* out) {
  *out << fmt::format("{},{} {}x{}", box.left, box.top, box.width, box.height);
}
inline void PrintTo(const Size& size, std::ostream* out) { *out << size.width << 'x' << size.height; }

// Knows one control, "lab1", which is 30 high.
inline std::optional<int> OnlyLab1(std::string_view name) {
  return name == "lab1" ? std::optional(30) : std::nullopt;
}

class LayoutTest : public FormTest {
 protected:
  // The geometry pass skips a form's first component.
  LayoutTest() { Add<TUniLabel>({.name = "first"}); }

  // A window up to 740 pixels wide counts as a phone.
  void LayOut(int width = 1280, int height = 800) {
    State().varI_ScreenWidth = width;
    State().varI_ScreenHeight = height;
    dm_zk()->zk_ScreenUpdate(false);
    dm_zk()->zk_ResizeBlocks(&form, true, true, false);
  }
};

}  // namespace korvel
