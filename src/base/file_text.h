#pragma once
// A file's text read into memory of its own, straight from the system: UTF-8 when its bytes are,
// Windows-1252 otherwise (decodeFileText's rule), the bytes decoded where they lie and widened
// in place where they hold accents. A result of a hundred megabytes is so copied once, by the
// system, into the text that its window then keeps, never filled with zeros first.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace gelva {

class FileText {
 public:
  FileText() = default;
  // A copy of text already decoded.
  explicit FileText(std::string_view text);

  std::string_view view() const { return {data_.get(), size_}; }
  operator std::string_view() const { return view(); }
  size_t size() const { return size_; }

  // The text of bytes given a block at a time: `read(into, room)` puts up to `room` bytes at
  // `into` and says how many (0 at the end, below 0 on an error, which gives nothing).
  // `expected`: about how many bytes there are.
  using Reader = std::function<long(char* into, size_t room)>;
  static std::optional<FileText> decode(size_t expected, const Reader& read);

 private:
  // Room for `more` bytes after the first `kept`, the memory moved when it has too little.
  void makeRoom(size_t kept, size_t more);

  std::unique_ptr<char[]> data_;
  size_t size_ = 0, capacity_ = 0;
};

}  // namespace gelva
