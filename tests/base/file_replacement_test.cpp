#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <thread>

#include "base/file_identity.h"
#include "base/file_io.h"
#include "base/file_replacement.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "file_size_limit.h"
#include "scratch_folder.h"

using namespace gelva;
using gelva::testing::fileBytes;
using gelva::testing::FileSizeLimit;
using gelva::testing::putBytes;
using gelva::testing::ScratchFolder;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct stat statOf(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st;
}

}  // namespace

// The temporary file is made fresh: whatever stands under a name a save could use is never
// written through, and a save ended by a crash leaves nothing the next one trips over.
TEST(FileReplacement, NeverWritesThroughAPlantedFile) {
  ScratchFolder dir;
  const fs::path file = dir / "p.gvx";
  putBytes(file, "old");
  putBytes(dir / "victime", "intact");
  for (const char* planted : {"p.gvx.tmp~", "p.gvx.00000000.tmp~", "p.gvx.tmp", ".p.gvx.tmp~"})
    fs::create_symlink(dir / "victime", dir / planted);
  fs::create_directory(dir / "p.gvx.ffffffff.tmp~");

  ASSERT_FALSE(writeFileAtomic(file, "new"));
  EXPECT_EQ(fileBytes(file), "new");
  EXPECT_EQ(fileBytes(dir / "victime"), "intact");
  EXPECT_TRUE(fs::is_symlink(dir / "p.gvx.00000000.tmp~"));
  EXPECT_EQ(namesIn(dir.path()).size(), 7u);  // nothing left of this save
}

// What a crash left is removed by the next save, and only that: not a temporary a save under
// way holds, not a link, not a name of another form.
TEST(FileReplacement, RemovesTemporariesACrashLeft) {
  ScratchFolder dir;
  const fs::path file = dir / "p.gvx";
  putBytes(file, "old");
  putBytes(dir / "victime", "intact");
  putBytes(dir / "p.gvx.0123abcd.tmp~", "left by a crash");
  putBytes(dir / "p.gvx.4567cdef.tmp~", "a save under way");
  fs::create_symlink(dir / "victime", dir / "p.gvx.89abcdef.tmp~");
  putBytes(dir / "p.gvx.0123abc.tmp~", "not our form");
  putBytes(dir / "q.gvx.0123abcd.tmp~", "another file's");
  const int held = ::open((dir / "p.gvx.4567cdef.tmp~").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // Brand new temporaries are left: their save may not have locked them yet.
  ASSERT_FALSE(writeFileAtomic(file, "new"));
  EXPECT_TRUE(fs::exists(dir / "p.gvx.0123abcd.tmp~"));

  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  ASSERT_FALSE(writeFileAtomic(file, "newer"));
  ::close(held);
  EXPECT_EQ(fileBytes(file), "newer");
  EXPECT_EQ(namesIn(dir.path()),
            (std::vector<std::string>{"p.gvx", "p.gvx.0123abc.tmp~", "p.gvx.4567cdef.tmp~", "p.gvx.89abcdef.tmp~",
                                      "q.gvx.0123abcd.tmp~", "victime"}));
  EXPECT_EQ(fileBytes(dir / "victime"), "intact");
}

TEST(FileReplacement, KeepsPermissionsOwnerAndGroup) {
  ScratchFolder dir;
  const fs::path file = dir / "p.gvx";
  putBytes(file, "old");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  // Another owner and group, when this test may give them (it runs as root in CI).
  const bool privileged = ::geteuid() == 0;
  if (privileged) {
    ASSERT_EQ(::chown(file.c_str(), 4321, 8765), 0);
  }
  const struct stat before = statOf(file);

  ASSERT_FALSE(writeFileAtomic(file, "new"));
  const struct stat after = statOf(file);
  EXPECT_EQ(fileBytes(file), "new");
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written over
}

// A file reached through links is replaced where it lies; the links stay links.
TEST(FileReplacement, FollowsLinksToTheFileTheyName) {
  ScratchFolder dir;
  fs::create_directories(dir / "vrai");
  putBytes(dir / "vrai" / "p.gvx", "old");
  fs::create_symlink("vrai/p.gvx", dir / "lien.gvx");
  fs::create_symlink(dir / "lien.gvx", dir / "lien2.gvx");
  fs::create_symlink("vrai/absent.gvx", dir / "pendant.gvx");
  fs::create_symlink("boucle.gvx", dir / "boucle.gvx");

  ASSERT_FALSE(writeFileAtomic(dir / "lien2.gvx", "new"));
  EXPECT_TRUE(fs::is_symlink(dir / "lien.gvx"));
  EXPECT_TRUE(fs::is_symlink(dir / "lien2.gvx"));
  EXPECT_EQ(fileBytes(dir / "vrai" / "p.gvx"), "new");
  EXPECT_EQ(namesIn(dir / "vrai"), std::vector<std::string>{"p.gvx"});

  ASSERT_FALSE(writeFileAtomic(dir / "pendant.gvx", "made"));
  EXPECT_TRUE(fs::is_symlink(dir / "pendant.gvx"));
  EXPECT_EQ(fileBytes(dir / "vrai" / "absent.gvx"), "made");

  const FileError loop = writeFileAtomic(dir / "boucle.gvx", "x");
  EXPECT_TRUE(loop);
  EXPECT_NE(loop.description.find("boucle.gvx"), std::string::npos);
}

TEST(FileReplacement, AFailedWriteChangesNothing) {
  ScratchFolder dir;
  const fs::path file = dir / "p.gvx";
  putBytes(file, "old");
  {
    const FileSizeLimit limit(1000);
    const FileError e = writeFileAtomic(file, std::string(5000, 'x'));
    EXPECT_TRUE(e);
    EXPECT_EQ(e.description.find(".tmp~"), std::string::npos) << e.description;
  }
  EXPECT_EQ(fileBytes(file), "old");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"p.gvx"});

  // A replacement written but never put in place leaves nothing either.
  {
    FileReplacement abandoned(file);
    ASSERT_FALSE(abandoned.write([](std::ostream& out) { out << "never"; }));
  }
  EXPECT_EQ(fileBytes(file), "old");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"p.gvx"});
}

