#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "base/paths.h"
#include "frame/history_file.h"
#include "app/scratch_program_folder.h"

using gelva::testing::ScratchProgramFolder;
using namespace gelva::app;

namespace {
History historyOf(std::array<std::string, 8> lines) { return History{lines}; }

const History kABCD = historyOf({"/a", "/a/A.gvx", "/b", "/b/B.gvx", "/c", "/c/C.gvx", "/d", "/d/D.gvx"});

std::string bytesOf(const History& h) {
  std::string s;
  for (const auto& l : h.lines) s += l + "\r\n";
  return s;
}
}  // namespace

TEST(History, RecordingPutsTheProjectFirst) {
  struct Case {
    const char* name;
    History before;
    std::string folder, path;
    bool recorded;
    History after;
  };
  const Case cases[] = {
      // A project stands in one entry only: its older one goes and D keeps its place.
      {"entry 3 again: C, A, B, D", kABCD, "/c", "/c/C.gvx", true,
       historyOf({"/c", "/c/C.gvx", "/a", "/a/A.gvx", "/b", "/b/B.gvx", "/d", "/d/D.gvx"})},
      {"entry 4 again: D, A, B, C", kABCD, "/d", "/d/D.gvx ", true,
       historyOf({"/d", "/d/D.gvx ", "/a", "/a/A.gvx", "/b", "/b/B.gvx", "/c", "/c/C.gvx"})},
      {"a new project: E, A, B, C", kABCD, "/e", "/e/E.gvx", true,
       historyOf({"/e", "/e/E.gvx", "/a", "/a/A.gvx", "/b", "/b/B.gvx", "/c", "/c/C.gvx"})},
      {"entry 1 after trimming: nothing", kABCD, " /a ", "/a/A.gvx  ", false, kABCD},
      {"letter case differs: a new entry", kABCD, "/a", "/a/a.gvx", true,
       historyOf({"/a", "/a/a.gvx", "/a", "/a/A.gvx", "/b", "/b/B.gvx", "/c", "/c/C.gvx"})},
      {"same path, other folder", kABCD, "/z", "/a/A.gvx", true,
       historyOf({"/z", "/a/A.gvx", "/b", "/b/B.gvx", "/c", "/c/C.gvx", "/d", "/d/D.gvx"})},
      {"empty history", History{}, "/p", "/p/P.gvx", true, historyOf({"/p", "/p/P.gvx"})},
      {"written as given, untrimmed", History{}, " /p", "/p/P.gvx ", true, historyOf({" /p", "/p/P.gvx "})},
  };
  for (const auto& c : cases) {
    History h = c.before;
    EXPECT_EQ(recordInHistory(h, c.folder, c.path), c.recorded) << c.name;
    EXPECT_EQ(h, c.after) << c.name;
  }
}

TEST(History, ShortOrMissingFileReadsAsEmptyEntries) {
  ScratchProgramFolder folder;
  struct Case {
    const char* name;
    std::optional<std::string> bytes;
    std::array<std::string, 4> captions;
    HistoryEntry entry2;
  };
  const Case cases[] = {
      {"full", bytesOf(kABCD), {"/a/A.gvx", "/b/B.gvx", "/c/C.gvx", "/d/D.gvx"}, {"/b", "/b/B.gvx"}},
      {"three lines", "/a\r\n /a/A.gvx \r\n/b", {"/a/A.gvx", "", "", ""}, {"/b", ""}},
      {"empty entry between", "/a\r\n/a/A.gvx\r\n\r\n\r\n/c\r\n/c/C.gvx\r\n", {"/a/A.gvx", "", "/c/C.gvx", ""},
       {"", ""}},
      {"missing", std::nullopt, {"", "", "", ""}, {"", ""}},
  };
  for (const auto& c : cases) {
    const auto path = folder.program() / "historiq.dat";
    std::filesystem::remove(path);
    if (c.bytes) folder.write("historiq.dat", *c.bytes);
    History h = readHistory(path);
    EXPECT_EQ(h.captions(), c.captions) << c.name;
    EXPECT_EQ(h.entry(2).folder, c.entry2.folder) << c.name;
    EXPECT_EQ(h.entry(2).path, c.entry2.path) << c.name;
  }
}

