#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "base/file_io.h"
#include "base/file_text.h"
#include "base/speed_measures.h"
#include "base/windows1252.h"
#include "scratch_folder.h"

using namespace gelva;
namespace fs = std::filesystem;

namespace {

const bool kMapping = speedMeasureOn(SpeedMeasure::MappedFiles);

// Rows of a result table up to `size` bytes, `extra` after the first row.
std::string rows(size_t size, const std::string& extra = "") {
  std::string s = "Pieu 1\r\nIncrements\r\n" + extra;
  for (int i = 1; s.size() < size; ++i) s += "  " + std::to_string(i) + "  0.125  -3.5  12.75\r\n";
  return s;
}

const size_t kLarge = MappedFile::kSmallestMapped + 12345;

}  // namespace

// Every file reads as readFileText reads it; a large one whose bytes are the text is held as
// the file's pages, any other as its decoded copy.
TEST(FileText, ReadsWhatReadFileTextReads) {
  const gelva::testing::ScratchFolder scratch;
  const std::string bom = "\xEF\xBB\xBF";
  const struct Case {
    const char* what;
    std::string bytes;
    bool mapped;
  } cases[] = {
      {"small", rows(1000), false},
      {"large ASCII", rows(kLarge), true},
      {"large UTF-8 behind its mark", bom + rows(kLarge, "Degr\xC3\xA9\r\n"), true},
      {"large Windows-1252", rows(kLarge, "Degr\xE9 \xB5\r\n"), false},
      {"Windows-1252 at the very end", rows(kLarge) + "\xE9", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    const fs::path file = scratch / "table.B02";
    ASSERT_FALSE(writeFileBytes(file, c.bytes)) << c.what;
    FileError error;
    const std::optional<FileText> held = readFileTextHeld(file, &error);
    ASSERT_TRUE(held) << c.what;
    EXPECT_FALSE(error) << c.what;
    EXPECT_TRUE(held->view() == *readFileText(file, nullptr)) << c.what;
    EXPECT_EQ(held->mapped(), c.mapped && kMapping) << c.what;
  }
  FileError error;
  EXPECT_FALSE(readFileTextHeld(scratch / "absent.B02", &error));
  EXPECT_EQ(error.number, 53);
  EXPECT_FALSE(readFileTextHeld(scratch.path(), &error));
  EXPECT_TRUE(error);
}

// A file cut shorter or written over while its text is held: what was read before stays
// readable to its end and the program goes on; a write through the program's own output first
// detaches the text, which then keeps the bytes it had.
TEST(FileText, AFileChangedUnderItsTextNeverEndsTheProgram) {
  const gelva::testing::ScratchFolder scratch;
  const fs::path file = scratch / "table.B02";
  const std::string before = rows(kLarge);
  const size_t cut = before.size() / 3;
  enum class Change { CutShorter, EmptiedAndWritten, WrittenByTheProgram, Detached };
  const struct Case {
    const char* what;
    Change change;
  } cases[] = {
      {"cut to a third", Change::CutShorter},
      {"emptied and written anew, as a solver opens its files", Change::EmptiedAndWritten},
      {"written over in place by the program", Change::WrittenByTheProgram},
      {"detached, then cut", Change::Detached},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(writeFileBytes(file, before)) << c.what;
    const std::optional<FileText> held = readFileTextHeld(file, nullptr);
    ASSERT_TRUE(held) << c.what;
    const std::string after = rows(before.size() / 2, "Autre\r\n");
    switch (c.change) {
      case Change::CutShorter:
        ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(cut)), 0);
        break;
      case Change::EmptiedAndWritten: {
        const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, after.data(), after.size()), static_cast<ssize_t>(after.size()));
        ::close(fd);
        break;
      }
      case Change::WrittenByTheProgram:
        ASSERT_FALSE(writeFileBytes(file, after)) << c.what;
        break;
      case Change::Detached:
        held->detach();
        EXPECT_FALSE(held->mapped());
        ASSERT_EQ(::truncate(file.c_str(), 0), 0);
        break;
    }
    // Read to the end: a page the file lost would fault here.
    const std::string_view text = held->view();
    ASSERT_EQ(text.size(), before.size()) << c.what;
    const std::string copy(text);
    const bool keepsAll = !kMapping || c.change == Change::WrittenByTheProgram || c.change == Change::Detached;
    if (keepsAll) {
      EXPECT_TRUE(copy == before) << c.what;
    }
    if (c.change == Change::CutShorter) {
      EXPECT_EQ(copy.substr(0, cut), before.substr(0, cut)) << c.what;
      // Past the page the new end lies in, a mapped text reads zeros.
      if (kMapping) {
        EXPECT_EQ(copy.back(), '\0') << c.what;
      }
    }
  }
}

// The guard answers only for the files it holds: a fault in another mapping still ends the
// program, as it did without the guard.
TEST(FileTextDeathTest, AFaultElsewhereStillEndsTheProgram) {
  const gelva::testing::ScratchFolder scratch;
  const fs::path file = scratch / "autre.bin";
  ASSERT_FALSE(writeFileBytes(file, rows(kLarge)));
  (void)readFileTextHeld(file, nullptr);  // the guard in place
  EXPECT_DEATH(
      {
        const int fd = ::open(file.c_str(), O_RDONLY);
        auto* p = static_cast<volatile const char*>(::mmap(nullptr, kLarge, PROT_READ, MAP_SHARED, fd, 0));
        (void)::truncate(file.c_str(), 0);
        (void)p[kLarge - 1];
      },
      "");
}
