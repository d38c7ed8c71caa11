#pragma once
// Memory fresh from the system, filled once: a result file's text runs to hundreds of
// megabytes, and the system hands it out a small page at a time, each page costing a fault.
#include <cstddef>
#include <string>

namespace gelva {

// Asks the system to give the whole 2 MB pages of [data, data + size) in one piece each, where
// it offers them, when the block is larger than the heap gives (below that the memory is the
// heap's, mostly used before). Nothing is changed in the bytes.
void askHugePages(void* data, size_t size);

// `text` emptied, with room for `size` bytes asked for in huge pages; nothing is written in it.
void reserveFresh(std::string& text, size_t size);

}  // namespace gelva
