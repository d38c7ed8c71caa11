#pragma once
// What a reader cannot read whole in a window, tab by tab: a label, button, radio, check box,
// frame title, tab, list entry or grid cell whose text is wider (or taller) than its rectangle,
// an option without caption, a text that another control covers, controls squeezed below their
// layout's least size, a control that lies partly outside its parent, tabs that need scroll
// arrows, and a grid column (or its heading) out of view while the grid stands scrolled back to
// its start. A grid may scroll sideways only when its columns are wider than its window's room or
// the window already spans that room; it must then reach its last column and keep its row
// captions in view. Texts are measured with
// Qt's own metrics of the widget's font and style, so the verdict is what the screen shows.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>

namespace gelva::testing {

namespace clipping {

inline QString describe(const QWidget* w, const QString& what) {
  QString name = w->objectName();
  if (name.isEmpty() || name.startsWith("qt_")) name = QString::fromLatin1(w->metaObject()->className());
  return name + ": " + what;
}

// The shown text: "&" marks a mnemonic, "&&" is an ampersand.
inline QString shown(QString text) {
  text.replace("&&", QString(QChar(0xE000)));
  text.remove('&');
  text.replace(QChar(0xE000), "&");
  return text;
}

// Parts that Qt builds inside its own controls are not the window's.
inline bool internal(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QTabBar*>(p) || qobject_cast<const QScrollBar*>(p) || qobject_cast<const QHeaderView*>(p) ||
        qobject_cast<const QToolBar*>(p))
      return true;
  }
  return w->objectName().startsWith("qt_");
}

// A child of a scrolling area's viewport may lie beyond it: it scrolls into view.
inline bool scrolls(const QWidget* w) {
  const QWidget* p = w->parentWidget();
  const auto* area = p ? qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) : nullptr;
  return area && area->viewport() == p;
}

inline void label(QLabel* l, QStringList& out) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return;
  if (l->wordWrap()) {
    if (l->heightForWidth(l->width()) > l->height()) out << describe(l, "text taller than the label: " + l->text());
    return;
  }
  const QSize need = l->minimumSizeHint();
  if (need.width() > l->width() || need.height() > l->height())
    out << describe(l, QString("text %1x%2 in %3x%4: %5")
                           .arg(need.width()).arg(need.height()).arg(l->width()).arg(l->height()).arg(l->text()));
}

inline void button(QAbstractButton* b, QStringList& out) {
  // Among named choices, one the reader cannot name (a set of captionless options that stand for
  // places, as a legend's positions, is read by where they stand).
  if (qobject_cast<QRadioButton*>(b) && b->text().trimmed().isEmpty() && b->parentWidget()) {
    bool namedSibling = false;
    for (const QRadioButton* o : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      namedSibling = namedSibling || (!o->isHidden() && !o->text().trimmed().isEmpty());
    if (namedSibling) out << describe(b, "option without caption");
  }
  if (b->text().isEmpty()) return;
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
  else if (qobject_cast<QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
  const QRect room = b->style()->subElementRect(contents, &opt, b);
  int need = b->fontMetrics().horizontalAdvance(shown(b->text()));
  if (contents == QStyle::SE_PushButtonContents && !b->icon().isNull()) need += b->iconSize().width() + 4;
  if (need > room.width() || b->fontMetrics().height() > room.height())
    out << describe(b, QString("text %1x%2 in %3x%4: %5")
                           .arg(need).arg(b->fontMetrics().height()).arg(room.width()).arg(room.height()).arg(b->text()));
}

inline void frame(QGroupBox* g, QStringList& out) {
  if (g->title().isEmpty()) return;
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.lineWidth = 1;
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  opt.textAlignment = g->alignment();
  if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  if (!g->rect().contains(title)) out << describe(g, "title wider than the frame: " + g->title());
}

inline void tabs(QTabWidget* t, QStringList& out) {
  QTabBar* bar = t->tabBar();
  // A tab control whose own bar is hidden is driven by rows of buttons, checked as buttons.
  if (bar->isHidden()) return;
  // Squeezed tabs get scroll arrows (or lose letters).
  if (bar->width() < bar->sizeHint().width())
    out << describe(t, QString("tabs %1 wide in %2").arg(bar->sizeHint().width()).arg(bar->width()));
  // Each caption within its tab, wrapped where the tab wraps it.
  for (int i = 0; i < bar->count(); ++i) {
    if (!bar->isTabVisible(i)) continue;
    const QRect room = bar->tabRect(i).adjusted(4, 2, -4, -2);
    const QRect need = bar->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                       Qt::TextWordWrap | Qt::TextShowMnemonic, bar->tabText(i));
    if (need.width() > room.width() || need.height() > room.height())
      out << describe(t, QString("tab caption cut (%1 x %2 in %3 x %4 of %5): %6").arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height()).arg(t->width()).arg(bar->tabText(i)));
  }
}

