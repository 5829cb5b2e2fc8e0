#pragma once

#include <string_view>

#include "platform/ui/basic_controls.h"

namespace korvel {

// The frame that plays a panel's video is named with this and the panel's name.
inline constexpr std::string_view kVideoViewerPrefix = "zkVideoViewer_";

// Gives a panel the PDF viewer, video, QR code, picture or carousel that its hint names. The HTML frames
// among them get only a hint here, from which the Bootstrap pass fills them.
void RenderMediaChildren(TComponent& owner, TUniCustomPanel& panel, std::string_view hint);

}  // namespace korvel
