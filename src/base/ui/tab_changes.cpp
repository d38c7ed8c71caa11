/*
 * Compares a tab's caption or visibility with the wanted value and calls the setter only on a
 * difference.
 */
#include "base/ui/tab_changes.h"

#include <QTabWidget>

namespace gelva {

void renameTab(QTabWidget* tabs, int index, const QString& text) {
  if (tabs->tabText(index) != text) tabs->setTabText(index, text);
}

void showTab(QTabWidget* tabs, int index, bool visible) {
  if (tabs->isTabVisible(index) != visible) tabs->setTabVisible(index, visible);
}

}  // namespace gelva
