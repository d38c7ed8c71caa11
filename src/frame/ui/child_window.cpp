#include "frame/ui/child_window.h"

#include "frame/ui/main_window.h"
#include "frame/ui/session.h"

namespace gelva {

bool showChild(QWidget* window, QPoint position, bool fixedSize) {
  Session& s = Session::instance();
  if (auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data())) {
    main->addChild(window, position, fixedSize);
    return true;
  }
  s.registerWindow(window);
  window->show();
  return false;
}

}  // namespace gelva
