#include "base/file_text.h"

#include <algorithm>
#include <cstring>

#include "base/heap_policy.h"
#include "base/windows1252.h"

namespace gelva {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Read and decoded a block at a time, while the block is still in the processor's cache.
constexpr size_t kBlock = size_t{1} << 18;

// Room for the bytes as they are, which UTF-8 keeps, and for a few accents. A text larger than
// the heap keeps for reuse comes fresh from the system, where room never written costs nothing:
// it is given room for accents as dense as one character in eight.
size_t roomFor(size_t expected) {
  const size_t room = expected + expected / 32 + 64;
  return room > kLargestHeapBlock ? expected + expected / 8 + 64 : room;
}

}  // namespace

FileText::FileText(std::string_view text)
    : data_(std::make_unique_for_overwrite<char[]>(text.size())), size_(text.size()), capacity_(text.size()) {
  std::memcpy(data_.get(), text.data(), text.size());
}

void FileText::makeRoom(size_t kept, size_t more) {
  if (kept + more <= capacity_) return;
  const size_t capacity = std::max(kept + more, capacity_ + capacity_ / 2);
  auto moved = std::make_unique_for_overwrite<char[]>(capacity);
  std::memcpy(moved.get(), data_.get(), kept);
  data_ = std::move(moved);
  capacity_ = capacity;
}

std::optional<FileText> FileText::decode(size_t expected, const Reader& read) {
  FileText t;
  t.capacity_ = roomFor(expected);
  t.data_ = std::make_unique_for_overwrite<char[]>(t.capacity_);
  // The buffer holds the text decoded so far (t.size_), then `pending` bytes read after it and
  // not decoded yet: the start of a character a block's end cut, or the first bytes while too
  // few to tell a byte order mark.
  size_t pending = 0;
  bool started = false, windows1252 = false, beyondAscii = false;
  // Every byte read so far read again as Windows-1252 (what was taken as UTF-8 is the file's
  // bytes as they are), the pending ones too.
  auto turnWindows1252 = [&] {
    windows1252 = true;
    const size_t n = t.size_ + pending;
    const size_t growth = beyondAscii ? windows1252Growth({t.data_.get(), t.size_}) : 0;
    const size_t tail = windows1252Growth({t.data_.get() + t.size_, pending});
    t.makeRoom(n, growth + tail);
    widenWindows1252(t.data_.get(), n, growth + tail);
    t.size_ = n + growth + tail;
    pending = 0;
  };
  for (bool end = false; !end;) {
    // Into the room there is: the text grows only when a file is longer than it said, or its
    // accents denser than its room allows.
    if (t.size_ + pending == t.capacity_) t.makeRoom(t.capacity_, kBlock);
    const long n = read(t.data_.get() + t.size_ + pending, std::min(kBlock, t.capacity_ - t.size_ - pending));
    if (n < 0) return std::nullopt;
    end = n == 0;
    pending += static_cast<size_t>(n);
    if (!started) {
      if (pending < kByteOrderMark.size() && !end) continue;
      started = true;
      if (std::string_view(t.data_.get(), pending).starts_with(kByteOrderMark)) {
        pending -= kByteOrderMark.size();
        std::memmove(t.data_.get(), t.data_.get() + kByteOrderMark.size(), pending);
      }
    }
    char* block = t.data_.get() + t.size_;
    if (windows1252) {
      const size_t growth = windows1252Growth({block, pending});
      t.makeRoom(t.size_ + pending, growth);
      widenWindows1252(t.data_.get() + t.size_, pending, growth);
      t.size_ += pending + growth;
      pending = 0;
      continue;
    }
    const Utf8Scan scan = scanUtf8({block, pending});
    beyondAscii = beyondAscii || scan.beyondAscii;
    t.size_ += scan.valid;
    pending -= scan.valid;
    // A byte that is no UTF-8, or a character the end of the file cuts.
    if (pending > 0 && (!scan.cut || end)) turnWindows1252();
  }
  return t;
}

}  // namespace gelva

