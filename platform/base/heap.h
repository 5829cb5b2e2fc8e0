// How the program's heap behaves, as far as the allocator lets it be told.
#pragma once

namespace korvel {

// Gives the system back the pages that the heap holds free. It takes a while, so it is for a quiet moment.
void GiveBackFreeMemory();

}  // namespace korvel