inline void grid(QTableWidget* t, QStringList& out) {
  QStyleOptionViewItem opt;
  opt.initFrom(t);
  opt.font = t->font();
  opt.fontMetrics = t->fontMetrics();
  const int line = t->showGrid() ? 1 : 0;
  for (int c = 0; c < t->columnCount(); ++c) {
    if (t->isColumnHidden(c) || t->columnWidth(c) <= 0) continue;
    for (int r = 0; r < t->rowCount(); ++r) {
      const QTableWidgetItem* item = t->item(r, c);
      if (!item || item->text().isEmpty() || t->isRowHidden(r)) continue;
      const QModelIndex index = t->model()->index(r, c);
      const QSize need = t->itemDelegateForIndex(index)->sizeHint(opt, index);
      if (need.width() > t->columnWidth(c) - line || need.height() > t->rowHeight(r) - line)
        out << describe(t, QString("%1 (%2, %3) %4x%5 in %6x%7: %8")
                               .arg(r == 0 ? "heading" : "cell").arg(r).arg(c).arg(need.width()).arg(need.height())
                               .arg(t->columnWidth(c)).arg(t->rowHeight(r)).arg(item->text()));
    }
  }
}

// The frame a window shows in (its frame in the main window, or the window itself) and the width
// of its room (the main window's client area, or the screen).
inline QWidget* outerFrame(QWidget* window) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return frame;
  return window;
}
inline int roomWidth(QWidget* window) {
  QWidget* frame = outerFrame(window);
  if (frame != window) return frame->parentWidget()->width();
  return window->screen() ? window->screen()->availableGeometry().width() : 1 << 20;
}

// Every column shown, its heading included, in view while the grid stands at its start; a grid
// that cannot show them all scrolls only in a window as wide as its room, reaches its last
// column and keeps its row captions over the columns it scrolls.
inline void columns(QWidget* window, QTableWidget* t, QStringList& out) {
  QScrollBar* bar = t->horizontalScrollBar();
  const int was = bar->value();
  bar->setValue(bar->minimum());
  const int room = t->viewport()->width();
  int last = -1;
  QStringList cut;
  for (int c = 0; c < t->columnCount(); ++c) {
    if (t->isColumnHidden(c) || t->columnWidth(c) <= 1) continue;
    last = c;
    if (t->columnViewportPosition(c) + t->columnWidth(c) > room)
      cut << QString("%1 \"%2\"").arg(c).arg(t->item(0, c) ? t->item(0, c)->text() : QString());
  }
  if (!cut.isEmpty()) {
    const int frame = outerFrame(window)->width(), wide = roomWidth(window);
    int columns = 2 * t->frameWidth();
    for (int c = 0; c < t->columnCount(); ++c)
      if (!t->isColumnHidden(c)) columns += t->columnWidth(c);
    // Columns wider than any window could be, or a window already as wide as its room.
    if (frame < wide - 2 && columns <= wide)
      out << describe(t, QString("columns out of view in %1 px of %2 (window %3 of its room %4): %5")
                             .arg(room).arg(t->columnViewportPosition(last) + t->columnWidth(last))
                             .arg(frame).arg(wide).arg(cut.join(", ")));
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    const int left = t->columnWidth(0);
    const int x = t->columnViewportPosition(last);
    if (x + t->columnWidth(last) > room || x < left)
      out << describe(t, QString("column %1 not whole in view at the end of the scroll (%2..%3 of %4)")
                             .arg(last).arg(x).arg(x + t->columnWidth(last)).arg(room));
    // What is drawn at the left of the first data row: the row captions, not a data cell. The
    // topmost view over the grid's viewport there (copies take no mouse, so childAt misses them).
    const QPoint probe = t->viewport()->mapTo(t, QPoint(left / 2, t->rowHeight(0) + t->rowHeight(1) / 2));
    int shownColumn = t->indexAt(t->viewport()->mapFrom(t, probe)).column();
    const QObjectList stack = t->children();
    for (qsizetype i = stack.size() - 1; i >= 0; --i) {
      const auto* view = qobject_cast<const QAbstractItemView*>(stack[i]);
      if (!view || !view->isVisible() || !view->geometry().contains(probe)) continue;
      shownColumn = view->indexAt(view->viewport()->mapFrom(t, probe)).column();
      break;
    }
    if (shownColumn != 0) out << describe(t, QString("row captions scrolled out of view (column %1 shows)").arg(shownColumn));
  }
  bar->setValue(was);
}

