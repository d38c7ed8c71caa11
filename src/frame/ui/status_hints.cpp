#include "frame/ui/status_hints.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include "frame/ui/session.h"

namespace gelva {

namespace {

class HintFilter : public QObject {
 public:
  HintFilter(QObject* parent, const StatusHint& hint) : QObject(parent), hint_(hint) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A move of the mouse, not its mere being there: a window that comes under a still mouse
    // (a dialog opening, a menu closing over another window) says nothing of that window's
    // controls, which the user has not pointed at.
    if (event->type() == QEvent::MouseMove) {
      Session& s = Session::instance();
      s.Aide_Barre_Etat(hint_.fixedText ? QString::fromUtf8(hint_.fixedText) : s.TabTXT(hint_.entry));
    } else if (event->type() == QEvent::Leave) {
      // The hint speaks of the control under the mouse: once the mouse has left it (for another
      // window, the results window over a module's grid), it says nothing more.
      Session::instance().Aide_Barre_Etat(QString());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  StatusHint hint_;
};

class SurfaceHintFilter : public QObject {
 public:
  SurfaceHintFilter(QWidget* window, int entry) : QObject(window), window_(window), entry_(entry) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::MouseMove &&
        !window_->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
      Session& s = Session::instance();
      s.Aide_Barre_Etat(s.TabTXT(entry_));
    } else if (watched == window_ && event->type() == QEvent::Leave) {
      Session::instance().Aide_Barre_Etat(QString());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  int entry_;
};

}  // namespace

void installSurfaceHint(QWidget* window, int entry) {
  window->setMouseTracking(true);
  window->installEventFilter(new SurfaceHintFilter(window, entry));
}

void installStatusHints(QWidget* window, std::span<const StatusHint> hints) {
  for (const auto& hint : hints) {
    const QString name = QString::fromUtf8(hint.control);
    QWidget* target = window->objectName() == name ? window : window->findChild<QWidget*>(name);
    if (!target) continue;
    target->setMouseTracking(true);
    target->installEventFilter(new HintFilter(target, hint));
    // Grids and chart views receive the mouse on their viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
      area->viewport()->setMouseTracking(true);
      area->viewport()->installEventFilter(new HintFilter(area->viewport(), hint));
    }
  }
}

}  // namespace gelva
