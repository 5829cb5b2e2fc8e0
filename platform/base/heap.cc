#include "platform/base/heap.h"

#include <malloc.h>

namespace korvel {

void GiveBackFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace korvel
