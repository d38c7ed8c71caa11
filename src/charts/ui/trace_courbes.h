#pragma once
// The curves of a chart in its pixels, with their pens and markers, drawn over its plot area:
// each curve one polyline, however long its table, so its line style runs along it whole
// (several where it leaves the plot far and comes back).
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
    // In the chart's pixels: the lines, cut to the plot area and a wide margin round it
    // (charts::tronconsVisibles), and the points whose markers may show.
    std::vector<QPolygonF> traits;
    QPolygonF points;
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
