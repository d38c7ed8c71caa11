#include "charts/ui/vue_graphe.h"

#include <QMouseEvent>
#include <QPainter>

#include "charts/ui/dessin_graphe.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/session.h"

namespace gelva {

using namespace charts;

VueGraphe::VueGraphe(QWidget* parent) : QWidget(parent) {
  setMinimumSize(40, 30);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

Disposition VueGraphe::disposition() const { return charts::disposition(modele_, width(), height()); }

ModeleGraphe VueGraphe::modeleAuxEchellesVues() const { return auxEchellesVues(modele_); }

ModeleGraphe VueGraphe::auxEchellesVues(const ModeleGraphe& modele) const {
  return charts::echellesFigees(modele, width(), height());
}

void VueGraphe::redessine() {
  aPreparer_ = true;
  update();
}

void VueGraphe::paintEvent(QPaintEvent*) {
  if (aPreparer_) {
    disposition_ = disposition();
    courbes_ = prepareCourbes(modele_, disposition_, Session::instance().graphes().Couleurs_Courbes, Support::Ecran);
    aPreparer_ = false;
  }
  QPainter p(this);
  dessineGraphe(p, modele_, disposition_, Session::instance().graphes().Couleurs_Courbes, courbes_);
  // New data drop the marks of a point or curve picked in the old ones.
  if (selection_ && versionSelection_ == modele_.versionDonnees())
    dessineMarquesSelection(p, modele_, disposition_, *selection_);
}

ElementTrouve VueGraphe::elementAt(QPointF position) const {
  return charts::elementAt(modele_, disposition(), position.x(), position.y());
}

QPointF VueGraphe::positionValeur(double x, double y) const {
  const Disposition d = disposition();
  return QPointF(d.px(x), d.py(y));
}

void VueGraphe::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The labels of the axes and the layout follow the size.
  redessine();
}

void VueGraphe::mousePressEvent(QMouseEvent* event) {
  const auto choisit = [this](const ElementTrouve& e) {
    selection_ = e.element == Element::Trace ? std::nullopt : std::optional(e);
    versionSelection_ = modele_.versionDonnees();
    update();
    emit elementClique(e);
  };
  if (event->button() == Qt::LeftButton) {
    choisit(elementAt(event->position()));
  } else if (event->button() == Qt::RightButton) {
    // The right button picks what it is on, as the left one does (a point: its curve), so that
    // the menu it opens is that element's whatever was picked before; on the bare plot it
    // keeps the pick.
    const ElementTrouve e = elementAt(event->position());
    if (e.element == Element::Point) choisit({Element::Serie, 0, e.serie, -1});
    else if (e.element != Element::Trace) choisit(e);
  }
  emit boutonPresse(event->button(), event->globalPosition().toPoint());
  event->accept();
}

void VueGraphe::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit elementActive(elementAt(event->position()));
  event->accept();
}

}  // namespace gelva
