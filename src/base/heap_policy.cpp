#include "base/heap_policy.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#include "base/speed_measures.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gelva {

void keepFreedMemory() {
#if defined(__GLIBC__)
  if (!speedMeasureOn(SpeedMeasure::Heap)) return;
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock));
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

}  // namespace gelva
