#include "charts/ui/vue_graphe.h"

#include <QChart>
#include <QMouseEvent>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/session.h"
#include "charts/ui/dessin_graphe.h"

namespace gelva {

using namespace charts;

VueGraphe::VueGraphe(QWidget* parent) : QChartView(new QChart, parent) {
  setRenderHint(QPainter::Antialiasing, false);
  setMinimumSize(40, 30);
  setMouseTracking(false);
  setRubberBand(QChartView::NoRubberBand);
  redessine();
}

Disposition VueGraphe::disposition() const {
  return charts::disposition(modele_, viewport()->width(), viewport()->height());
}

void VueGraphe::redessine() {
  aConstruire_ = true;
  if (isVisible()) construit();
}

void VueGraphe::construit() {
  aConstruire_ = false;
  setBackgroundBrush(versQColor(modele_.fond.couleur));
  construitChart(chart(), modele_, disposition(), Session::instance().graphes().Couleurs_Courbes, Support::Ecran);
  scene()->update();
  viewport()->update();
}

void VueGraphe::showEvent(QShowEvent* event) {
  QChartView::showEvent(event);
  if (aConstruire_) construit();
}

void VueGraphe::paintEvent(QPaintEvent* event) {
  // A picture taken of a chart never shown paints it all the same.
  if (aConstruire_) construit();
  QChartView::paintEvent(event);
}

ElementTrouve VueGraphe::elementAt(QPointF position) const {
  return charts::elementAt(modele_, disposition(), position.x(), position.y());
}

QPointF VueGraphe::positionValeur(double x, double y) const {
  const Disposition d = disposition();
  return QPointF(d.px(x), d.py(y));
}

void VueGraphe::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  // The labels of the axes and the layout follow the size.
  redessine();
}

void VueGraphe::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit elementClique(elementAt(event->position()));
  emit boutonPresse(event->button(), event->globalPosition().toPoint());
  event->accept();
}

void VueGraphe::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit elementActive(elementAt(event->position()));
  event->accept();
}

// No rubber band, no scrolling: the chart does not move under the mouse.
void VueGraphe::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void VueGraphe::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void VueGraphe::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  dessineDecorations(*painter, modele_, disposition(), Session::instance().graphes().Couleurs_Courbes);
}

}  // namespace gelva
