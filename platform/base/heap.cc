#include "platform/base/heap.h"

#include <malloc.h>

namespace korvel {

size_t HeapBytesInUse() {
#ifdef __GLIBC__
  const struct mallinfo2 heap = mallinfo2();
  // The large blocks that have pages of their own, and those in the heaps.
  return heap.hblkhd + heap.uordblks;
#else
  return 0;
#endif
}

}  // namespace korvel
