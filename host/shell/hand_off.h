// What an opened frame learns through components of agreed names. A frame may have any of them, or none.
#pragma once

#include "host/shell/selection.h"

namespace korvel {

// For a frame that has just been placed.
void BriefFrame(TUniControl& frame, const OpenRequest& request, const Selection& selection);

// For a frame whose tab is open already: it is made to search for the record.
void HandOffRecord(TUniControl& frame, const OpenRequest& request);

}  // namespace korvel
