#include "frame/ui/unit_captions.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QWidget>

#include "frame/ui/module_window.h"
#include "frame/ui/session.h"
#include "project/module_descriptors.h"
#include "translation/unit_names.h"

namespace gelva {

namespace {

// `texte` naming `unites`; the same text when it names no unit.
QString nomme(const QString& texte, int unites) {
  return QString::fromStdString(translation::nomsUnites(texte.toStdString(), unites));
}

template <typename W, typename Get, typename Set>
void pourChaque(QWidget* fenetre, int unites, Get get, Set set) {
  for (W* w : fenetre->findChildren<W*>()) {
    const QString avant = (w->*get)();
    const QString apres = nomme(avant, unites);
    if (apres != avant) (w->*set)(apres);
  }
}

}  // namespace

QString enUnitesProjet(const QString& texte) { return nomme(texte, Session::instance().projet.Unites_Projet); }

void nommeUnites(QWidget* fenetre, int unites) {
  if (!fenetre) return;
  pourChaque<QLabel>(fenetre, unites, &QLabel::text, &QLabel::setText);
  pourChaque<QAbstractButton>(fenetre, unites, &QAbstractButton::text, &QAbstractButton::setText);
  pourChaque<QGroupBox>(fenetre, unites, &QGroupBox::title, &QGroupBox::setTitle);
  // Row 0 of a grid holds its headings.
  for (QTableView* t : fenetre->findChildren<QTableView*>()) {
    QAbstractItemModel* m = t->model();
    if (!m || m->rowCount() == 0) continue;
    for (int c = 0; c < m->columnCount(); ++c) {
      const QModelIndex i = m->index(0, c);
      const QString avant = m->data(i, Qt::DisplayRole).toString();
      const QString apres = nomme(avant, unites);
      if (apres != avant) m->setData(i, apres, Qt::DisplayRole);
    }
  }
}

void uniteProjetChangee() {
  Session& s = Session::instance();
  // No unit is converted: the runs calculated in the unit left are no longer offered, and the
  // windows that show them or the dialogs that read their files go, as do the charts of what a
  // module window showed, whose axes name the unit left.
  for (const ModuleDescriptor& m : kModules) {
    s.runViews.closeModule(moduleNumber(m.id));
    s.runViews.closeDrawnFrom(moduleNumber(m.id));
  }
  for (const QString& name : s.loadedWindows()) {
    QWidget* w = s.window(name);
    if (auto* u = dynamic_cast<UnitesAffichees*>(w)) u->montreUnites();
    if (auto* m = dynamic_cast<ModuleWindow*>(w)) m->retireResultatsPerimes();
  }
}

}  // namespace gelva