TEST(FileIo, AFullDiskIsReportedAsSuch) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const FileError e = writeFileBytes("/dev/full", std::string(100000, 'x'));
  EXPECT_EQ(e.number, 61);
  EXPECT_EQ(e.description, "Disque plein : /dev/full");
}

// Files put in place together carry one time, later than the files they replace even when
// those are dated ahead; a file later in the order is never older than an earlier one.
TEST(FileReplacement, FilesCommittedTogetherShareTheirTime) {
  ScratchFolder dir;
  const fs::path a = dir / "p.gvx", b = dir / "p.gvb";
  putBytes(a, "old a");
  putBytes(b, "old b");
  const auto ahead = fs::file_time_type::clock::now() + std::chrono::hours(24);
  fs::last_write_time(b, ahead);

  FileReplacement first(a), second(b);
  ASSERT_FALSE(first.write([](std::ostream& out) { out << "new a"; }));
  ASSERT_FALSE(second.write([](std::ostream& out) { out << "new b"; }));
  ASSERT_FALSE(commitTogether({&first, &second}));
  EXPECT_EQ(fileBytes(a), "new a");
  EXPECT_EQ(fileBytes(b), "new b");
  const auto ta = FileIdentity::of(a), tb = FileIdentity::of(b);
  ASSERT_TRUE(ta && tb);
  EXPECT_EQ(ta->modified, tb->modified);
  EXPECT_GT(fs::last_write_time(a), ahead);
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"p.gvb", "p.gvx"}));
}

// The marker stands while files committed together are put in place: it is gone after a
// commit that put them all, and after one that put none; it stays when the commit stopped
// between two of them.
TEST(FileReplacement, TheMarkerStaysOnlyAfterACommitStoppedHalfWay) {
  struct Case {
    const char* what;
    int blocked;  // the file (0 or 1) whose place a folder takes before the commit; -1: none
    bool fails, marker;
  } cases[] = {
      {"all put in place", -1, false, false},
      {"none put in place", 0, true, false},
      {"stopped between the two", 1, true, true},
  };
  for (const Case& c : cases) {
    ScratchFolder dir;
    const fs::path files[] = {dir / "p.gvx", dir / "p.gvb"}, marker = dir / "p.gvx.saving";
    FileReplacement first(files[0]), second(files[1]);
    ASSERT_FALSE(first.write([](std::ostream& out) { out << "new a"; }));
    ASSERT_FALSE(second.write([](std::ostream& out) { out << "new b"; }));
    if (c.blocked >= 0) {
      fs::create_directories(files[c.blocked] / "occupé");
    }
    EXPECT_EQ(bool(commitTogether({&first, &second}, marker)), c.fails) << c.what;
    EXPECT_EQ(fs::exists(marker), c.marker) << c.what;
    EXPECT_EQ(fs::is_regular_file(files[0]), c.blocked != 0) << c.what;
  }
}

// A save of what the file already holds (compared in its code page) leaves the file as it
// is; any other content replaces it, a same-sized one included.
TEST(FileIo, ASaveOfTheBytesHeldLeavesTheFile) {
  ScratchFolder dir;
  const fs::path file = dir / "semelle.tvq";
  const std::string held = "Fondation \xE9tudi\xE9" "e\r\n";  // as the file holds it, in Windows-1252
  struct Case {
    const char* text;  // what is saved, as the program holds it
    bool sameFile;
  } cases[] = {
      {"Fondation étudiée", true},
      {"Fondation étudiés", false},
      {"Fondation", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    putBytes(file, held);
    const ino_t before = statOf(file).st_ino;
    TextWriter w;
    w.line(c.text);
    ASSERT_FALSE(saveText(file, w));
    EXPECT_EQ(statOf(file).st_ino == before, c.sameFile);
    EXPECT_EQ(fileBytes(file), toWindows1252(c.text) + "\r\n");
  }
}
