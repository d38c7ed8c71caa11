#pragma once
// The curves of a chart in its pixels, with their pens and markers, drawn over its plot area:
// each curve one polyline, however long its table, so its line style runs along it whole.
// Prepared once for a layout, drawn at every paint.
#include <QImage>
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

  // Clipped to the plot area, widened by each curve's pen and half its marker.
  void dessine(QPainter& painter) const;

 private:
  QRectF zone_;
  std::vector<Courbe> courbes_;
};

}  // namespace gelva
