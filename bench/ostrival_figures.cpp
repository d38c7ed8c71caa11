// The combination chart window's ">>": every available curve (three tables of 200 loads of 51
// levels, 600 curves) put into the five charts and drawn, against drawing the same points as
// polylines with a plain painter into images of the charts' size.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "charts/couleurs_graphe.h"
#include "charts/curve_colours.h"
#include "charts/ui/dessin_graphe.h"
#include "charts/ui/etat_graphes.h"
#include "charts/ui/vue_graphe.h"
#include "cpu_time.h"
#include "figure.h"
#include "frame/ui/session.h"
#include "result_files.h"
#include "results_bench.h"
#include "tools/ostrival/ui/combination_files.h"
#include "tools/ostrival/ui/frm_graphostrival.h"

namespace gelva::bench {
namespace fs = std::filesystem;

namespace {

constexpr int kRepetitions = 7;
constexpr double kTarget = 5;

// The polylines a chart shows, in its pixels and its curves' colours.
struct Drawing {
  QSize size;
  std::vector<QPolygonF> lines;
  std::vector<QColor> colours;
};

// Columns 2c and 2c + 1 are the x and y of curve c. The chart's own placement turns them into
// pixels here, so the baseline only strokes ready points and none of this conversion falls in its
// time.
Drawing drawingOf(const VueGraphe& view) {
  Drawing d;
  d.size = view.viewport()->size();
  const charts::ModeleGraphe& g = view.modele();
  const charts::Disposition place = view.disposition();
  const std::vector<charts::Couleur> teintes = charts::couleursDesCourbes(g, Session::instance().graphes().Couleurs_Courbes);
  // The test on 2c + 1 leaves out a last column without its partner: 5 columns give curves 0 and
  // 1.
  for (int c = 0; 2 * c + 1 < g.nbColonnes(); ++c) {
    QPolygonF line;
    for (int r = 0; r < g.nbLignes(); ++r) {
      const auto x = g.valeur(r, 2 * c), y = g.valeur(r, 2 * c + 1);
      // A row missing either value is skipped, so the polyline joins the points on both sides of
      // it.
      if (x && y) line << QPointF(place.px(*x), place.py(*y));
    }
    d.lines.push_back(line);
    d.colours.push_back(versQColor(teintes[static_cast<size_t>(c)]));
  }
  return d;
}

}  // namespace

Figures ostrivalFigures(const fs::path& folder, const fs::path& programFolder) {
  prepareSession(programFolder);
  Session& s = Session::instance();
  const fs::path first = combinationFiles(folder / "combinaison", 200, 51);
  s.combinaison().Premier_Fichier_Combinaison = QString::fromStdString(first.string());
  // Built by hand from the same base, as combinationFiles returns only the first path; the ending
  // must match the one it writes.
  s.combinaison().Second_Fichier_Combinaison = QString::fromStdString((folder / "combinaison_yy.D01").string());
  s.Module_Courant = ostrival::kModuleCombinaison;
  frmGraphostrival* w = frmGraphostrival::load();
  if (!w) {
    std::cerr << "the combination charts did not open\n";
    std::exit(2);
  }
  w->resize(1600, 1000);
  w->show();
  QApplication::processEvents();

  // Back to the one curve shown at loading, untimed.
  auto firstCurveOnly = [w] {
    // Entries go from the end, so the one at index 0 is what stays.
    QComboBox* shown = w->Combo(8);
    while (shown->count() > 1) shown->removeItem(shown->count() - 1);
    for (int k = 1; k <= 5; ++k) w->Graph_dessine(k);
    for (int k = 1; k <= 5; ++k) w->MSChart(k)->grab();
  };
  auto everyCurve = [w] {
    w->Command5_Click();
    // Grabbing renders each chart at once, so the painting counts in the timed run instead of
    // waiting for the event loop.
    for (int k = 1; k <= 5; ++k) w->MSChart(k)->grab();
  };
  firstCurveOnly();
  // The charts must be full before their polylines are copied, or the baseline would draw fewer
  // curves.
  everyCurve();
  std::vector<Drawing> drawings;
  for (int k = 1; k <= 5; ++k) drawings.push_back(drawingOf(*w->MSChart(k)));
  auto plain = [&drawings] {
    for (const Drawing& d : drawings) {
      QImage image(d.size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::white);
      QPainter p(&image);
      for (size_t c = 0; c < d.lines.size(); ++c) {
        p.setPen(QPen(d.colours[c], 1));
        p.drawPolyline(d.lines[c]);
      }
    }
  };

  std::vector<double> ratios, times, baselines;
  for (int i = 0; i < kRepetitions; ++i) {
    // Each timed run starts from one curve again, since the previous one left the list full.
    firstCurveOnly();
    times.push_back(timed(everyCurve));
    baselines.push_back(timed(plain));
    // Both times come from the same round, and the floor avoids a division by zero. 50 ms against
    // 10 ms gives 5, just the target.
    ratios.push_back(times.back() / std::max(baselines.back(), 1e-9));
  }
  const int curves = w->Combo(8)->count();
  s.unload(w->objectName());
  // Deferred deletions otherwise wait for an event loop; sent here, they are done before the
  // figures are returned.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return {{"Combination charts, \">>\" to " + std::to_string(curves) + " curves of 51 points, to plain polylines",
           median(ratios), kTarget, ms(median(times)) + " against " + ms(median(baselines))}};
}

}  // namespace gelva::bench
