/*
 * Writes small author files as raw bytes and compares the two lines read back: byte E9 returns as
 * é, LF or CR LF ends a line, and a third line is dropped.
 */
#include "printing/page_context.h"

#include <gtest/gtest.h>

#include "app/scratch_program_folder.h"

namespace gelva::printing {
namespace {

using testing::ScratchProgramFolder;

TEST(AuthorLines, FirstTwoLinesOfTheFileAndEmptyWhereMissing) {
  ScratchProgramFolder folder;
  struct Case {
    const char* what;
    const char* bytes;  // nullptr: no file
    std::array<std::string, 2> lines;
  };
  const Case cases[] = {
      {"no file", nullptr, {"", ""}},
      {"two lines and more", "Bureau d'\xE9tudes\r\nM. Durand\r\nignor\xE9\r\n", {"Bureau d'études", "M. Durand"}},
      {"one line without end", "Seul", {"Seul", ""}},
      {"empty first line", "\nSecond\n", {"", "Second"}},
  };
  for (const auto& k : cases) {
    const auto path = folder.root() / "auteurs.dat";
    // The cases share one path, so a file left by the case before must go, or "no file" could read
    // it.
    std::filesystem::remove(path);
    if (k.bytes) ScratchProgramFolder::writeAt(path, k.bytes);
    EXPECT_EQ(readAuthorLines(path), k.lines) << k.what;
  }
}

}  // namespace
}  // namespace gelva::printing
