// Directives that bound or fix a size, such as "max-width:300 mobile-v-200".
#pragma once

#include <optional>
#include <string_view>

#include "framework/layout/device.h"

namespace korvel {

struct LimitKey {
  enum Kind { kAtMost, kAtLeast, kExactly };
  std::string_view key;
  Kind kind;
};

inline constexpr LimitKey kMaxHeight = {"max-height:", LimitKey::kAtMost};
inline constexpr LimitKey kMinHeight = {"min-height:", LimitKey::kAtLeast};
inline constexpr LimitKey kFixedHeight = {"height:", LimitKey::kExactly};
inline constexpr LimitKey kWidthLimits[] = {
    {"max-width:", LimitKey::kAtMost}, {"min-width:", LimitKey::kAtLeast}, {"width:", LimitKey::kExactly}};

// What one such directive says on one device.
struct SizeLimit {
  // The part of the value that counts.
  enum Part { kNone, kFirstWord, kAnyMobile, kOrientation };

  LimitKey::Kind kind;
  Part part = kNone;
  // Nothing when that part is no number, which leaves a size as it is.
  std::optional<int> pixels = {};

  int Apply(int size) const;
};

// Whom the number at the start of a value speaks of when no device part applies.
enum class FirstWordFor { kDesktop, kAllDevices };

SizeLimit ReadLimit(LimitKey key, std::string_view hint, Device device,
                    FirstWordFor first_word = FirstWordFor::kDesktop);

}  // namespace korvel
