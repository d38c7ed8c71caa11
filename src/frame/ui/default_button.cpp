#include "frame/ui/default_button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace gelva {

namespace {
// Key presses that no control took reach the window; Enter there presses the button.
class DefaultButtonKeys : public QObject {
 public:
  DefaultButtonKeys(QWidget* window, QPushButton* button, QWidget* focus)
      : QObject(window), button_(button), focus_(focus) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      // The style draws focus frames in a window once the keyboard has moved the focus there.
      static_cast<QWidget*>(watched)->window()->setAttribute(Qt::WA_KeyboardFocusChange);
      if (focus_) focus_->setFocus(Qt::TabFocusReason);
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !button_ || !button_->isEnabled()) return false;
    button_->click();
    return true;
  }

 private:
  QPointer<QPushButton> button_;
  QPointer<QWidget> focus_;
};
}  // namespace

void useDefaultButton(QWidget* window, QPushButton* button, QWidget* focus) {
  button->setDefault(true);
  window->installEventFilter(new DefaultButtonKeys(window, button, focus));
}

}  // namespace gelva
