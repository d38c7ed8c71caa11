#pragma once
// A tab's caption and visibility set only when they change: setting either, even to what it
// already is, lays out and repaints the whole tab widget, which a results window refilled over
// itself would pay for every tab.
class QString;
class QTabWidget;

namespace gelva {

void renameTab(QTabWidget* tabs, int index, const QString& text);
void showTab(QTabWidget* tabs, int index, bool visible);

}  // namespace gelva
