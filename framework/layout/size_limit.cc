#include "framework/layout/size_limit.h"

#include <algorithm>

#include "framework/layout/measures.h"

namespace korvel {

int SizeLimit::Apply(int size) const {
  if (!pixels) return size;
  if (kind == LimitKey::kExactly) return *pixels;
  return kind == LimitKey::kAtMost ? std::min(size, *pixels) : std::max(size, *pixels);
}

SizeLimit ReadLimit(LimitKey key, std::string_view hint, Device device, FirstWordFor first_word) {
  const std::string written = zk_GetCmdValue(key.key, hint);
  const std::string_view value = Before(written, ".");
  if (value.empty()) return {key.kind};

  if (const std::string part = DeviceKey(value, device); !part.empty()) {
    return {key.kind, part == "mobile-" ? SizeLimit::kAnyMobile : SizeLimit::kOrientation,
            NumberIn(SplitValue(part, value))};
  }
  const std::optional<int> pixels = NumberIn(FirstWord(value));
  if (!pixels || (device.mobile && first_word == FirstWordFor::kDesktop)) return {key.kind};
  return {key.kind, SizeLimit::kFirstWord, pixels};
}

}  // namespace korvel
