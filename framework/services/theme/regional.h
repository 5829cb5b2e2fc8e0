#pragma once

namespace korvel {

// Gives the session the formats of its language, and the platform its messages in that language.
// A language that has none changes nothing.
void ApplyRegionalSettings();

}  // namespace korvel
