#pragma once
// The curves of a chart in its pixels, with their pens and markers, drawn as polylines over its
// plot area: one call a curve, however long its table. Prepared once for a layout, drawn at
// every paint.
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <vector>

class QPainter;

namespace gelva {

class TraceCourbes {
 public:
  struct Courbe {
    QPolygonF points;  // in the chart's pixels
    QPen pen;
    QImage marque;  // drawn centred on every point; none when null
  };

  TraceCourbes() = default;
  TraceCourbes(const QRectF& zone, std::vector<Courbe> courbes);

  // Clipped to the plot area.
  void dessine(QPainter& painter) const;

 private:
  QRectF zone_;
  std::vector<Courbe> courbes_;
  // A wide pen draws a curve as its segments, each with square ends that cover the joints:
  // the painter outlines a polyline's every joint, which costs far more on long curves.
  std::vector<QList<QLineF>> segments_;
};

}  // namespace gelva
