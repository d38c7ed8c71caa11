#include "base/mapped_file.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace gelva {
namespace {

// The mappings the guard answers for: their address ranges, read by the signal handler
// without a lock, and what the program needs to find them again.
constexpr int kSlots = 64;
struct Slot {
  std::atomic<std::uintptr_t> begin{0}, end{0};
  MappedFile* file = nullptr;
  dev_t device = 0;
  ino_t inode = 0;
};
std::array<Slot, kSlots> slots;
std::atomic<int> slotsTaken{0};
// Taking and giving back slots, and walking them from the program (a detach walked to takes it again).
std::recursive_mutex slotsLock;
struct sigaction previousAction;

size_t pageSize() {
  static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  return size;
}

void passOn(int signal, siginfo_t* info, void* context) {
  if (previousAction.sa_flags & SA_SIGINFO) {
    if (previousAction.sa_sigaction) previousAction.sa_sigaction(signal, info, context);
    return;
  }
  if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
    previousAction.sa_handler(signal);
    return;
  }
  // The fault is not ours: back to what it did before, which the faulting instruction meets
  // again when it runs again; a signal that was sent is sent again.
  ::sigaction(SIGBUS, &previousAction, nullptr);
  if (info->si_code <= 0) ::raise(signal);
}

// A read in a mapping past the end of a file cut shorter: the pages from there to the
// mapping's end read as zeros from now on, and the read goes on.
void onBusError(int signal, siginfo_t* info, void* context) {
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (Slot& s : slots) {
    const std::uintptr_t begin = s.begin.load(std::memory_order_acquire);
    const std::uintptr_t end = s.end.load(std::memory_order_acquire);
    if (begin == 0 || at < begin || at >= end) continue;
    const std::uintptr_t page = at & ~(static_cast<std::uintptr_t>(pageSize()) - 1);
    void* zeros = ::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros != MAP_FAILED) return;
  }
  passOn(signal, info, context);
}

void guardOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &previousAction);
  });
}

// A free slot taken for the range, or -1.
int takeSlot(MappedFile* file, const char* base, size_t length, const struct stat& st) {
  std::lock_guard lock(slotsLock);
  for (int i = 0; i < kSlots; ++i) {
    Slot& s = slots[static_cast<size_t>(i)];
    if (s.begin.load(std::memory_order_relaxed) != 0) continue;
    s.file = file;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.end.store(reinterpret_cast<std::uintptr_t>(base) + length, std::memory_order_release);
    s.begin.store(reinterpret_cast<std::uintptr_t>(base), std::memory_order_release);
    ++slotsTaken;
    return i;
  }
  return -1;
}

void giveBack(int slot) {
  Slot& s = slots[static_cast<size_t>(slot)];
  s.begin.store(0, std::memory_order_release);
  s.end.store(0, std::memory_order_release);
  s.file = nullptr;
  --slotsTaken;
}

// The files held in slots that `wanted` picks, detached.
template <class Wanted>
void detachWhere(Wanted wanted) {
  std::lock_guard lock(slotsLock);
  for (Slot& s : slots)
    if (s.begin.load(std::memory_order_relaxed) != 0 && wanted(s)) s.file->detach();
}

}  // namespace

MappedFile::MappedFile(const char* base, size_t size, size_t length, int slot)
    : base_(base), size_(size), length_(length), slot_(slot) {}

std::unique_ptr<MappedFile> MappedFile::map(int fd, size_t size) {
  struct stat st {};
  if (size < kSmallestMapped || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  guardOnce();
  const size_t length = (size + pageSize() - 1) / pageSize() * pageSize();
  // Its page tables filled at once: one call instead of a fault every few pages.
  void* base = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (base == MAP_FAILED) return nullptr;
  std::unique_ptr<MappedFile> file(new MappedFile(static_cast<const char*>(base), size, length, -1));
  file->slot_ = takeSlot(file.get(), file->base_, length, st);
  if (file->slot_ < 0) return nullptr;  // unguarded, it is not kept
  return file;
}

MappedFile::~MappedFile() {
  if (slot_ >= 0) {
    std::lock_guard lock(slotsLock);
    giveBack(slot_);
  }
  ::munmap(const_cast<char*>(base_), length_);
}

bool MappedFile::fileBacked() const { return slot_ >= 0; }

void MappedFile::detach() {
  if (slot_ < 0) return;
  void* copy = ::mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (copy == MAP_FAILED) return;
  // A file cut meanwhile faults here: the guard gives zeros for what it lost.
  std::memcpy(copy, base_, size_);
  ::mprotect(copy, length_, PROT_READ);
  // The copy moved over the mapping in one step: no moment without pages at those addresses.
  void* moved = ::mremap(copy, length_, length_, MREMAP_MAYMOVE | MREMAP_FIXED, const_cast<char*>(base_));
  if (moved == MAP_FAILED) {
    ::munmap(copy, length_);
    return;
  }
  std::lock_guard lock(slotsLock);
  giveBack(slot_);
  slot_ = -1;
}

void detachMappedFiles() {
  detachWhere([](const Slot&) { return true; });
}

void detachMappedFile(const std::filesystem::path& path) {
  if (slotsTaken == 0) return;  // the common case: nothing to look at the file for
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return;
  detachWhere([&st](const Slot& s) { return s.device == st.st_dev && s.inode == st.st_ino; });
}

}  // namespace gelva
