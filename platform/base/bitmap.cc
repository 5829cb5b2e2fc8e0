#include "platform/base/bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>

#include "platform/base/error.h"

namespace korvel {

TBitmap::TBitmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(IndexOf(0, height_), clBlack) {}

std::string TBitmap::ToPng() const {
  if (pixels_.empty()) throw EInOutError("Cannot write a picture without pixels");
  std::vector<uint8_t> channels;
  channels.reserve(pixels_.size() * 3);
  for (const TColor color : pixels_) {
    for (const int shift : {0, 8, 16}) channels.push_back(static_cast<uint8_t>(color >> shift));
  }

  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = width_;
  image.height = height_;
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, channels.data(), 0, nullptr)) {
    throw EInOutError(fmt::format("Cannot write the picture: {}", image.message));
  }
  png.resize(size);
  return png;
}

}  // namespace korvel
