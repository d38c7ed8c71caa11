#include "base/file_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>

#include "base/fd_output.h"

namespace gelva {
namespace fs = std::filesystem;

namespace {

constexpr const char* kTemporarySuffix = ".tmp~";
constexpr int kRandomDigits = 8;
// A temporary changed more recently than this may belong to a save that has not locked it yet.
constexpr auto kAbandonedAfter = std::chrono::seconds(2);

// The file a chain of symbolic links leads to (the path itself when it is no link).
std::optional<fs::path> followLinks(fs::path path, int& err) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::error_code ec;
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) {
      err = ec.value();
      return std::nullopt;
    }
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  err = ELOOP;
  return std::nullopt;
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

std::string randomDigits() {
  static std::mt19937_64 generator{
      std::random_device{}() ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  // The process id too: a process started by a fork carries on the same generator.
  std::uint64_t bits = generator() ^ (static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull);
  static const char kHex[] = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < kRandomDigits; ++i, bits >>= 4) s += kHex[bits & 15];
  return s;
}

bool isTemporaryName(const std::string& name, const std::string& of) {
  const std::string head = of + ".";
  const std::string tail = kTemporarySuffix;
  if (name.size() != head.size() + kRandomDigits + tail.size()) return false;
  if (name.compare(0, head.size(), head) != 0 || name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  for (size_t i = head.size(); i < head.size() + kRandomDigits; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

timespec later(const timespec& a, const timespec& b) {
  return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec) ? a : b;
}

timespec nextNanosecond(timespec t) {
  if (++t.tv_nsec == 1000000000) {
    t.tv_nsec = 0;
    ++t.tv_sec;
  }
  return t;
}

// Holds an exclusive lock on a folder for as long as it lives. A folder that cannot be locked
// (no read permission, a file system without locks) is used without one.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    // A program stopped while holding the lock must not hang this one.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > giveUp) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Makes the renames in the folder durable.
  void sync() const {
    if (fd_ >= 0) ::fsync(fd_);
  }

 private:
  int fd_;
};

// Temporaries of `target` that a save ended by a crash left: no program holds them locked, and
// they are not brand new.
void removeAbandonedTemporaries(const fs::path& target) {
  const std::string name = target.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path path = it->path();
    if (!isTemporaryName(path.filename().string(), name)) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // The change time, which no program can set back or ahead.
    const auto age = std::chrono::seconds(std::time(nullptr) - st.st_ctim.tv_sec);
    if (regular && age >= kAbandonedAfter && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // Still the same file under that name: remove it.
      struct stat now;
      if (::lstat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino)
        ::unlink(path.c_str());
    }
    ::close(fd);
  }
}

}  // namespace

std::vector<fs::path> unplacedReplacements(const fs::path& path) {
  int err = 0;
  const auto target = followLinks(path, err);
  if (!target) return {};
  const std::string name = target->filename().string();
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code ec;
  for (fs::directory_iterator it(folderOf(*target), ec), end; !ec && it != end; it.increment(ec))
    if (isTemporaryName(it->path().filename().string(), name) && it->is_regular_file(ec))
      found.emplace_back(it->last_write_time(ec), it->path());
  std::sort(found.begin(), found.end());
  std::vector<fs::path> paths;
  for (auto& f : found) paths.push_back(std::move(f.second));
  return paths;
}

FileReplacement::FileReplacement(fs::path path) : chosen_(std::move(path)), target_(chosen_) {}

FileReplacement::~FileReplacement() { discard(); }

void FileReplacement::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

FileError FileReplacement::write(const std::function<void(std::ostream&)>& content) {
  discard();
  int err = 0;
  const auto target = followLinks(chosen_, err);
  if (!target) return fileErrorFor(chosen_, err);
  target_ = *target;
  removeAbandonedTemporaries(target_);

  // A name no file has: an exclusive creation never opens a file that is there, nor a link.
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    fs::path candidate = target_;
    candidate += "." + randomDigits() + kTemporarySuffix;
    fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ >= 0) temporary_ = candidate;
    else if (errno != EEXIST) return fileErrorFor(chosen_, errno);
  }
  if (fd_ < 0) return FileError::accessError(chosen_.string());
  // Held until the temporary is renamed or removed: it tells a save under way from one a crash
  // ended.
  ::flock(fd_, LOCK_EX | LOCK_NB);

  struct stat old;
  if (::stat(target_.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) {
      discard();
      return FileError::accessError(chosen_.string());
    }
    // The owner can be kept only by a privileged program; the group whenever the user belongs
    // to it. The ownership goes first: changing it clears the set-id bits.
    const bool owned =
        ::fchown(fd_, old.st_uid, old.st_gid) == 0 || ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) == 0;
    (void)owned;  // otherwise the new file keeps the user's own group
    ::fchmod(fd_, old.st_mode & 07777);
  }

  FdOutput buffer(fd_);
  std::ostream out(&buffer);
  content(out);
  if (!buffer.flush() || !out) {
    const int failed = buffer.error() ? buffer.error() : EIO;
    discard();
    return fileErrorFor(chosen_, failed);
  }
  return {};
}

FileError FileReplacement::sync() {
  if (fd_ < 0) return FileError::accessError(chosen_.string());
  if (::fsync(fd_) != 0) {
    const int failed = errno;
    discard();
    return fileErrorFor(chosen_, failed);
  }
  return {};
}

FileError FileReplacement::rename() {
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int failed = errno;
    discard();
    return fileErrorFor(chosen_, failed);
  }
  temporary_.clear();
  ::close(fd_);
  fd_ = -1;
  return {};
}

FileError FileReplacement::commit() {
  if (FileError e = sync()) return e;
  const FolderLock lock(folderOf(target_));
  if (FileError e = rename()) return e;
  lock.sync();
  return {};
}

FileError commitTogether(const std::vector<FileReplacement*>& files, const fs::path& marker) {
  if (files.empty()) return {};
  const FolderLock lock(folderOf(files.front()->target()));

  timespec stamp{};
  ::clock_gettime(CLOCK_REALTIME, &stamp);
  for (FileReplacement* f : files) {
    struct stat old;
    if (::stat(f->target().c_str(), &old) == 0) stamp = later(stamp, nextNanosecond(old.st_mtim));
  }
  for (FileReplacement* f : files) {
    if (f->fd_ < 0) return FileError::accessError(f->chosen().string());
    const timespec times[2] = {{0, UTIME_OMIT}, stamp};
    ::futimens(f->fd_, times);
    if (FileError e = f->sync()) return e;
  }
  if (!marker.empty()) {
    const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
    lock.sync();
  }
  bool renamed = false;
  for (FileReplacement* f : files) {
    if (FileError e = f->rename()) {
      // Nothing replaced yet: the files on disk are still those of one save.
      if (!renamed && !marker.empty()) ::unlink(marker.c_str());
      return e;
    }
    renamed = true;
  }
  lock.sync();
  if (!marker.empty()) ::unlink(marker.c_str());
  return {};
}

}  // namespace gelva
