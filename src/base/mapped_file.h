#pragma once
// A large file's bytes read where the system already keeps them: mapped read-only into the
// program rather than copied into memory of its own, which costs a page fault for every 4 KB
// and a second copy of the file.
//
// A mapping shows the file as it is now, not as it was read: a file written over in place
// changes under it, and one cut shorter makes a read past its new end fault (SIGBUS). Hence
// - a process-wide guard answers such a fault in a mapping by putting zeros in place of the
//   pages the file lost, so that a file cut under its window never ends the program;
// - before the program or a solver writes result files in place, and when a reader sees a
//   file's stamp change, the mappings are detached: a copy of their bytes takes the place of
//   the file's pages, at the same addresses, so that every view into them stays good.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace gelva {

class MappedFile {
 public:
  // Files smaller than this are read: the heap keeps memory of their size for reuse, which
  // then costs less than the mapping's page tables.
  static constexpr size_t kSmallestMapped = size_t{4} << 20;

  // The open file `fd` of `size` bytes mapped; nothing when it cannot be (too small, too many
  // mappings, no address space): the caller then reads it.
  static std::unique_ptr<MappedFile> map(int fd, size_t size);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view bytes() const { return {base_, size_}; }
  // Whether the bytes are still the file's pages (not yet detached).
  bool fileBacked() const;
  // Puts a copy of the bytes in the place of the file's pages; those the file has lost read as
  // zeros. Left mapped (still guarded) when no memory can be had for the copy.
  void detach();

 private:
  MappedFile(const char* base, size_t size, size_t length, int slot);

  const char* base_;
  size_t size_;    // the file's bytes
  size_t length_;  // the mapping's, whole pages
  int slot_;       // in the guard's table while file-backed, else -1
};

// Every mapping detached: before a solver writes its result files.
void detachMappedFiles();
// The mappings of the file `path` names detached: before it is written over in place.
void detachMappedFile(const std::filesystem::path& path);

}  // namespace gelva
