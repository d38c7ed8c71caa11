#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "project/project_lock.h"
#include "scratch_folder.h"

using namespace gelva;
using gelva::testing::fileBytes;
using gelva::testing::putBytes;
using gelva::testing::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// A lock file written as another copy would write it.
std::string lockText(const LockHolder& h) {
  return "GELVA\r\nuser " + h.user + "\r\nhost " + h.host + "\r\npid " + std::to_string(h.pid) + "\r\nstart " +
         h.started + "\r\nboot " + h.boot + "\r\ntoken " + h.token + "\r\n";
}

}  // namespace

// Two copies on one project: the first holds it, the second is told who; once the first
// closes it, the second takes it.
TEST(ProjectLock, ASecondCopyIsToldWhoHoldsTheProject) {
  ScratchFolder dir;
  const fs::path project = dir / "Remblai.gvx";
  std::optional<LockHolder> holder;
  ProjectLock a = ProjectLock::take(project, "copie-a", &holder);
  ASSERT_TRUE(a.held());
  EXPECT_FALSE(holder);
  EXPECT_EQ(a.file(), dir / "Remblai.gvx.lock");

  ProjectLock b = ProjectLock::take(project, "copie-b", &holder);
  EXPECT_FALSE(b.held());
  ASSERT_TRUE(holder);
  const LockHolder me = LockHolder::self("copie-a");
  EXPECT_EQ(holder->token, "copie-a");
  EXPECT_EQ(holder->pid, me.pid);
  EXPECT_EQ(holder->host, me.host);
  EXPECT_EQ(holder->user, me.user);

  // The copy that holds it takes it again without a word.
  EXPECT_TRUE(ProjectLock::take(project, "copie-a", &holder).held() && !holder);

  a.release();
  EXPECT_FALSE(fs::exists(dir / "Remblai.gvx.lock"));
  ProjectLock c = ProjectLock::take(project, "copie-b", &holder);
  EXPECT_TRUE(c.held());
  EXPECT_FALSE(holder);
}

// A lock that another copy took over is not removed by the copy that had it before.
TEST(ProjectLock, ReleaseLeavesAnotherCopysLock) {
  ScratchFolder dir;
  const fs::path project = dir / "P.gvx";
  ProjectLock a = ProjectLock::take(project, "copie-a");
  ASSERT_TRUE(a.held());
  LockHolder other = LockHolder::self("copie-b");
  putBytes(a.file(), lockText(other));
  a.release();
  EXPECT_EQ(fileBytes(dir / "P.gvx.lock"), lockText(other));
}

