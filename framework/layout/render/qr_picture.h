#pragma once

#include <string_view>

#include "platform/base/bitmap.h"
#include "platform/ui/control.h"

namespace korvel {

// The image that shows a panel's QR code is named with this and the panel's name.
inline constexpr std::string_view kQrImagePrefix = "zkQrCode_";

// Paints into `target` when it is an image, else into its QR image if the owner has one. Throws
// EConvertError for a text that is empty or too long.
void zk_RenderQrCode(TUniControl& target, std::string_view data, const TComponent* owner);

// Takes the nearest pixel, so edges stay sharp.
void zk_StretchBitmap(TBitmap& bitmap, int width, int height);

}  // namespace korvel
