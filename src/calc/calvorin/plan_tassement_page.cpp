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

// The frame, the ticks with their values and the axes' titles, from the box laid out for
// every medium, scaled into the page.
void dessineAxes(printing::Canvas& c, const DispositionPlan& d, const EchellePlan& e) {
  const AxesPlan a = axesPlan(d, e);
  const Rectangle& f = a.cadre;
  c.Line(f.x, f.y, f.x + f.largeur, f.y);
  c.LineTo(f.x + f.largeur, f.y + f.hauteur);
  c.LineTo(f.x, f.y + f.hauteur);
  c.LineTo(f.x, f.y);
  for (const TraitPlan& t : a.graduations) c.Line(t.x1, t.y1, t.x2, t.y2);
  for (const TextePlan& t : a.textes) c.PrintAt(t.x, t.y, t.texte);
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

  // The plan under its title, laid out as on screen and scaled into the page.
  const double titre = c.TextHeight(plan.titre);
  const EchellePlan e = echellePlan(x0 + l * 0.02, y0 + h * 0.03 + titre, l * 0.96, h * 0.95 - titre);
  const DispositionPlan d = planDeReference(plan);
  c.setFontSize(kTaillePlan * e.echelle * c.pointsPerUnit());
  dessineAxes(c, d, e);

  const double m = kMarquePlan * e.echelle;
  for (const PointPlan& p : plan.points) {
    const double r = rayonBulle(plan, p, kRayonBullePlan) * e.echelle;
    if (r <= 0) continue;
    const auto [px, py] = d.cadrage.position(p);
    const double x = e.versX(px), y = e.versY(py);
    c.ForeColor = couleurs ? couleurCode(p.couleur) : kGris;
    for (int k = 0; k < kCotesBulle; ++k) {
      const double a0 = 2 * kPi * k / kCotesBulle, a1 = 2 * kPi * (k + 1) / kCotesBulle;
      c.Line(x + r * std::cos(a0), y + r * std::sin(a0), x + r * std::cos(a1), y + r * std::sin(a1));
    }
  }
  for (size_t i = 0; i < plan.points.size(); ++i) {
    const PointPlan& p = plan.points[i];
    const auto [px, py] = d.cadrage.position(p);
    const double x = e.versX(px), y = e.versY(py);
    c.ForeColor = couleurs ? couleurCode(p.couleur) : 0;
    c.Line(x - m, y, x + m, y);
    c.Line(x, y - m, x, y + m);
    if (const auto& s = d.renvois[i]) {
      c.ForeColor = kCouleurRenvoi;
      c.Line(e.versX(s->x1), e.versY(s->y1), e.versX(s->x2), e.versY(s->y2));
    }
    c.ForeColor = 0;
    if (!p.libelle.empty()) c.PrintAt(e.versX(d.libelles[i].x), e.versY(d.libelles[i].y), p.libelle);
  }
  c.ForeColor = 0;
  // The plan is CALVORIN's, whichever module window was used last.
  printing::PageContext calvorin = context;
  calvorin.Module_Courant = moduleNumber(ModuleId::Calvorin);
  printing::cartoucheGraphe(c, calvorin);
  c.EndDoc();
}

}  // namespace gelva::calvorin
