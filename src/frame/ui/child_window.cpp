#include "frame/ui/child_window.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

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

void growToLayout(QWidget* window) {
  QWidget* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  if (!frame) frame = window;
  // Layouts learn of changed captions from posted requests.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  frame->resize(frame->size().expandedTo(frame->minimumSizeHint()));
}

void showDialog(QWidget* dialog, QPoint position) {
  Session& s = Session::instance();
  auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data());
  dialog->setParent(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  if (main) dialog->move(main->mdiArea()->viewport()->mapToGlobal(position));
  s.registerWindow(dialog);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace gelva
