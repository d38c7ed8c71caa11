#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <system_error>

#include "base/fd_output.h"
#include "base/file_replacement.h"
#include "base/text_writer.h"
#include "base/windows1252.h"

namespace gelva {
namespace fs = std::filesystem;

namespace {

// The file opened to read; below 0, with the error, when it cannot be.
int openToRead(const fs::path& path, FileError* error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    if (error) *error = FileError::accessError(path.string());
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && error) *error = fileErrorFor(path, errno);
  return fd;
}

// The size the open file has now; 0 when it cannot be told.
size_t sizeNow(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
}

// Reads the file through one small block, handing each piece to `take` after `prepare` has had
// the size the file has now. False, with the error, when it cannot be read.
template <typename Prepare, typename Take>
bool readThrough(const fs::path& path, FileError* error, Prepare prepare, Take take) {
  const int fd = openToRead(path, error);
  if (fd < 0) return false;
  prepare(sizeNow(fd));
  // Through a block the cache holds rather than straight into the text: the text's memory is
  // then written once, where a buffer of the file's size would be filled with zeros first. A
  // file that grows meanwhile is read to its end.
  bool failed = false;
  for (;;) {
    char block[1 << 16];
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    take(std::string_view(block, static_cast<size_t>(n)));
  }
  ::close(fd);
  if (failed && error) *error = FileError::accessError(path.string());
  return !failed;
}

// `text` emptied, with room for `size` bytes; the room is not written before it is used.
void reserveFresh(std::string& text, size_t size) {
  text.clear();
  text.reserve(size);
}

}  // namespace

std::optional<std::string> readFileBytes(const fs::path& path, FileError* error) {
  std::string bytes;
  if (!readThrough(path, error, [&](size_t size) { reserveFresh(bytes, size); },
                   [&](std::string_view block) { bytes.append(block); }))
    return std::nullopt;
  return bytes;
}

std::optional<FileText> readText(const fs::path& path, FileError* error) {
  const int fd = openToRead(path, error);
  if (fd < 0) return std::nullopt;
  // Straight into the text: a file that grows meanwhile is read to its end.
  std::optional<FileText> text = FileText::decode(sizeNow(fd), [fd](char* into, size_t room) -> long {
    for (;;) {
      const ssize_t n = ::read(fd, into, room);
      if (n >= 0 || errno != EINTR) return static_cast<long>(n);
    }
  });
  ::close(fd);
  if (!text && error) *error = FileError::accessError(path.string());
  return text;
}

std::optional<std::string> readFileText(const fs::path& path, FileError* error) {
  std::optional<FileText> text = readText(path, error);
  if (!text) return std::nullopt;
  return std::string(text->view());
}

namespace {

using Content = std::function<void(std::ostream&)>;

FileError writeInPlace(const fs::path& path, const Content& write) {
  OutputFile out(path);
  if (out.error()) return out.error();
  write(out.stream());
  return out.finish();
}

FileError writeReplacing(const fs::path& path, const Content& write) {
  FileReplacement file(path);
  if (FileError e = file.write(write)) return e;
  return file.commit();
}

Content bytesOf(std::string_view bytes) {
  return [bytes](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); };
}

}  // namespace

namespace {
int openInPlace(const fs::path& path, int* err) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  *err = fd < 0 ? errno : 0;
  return fd;
}
}  // namespace

OutputFile::OutputFile(const fs::path& path)
    : path_(path), fd_(openInPlace(path, &openError_)), buffer_(fd_), out_(&buffer_) {
  if (fd_ < 0) {
    error_ = fileErrorFor(path, openError_);
    out_.setstate(std::ios::badbit);
    finished_ = true;
  }
}

OutputFile::~OutputFile() {
  if (finished_) return;
  if (buffer_.touched()) (void)finish();
  else ::close(fd_);
}

FileError OutputFile::finish() {
  if (finished_) return error_;
  finished_ = true;
  int failed = 0;
  if (!buffer_.flush() || !out_) failed = buffer_.error() ? buffer_.error() : EIO;
  else {
    // A file that already has the length written needs no cut (a calculation run again).
    struct stat st {};
    const auto length = static_cast<off_t>(buffer_.written());
    if ((::fstat(fd_, &st) != 0 || st.st_size != length) && ::ftruncate(fd_, length) != 0) failed = errno;
  }
  if (::close(fd_) != 0 && failed == 0) failed = errno;
  if (failed) error_ = fileErrorFor(path_, failed);
  return error_;
}

FileError writeFileBytes(const fs::path& path, std::string_view bytes) { return writeInPlace(path, bytesOf(bytes)); }

FileError writeFileAtomic(const fs::path& path, std::string_view bytes) { return writeReplacing(path, bytesOf(bytes)); }

Content windows1252Of(const TextWriter& writer) {
  // Encoded on the way out: large result files are not copied once more.
  return [&writer](std::ostream& out) { writeWindows1252(out, writer.content()); };
}

FileError saveText(const fs::path& path, const TextWriter& writer, bool atomic) {
  if (!atomic) return writeInPlace(path, windows1252Of(writer));
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return writeReplacing(path, windows1252Of(writer));
  // A kept file that already holds these bytes is left as it is: replacing it with itself
  // would only wait for the disk.
  const std::string bytes = toWindows1252(writer.content());
  if (const auto size = fs::file_size(path, ec); !ec && size == bytes.size())
    if (const auto held = readFileBytes(path, nullptr); held && *held == bytes) return {};
  return writeReplacing(path, bytesOf(bytes));
}

}  // namespace gelva
