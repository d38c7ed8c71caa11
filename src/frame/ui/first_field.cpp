#include "frame/ui/first_field.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace gelva {

namespace {
// A control the keys type into or move in; a button, an option, a box or a tab strip acts on a
// key instead.
bool isField(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}
}  // namespace

void focusFieldOnReturn(QWidget* window) {
  if (!window) return;
  const QWidget* kept = window->focusWidget();
  if (kept && window->isAncestorOf(kept) && isField(kept) && kept->isVisibleTo(window) && kept->isEnabled()) return;
  focusFirstField(window);
}

void focusFirstField(QWidget* window) {
  if (!window) return;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (!window->isAncestorOf(w) || !isField(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) ||
        !w->isEnabled())
      continue;
    w->setFocus(Qt::OtherFocusReason);
    return;
  }
}

}  // namespace gelva
