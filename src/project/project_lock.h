#pragma once
// The lock file beside an open project ("<project file>.lock"): who holds the project open, so
// that a second copy of the program, or another user, is told before two copies save over each
// other. The copy that opens a project creates its lock exclusively and removes it when it
// closes the project; a lock left by a process that no longer runs on this machine is stale and
// taken over without a word. A file of that name that is not a lock of GELVA is the user's: it
// is never replaced nor removed, and the project stays without a lock.
#include <filesystem>
#include <optional>
#include <string>

namespace gelva {

// A copy of the program: who runs it, where, and which process it is.
struct LockHolder {
  std::string user;
  std::string host;
  long long pid = 0;
  std::string started;  // the process's start, which tells it from a later one of the same id
  std::string boot;     // the machine's boot, for the same reason
  std::string token;    // the copy itself: two copies may share a process

  // This process, as the copy `token`.
  static LockHolder self(const std::string& token);
  // Whether this holder still runs. A process of another machine cannot be seen from here: it
  // counts as running.
  bool running() const;
  // Whether it runs on this machine, where its process can be seen.
  bool onThisMachine() const;
};

// A fresh token for a copy of the program.
std::string newLockToken();

// The lock file of a project file.
std::filesystem::path lockFileOf(const std::filesystem::path& project);

// Who holds the lock file, when it is readable; nothing for a missing or damaged file.
std::optional<LockHolder> readLock(const std::filesystem::path& lockFile);

// The copy other than `token` whose lock `project` has and that still runs (or runs on another
// machine); nothing when the project is free, stale or this copy's.
std::optional<LockHolder> otherHolder(const std::filesystem::path& project, const std::string& token);

class ProjectLock {
 public:
  ProjectLock() = default;
  ~ProjectLock() { release(); }
  ProjectLock(ProjectLock&& other) noexcept;
  ProjectLock& operator=(ProjectLock&& other) noexcept;
  ProjectLock(const ProjectLock&) = delete;
  ProjectLock& operator=(const ProjectLock&) = delete;

  // Takes the lock of `project` for the copy `token`: held when the lock was free, stale, or
  // already this copy's. When another copy that still runs holds it, the lock is not held and
  // `holder` (when given) says who that is. A folder where no lock can be written leaves the
  // lock not held, no holder named, and refused() set: the project opens as before. A file of
  // the lock's name that does not read as a lock leaves the lock not held and foreign() naming it.
  // `takeOver` names a holder whose lock is taken from it as a stale one would be (a copy of
  // another machine that the user chose to work beside).
  static ProjectLock take(const std::filesystem::path& project, const std::string& token,
                          std::optional<LockHolder>* holder = nullptr, const LockHolder* takeOver = nullptr);

  bool held() const { return !file_.empty(); }
  // No lock file could be made beside the project: nothing can be written in its folder.
  bool refused() const { return refused_; }
  // The file that stands under the lock's name and is not a lock of GELVA, which kept the lock
  // from being taken; empty when none did.
  const std::filesystem::path& foreign() const { return foreign_; }
  const std::filesystem::path& file() const { return file_; }
  // Removes the lock file when it is still this copy's.
  void release();

 private:
  std::filesystem::path file_;
  std::string token_;
  std::filesystem::path foreign_;
  bool refused_ = false;
};

}  // namespace gelva
