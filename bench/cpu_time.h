#pragma once
// CPU time of the process (user and system), and the median of repeated measures.
#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace gelva::bench {

inline double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Median CPU time of `repetitions` runs of `f`.
inline double medianCpuSeconds(int repetitions, const std::function<void()>& f) {
  std::vector<double> times;
  for (int i = 0; i < repetitions; ++i) {
    const double start = cpuSeconds();
    f();
    times.push_back(cpuSeconds() - start);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace gelva::bench
