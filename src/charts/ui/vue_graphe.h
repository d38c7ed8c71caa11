#pragma once
// VueGraphe: a chart control on a window. It holds its ModeleGraphe and draws exactly that
// model; callers change the model and call redessine(). Clicks and presses are reported with
// the element under the mouse (the chart protocol keeps the selection state from them).
#include <QChartView>

#include "charts/disposition_graphe.h"
#include "charts/modele_graphe.h"

namespace gelva {

class VueGraphe : public QChartView {
  Q_OBJECT
 public:
  explicit VueGraphe(QWidget* parent = nullptr);

  charts::ModeleGraphe& modele() { return modele_; }
  const charts::ModeleGraphe& modele() const { return modele_; }
  // Draws the model again, whole. A chart out of sight (on a tab not shown) is drawn when it
  // shows or is painted: a results window fills charts on tabs the user may never open.
  void redessine();

  charts::Disposition disposition() const;
  charts::ElementTrouve elementAt(QPointF position) const;
  // The pixel of a data value, for tests and the pop-up position.
  QPointF positionValeur(double x, double y) const;

 signals:
  // A left click selected an element; a double click activated one.
  void elementClique(const charts::ElementTrouve& element);
  void elementActive(const charts::ElementTrouve& element);
  // Any mouse button pressed over the chart, at a global position.
  void boutonPresse(Qt::MouseButton bouton, QPoint positionGlobale);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void drawForeground(QPainter* painter, const QRectF& rect) override;

 private:
  void construit();

  charts::ModeleGraphe modele_;
  bool aConstruire_ = true;  // the chart does not show the model yet
};

}  // namespace gelva
