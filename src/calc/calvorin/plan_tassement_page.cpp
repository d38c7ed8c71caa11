#include "calc/calvorin/plan_tassement_page.h"

#include <algorithm>
#include <cmath>

#include "scene3d/qb_color.h"

namespace gelva::calvorin {
namespace {

constexpr int kCouleursPalette = 14;  // QBColor 1..14: no black, no white
constexpr double kMarge = 0.1;
constexpr double kTaille = 0.8;

}  // namespace

printing::Rgb couleurCode(int code) { return scene3d::QBColor(1 + std::abs(code - 33) % kCouleursPalette); }

void imprimePlan(printing::Canvas& c, const Plan& plan, bool couleurs) {
  const double x0 = c.ScaleLeft() + kMarge * c.ScaleWidth(), y0 = c.ScaleTop() + kMarge * c.ScaleHeight();
  const double l = kTaille * c.ScaleWidth(), h = kTaille * c.ScaleHeight();
  c.Print("");
  c.ForeColor = 0;
  c.Line(x0, y0, x0 + l, y0);
  c.LineTo(x0 + l, y0 + h);
  c.LineTo(x0, y0 + h);
  c.LineTo(x0, y0);
  c.PrintCentred(x0 + l / 2, y0 + h * 0.02, plan.titre);

  double xmin = 0, xmax = 0, ymin = 0, ymax = 0, bmax = 0;
  bool premier = true;
  for (const PointPlan& p : plan.points) {
    xmin = premier ? p.x : std::min(xmin, p.x);
    xmax = premier ? p.x : std::max(xmax, p.x);
    ymin = premier ? p.y : std::min(ymin, p.y);
    ymax = premier ? p.y : std::max(ymax, p.y);
    bmax = std::max(bmax, std::abs(p.bulle));
    premier = false;
  }
  // The points inside the frame less a tenth on each side and the title's band.
  const double ex = xmax > xmin ? xmax - xmin : 1, ey = ymax > ymin ? ymax - ymin : 1;
  const double gx = x0 + l * 0.1, gl = l * 0.8, gy = y0 + h * 0.15, gh = h * 0.75;
  const double rayonMax = std::min(l, h) * 0.06;
  for (const PointPlan& p : plan.points) {
    const double x = gx + (p.x - xmin) / ex * gl;
    const double y = gy + gh - (p.y - ymin) / ey * gh;
    const printing::Rgb couleur = couleurs ? couleurCode(p.couleur) : 0;
    if (p.bulle != 0 && bmax > 0) {
      const double r = rayonMax * std::sqrt(std::abs(p.bulle) / bmax);
      c.FilledBox(x - r, y - r, x + r, y + r, couleurs ? couleur : 0xC0C0C0);
    }
    c.ForeColor = couleur;
    const double m = rayonMax / 4;
    c.Line(x - m, y, x + m, y);
    c.Line(x, y - m, x, y + m);
    c.PrintAt(x + m, y + m, p.libelle);
  }
  c.ForeColor = 0;
}

}  // namespace gelva::calvorin
