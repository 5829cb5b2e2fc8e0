#pragma once

#include <string_view>

#include "platform/ui/media.h"

namespace korvel {

// Fills an HTML frame with the carousel, picture or video that its directive names, and empties it when
// that names none.
void RenderMediaFrame(TUniHTMLFrame& frame, std::string_view directive);

}  // namespace korvel
