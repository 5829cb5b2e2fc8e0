#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/color.h"

namespace korvel {

// A picture in memory; a new one is black.
class TBitmap {
 public:
  // A negative side counts as 0.
  TBitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // The point must lie inside the picture.
  TColor pixel(int x, int y) const { return pixels_[IndexOf(x, y)]; }
  void set_pixel(int x, int y, TColor color) { pixels_[IndexOf(x, y)] = color; }

  // The bytes of a PNG file. Throws EInOutError for a picture without pixels.
  std::string ToPng() const;

 private:
  size_t IndexOf(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_;
  int height_;
  std::vector<TColor> pixels_;
};

}  // namespace korvel
