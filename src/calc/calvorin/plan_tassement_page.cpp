#include "calc/calvorin/plan_tassement_page.h"

#include <algorithm>
#include <cmath>

#include "printing/chart_page.h"
#include "project/module_descriptors.h"
#include "scene3d/qb_color.h"

namespace gelva::calvorin {
namespace {

constexpr int kCouleursPalette = 14;  // QBColor 1..14: no black, no white
constexpr printing::Rgb kGris = 0xC0C0C0;
constexpr int kCotesBulle = 36;  // the sides of the polygon that draws a bubble
constexpr double kPi = 3.14159265358979323846;

}  // namespace

printing::Rgb couleurCode(int code) { return scene3d::QBColor(1 + std::abs(code - 33) % kCouleursPalette); }

void imprimePlan(printing::Canvas& c, const Plan& plan, bool couleurs, const printing::PageContext& context) {
  c.setOrientation(printing::Orientation::Landscape);
  c.Print("");
  const printing::PlaceGraphe place = printing::placeGraphe(c);
  const double x0 = place.x, y0 = place.y, l = place.largeur, h = place.hauteur;
  c.ForeColor = 0;
  c.Line(x0, y0, x0 + l, y0);
  c.LineTo(x0 + l, y0 + h);
  c.LineTo(x0, y0 + h);
  c.LineTo(x0, y0);
  c.setFontName("Arial");
  c.setFontSize(10);
  c.setBold(false);
  c.PrintCentred(x0 + l / 2, y0 + h * 0.02, plan.titre);

  double bmax = 0;
  for (const PointPlan& p : plan.points) bmax = std::max(bmax, std::abs(p.bulle));
  // The points inside the frame less a tenth on each side, the title's band and, on the right,
  // the room of the widest label, so that no value is cut at the frame.
  const double rayonMax = std::min(l, h) * 0.06;
  const double m = rayonMax / 4;
  double libelle = 0;
  for (const PointPlan& p : plan.points) libelle = std::max(libelle, c.TextWidth(p.libelle));
  const CadragePlan cadrage =
      cadragePlan(plan, x0 + l * 0.1, y0 + h * 0.15, std::max(l * 0.8 - m - libelle, l * 0.1), h * 0.75);
  auto position = [&](const PointPlan& p) { return cadrage.position(p); };
  for (const PointPlan& p : plan.points) {
    if (p.bulle == 0 || bmax <= 0) continue;
    const auto [x, y] = position(p);
    const double r = rayonMax * std::sqrt(std::abs(p.bulle) / bmax);
    c.ForeColor = couleurs ? couleurCode(p.couleur) : kGris;
    for (int k = 0; k < kCotesBulle; ++k) {
      const double a0 = 2 * kPi * k / kCotesBulle, a1 = 2 * kPi * (k + 1) / kCotesBulle;
      c.Line(x + r * std::cos(a0), y + r * std::sin(a0), x + r * std::cos(a1), y + r * std::sin(a1));
    }
  }
  for (const PointPlan& p : plan.points) {
    const auto [x, y] = position(p);
    c.ForeColor = couleurs ? couleurCode(p.couleur) : 0;
    c.Line(x - m, y, x + m, y);
    c.Line(x, y - m, x, y + m);
    c.ForeColor = 0;
    c.PrintAt(x + m, y + m, p.libelle);
  }
  c.ForeColor = 0;
  // The plan is CALVORIN's, whichever module window was used last.
  printing::PageContext calvorin = context;
  calvorin.Module_Courant = moduleNumber(ModuleId::Calvorin);
  printing::cartoucheGraphe(c, calvorin);
  c.EndDoc();
}

}  // namespace gelva::calvorin
