#pragma once
// Whole-file reads and writes. A file the user keeps is replaced whole (FileReplacement), so
// a failed save never leaves half a file; result files are written over in place.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_error.h"

namespace gelva {

class TextWriter;

std::optional<std::string> readFileBytes(const std::filesystem::path& path, FileError* error);
FileError writeFileBytes(const std::filesystem::path& path, std::string_view bytes);
FileError writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// The writer's content in Windows-1252, as a replacement writes it.
std::function<void(std::ostream&)> windows1252Of(const TextWriter& writer);
// The writer's content in Windows-1252.
FileError saveText(const std::filesystem::path& path, const TextWriter& writer, bool atomic = true);

}  // namespace gelva
