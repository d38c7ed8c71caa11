#pragma once
// How the program keeps the memory it frees.
#include <cstddef>

namespace gelva {

// The largest block the program's heap gives; larger ones come fresh from the system each time.
inline constexpr size_t kLargestHeapBlock = size_t{32} << 20;

// Freed memory stays with the program for its next use instead of going back to the system at
// once: results are read, shown and stepped through again and again at about the same sizes,
// and memory fresh from the system costs more to fill than the work done in it. Blocks of up
// to 32 MB come from the program's heap, and up to 128 MB of it is kept free: a long listing
// section laid out in the results window alone holds tens of megabytes, freed at each step.
// Call it once, at the start, before any thread.
void keepFreedMemory();

}  // namespace gelva
