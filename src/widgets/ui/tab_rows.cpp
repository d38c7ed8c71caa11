/*
 * Replaces a tab widget's own bar with checkable buttons in rows. The tab widget alone holds the
 * current tab: a click sets its index, and its currentChanged signal checks the matching button.
 * Buttons are made only at construction.
 */
#include "widgets/ui/tab_rows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace gelva {

TabRows::TabRows(QTabWidget* tabs, int perRow, QWidget* parent)
    : QWidget(parent), tabs_(tabs), group_(new QButtonGroup(this)), perRow_(perRow) {
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(1);
  for (int t = 0; t < tabs->count(); ++t) {
    auto* b = new QToolButton(this);
    b->setCheckable(true);
    b->setAutoRaise(false);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The id is the tab's index, so idClicked can feed setCurrentIndex directly.
    group_->addButton(b, t);
    buttons_.push_back(b);
  }
  tabs->tabBar()->hide();
  connect(group_, &QButtonGroup::idClicked, tabs, &QTabWidget::setCurrentIndex);
  connect(tabs, &QTabWidget::currentChanged, this, [this](int t) {
    // QTabWidget sends -1 once it has no tab left.
    if (t >= 0 && t < static_cast<int>(buttons_.size())) buttons_[static_cast<size_t>(t)]->setChecked(true);
  });
  refresh();
}

void TabRows::refresh() {
  // The tabs shown fill the rows in order: a hidden one leaves no hole.
  int place = 0;
  for (int t = 0; t < static_cast<int>(buttons_.size()); ++t) {
    QToolButton* b = buttons_[static_cast<size_t>(t)];
    // A caption's "&" marks its access key, as on a tab.
    b->setText(tabs_->tabText(t));
    grid_->removeWidget(b);
    const bool visible = tabs_->isTabVisible(t);
    b->setVisible(visible);
    if (!visible) continue;
    // With perRow_ at 4, place 5 goes to row 1, column 1; perRow_ must not be 0.
    grid_->addWidget(b, place / perRow_, place % perRow_);
    ++place;
  }
  // Construction brings no currentChanged signal, so the first button is checked here.
  if (const int t = tabs_->currentIndex(); t >= 0) buttons_[static_cast<size_t>(t)]->setChecked(true);
}

}  // namespace gelva
