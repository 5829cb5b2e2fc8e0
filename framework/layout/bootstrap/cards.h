#pragma once

#include <string_view>

#include "platform/ui/basic_controls.h"

namespace korvel {

// Dresses a panel as the body ("bscard__"), the header ("bscardheader_primary__Title") or the footer
// ("bscardfooter_") of a card.
void RenderCard(TUniCustomPanel& panel, std::string_view directive);

}  // namespace korvel
