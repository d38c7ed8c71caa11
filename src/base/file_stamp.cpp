/*
 * Takes a file's size and last write time through the filesystem calls that report errors without
 * throwing.
 */
#include "base/file_stamp.h"

namespace gelva {

std::optional<FileStamp> FileStamp::of(const std::filesystem::path& path) {
  std::error_code sizeError, timeError;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(path, sizeError);
  stamp.time = std::filesystem::last_write_time(path, timeError);
  // One failed query is enough to give nothing, so no half-filled stamp gets compared.
  if (sizeError || timeError) return std::nullopt;
  return stamp;
}

}  // namespace gelva
