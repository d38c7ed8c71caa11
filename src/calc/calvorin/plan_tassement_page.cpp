#include "calc/calvorin/plan_tassement_page.h"

#include <algorithm>
#include <cmath>

#include "calc/calvorin/disposition_plan.h"
#include "printing/chart_page.h"
#include "project/module_descriptors.h"
#include "base/qb_color.h"

namespace gelva::calvorin {
namespace {

constexpr int kCouleursPalette = 14;  // QBColor 1..14: no black, no white
constexpr printing::Rgb kGris = 0xC0C0C0;
constexpr int kCotesBulle = 36;  // the sides of the polygon that draws a bubble
constexpr double kPi = 3.14159265358979323846;
constexpr double kTaillePlan = 8;
constexpr double kPixelsParTwip = 96.0 / 1440;

// The frame, the ticks with their values and the axes' titles.
void dessineAxes(printing::Canvas& c, const DispositionPlan& d, double tick) {
  const Rectangle& f = d.cadre;
  c.Line(f.x, f.y, f.x + f.largeur, f.y);
  c.LineTo(f.x + f.largeur, f.y + f.hauteur);
  c.LineTo(f.x, f.y + f.hauteur);
  c.LineTo(f.x, f.y);
  const double bas = f.y + f.hauteur;
  double hauteur = 0;
  for (const Graduation& g : d.x) {
    c.Line(g.position, bas, g.position, bas + tick);
    c.PrintCentred(g.position, bas + tick, g.texte);
    hauteur = std::max(hauteur, c.TextHeight(g.texte));
  }
  for (const Graduation& g : d.y) {
    c.Line(f.x - tick, g.position, f.x, g.position);
    c.PrintAt(f.x - tick - c.TextWidth(g.texte), g.position - c.TextHeight(g.texte) / 2, g.texte);
  }
  c.PrintCentred(f.x + f.largeur / 2, bas + tick + hauteur, d.titreX);
  c.PrintAt(f.x - c.TextWidth(d.titreY) / 2, f.y - 1.5 * c.TextHeight(d.titreY), d.titreY);
}

}  // namespace

printing::Rgb couleurCode(int code) { return QBColor(1 + std::abs(code - 33) % kCouleursPalette); }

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

  // The plan under its title, its axes and labels in the charts' small type.
  c.setFontSize(kTaillePlan);
  const double titre = c.TextHeight(plan.titre);
  const Rectangle boite{x0 + l * 0.02, y0 + h * 0.03 + titre, l * 0.96, h * 0.95 - titre};
  const double rayonMax = std::min(l, h) * 0.06;
  const double m = rayonMax / 4;
  const DispositionPlan d = disposePlan(
      plan, boite, [&c](const std::string& t) { return std::pair{c.TextWidth(t), c.TextHeight(t)}; }, m,
      rayonMax, kPixelsParTwip);
  dessineAxes(c, d, m);

  for (const PointPlan& p : plan.points) {
    const double r = rayonBulle(plan, p, rayonMax);
    if (r <= 0) continue;
    const auto [x, y] = d.cadrage.position(p);
    c.ForeColor = couleurs ? couleurCode(p.couleur) : kGris;
    for (int k = 0; k < kCotesBulle; ++k) {
      const double a0 = 2 * kPi * k / kCotesBulle, a1 = 2 * kPi * (k + 1) / kCotesBulle;
      c.Line(x + r * std::cos(a0), y + r * std::sin(a0), x + r * std::cos(a1), y + r * std::sin(a1));
    }
  }
  for (size_t i = 0; i < plan.points.size(); ++i) {
    const PointPlan& p = plan.points[i];
    const auto [x, y] = d.cadrage.position(p);
    c.ForeColor = couleurs ? couleurCode(p.couleur) : 0;
    c.Line(x - m, y, x + m, y);
    c.Line(x, y - m, x, y + m);
    c.ForeColor = 0;
    if (!p.libelle.empty()) c.PrintAt(d.libelles[i].x, d.libelles[i].y, p.libelle);
  }
  c.ForeColor = 0;
  // The plan is CALVORIN's, whichever module window was used last.
  printing::PageContext calvorin = context;
  calvorin.Module_Courant = moduleNumber(ModuleId::Calvorin);
  printing::cartoucheGraphe(c, calvorin);
  c.EndDoc();
}

}  // namespace gelva::calvorin
