#pragma once
// CPU time of the process (user and system), and the medians of repeated measures.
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

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Paired {
  double a = 0, b = 0;  // median CPU seconds of each
  double ratio = 0;     // median of the ratios of the runs made side by side
};

// `a` and `b` run `repetitions` times in turn. Each ratio is taken between runs made one after
// the other, so that both see the same load of the machine and the same state of its files;
// the figure is the median of those ratios.
inline Paired pairedCpuSeconds(int repetitions, const std::function<void()>& a, const std::function<void()>& b) {
  std::vector<double> ta, tb, ratios;
  for (int i = 0; i < repetitions; ++i) {
    double start = cpuSeconds();
    a();
    ta.push_back(cpuSeconds() - start);
    start = cpuSeconds();
    b();
    tb.push_back(cpuSeconds() - start);
    ratios.push_back(ta.back() / std::max(tb.back(), 1e-9));
  }
  return {median(ta), median(tb), median(ratios)};
}

}  // namespace gelva::bench