TEST(History, RecordingRewritesTheFileThroughHistoDat) {
  ScratchProgramFolder folder;
  ProgramFiles files(folder.program());
  const auto path = folder.program() / "historiq.dat";

  HistoryUpdate first = Mise_A_Jour_Historique(files, "/p", "/p/P.gvx");
  EXPECT_TRUE(first.written);
  EXPECT_EQ(ScratchProgramFolder::read(path), "/p\r\n/p/P.gvx\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

  folder.write("historiq.dat", bytesOf(kABCD));
  HistoryUpdate again = Mise_A_Jour_Historique(files, "/a", "/a/A.gvx");
  EXPECT_FALSE(again.written);
  EXPECT_EQ(again.history, kABCD);
  EXPECT_EQ(ScratchProgramFolder::read(path), bytesOf(kABCD));

  HistoryUpdate c = Mise_A_Jour_Historique(files, "/c", "/c/C.gvx");
  EXPECT_TRUE(c.written);
  EXPECT_EQ(ScratchProgramFolder::read(path),
            "/c\r\n/c/C.gvx\r\n/a\r\n/a/A.gvx\r\n/b\r\n/b/B.gvx\r\n/d\r\n/d/D.gvx\r\n");
  EXPECT_EQ(c.history.captions()[0], "/c/C.gvx");
  EXPECT_FALSE(std::filesystem::exists(folder.program() / "histo.dat"));
}

TEST(History, KeepsPathsOutsideWindows1252) {
  ScratchProgramFolder folder;
  ProgramFiles files(folder.program());
  Mise_A_Jour_Historique(files, "/home/用户", "/home/用户/é.gvx");
  Mise_A_Jour_Historique(files, "/home/é", "/home/é/a.gvx");
  History h = readHistory(historyReadPath(files));
  EXPECT_EQ(h.entry(1).path, "/home/é/a.gvx");
  EXPECT_EQ(h.entry(2).folder, "/home/用户");
  EXPECT_EQ(h.entry(2).path, "/home/用户/é.gvx");
}

// A project name that is not UTF-8 (Windows code-page bytes) is recorded as the text those bytes
// make in the code page, as the file gives it back, whatever else the file holds; recorded again,
// it is the same entry, and the opening finds the file under its bytes.
TEST(History, ANameThatIsNotUtf8IsFoundAgainUnderItsBytes) {
  ScratchProgramFolder folder;
  ProgramFiles files(folder.program());
  const std::filesystem::path dir = folder.root() / "Archive";
  std::filesystem::create_directories(dir);
  const std::string raw = (dir / "Proj\xE9\xFF.gvx").string();
  ScratchProgramFolder::writeAt(raw, "x\r\n");
  for (const char* other : {"/home/é/a.gvx", "/home/用户/b.gvx"}) {
    SCOPED_TRACE(other);
    Mise_A_Jour_Historique(files, "/home", other);
    Mise_A_Jour_Historique(files, dir.string(), raw);
    Mise_A_Jour_Historique(files, "/home", other);
    Mise_A_Jour_Historique(files, dir.string(), raw);
    const History h = readHistory(historyReadPath(files));
    EXPECT_EQ(h.entry(1).path, (dir / "Projéÿ.gvx").string());
    EXPECT_EQ(h.entry(2).path, other);
    EXPECT_EQ(gelva::pathOnDisk(h.entry(1).path), raw);
    EXPECT_EQ(gelva::pathOnDisk(h.entry(2).path), other);  // no such file: the path as read
  }
  // A UTF-8 file of that name is the one the entry names.
  ScratchProgramFolder::writeAt(dir / "Projéÿ.gvx", "y\r\n");
  EXPECT_EQ(gelva::pathOnDisk((dir / "Projéÿ.gvx").string()), (dir / "Projéÿ.gvx").string());
  EXPECT_EQ(gelva::namesNotUtf8(dir, ".GVX"), std::vector<std::string>{"Proj\xE9\xFF.gvx"});
}

TEST(History, UnreadableFileIsLeftAsItIs) {
  ScratchProgramFolder folder;
  ProgramFiles files(folder.program());
  // A history that exists but cannot be read must not be replaced by an empty one.
  std::filesystem::create_directories(folder.program() / "historiq.dat");
  HistoryUpdate u = Mise_A_Jour_Historique(files, "/p", "/p/P.gvx");
  EXPECT_FALSE(u.written);
  EXPECT_TRUE(u.error);
  EXPECT_TRUE(std::filesystem::is_directory(folder.program() / "historiq.dat"));
}

TEST(History, ReadOnlyProgramFolderKeepsTheHistoryInTheConfigurationFolder) {
  ScratchProgramFolder folder;
  ProgramFiles files(folder.root() / "read-only");
  EXPECT_TRUE(Mise_A_Jour_Historique(files, "/p", "/p/P.gvx").written);
  EXPECT_TRUE(std::filesystem::exists(folder.config() / "historiq.dat"));
  EXPECT_EQ(readHistory(historyReadPath(files)).entry(1).path, "/p/P.gvx");
}

// The menu's history is read once: a recording works from the history held, and the file is
// read again only when it changed since (another GELVA recorded a project meanwhile).
TEST(History, KeeperReadsOnceAndAgainOnlyWhenTheFileChanged) {
  namespace fs = std::filesystem;
  ScratchProgramFolder folder;
  ProgramFiles files(folder.program());
  const auto path = folder.write("historiq.dat", bytesOf(kABCD));
  const fs::file_time_type written = fs::last_write_time(path);
  HistoryKeeper keeper(files);
  EXPECT_EQ(keeper.history(), kABCD);

  // Other bytes of the same length and time: the history held stands (no second read), and
  // entry 1 recorded again writes nothing.
  const History sameSize = historyOf({"/x", "/x/X.gvx", "/b", "/b/B.gvx", "/c", "/c/C.gvx", "/d", "/d/D.gvx"});
  folder.write("historiq.dat", bytesOf(sameSize));
  fs::last_write_time(path, written);
  EXPECT_EQ(keeper.history(), kABCD);
  EXPECT_FALSE(keeper.record("/a", "/a/A.gvx").written);
  EXPECT_EQ(ScratchProgramFolder::read(path), bytesOf(sameSize));

  // Changed since: read again, and the recording keeps what the other program put first.
  fs::last_write_time(path, written + std::chrono::seconds(5));
  const HistoryUpdate u = keeper.record("/c", "/c/C.gvx");
  EXPECT_TRUE(u.written);
  const History expected =
      historyOf({"/c", "/c/C.gvx", "/x", "/x/X.gvx", "/b", "/b/B.gvx", "/d", "/d/D.gvx"});
  EXPECT_EQ(u.history, expected);
  EXPECT_EQ(ScratchProgramFolder::read(path), bytesOf(expected));
  EXPECT_EQ(keeper.history(), expected);

  // A history that exists but cannot be read is left as it is.
  fs::remove(path);
  fs::create_directories(path);
  EXPECT_FALSE(keeper.record("/p", "/p/P.gvx").written);
  EXPECT_TRUE(fs::is_directory(path));
}
