#pragma once
// Ends the process once its first window has been painted whole, and writes on stdout when that
// was: the process's CPU time and the monotonic clock, in nanoseconds. The paint events of one
// frame run together, so the figures are taken when the event loop comes back after the first.
// Taken here, not at the process's end, they leave out the tearing down of its libraries.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace gelva::bench {

class ExitAtFirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, [] {
        char line[64];
        char* end = line;
        for (clockid_t clock : {CLOCK_PROCESS_CPUTIME_ID, CLOCK_MONOTONIC}) {
          timespec t{};
          clock_gettime(clock, &t);
          end = std::to_chars(end, line + sizeof line - 2, static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec).ptr;
          *end++ = ' ';
        }
        end[-1] = '\n';
        std::fwrite(line, 1, static_cast<size_t>(end - line), stdout);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool painted_ = false;
};

}  // namespace gelva::bench