// A list box whose entries do not fit its field.
inline void combo(QComboBox* b, QStringList& out) {
  QStyleOptionComboBox opt;
  opt.initFrom(b);
  opt.editable = b->isEditable();
  const QRect field = b->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, b);
  for (int i = 0; i < b->count(); ++i) {
    const int need = b->fontMetrics().horizontalAdvance(b->itemText(i)) + (b->itemIcon(i).isNull() ? 0 : b->iconSize().width() + 4);
    if (need > field.width())
      out << describe(b, QString("entry %1 wide in %2: %3").arg(need).arg(field.width()).arg(b->itemText(i)));
  }
}

// A text that a control beside it covers (controls placed by hand).
inline void covered(QWidget* w, QStringList& out) {
  const QWidget* p = w->parentWidget();
  if (!p || w->isWindow()) return;
  // A picture (a label without text) may lie under what is drawn on it.
  const auto* l = qobject_cast<QLabel*>(w);
  const bool text = (l && !l->text().isEmpty()) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w);
  if (!text) return;
  const QList<QWidget*> siblings = p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
    const QWidget* o = siblings[i];
    // Drawn above w: made after it (or raised), shown, and no bare picture behind a caption.
    if (o->isWindow() || !o->isVisibleTo(p) || o->objectName().startsWith("qt_")) continue;
    const QRect both = o->geometry() & w->geometry();
    if (both.width() > 2 && both.height() > 2)
      out << describe(w, QString("covered by %1 (%2x%3)").arg(o->objectName()).arg(both.width()).arg(both.height()));
  }
}

inline void inside(QWidget* w, QStringList& out) {
  const QWidget* p = w->parentWidget();
  if (!p || w->isWindow() || scrolls(w)) return;
  if (!p->rect().contains(w->geometry()))
    out << describe(w, QString("lies outside %1 (%2,%3 %4x%5 in %6x%7)")
                           .arg(p->objectName()).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                           .arg(p->width()).arg(p->height()));
}

// A widget laid out below its layout's least size has its controls drawn over one another.
inline void squeezed(QWidget* w, QStringList& out) {
  const QLayout* l = w->layout();
  if (!l) return;
  const QSize least = l->totalMinimumSize();
  if (w->width() < least.width() || w->height() < least.height())
    out << describe(w, QString("laid out in %1x%2 below its least %3x%4")
                           .arg(w->width()).arg(w->height()).arg(least.width()).arg(least.height()));
}

// Checks every widget of `scope` on view, then each other tab of the tab controls in it.
inline void walk(QWidget* window, QWidget* scope, QStringList& out) {
  QCoreApplication::processEvents();
  QList<QWidget*> widgets = scope->findChildren<QWidget*>();
  if (scope == window) widgets.prepend(window);
  QList<QTabWidget*> tabControls;
  for (QWidget* w : widgets) {
    if (w != window && (!w->isVisibleTo(window) || internal(w, window))) continue;
    inside(w, out);
    squeezed(w, out);
    covered(w, out);
    if (auto* l = qobject_cast<QLabel*>(w)) label(l, out);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) button(b, out);
    if (auto* g = qobject_cast<QGroupBox*>(w)) frame(g, out);
    if (auto* b = qobject_cast<QComboBox*>(w)) combo(b, out);
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
      grid(t, out);
      columns(window, t, out);
    }
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
      tabs(t, out);
      // Tab controls nested in another are reached through its pages.
      bool nested = false;
      for (QWidget* p = t->parentWidget(); p && p != scope; p = p->parentWidget())
        nested = nested || qobject_cast<QTabWidget*>(p);
      if (!nested) tabControls << t;
    }
  }
  for (QTabWidget* t : tabControls) {
    const int was = t->currentIndex();
    for (int i = 0; i < t->count(); ++i) {
      if (i == was || !t->isTabVisible(i)) continue;
      t->setCurrentIndex(i);
      walk(window, t->widget(i), out);
    }
    t->setCurrentIndex(was);
  }
}

}  // namespace clipping

// Every clipped text and misplaced control of `window`, one line each, every tab visited.
inline QStringList clippedControls(QWidget* window) {
  QStringList out;
  clipping::walk(window, window, out);
  out.removeDuplicates();
  return out;
}

}  // namespace gelva::testing
