/*
 * Paints a text as a QR code into an image control and remembers what it painted. zk_RenderQrCode
 * finds the image, compares it with the note kept in PaintedCode, and encodes, draws and loads a
 * new picture only if something differs.
 */
#include "framework/layout/render/qr_picture.h"

#include "framework/layout/lookup.h"
#include "platform/base/qr_code.h"
#include "platform/ui/media.h"

namespace korvel {
namespace {

constexpr int kQuietZone = 4;
constexpr int kPixelsPerModule = 5;

// An image's note of the code last painted into it, which spares every resize the encoding.
struct PaintedCode : TComponent {
  static PaintedCode& Of(TUniImage& image) {
    auto* painted = image.Find<PaintedCode>("painted");
    return painted ? *painted : image.Own<PaintedCode>("painted");
  }

  std::string data;
  std::string url;
};

TBitmap Draw(const QrCode& code) {
  TBitmap bitmap(code.size(), code.size());
  for (int row = 0; row < code.size(); ++row) {
    for (int column = 0; column < code.size(); ++column) {
      bitmap.set_pixel(column, row, code.IsDark(column, row) ? clBlack : clWhite);
    }
  }
  // Drawn with one pixel per module and then enlarged: a code of size 29 becomes 145 pixels wide.
  zk_StretchBitmap(bitmap, kPixelsPerModule * code.size(), kPixelsPerModule * code.size());
  return bitmap;
}

}  // namespace

void zk_RenderQrCode(TUniControl& target, std::string_view data, const TComponent* owner) {
  auto* image = target.As<TUniImage>();
  if (!image) image = FindControl<TUniImage>(std::string(kQrImagePrefix) + target.name(), owner);
  if (!image) return;

  PaintedCode& painted = PaintedCode::Of(*image);
  // The address is compared as well as the text, so that an image which has since been given
  // another picture is painted again.
  if (!painted.url.empty() && painted.url == image->url() && painted.data == data) return;
  // Should the encoder refuse the text, the code of an earlier one must not stay on show.
  image->set_url("");
  image->LoadPng(Draw(QrCode(std::string(data), kQuietZone)).ToPng());
  // Noted only after loading. If the encoder throws, the old address no longer matches the emptied
  // one, and the next call tries again.
  painted.data = data;
  painted.url = image->url();
}

void zk_StretchBitmap(TBitmap& bitmap, int width, int height) {
  // The 64-bit product cannot overflow for int sizes. Rounding down keeps the result below `to`:
  // from 10 to 2, positions 0 to 4 read pixel 0 and 5 to 9 read pixel 1.
  const auto scaled = [](int64_t at, int from, int to) { return static_cast<int>(at * to / from); };
  TBitmap stretched(width, height);
  if (bitmap.width() > 0 && bitmap.height() > 0) {
    for (int y = 0; y < height; ++y) {
      const int source_y = scaled(y, height, bitmap.height());
      for (int x = 0; x < width; ++x) {
        stretched.set_pixel(x, y, bitmap.pixel(scaled(x, width, bitmap.width()), source_y));
      }
    }
  }
  bitmap = std::move(stretched);
}

}  // namespace korvel
