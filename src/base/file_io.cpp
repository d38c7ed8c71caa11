#include "base/file_io.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "base/text_writer.h"
#include "base/windows1252.h"

namespace gelva {
namespace fs = std::filesystem;

namespace {
FileError errorFor(const fs::path& path, int err) {
  const std::string p = path.string();
  switch (err) {
    case ENOENT: {
      std::error_code ec;
      if (path.has_parent_path() && !fs::exists(path.parent_path(), ec)) return FileError::pathNotFound(p);
      return FileError::fileNotFound(p);
    }
    case EACCES:
    case EPERM:
    case EROFS:
      return FileError::permissionDenied(p);
    default:
      return FileError::accessError(p);
  }
}
}  // namespace

std::optional<std::string> readFileBytes(const fs::path& path, FileError* error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    if (error) *error = FileError::accessError(path.string());
    return std::nullopt;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = errorFor(path, errno);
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

// Writes the file with `write`; errors as the file operations report them, naming `shown`:
// the user chose that file, not the temporary one written on its way.
// A file that is there is written over and then cut to its new length, not emptied first:
// emptying a file makes the file system send it to the disk at once when it is closed, and
// the result files are written several times in a calculation.
template <typename Write>
FileError writeFileWith(const fs::path& path, Write write, const fs::path& shown) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) {
    errno = 0;
    out.open(path, std::ios::binary | std::ios::trunc);
  }
  if (!out) return errorFor(shown, errno);
  write(out);
  const std::streamoff length = out.tellp();
  out.close();
  if (!out || length < 0) return FileError::accessError(shown.string());
  std::error_code ec;
  fs::resize_file(path, static_cast<std::uintmax_t>(length), ec);
  if (ec) return FileError::accessError(shown.string());
  return {};
}

template <typename Write>
FileError writeFileWith(const fs::path& path, Write write) {
  return writeFileWith(path, write, path);
}

template <typename Write>
FileError writeFileAtomicWith(const fs::path& path, Write write) {
  fs::path temp = path;
  temp += ".tmp~";
  if (FileError e = writeFileWith(temp, write, path)) {
    std::error_code ec;
    if (fs::is_regular_file(temp, ec)) fs::remove(temp, ec);  // a half-written copy
    return e;
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return FileError::accessError(path.string());
  }
  return {};
}

}  // namespace

FileError writeFileBytes(const fs::path& path, std::string_view bytes) {
  return writeFileWith(path, [&](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
}

FileError writeFileAtomic(const fs::path& path, std::string_view bytes) {
  return writeFileAtomicWith(
      path, [&](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
}

FileError saveText(const fs::path& path, const TextWriter& writer, bool atomic) {
  // Encoded on the way out: large result files are not copied once more.
  auto write = [&](std::ostream& out) { writeWindows1252(out, writer.content()); };
  return atomic ? writeFileAtomicWith(path, write) : writeFileWith(path, write);
}

}  // namespace gelva
