#include "project/project_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace gelva {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFirstLine = "GELVA";

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string firstLine(const fs::path& path) {
  std::string text = fileText(path);
  const size_t end = text.find_first_of("\r\n");
  return end == std::string::npos ? text : text.substr(0, end);
}

// Field 22 of /proc/<pid>/stat: the process's start in clock ticks after the boot. The fields
// are counted after the command name, which may hold blanks and brackets.
std::string processStart(long long pid) {
  const std::string stat = fileText("/proc/" + std::to_string(pid) + "/stat");
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return {};
  // Field 3 is the first after the bracket.
  size_t at = close + 1;
  for (int k = 3; k <= 22; ++k) {
    at = stat.find_first_not_of(' ', at);
    if (at == std::string::npos) return {};
    const size_t end = std::min(stat.find_first_of(" \n", at), stat.size());
    // A process that has ended but that its parent has not yet waited for (a copy killed
    // under a launcher) no longer runs.
    if (k == 3 && (stat[at] == 'Z' || stat[at] == 'X')) return {};
    if (k == 22) return stat.substr(at, end - at);
    at = end;
  }
  return {};
}

std::string hostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

std::string userName() {
  if (const passwd* p = ::getpwuid(::geteuid()); p && p->pw_name) return p->pw_name;
  return std::to_string(::geteuid());
}

std::string text(const LockHolder& h) {
  std::string t = std::string(kFirstLine) + "\r\n";
  t += "user " + h.user + "\r\n";
  t += "host " + h.host + "\r\n";
  t += "pid " + std::to_string(h.pid) + "\r\n";
  t += "start " + h.started + "\r\n";
  t += "boot " + h.boot + "\r\n";
  t += "token " + h.token + "\r\n";
  return t;
}

bool sameHolder(const LockHolder& a, const LockHolder& b) {
  return a.token == b.token && a.pid == b.pid && a.host == b.host && a.started == b.started;
}

// Creates `lock` holding `content`, only when no file has that name. Written apart first and
// linked into place, so that nobody reads a lock half written; a file system without links
// creates it in place.
enum class Created { Yes, Exists, Failed };
Created createExclusively(const fs::path& lock, const std::string& content) {
  fs::path apart = lock;
  apart += "." + newLockToken() + ".tmp~";
  {
    std::ofstream out(apart, std::ios::binary | std::ios::trunc);
    if (out) out << content;
    if (!out || !out.flush()) {
      std::error_code ec;
      fs::remove(apart, ec);
    } else {
      const int linked = ::link(apart.c_str(), lock.c_str());
      const int err = errno;
      ::unlink(apart.c_str());
      if (linked == 0) return Created::Yes;
      if (err == EEXIST) return Created::Exists;
    }
  }
  const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return errno == EEXIST ? Created::Exists : Created::Failed;
  const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  ::close(fd);
  if (!written) {
    ::unlink(lock.c_str());
    return Created::Failed;
  }
  return Created::Yes;
}

}  // namespace

LockHolder LockHolder::self(const std::string& token) {
  LockHolder h;
  h.user = userName();
  h.host = hostName();
  h.pid = static_cast<long long>(::getpid());
  h.started = processStart(h.pid);
  h.boot = firstLine("/proc/sys/kernel/random/boot_id");
  h.token = token;
  return h;
}

bool LockHolder::onThisMachine() const { return host == hostName(); }

bool LockHolder::running() const {
  const LockHolder here = self({});
  if (host != here.host) return true;
  if (boot != here.boot) return false;  // the machine started again since
  if (pid <= 0) return false;
  const std::string now = processStart(pid);
  return !now.empty() && now == started;
}

std::string newLockToken() {
  static std::mt19937_64 generator{std::random_device{}() ^
                                   static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  std::uint64_t bits = generator() ^ (static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull);
  static const char kHex[] = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 16; ++i, bits >>= 4) s += kHex[bits & 15];
  return s;
}

fs::path lockFileOf(const fs::path& project) {
  fs::path lock = project;
  lock += ".lock";
  return lock;
}

std::optional<LockHolder> readLock(const fs::path& lockFile) {
  std::vector<std::string> lines;
  const std::string all = fileText(lockFile);
  for (size_t at = 0; at < all.size();) {
    const size_t end = std::min(all.find('\n', at), all.size());
    std::string line = all.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  if (lines.empty() || lines.front() != kFirstLine) return std::nullopt;
  LockHolder h;
  bool pid = false;
  for (const std::string& line : lines) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const std::string key = line.substr(0, blank), value = line.substr(blank + 1);
    if (key == "user") h.user = value;
    else if (key == "host") h.host = value;
    else if (key == "start") h.started = value;
    else if (key == "boot") h.boot = value;
    else if (key == "token") h.token = value;
    else if (key == "pid")
      pid = std::from_chars(value.data(), value.data() + value.size(), h.pid).ec == std::errc();
  }
  if (!pid || h.token.empty()) return std::nullopt;
  return h;
}

std::optional<LockHolder> otherHolder(const fs::path& project, const std::string& token) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(project, ec);
  std::optional<LockHolder> there = readLock(lockFileOf(ec ? project : absolute));
  if (!there || there->token == token || !there->running()) return std::nullopt;
  return there;
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : file_(std::move(other.file_)), token_(std::move(other.token_)), foreign_(std::move(other.foreign_)),
      refused_(other.refused_) {
  other.file_.clear();
}

ProjectLock& ProjectLock::operator=(ProjectLock&& other) noexcept {
  if (this != &other) {
    release();
    file_ = std::move(other.file_);
    token_ = std::move(other.token_);
    foreign_ = std::move(other.foreign_);
    refused_ = other.refused_;
    other.file_.clear();
  }
  return *this;
}

ProjectLock ProjectLock::take(const fs::path& project, const std::string& token, std::optional<LockHolder>* holder,
                              const LockHolder* takeOver) {
  if (holder) holder->reset();
  ProjectLock lock;
  // Named from the start: the current folder may change while the project is open.
  std::error_code ec;
  const fs::path absolute = fs::absolute(project, ec);
  const fs::path file = lockFileOf(ec ? project : absolute);
  const LockHolder me = LockHolder::self(token);
  for (int attempt = 0; attempt < 3; ++attempt) {
    switch (createExclusively(file, text(me))) {
      case Created::Yes:
        lock.file_ = file;
        lock.token_ = token;
        return lock;
      case Created::Failed:
        lock.refused_ = true;
        return lock;
      case Created::Exists:
        break;
    }
    const std::optional<LockHolder> there = readLock(file);
    // A file of that name that is not a lock of GELVA is someone's own: it is neither replaced
    // nor removed, and the project goes without a lock.
    if (!there) {
      lock.foreign_ = file;
      return lock;
    }
    if (there->token == token) {
      lock.file_ = file;
      lock.token_ = token;
      return lock;
    }
    if (there->running() && !(takeOver && sameHolder(*there, *takeOver))) {
      if (holder) *holder = there;
      return lock;
    }
    // Stale or given up to this copy: removed, unless another copy took it over meanwhile.
    const std::optional<LockHolder> again = readLock(file);
    if (!again || !sameHolder(*there, *again)) continue;
    fs::remove(file, ec);
  }
  return lock;
}

void ProjectLock::release() {
  foreign_.clear();
  if (file_.empty()) return;
  if (const auto there = readLock(file_); there && there->token == token_) {
    std::error_code ec;
    fs::remove(file_, ec);
  }
  file_.clear();
}

}  // namespace gelva
