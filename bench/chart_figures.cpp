// Redraw of a chart of 10 curves of 5,000 points, as a chooser's new data or a formatting
// change makes it, against drawing the same points as polylines with a plain painter into an
// image of the same size.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <vector>

#include "charts/couleurs_graphe.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/session.h"
#include "charts/curve_colours.h"
#include "charts/services_graphe.h"
#include "charts/ui/dessin_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "cpu_time.h"
#include "figure.h"

namespace gelva::bench {

using namespace charts;

namespace {

constexpr int kCurves = 10;
constexpr int kPoints = 5000;
constexpr int kRepetitions = 15;
constexpr double kTarget = 5;

DonneesGraphe curves(double phase) {
  // One row per point and two columns per curve, x then y: curve 3 at row 200 has x = 2 in column
  // 6 and sin(2 + 3 + phase) * 4 + 3, between -1 and 7, in column 7.
  DonneesGraphe d(kPoints, std::vector<Cellule>(2 * kCurves));
  for (int r = 0; r < kPoints; ++r)
    for (int c = 0; c < kCurves; ++c) {
      const double x = r * 0.01;
      d[static_cast<size_t>(r)][static_cast<size_t>(2 * c)] = x;
      d[static_cast<size_t>(r)][static_cast<size_t>(2 * c + 1)] = std::sin(x + c + phase) * (c + 1) + c;
    }
  return d;
}

}  // namespace

Figures chartFigures() {
  VueGraphe vue;
  vue.resize(900, 600);
  vue.show();
  QApplication::processEvents();
  ModeleGraphe& g = vue.modele();
  int16_t serie = 0;
  Init_Graphique(g, 16, "Banc", "x", "y", true, 1);
  const DonneesGraphe tables[] = {curves(0), curves(0.5)};
  Affecte_Donnees(g, tables[0], serie);
  // This untimed redraw comes before disposition() is read, so that the pixel mapping taken below
  // is the one for tables[0].
  vue.redessine();
  vue.grab();

  // The same points in the view's pixels, drawn as polylines in the curves' colours.
  const Disposition d = vue.disposition();
  std::vector<QPolygonF> lines(kCurves);
  std::vector<QColor> colours;
  const std::vector<Couleur> teintes = couleursDesCourbes(g, Session::instance().graphes().Couleurs_Courbes);
  for (int c = 0; c < kCurves; ++c) {
    for (int r = 0; r < kPoints; ++r)
      lines[static_cast<size_t>(c)] << QPointF(d.px(*g.valeur(r, 2 * c)), d.py(*g.valeur(r, 2 * c + 1)));
    colours.push_back(versQColor(teintes[static_cast<size_t>(c)]));
  }
  QImage image(vue.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  // Pixel points and colours are worked out beforehand, so only the fill and the strokes are
  // timed. The painter ends with each call, which frees the image for the next one.
  auto plain = [&] {
    image.fill(Qt::white);
    QPainter p(&image);
    for (int c = 0; c < kCurves; ++c) {
      p.setPen(QPen(colours[static_cast<size_t>(c)], 1));
      p.drawPolyline(lines[static_cast<size_t>(c)]);
    }
  };

  int n = 0;
  auto newData = [&] {
    // n starts at 0 and is raised first, so the first run loads tables[1], not the table already
    // shown, and each later run swaps again.
    Affecte_Donnees(g, tables[++n % 2], serie);
    vue.redessine();
    vue.grab();
  };
  auto format = [&] {
    // n carries on from newData: after its 15 runs the first format run makes it 16, which gives
    // style 1, then 2, 1 and so on.
    g.serie(1)->styleTrait = 1 + ++n % 2;
    vue.redessine();
    vue.grab();
  };
  // The 15th data run leaves tables[1] in the chart for the format runs; it has as many points as
  // tables[0], which the baseline draws throughout.
  const Paired data = pairedCpuSeconds(kRepetitions, newData, plain);
  const Paired formatChange = pairedCpuSeconds(kRepetitions, format, plain);
  const std::string what = "Chart of 10 curves of 5,000 points, redrawn";
  return {{what + " with new data, to plain polylines", data.ratio, kTarget, ms(data.a) + " against " + ms(data.b)},
          {what + " after a format change, to the same", formatChange.ratio, kTarget,
           ms(formatChange.a) + " against " + ms(formatChange.b)}};
}

}  // namespace gelva::bench
