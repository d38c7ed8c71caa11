/*
 * Advises the kernel to back large buffers with 2 MB pages, before they are first filled.
 */
#include "base/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

#include "base/heap_policy.h"
#include "base/speed_measures.h"

namespace gelva {

void askHugePages(void* data, size_t size) {
#if defined(MADV_HUGEPAGE)
  if (size <= kLargestHeapBlock || !speedMeasureOn(SpeedMeasure::HugePages)) return;
  constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
  const auto start = reinterpret_cast<uintptr_t>(data);
  // Start rounds up and end rounds down, so the advice stays inside the block: 5 MB to 41 MB
  // becomes 6 MB to 40 MB.
  const uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1), end = (start + size) & ~(kHugePage - 1);
  // A refusal (a kernel without them) leaves the small pages.
  if (end > first) (void)::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}

void reserveFresh(std::string& text, size_t size) {
  // Emptied first, so that a reallocation has no old text to copy.
  text.clear();
  text.reserve(size);
  askHugePages(text.data(), text.capacity());
}

}  // namespace gelva
