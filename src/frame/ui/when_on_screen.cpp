#include "frame/ui/when_on_screen.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace gelva {

namespace {

// How long a window not exposed yet is waited for.
constexpr int kAttenteMs = 2000;

// Watches one window for its exposure; runs the work once, after the exposure's own handling.
class ExposeWatch : public QObject {
 public:
  ExposeWatch(QWindow* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
    QTimer::singleShot(kAttenteMs, this, [this] { run(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
      QTimer::singleShot(0, this, [this] { run(); });
    return false;
  }

 private:
  void run() {
    if (done_) return;
    done_ = true;
    deleteLater();
    if (then_) then_();
  }
  std::function<void()> then_;
  bool done_ = false;
};

}  // namespace

void whenOnScreen(QWidget* window, std::function<void()> then) {
  QWindow* handle = window ? window->windowHandle() : nullptr;
  if (!window || !window->isVisible() || !handle || handle->isExposed()) {
    then();
    return;
  }
  new ExposeWatch(handle, std::move(then));
}

}  // namespace gelva
