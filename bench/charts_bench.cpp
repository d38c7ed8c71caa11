// Redraw time of a chart of 10 curves of 5,000 points each, markers shown: the model rebuilt
// into the view and painted, as a change of data or format does. Prints the median time and
// its ratio to the same view with no data, measured in the same run.
// Run it offscreen: QT_QPA_PLATFORM=offscreen ./bench_charts
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "charts/services_graphe.h"
#include "charts/ui/vue_graphe.h"

using namespace gelva;
using namespace gelva::charts;

namespace {

constexpr int kCourbes = 10;
constexpr int kPoints = 5000;
constexpr int kRepetitions = 15;

std::string nombre(double v) {
  char buf[32];
  auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return std::string(buf, fin);
}

DonneesGraphe courbes() {
  DonneesGraphe d(kPoints, std::vector<Cellule>(2 * kCourbes));
  for (int r = 0; r < kPoints; ++r)
    for (int c = 0; c < kCourbes; ++c) {
      const double x = r * 0.01;
      d[r][2 * c] = x;
      d[r][2 * c + 1] = std::sin(x + c) * (c + 1) + c;
    }
  return d;
}

// Median time, in ms, of `change` followed by the view's redraw and paint.
template <typename Change>
double mediane(VueGraphe& vue, Change change) {
  std::vector<double> temps;
  QElapsedTimer chrono;
  for (int n = 0; n < kRepetitions; ++n) {
    chrono.start();
    change(n);
    vue.redessine();
    vue.grab();
    temps.push_back(chrono.nsecsElapsed() / 1e6);
  }
  std::nth_element(temps.begin(), temps.begin() + kRepetitions / 2, temps.end());
  return temps[kRepetitions / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  VueGraphe vue;
  vue.resize(900, 600);
  vue.show();
  QApplication::processEvents();
  int16_t serie = 0;
  ModeleGraphe& g = vue.modele();
  Init_Graphique(g, 16, "Banc", "x", "y", true, 1);
  const double nu = mediane(vue, [](int) {});
  const DonneesGraphe table = courbes();
  // New data each time, as a chooser of the results window gives.
  const double donnees = mediane(vue, [&](int) { Affecte_Donnees(g, table, serie, true); });
  for (int s = 1; s <= g.nbSeries(); s += 2) g.serie(s)->styleMarque = (s / 2) % 15;
  // A change of format: a curve's pen, as the formatting dialog's "OK" makes.
  const double format = mediane(vue, [&](int n) { g.serie(1)->styleTrait = 1 + n % 2; });
  const std::string lignes = "chart of " + std::to_string(kCourbes) + " curves x " + std::to_string(kPoints) +
                             " points with markers, view 900x600 (no visible lag: about 100 ms or less)\n" +
                             "median redraw with new data: " + nombre(donnees) + " ms; ratio to an empty chart " +
                             nombre(donnees / std::max(nu, 1e-6)) + "\n" + "median redraw after a format change: " +
                             nombre(format) + " ms; ratio " + nombre(format / std::max(nu, 1e-6)) + "\n" +
                             "empty chart: " + nombre(nu) + " ms\n";
  std::fputs(lignes.c_str(), stdout);
  return 0;
}
