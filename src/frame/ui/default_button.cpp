#include "frame/ui/default_button.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include "frame/ui/dialog_keys.h"

namespace gelva {

namespace {
// Gives the focus when the window shows.
class FocusOnShow : public QObject {
 public:
  FocusOnShow(QWidget* window, QWidget* focus) : QObject(window), focus_(focus) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    // The style draws focus frames in a window once the keyboard has moved the focus there.
    static_cast<QWidget*>(watched)->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (focus_) focus_->setFocus(Qt::TabFocusReason);
    return false;
  }

 private:
  QPointer<QWidget> focus_;
};
}  // namespace

void useDefaultButton(QWidget* window, QPushButton* button, QWidget* focus) {
  installDialogKeys();
  button->setDefault(true);
  window->installEventFilter(new FocusOnShow(window, focus));
}

}  // namespace gelva
