/*
 * Picks the encoding of a user file before its atomic write.
 */
#include "frame/user_file_text.h"

#include "base/file_io.h"
#include "base/text_writer.h"
#include "base/windows1252.h"

namespace gelva::app {

std::string userFileBytes(const TextWriter& writer) {
  std::string bytes = writer.bytes();
  // Decoding the bytes again reveals a lost character: any difference selects the UTF-8 content.
  if (fromWindows1252(bytes) != writer.content()) return writer.content();
  return bytes;
}

FileError saveUserFile(const std::filesystem::path& path, const TextWriter& writer) {
  return writeFileAtomic(path, userFileBytes(writer));
}

}  // namespace gelva::app
