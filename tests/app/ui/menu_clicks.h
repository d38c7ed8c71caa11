#pragma once
// A main window's menu entry chosen with the mouse, as the user does: the title of its menu in
// the menu bar, then the entry in the menu that opens.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace gelva::testing {

// True when the entry was clicked; false when no visible menu of the bar holds it or its menu
// did not open.
inline bool clickMenuEntry(QMainWindow* main, const QString& entry) {
  QAction* action = main->findChild<QAction*>(entry);
  if (!action) return false;
  QMenuBar* bar = main->menuBar();
  for (QAction* title : bar->actions()) {
    QMenu* menu = title->menu();
    if (!menu || !title->isVisible() || !menu->actions().contains(action)) continue;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QCoreApplication::processEvents();
    return true;
  }
  return false;
}

}  // namespace gelva::testing
