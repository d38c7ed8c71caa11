/*
 * Measures the entries in the box's own font and adds what the style takes around the edit field.
 * The shortfall against the present width then widens the box and shifts its neighbours.
 */
#include "base/ui/list_box_width.h"

#include <QComboBox>
#include <QWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace gelva {

int entriesWidth(const QComboBox* box) {
  QStyleOptionComboBox opt;
  opt.initFrom(box);
  opt.editable = box->isEditable();
  const int field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
  int widest = 0;
  for (int i = 0; i < box->count(); ++i) {
    int w = box->fontMetrics().horizontalAdvance(box->itemText(i));
    if (!box->itemIcon(i).isNull()) w += box->iconSize().width() + 4;
    widest = std::max(widest, w);
  }
  // The frame and the arrow around the field do not depend on the box's width.
  return box->width() - field + widest;
}

// A box 100 wide with a field of 80 and an entry of 95 needs 115, so it lacks 15.
int entriesShortfall(const QComboBox* box) { return std::max(0, entriesWidth(box) - box->width()); }

void widenPlacedBox(QComboBox* box) {
  const int more = entriesShortfall(box);
  QWidget* parent = box->parentWidget();
  if (more == 0 || !parent) return;
  // Copied before the loop, which resizes the box itself among its parent's children: the others
  // are still compared with the old edges.
  const QRect was = box->geometry();
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isWindow()) continue;
    if (w->x() > was.right()) w->move(w->x() + more, w->y());
    else if (w->x() == was.x() && w->width() == was.width()) w->resize(w->width() + more, w->height());
  }
}

}  // namespace gelva
