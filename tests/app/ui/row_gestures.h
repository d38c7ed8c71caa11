#pragma once
// A user's hands on a data grid, as real mouse and key events: a cell clicked or double-clicked
// (its tab brought forward first), a row selected from its label, a text typed into a cell,
// a command of the grid's pop-up menu chosen with the mouse, a button pressed.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

namespace gelva::testing::gestes {

// The tab pages holding `w` brought to the front, so that it takes the mouse.
inline void montrePage(QWidget* w) {
  for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
    if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget())) stack->setCurrentWidget(p);
  QCoreApplication::processEvents();
}

inline QPoint centre(QTableWidget* g, int ligne, int colonne) {
  montrePage(g);
  const QModelIndex i = g->model()->index(ligne, colonne);
  g->scrollTo(i);
  return g->visualRect(i).center();
}

inline void clique(QTableWidget* g, int ligne, int colonne) {
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, ligne, colonne));
}

// As the desktop delivers it: a click, then the double click.
inline void doubleClique(QTableWidget* g, int ligne, int colonne) {
  clique(g, ligne, colonne);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre(g, ligne, colonne));
}

// The row's label clicked: the whole row selected.
inline void choisitLigne(QTableWidget* g, int ligne) { clique(g, ligne, 0); }

// One key typed, an accented letter as a keyboard layout gives it: a key press and release
// carrying its text.
inline void touche(QWidget* w, QChar c) {
  if (c.unicode() < 128) return QTest::keyClick(w, c.toLatin1());
  for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(t, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &e);
  }
}

// The cell clicked, and `texte` typed into it: its first key replaces what it held.
inline void tape(QTableWidget* g, int ligne, int colonne, const QString& texte) {
  clique(g, ligne, colonne);
  for (const QChar c : texte) touche(g, c);
  QTest::keyClick(g, Qt::Key_Return);
}

// The right button on the cell, then the entry of the pop-up menu named `entree` ("Copier",
// "Coller", "Insérer", "Supprimer", "Initialiser") clicked. A selection made before (a row
// from its label) is kept: the right button leaves it as it is.
inline bool commande(QTableWidget* g, int ligne, int colonne, const char* entree) {
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, centre(g, ligne, colonne));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  for (QAction* a : menu->actions())
    if (a->objectName() == QString::fromUtf8(entree)) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
      QCoreApplication::processEvents();
      return true;
    }
  menu->close();
  return false;
}

// The Delete key on the grid, over what is selected.
inline void efface(QTableWidget* g) {
  g->setFocus();
  QTest::keyClick(g, Qt::Key_Delete);
}

// Every cell of the row emptied by the Backspace key, one character at a time.
inline void videAuRetourArriere(QTableWidget* g, int ligne) {
  for (int c = 1; c < g->columnCount(); ++c) {
    const QTableWidgetItem* item = g->item(ligne, c);
    if (g->isColumnHidden(c) || !item || item->text().isEmpty()) continue;
    clique(g, ligne, c);
    for (qsizetype k = item->text().size(); k > 0; --k) QTest::keyClick(g, Qt::Key_Backspace);
  }
}

inline bool appuie(QAbstractButton* b) {
  if (!b) return false;
  montrePage(b);
  QTest::mouseClick(b, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return true;
}

}  // namespace gelva::testing::gestes
