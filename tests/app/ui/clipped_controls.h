#pragma once
// What a reader cannot read whole in a window, tab by tab: a label, button, radio, check box,
// frame title, tab or grid cell whose text is wider (or taller) than its rectangle, an option
// without caption, controls squeezed below their layout's least size, a control that lies partly
// outside its parent, tabs that need scroll arrows. Texts are measured with Qt's own metrics of
// the widget's font and style, so the verdict is what the screen shows.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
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
#include <QScrollBar>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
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
      const int need = t->itemDelegateForIndex(index)->sizeHint(opt, index).width();
      if (need > t->columnWidth(c) - line)
        out << describe(t, QString("%1 (%2, %3) %4 wide in %5: %6")
                               .arg(r == 0 ? "heading" : "cell").arg(r).arg(c).arg(need).arg(t->columnWidth(c))
                               .arg(item->text()));
    }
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
    if (auto* l = qobject_cast<QLabel*>(w)) label(l, out);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) button(b, out);
    if (auto* g = qobject_cast<QGroupBox*>(w)) frame(g, out);
    if (auto* t = qobject_cast<QTableWidget*>(w)) grid(t, out);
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
