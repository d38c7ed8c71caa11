// Start-up time: launch to first paint of GELVA's start window against a bare maximised main
// window with an MDI area, both started as processes on the offscreen platform in the same run,
// turn about. Prints the medians and their ratio with its target. Machines are shared, so the
// CPU time of each process is the figure judged; the wall-clock time is printed beside it.
// The bare window draws no text, so it never loads the fonts; the same window with one line of
// text is timed too, to show what the fonts alone cost (a window with captions cannot skip them).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/number_forms.h"

extern char** environ;

namespace {

constexpr int kRounds = 21;
constexpr double kTarget = 1.3;

struct Run {
  double cpu = 0;   // seconds
  double wall = 0;  // seconds
};

// Starts `program` and reads when it painted its first window (see first_paint.h).
Run launch(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  std::string name = program;
  argv.push_back(name.data());
  std::vector<std::string> args = arguments;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) std::exit(1);
  posix_spawn_file_actions_t files;  // the platform's notes on stderr are not the figures
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&files, out[0]);
  timespec launched{};
  clock_gettime(CLOCK_MONOTONIC, &launched);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  close(out[1]);
  if (started != 0) {
    std::cerr << "cannot start " << program << "\n";
    std::exit(1);
  }
  std::string text;
  char buffer[128];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  long long cpu = 0, painted = 0;
  const char* p = text.data();
  const char* end = text.data() + text.size();
  auto r1 = std::from_chars(p, end, cpu);
  auto r2 = std::from_chars(r1.ptr + (r1.ptr < end ? 1 : 0), end, painted);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || r1.ec != std::errc() || r2.ec != std::errc()) {
    std::cerr << program << " failed\n";
    std::exit(1);
  }
  const long long start = static_cast<long long>(launched.tv_sec) * 1000000000LL + launched.tv_nsec;
  return {double(cpu) * 1e-9, double(painted - start) * 1e-9};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string ms(double seconds) { return gelva::Format(seconds * 1e3, "0.0") + " ms"; }

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  const std::string bare = (here / "startup_bare").string();
  const std::string gelva = (here / "startup_gelva").string();
  const std::string programFolder = GELVA_PROGRAM_DIR;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

  struct Subject {
    const char* what;
    std::string program;
    std::vector<std::string> arguments;
    std::vector<double> cpu, wall;
  } subjects[] = {
      {"bare main window", bare, {}, {}, {}},
      {"bare window, a line of text", bare, {"text"}, {}, {}},
      {"GELVA start window", gelva, {programFolder}, {}, {}},
  };
  for (const Subject& s : subjects) launch(s.program, s.arguments);  // warm the file cache
  for (int i = 0; i < kRounds; ++i) {
    for (Subject& s : subjects) {
      const Run r = launch(s.program, s.arguments);
      s.cpu.push_back(r.cpu);
      s.wall.push_back(r.wall);
    }
  }
  std::cout << "Launch to first paint, median of " << kRounds << " runs\n";
  for (const Subject& s : subjects)
    std::cout << "  " << s.what << ": CPU " << ms(median(s.cpu)) << ", wall " << ms(median(s.wall)) << "\n";
  const auto ratio = [&](const Subject& base, const std::vector<double> Subject::*times) {
    return median(subjects[2].*times) / median(base.*times);
  };
  // Judged against the window with text: a start window with captions cannot skip the fonts.
  const double judged = ratio(subjects[1], &Subject::cpu);
  std::cout << "  start window / bare window: CPU " << gelva::Format(ratio(subjects[0], &Subject::cpu), "0.00")
            << ", wall " << gelva::Format(ratio(subjects[0], &Subject::wall), "0.00") << "\n"
            << "  start window / window with text: CPU " << gelva::Format(judged, "0.00") << ", wall "
            << gelva::Format(ratio(subjects[1], &Subject::wall), "0.00") << " (target " << gelva::Format(kTarget, "0.0")
            << ")" << (judged <= kTarget ? "" : "  ABOVE TARGET") << "\n";
  return judged <= kTarget ? 0 : 1;
}
