// Animations of one property of a control. They run in the browser alone: the server's control keeps its
// values. The texts enter the script unchanged, so they must be the program's own.
#pragma once

#include <string_view>

#include "platform/ui/component.h"

namespace korvel {

// `Duration` is in milliseconds; `Callback` is a script to run at the end.
void zk_JQueryAnimate(const TComponent& Control, std::string_view Prop, std::string_view Value,
                      std::string_view Duration, std::string_view Callback = "");

struct Tween {
  std::string_view Prop;
  std::string_view Value;
  std::string_view Duration;  // seconds
  // 0 for none; 1 to 13 are power1 to power4, back, elastic, bounce, rough, slow, steps, circ, expo, sine.
  int Ease = 0;
  std::string_view EaseParam = {};
  // 0 in, 1 out, 2 both.
  int EaseDir = 0;
  // Each counts only as a whole number above 0.
  std::string_view Rotate = {};
  std::string_view Scale = {};
};

void zk_GsapTween(const TComponent& Control, const Tween& tween);

}  // namespace korvel
