#include "base/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/file_io.h"
#include "base/speed_measures.h"
#include "base/windows1252.h"

namespace gelva {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::unique_ptr<MappedFile> mapped(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  std::unique_ptr<MappedFile> file;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) file = MappedFile::map(fd, static_cast<size_t>(st.st_size));
  ::close(fd);
  return file;
}

}  // namespace

std::optional<FileText> readFileTextHeld(const std::filesystem::path& path, FileError* error) {
  if (speedMeasureOn(SpeedMeasure::MappedFiles))
    if (std::unique_ptr<MappedFile> file = mapped(path)) {
      const std::string_view bytes = file->bytes();
      const size_t skip = bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
      if (isValidUtf8(bytes.substr(skip))) {
        if (error) *error = {};
        return FileText(std::move(file), skip);
      }
      // Windows-1252: decoded from the pages, which then go.
      if (error) *error = {};
      return FileText(decodeFileText(bytes));
    }
  // What cannot be mapped (small, not a file, not there) is read, its errors with it.
  std::optional<std::string> text = readFileText(path, error);
  if (!text) return std::nullopt;
  return FileText(std::move(*text));
}

}  // namespace gelva
