#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "base/file_io.h"
#include "results/result_table_cache.h"
#include "scratch_folder.h"

using namespace gelva;
using namespace gelva::results;
namespace fs = std::filesystem;

namespace {

const char* const kDeuxCas = "Cas 1\r\nDate\r\n1 0.5\r\n#zembo###\r\nCas 2\r\nDate\r\n1 0.7\r\n";

std::string firstRow(const ResultTable& t, size_t k) {
  const ResultSection* s = t.section(k);
  return s ? std::string(s->line(3)) : "<none>";
}

}  // namespace

// A table is parsed once and read again when its file's size or time changes; a file that
// has gone gives an empty table and the error a read gives, and one put back is read again.
TEST(ResultTableCache, ReadsAgainOnlyWhenTheFileChanged) {
  const gelva::testing::ScratchFolder scratch;
  const fs::path file = scratch.path() / "pieu.H01";
  ASSERT_FALSE(writeFileBytes(file, kDeuxCas));
  const fs::file_time_type written = fs::last_write_time(file);
  ResultTableCache cache;
  struct Step {
    const char* what;
    const char* bytes;  // written before the look-up; nullptr: the file is removed
    bool sameTime;      // the file's time set back to the first writing
    std::string row0, row1;
    int error;
  } steps[] = {
      {"first read", kDeuxCas, true, "1 0.5", "1 0.7", 0},
      // Same size and time: the parsed table is kept (the new bytes are not seen).
      {"same size and time", "Cas 1\r\nDate\r\n1 9.9\r\n#zembo###\r\nCas 2\r\nDate\r\n1 9.9\r\n", true, "1 0.5",
       "1 0.7", 0},
      {"same size, new time", "Cas 1\r\nDate\r\n1 8.8\r\n#zembo###\r\nCas 2\r\nDate\r\n1 8.8\r\n", false, "1 8.8",
       "1 8.8", 0},
      {"new size, same time", "Cas 1\r\nDate\r\n1 12.25\r\n", true, "1 12.25", "<none>", 0},
      {"removed", nullptr, false, "<none>", "<none>", 53},
      {"put back", kDeuxCas, false, "1 0.5", "1 0.7", 0},
  };
  std::shared_ptr<const ResultTable> held;  // what a grid showing the first read keeps
  for (const Step& s : steps) {
    if (s.bytes) {
      ASSERT_FALSE(writeFileBytes(file, s.bytes));
      fs::last_write_time(file, s.sameTime ? written : written + std::chrono::seconds(5));
    } else {
      fs::remove(file);
    }
    FileError e;
    const auto t = cache.table(file, &e);
    ASSERT_TRUE(t);
    if (!held) held = t;
    EXPECT_EQ(firstRow(*t, 0), s.row0) << s.what;
    EXPECT_EQ(firstRow(*t, 1), s.row1) << s.what;
    EXPECT_EQ(e.number, s.error) << s.what;
  }
  // The cache let the first table go long ago; what holds it still reads it whole.
  cache.clear();
  EXPECT_EQ(firstRow(*held, 0), "1 0.5");
  EXPECT_EQ(firstRow(*held, 1), "1 0.7");
}

// A solver that empties a large table's file and writes it anew under a table still shown
// leaves that table whole, its rows as read; the next look-up reads the new file.
TEST(ResultTableCache, ATableWhoseFileChangesKeepsItsRows) {
  const gelva::testing::ScratchFolder scratch;
  const fs::path file = scratch.path() / "pieu_1.B02";
  std::string before = "Pieu 1\r\nIncrements\r\n";
  while (before.size() < (size_t{5} << 20)) before += "1 0.5 0.25\r\n";
  ASSERT_FALSE(writeFileBytes(file, before));
  ResultTableCache cache;
  const auto held = cache.table(file);
  {
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    const std::string after = "Pieu 1\r\nIncrements\r\n2 0.75 0.5\r\n";
    ASSERT_EQ(::write(fd, after.data(), after.size()), static_cast<ssize_t>(after.size()));
    ::close(fd);
  }
  size_t rows = 0;
  held->forEachLineAfterTitles([&rows](std::string_view, double) { ++rows; });
  EXPECT_EQ(rows, held->sections[0].dataRowCount());
  EXPECT_EQ(firstRow(*cache.table(file), 0), "2 0.75 0.5");
  EXPECT_TRUE(held->text->view() == before);
}
