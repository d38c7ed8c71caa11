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
  // Read in large blocks, the file's size reserved at once.
  std::string bytes;
  if (const auto size = fs::file_size(path, ec); !ec) bytes.reserve(static_cast<size_t>(size));
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<size_t>(in.gcount()));
  if (in.bad()) {
    if (error) *error = FileError::accessError(path.string());
    return std::nullopt;
  }
  return bytes;
}

namespace {

// Writes the file with `write`; errors as the file operations report them, naming `shown`.
template <typename Write>
FileError writeFileWith(const fs::path& path, Write write, const fs::path& shown) {
  OutputFile out(path, shown);
  if (out.error()) return out.error();
  write(out.stream());
  return out.finish();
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

OutputFile::OutputFile(const fs::path& path) : OutputFile(path, path) {}

OutputFile::OutputFile(const fs::path& path, const fs::path& shown) : path_(path), shown_(shown) {
  errno = 0;
  out_.open(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!out_) {
    errno = 0;
    out_.clear();
    out_.open(path, std::ios::binary | std::ios::trunc);
  }
  if (!out_) {
    error_ = errorFor(shown, errno);
    finished_ = true;
  }
}

OutputFile::~OutputFile() {
  if (!finished_ && out_.tellp() > 0) (void)finish();
}

FileError OutputFile::finish() {
  if (finished_) return error_;
  finished_ = true;
  const std::streamoff length = out_.tellp();
  out_.close();
  if (!out_ || length < 0) return error_ = FileError::accessError(shown_.string());
  // A file that already has the length written needs no cut (a calculation run again).
  std::error_code ec;
  const auto size = fs::file_size(path_, ec);
  if (!ec && size == static_cast<std::uintmax_t>(length)) return error_;
  fs::resize_file(path_, static_cast<std::uintmax_t>(length), ec);
  if (ec) error_ = FileError::accessError(shown_.string());
  return error_;
}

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
