#pragma once
// Ends the process once the first window has been painted whole: the paint events of one frame
// run together, so the end waits for the event loop to come back after the first of them.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>

namespace gelva::bench {

class ExitAtFirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
  }

 private:
  bool painted_ = false;
};

}  // namespace gelva::bench
