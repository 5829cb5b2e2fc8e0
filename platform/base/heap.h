// What the allocator says of the program's heap.
#pragma once

#include <cstddef>

namespace korvel {

// The bytes that the program holds, with what the allocator keeps beside each block; none of those it has
// freed.
size_t HeapBytesInUse();

}  // namespace korvel
