#include "base/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <ostream>
#include <system_error>

#include "base/fd_output.h"
#include "base/file_replacement.h"
#include "base/text_writer.h"
#include "base/windows1252.h"

namespace gelva {
namespace fs = std::filesystem;

std::optional<std::string> readFileBytes(const fs::path& path, FileError* error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    if (error) *error = FileError::accessError(path.string());
    return std::nullopt;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = fileErrorFor(path, errno);
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = FileError::accessError(path.string());
    return std::nullopt;
  }
  return bytes;
}

namespace {

using Content = std::function<void(std::ostream&)>;

// Writes the file in place. A file that is there is written over and then cut to its new
// length, not emptied first: emptying a file makes the file system send it to the disk at once
// when it is closed, and the result files are written several times in a calculation.
FileError writeInPlace(const fs::path& path, const Content& write) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return fileErrorFor(path, errno);
  FdOutput buffer(fd);
  std::ostream out(&buffer);
  write(out);
  int failed = 0;
  if (!buffer.flush() || !out) failed = buffer.error() ? buffer.error() : EIO;
  else if (::ftruncate(fd, static_cast<off_t>(buffer.written())) != 0) failed = errno;
  if (::close(fd) != 0 && failed == 0) failed = errno;
  return failed ? fileErrorFor(path, failed) : FileError{};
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

FileError writeFileBytes(const fs::path& path, std::string_view bytes) { return writeInPlace(path, bytesOf(bytes)); }

FileError writeFileAtomic(const fs::path& path, std::string_view bytes) { return writeReplacing(path, bytesOf(bytes)); }

Content windows1252Of(const TextWriter& writer) {
  // Encoded on the way out: large result files are not copied once more.
  return [&writer](std::ostream& out) { writeWindows1252(out, writer.content()); };
}

FileError saveText(const fs::path& path, const TextWriter& writer, bool atomic) {
  return atomic ? writeReplacing(path, windows1252Of(writer)) : writeInPlace(path, windows1252Of(writer));
}

}  // namespace gelva
