#pragma once
// Bytes of a settings or history file. They are Windows-1252 like every file the program
// writes, unless a value (a folder or project path) holds a character that code page lacks:
// the file is then written in UTF-8, which the readers accept, so no path is mangled.
#include <filesystem>
#include <string>

#include "base/file_error.h"

namespace gelva {
class TextWriter;
}

namespace gelva::app {

std::string userFileBytes(const TextWriter& writer);
// Written to a temporary file beside `path` and renamed over it.
FileError saveUserFile(const std::filesystem::path& path, const TextWriter& writer);

}  // namespace gelva::app
