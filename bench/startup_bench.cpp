// Start-up time: launch to first paint of GELVA's start window against a bare maximised main
// window with an MDI area, both started as processes on the offscreen platform in the same run,
// turn about. Prints the medians and their ratio with its target. Machines are shared, so the
// CPU time of each process is the figure judged; the wall-clock time is printed beside it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

Run launch(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  std::string name = program;
  argv.push_back(name.data());
  std::vector<std::string> args = arguments;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  posix_spawn_file_actions_t quiet;  // the platform's notes on stderr are not the figures
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (started != 0) {
    std::cerr << "cannot start " << program << "\n";
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cerr << program << " failed\n";
    std::exit(1);
  }
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return {seconds(usage.ru_utime) + seconds(usage.ru_stime), std::chrono::duration<double>(end - start).count()};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string ms(double seconds) { return gelva::Format(seconds * 1e3, "0.0") + " ms"; }

}  // namespace

int main(int, char** argv) {
  namespace fs = std::filesystem;
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  const std::string bare = (here / "startup_bare").string();
  const std::string gelva = (here / "startup_gelva").string();
  const std::string programFolder = GELVA_PROGRAM_DIR;
  (void)argv;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

  launch(bare, {});  // warm the file cache
  launch(gelva, {programFolder});
  std::vector<double> bareCpu, bareWall, gelvaCpu, gelvaWall;
  for (int i = 0; i < kRounds; ++i) {
    const Run b = launch(bare, {});
    const Run g = launch(gelva, {programFolder});
    bareCpu.push_back(b.cpu);
    bareWall.push_back(b.wall);
    gelvaCpu.push_back(g.cpu);
    gelvaWall.push_back(g.wall);
  }
  const double ratio = median(gelvaCpu) / median(bareCpu);
  std::cout << "Launch to first paint, median of " << kRounds << " runs\n"
            << "  bare main window: CPU " << ms(median(bareCpu)) << ", wall " << ms(median(bareWall)) << "\n"
            << "  start window:     CPU " << ms(median(gelvaCpu)) << ", wall " << ms(median(gelvaWall)) << "\n"
            << "  ratio: CPU " << gelva::Format(ratio, "0.00") << ", wall "
            << gelva::Format(median(gelvaWall) / median(bareWall), "0.00") << " (target "
            << gelva::Format(kTarget, "0.0") << ")\n";
  return ratio <= kTarget ? 0 : 1;
}
