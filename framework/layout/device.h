// The kind of screen that a pass lays out for, and the words by which directives name it.
#pragma once

#include <string>
#include <string_view>

namespace korvel {

struct Device {
  // A phone, a tablet or a narrow desktop window.
  bool mobile = false;
  // How a mobile screen is held; a desktop is neither.
  bool portrait = false;
  bool landscape = false;

  bool desktop() const { return !mobile; }
};

inline constexpr Device kDesktop = {};
inline constexpr Device kPortrait = {.mobile = true, .portrait = true};
inline constexpr Device kLandscape = {.mobile = true, .landscape = true};

// Of the current session, as zk_ScreenUpdate last saw it.
Device CurrentDevice();

// Whether `words` holds "mobile-v" for an upright screen, "mobile-h" for one held sideways, "mobile" but no
// "mobile-" for either, or "desktop" for a desktop.
bool NamesDevice(std::string_view words, Device device);

// The key of the part of `value` that speaks of this device: "mobile-v-" or "mobile-h-" when it is named and
// fits, else "mobile-". That one also matches the part for the other orientation, which then reads as no
// number. Empty on a desktop, and when `value` has no such part. `prefix` stands before each word.
std::string DeviceKey(std::string_view value, Device device, std::string_view prefix = "");

}  // namespace korvel