// Locks no running process holds are taken over quietly; a lock of another machine, whose
// process cannot be seen from here, is not.
TEST(ProjectLock, StaleLocksAreTakenOverQuietly) {
  ScratchFolder dir;
  const fs::path project = dir / "P.gvx";
  const fs::path file = dir / "P.gvx.lock";

  // A copy that ended without closing the project: a process that no longer runs.
  const pid_t child = ::fork();
  if (child == 0) {
    ProjectLock lock = ProjectLock::take(project, "copie-morte");
    std::_Exit(lock.held() ? 0 : 1);  // no release: the lock file stays
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(fs::exists(file));

  const LockHolder me = LockHolder::self("x");
  LockHolder restarted = me;  // this process's id, but a process started at another moment
  restarted.started = me.started + "0";
  LockHolder rebooted = me;  // this machine, before it started again
  rebooted.boot = "une-autre-mise-en-route";
  struct Case {
    const char* name;
    std::string content;
  } stale[] = {
      {"process ended", fileBytes(file)},
      {"its id now another process's", lockText(restarted)},
      {"machine started again", lockText(rebooted)},
  };
  for (const auto& c : stale) {
    putBytes(file, c.content);
    std::optional<LockHolder> holder;
    ProjectLock lock = ProjectLock::take(project, "copie-neuve", &holder);
    EXPECT_TRUE(lock.held()) << c.name;
    EXPECT_FALSE(holder) << c.name;
    EXPECT_EQ(readLock(file)->token, "copie-neuve") << c.name;
  }

  // A copy that has ended but that its parent has not waited for yet: its process is still
  // listed, as ended.
  fs::remove(file);
  const pid_t ended = ::fork();
  if (ended == 0) {
    ProjectLock lock = ProjectLock::take(project, "copie-tuee");
    std::_Exit(lock.held() ? 0 : 1);
  }
  const std::string endedStat = "/proc/" + std::to_string(ended) + "/stat";
  for (int i = 0; i < 500 && fileBytes(endedStat).find(") Z ") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_NE(fileBytes(endedStat).find(") Z "), std::string::npos);
  {
    std::optional<LockHolder> holder;
    ProjectLock lock = ProjectLock::take(project, "copie-neuve", &holder);
    EXPECT_TRUE(lock.held());
    EXPECT_FALSE(holder);
  }
  ::waitpid(ended, &status, 0);

  LockHolder elsewhere = me;
  elsewhere.host = "poste-du-bureau-voisin";
  elsewhere.pid = 1;
  putBytes(file, lockText(elsewhere));
  std::optional<LockHolder> holder;
  EXPECT_FALSE(ProjectLock::take(project, "copie-neuve", &holder).held());
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->host, "poste-du-bureau-voisin");
  EXPECT_FALSE(holder->onThisMachine());
  ASSERT_TRUE(otherHolder(project, "copie-neuve"));
  EXPECT_EQ(otherHolder(project, "copie-neuve")->host, "poste-du-bureau-voisin");
}

// A file of the lock's name that does not read as a lock is the user's: taking the lock and
// releasing it leave its bytes as they were, and the lock is not held, the file named.
TEST(ProjectLock, AFileThatIsNotALockIsNeverReplacedNorRemoved) {
  ScratchFolder dir;
  const fs::path project = dir / "P.gvx";
  const fs::path file = dir / "P.gvx.lock";
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"notes", "Verrouillage du quai : voir M. Durand\r\n"},
      {"a word", "GEL"},
      {"empty", ""},
      {"a lock's first line only", "GELVA\r\nuser marie\r\n"},
      {"bytes", std::string("\x00\xff\x7fGELVA\n", 9)},
  };
  for (const auto& c : cases) {
    putBytes(file, c.content);
    std::optional<LockHolder> holder;
    {
      ProjectLock lock = ProjectLock::take(project, "copie", &holder);
      EXPECT_FALSE(lock.held()) << c.name;
      EXPECT_FALSE(lock.refused()) << c.name;
      EXPECT_FALSE(holder) << c.name;
      EXPECT_EQ(lock.foreign(), file) << c.name;
      EXPECT_EQ(fileBytes(file), c.content) << c.name;
      EXPECT_FALSE(otherHolder(project, "copie")) << c.name;
      lock.release();
      EXPECT_EQ(fileBytes(file), c.content) << c.name;
      EXPECT_TRUE(lock.foreign().empty()) << c.name;
    }  // and when it goes
    EXPECT_EQ(fileBytes(file), c.content) << c.name;
    // The user moved it away: the next taking holds the lock.
    fs::remove(file);
    ProjectLock after = ProjectLock::take(project, "copie");
    EXPECT_TRUE(after.held() && after.foreign().empty()) << c.name;
  }
  // Nothing was left in the folder: no copy of a lock written apart, the last lock released.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0);
}

// A copy of another machine never ends where this one can see it: its lock is taken over only
// from the holder named, never from another copy that took the project meanwhile.
TEST(ProjectLock, ALockOfAnotherMachineIsTakenOverFromTheHolderNamed) {
  ScratchFolder dir;
  const fs::path project = dir / "P.gvx";
  const fs::path file = dir / "P.gvx.lock";
  LockHolder named = LockHolder::self("copie-voisine");
  named.host = "poste-voisin";
  LockHolder other = named;
  other.token = "une-autre-copie";

  putBytes(file, lockText(other));
  std::optional<LockHolder> holder;
  ProjectLock lock = ProjectLock::take(project, "ici", &holder, &named);
  EXPECT_FALSE(lock.held());
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->token, "une-autre-copie");
  EXPECT_EQ(fileBytes(file), lockText(other));

  putBytes(file, lockText(named));
  lock = ProjectLock::take(project, "ici", &holder, &named);
  EXPECT_TRUE(lock.held());
  EXPECT_FALSE(holder);
  EXPECT_EQ(readLock(file)->token, "ici");
  EXPECT_FALSE(otherHolder(project, "ici"));  // this copy's own
}

// Where no lock can be written, the project is left unlocked, nobody is named, and the refusal
// is known: nothing can be saved there either.
TEST(ProjectLock, AFolderWithoutRightsLocksNothing) {
  ScratchFolder dir;
  struct Case {
    const char* what;
    fs::path project;
  } cases[] = {
      {"folder missing", dir / "absent" / "P.gvx"},
      // A name the file system holds, with no room left for the lock's suffix.
      {"name at the longest", dir / (std::string(251, 'p') + ".gvx")},
  };
  for (const Case& c : cases) {
    std::optional<LockHolder> holder;
    ProjectLock lock = ProjectLock::take(c.project, "copie", &holder);
    EXPECT_FALSE(lock.held()) << c.what;
    EXPECT_FALSE(holder) << c.what;
    EXPECT_TRUE(lock.refused()) << c.what;
  }
  EXPECT_FALSE(ProjectLock::take(dir / "P.gvx", "copie").refused());
}
