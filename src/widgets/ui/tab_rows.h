#pragma once
// A tab control whose tabs stand in rows (a module window with more tabs than one row holds
// whole): the tab widget keeps its pages, captions and current tab, and its own tab bar gives
// way to rows of tab buttons that follow it.
#include <QWidget>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QTabWidget;
class QToolButton;

namespace gelva {

class TabRows : public QWidget {
  Q_OBJECT
 public:
  // Rows of `perRow` tabs over `tabs`; the widget goes in the layout just above it.
  TabRows(QTabWidget* tabs, int perRow, QWidget* parent = nullptr);

  // Takes the tabs' captions and visibility again (after captions are applied or a tab is
  // hidden), the tabs shown filling the rows in order; the current tab is followed by itself.
  void refresh();

  QToolButton* button(int tab) const { return buttons_[static_cast<size_t>(tab)]; }

 private:
  QTabWidget* tabs_;
  QButtonGroup* group_;
  QGridLayout* grid_;
  int perRow_;
  std::vector<QToolButton*> buttons_;
};

}  // namespace gelva
