/*
 * Ties a chart view to the selection shared through the session (element, series, axis, current
 * chart) and to the main window's floating menu. A click on an element, or the activation of a
 * point, goes through selection, which updates that shared state; a button press goes through
 * appui, which words the menu from the state and may pop it up. nouveauGraphe makes a view with
 * this already attached.
 */
#include "charts/ui/protocole_graphe.h"

#include <QAction>
#include <QMenu>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/session.h"
#include "charts/selection_graphe.h"
#include "charts/ui/vue_graphe.h"

namespace gelva {

using namespace charts;

// Null when there is no main window or it has no such menu; appui then shows nothing.
QMenu* menuFlottantGraph() {
  QWidget* main = Session::instance().mainWindow;
  return main ? main->findChild<QMenu*>("FlottantGraph") : nullptr;
}

// Being a child of the view, the object is deleted with it.
ProtocoleGraphe::ProtocoleGraphe(VueGraphe* vue) : QObject(vue), vue_(vue) {
  menuGraphe = menuFlottantGraph;
  connect(vue, &VueGraphe::elementClique, this, &ProtocoleGraphe::selection);
  connect(vue, &VueGraphe::elementActive, this, [this](const ElementTrouve& e) {
    if (e.element == Element::Point) selection(e);
  });
  connect(vue, &VueGraphe::boutonPresse, this, &ProtocoleGraphe::appui);
}

// Calling this again on a view returns the object it already has, so its signals are never
// connected twice.
ProtocoleGraphe* ProtocoleGraphe::attach(VueGraphe* vue) {
  if (auto* p = vue->findChild<ProtocoleGraphe*>(QString(), Qt::FindDirectChildrenOnly)) return p;
  return new ProtocoleGraphe(vue);
}

void ProtocoleGraphe::selection(const ElementTrouve& e) {
  if (!vue_) return;
  Session& s = Session::instance();
  // selectionne works on this copy, which is then written back field by field.
  EtatSelection etat{s.graphes().Element_Graphe, s.graphes().Serie_Courante, s.graphes().Axe_Courant};
  const ReactionSelection r = charts::selectionne(etat, e, vue_->modele());
  s.graphes().Element_Graphe = etat.element;
  s.graphes().Serie_Courante = etat.serie;
  s.graphes().Axe_Courant = etat.axe;
  if (r.devientCourant) s.graphes().Graphe_Courant = vue_;
  vue_->setToolTip(QString::fromStdString(r.infobulle));
}

void ProtocoleGraphe::appui(Qt::MouseButton bouton, QPoint positionGlobale) {
  if (!vue_) return;
  Session& s = Session::instance();
  // Any button makes this chart current, even when no menu follows.
  s.graphes().Graphe_Courant = vue_;
  const ReactionAppui r = charts::appui({s.graphes().Element_Graphe, s.graphes().Serie_Courante, s.graphes().Axe_Courant},
                                        bouton == Qt::RightButton);
  QMenu* menu = menuGraphe ? menuGraphe() : nullptr;
  if (!menu) return;
  if (r.libelleCopier)
    if (auto* copier = menu->findChild<QAction*>("Copier1")) copier->setText(s.TabTXT(kTexteCopier));
  if (!r.menu) return;
  if (auto* varie = menu->findChild<QAction*>("varie"); varie && r.libelleFormat) varie->setText(s.TabTXT(*r.libelleFormat));
  if (auto* varie2 = menu->findChild<QAction*>("varie2"); varie2 && r.entreeCouleur) {
    varie2->setVisible(r.entreeCouleur->visible);
    if (r.entreeCouleur->entree) varie2->setText(s.TabTXT(r.entreeCouleur->entree));
  }
  menu->popup(positionGlobale);
}

VueGraphe* nouveauGraphe(QWidget* parent, const QString& objectName) {
  auto* vue = new VueGraphe(parent);
  vue->setObjectName(objectName);
  ProtocoleGraphe::attach(vue);
  return vue;
}

}  // namespace gelva
