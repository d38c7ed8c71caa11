#pragma once
// CPU time of the process (user and system), and the median of repeated measures.
#include <algorithm>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

namespace gelva::bench {

inline double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Median CPU times of `repetitions` runs of `a` and of `b`, taken in turn so that both see the
// same load of the machine.
inline std::pair<double, double> medianCpuSeconds(int repetitions, const std::function<void()>& a,
                                                  const std::function<void()>& b) {
  std::vector<double> ta, tb;
  for (int i = 0; i < repetitions; ++i) {
    double start = cpuSeconds();
    a();
    ta.push_back(cpuSeconds() - start);
    start = cpuSeconds();
    b();
    tb.push_back(cpuSeconds() - start);
  }
  std::sort(ta.begin(), ta.end());
  std::sort(tb.begin(), tb.end());
  return {ta[ta.size() / 2], tb[tb.size() / 2]};
}

}  // namespace gelva::bench
