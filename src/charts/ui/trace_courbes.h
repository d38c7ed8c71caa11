#pragma once
// The curves of a chart, drawn over its plot area as polylines in their pens, with their
// markers: one call a curve, however long its table.
#include <QGraphicsItem>
#include <QImage>
#include <QPen>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <vector>

namespace gelva {

class TraceCourbes : public QGraphicsItem {
 public:
  enum { Type = UserType + 1 };

  struct Courbe {
    QPolygonF points;  // in the chart's pixels
    QPen pen;
    QImage marque;  // drawn centred on every point; none when null
  };

  // The item of the curves of `chart`, made the first time.
  static TraceCourbes* de(QGraphicsItem* chart);

  void montre(const QRectF& zone, std::vector<Courbe> courbes);

  int type() const override { return Type; }
  QRectF boundingRect() const override { return zone_; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QRectF zone_;
  std::vector<Courbe> courbes_;
  // A wide pen draws a curve as its segments, each with square ends that cover the joints:
  // the painter outlines a polyline's every joint, which costs far more on long curves.
  std::vector<QList<QLineF>> segments_;
};

}  // namespace gelva
