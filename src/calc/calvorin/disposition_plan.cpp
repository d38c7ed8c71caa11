#include "calc/calvorin/disposition_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/graduations.h"

namespace gelva::calvorin {
namespace {

// The places a label may take round its point, in the order they are tried: beside it on the
// right, on the left, above, below, then at the four corners.
std::vector<Rectangle> placesAutour(double px, double py, double l, double h, double m) {
  return {{px + m, py - h / 2, l, h},     {px - m - l, py - h / 2, l, h}, {px - l / 2, py - m - h, l, h},
          {px - l / 2, py + m, l, h},     {px + m, py - m - h, l, h},     {px + m, py + m, l, h},
          {px - m - l, py - m - h, l, h}, {px - m - l, py + m, l, h}};
}

double surfaceCommune(const Rectangle& a, const Rectangle& b) {
  const double l = std::min(a.x + a.largeur, b.x + b.largeur) - std::max(a.x, b.x);
  const double h = std::min(a.y + a.hauteur, b.y + b.hauteur) - std::max(a.y, b.y);
  return l > 0 && h > 0 ? l * h : 0;
}

bool dans(const Rectangle& r, const Rectangle& cadre) {
  return r.x >= cadre.x && r.y >= cadre.y && r.x + r.largeur <= cadre.x + cadre.largeur &&
         r.y + r.hauteur <= cadre.y + cadre.hauteur;
}

std::vector<Graduation> graduations(double debut, double fin, double longueur, double pixelsParUnite, bool horizontal,
                                    const std::function<double(double)>& position) {
  charts::Echelle e;
  e.automatique = false;
  e.minimum = std::min(debut, fin);
  e.maximum = std::max(debut, fin);
  const charts::Graduations g = charts::graduationsAxe(charts::Axe{}, e, longueur * pixelsParUnite, horizontal);
  std::vector<Graduation> out;
  for (size_t k = 0; k < g.valeurs.size() && k < g.textes.size(); ++k) out.push_back({position(g.valeurs[k]), g.textes[k]});
  return out;
}

}  // namespace

double rayonBulle(const Plan& plan, const PointPlan& point, double rayonMax) {
  double bmax = 0;
  for (const PointPlan& p : plan.points) bmax = std::max(bmax, std::abs(p.bulle));
  return point.bulle == 0 || bmax <= 0 ? 0 : rayonMax * std::sqrt(std::abs(point.bulle) / bmax);
}

DispositionPlan disposePlan(const Plan& plan, const Rectangle& boite, const MesureTexte& mesure, double marque,
                            double rayonMax, double pixelsParUnite) {
  DispositionPlan d;
  // Room for the axes: the Y ticks' labels and its title on the left, the X ticks' labels and
  // its title under the frame.
  const auto [largeurY, hauteurTexte] = mesure("-0000.00");
  const double titreY = mesure(d.titreY).first;
  const double gauche = std::max(largeurY, titreY) + marque;
  const double haut = 1.5 * hauteurTexte;  // the Y axis's title above the frame
  const double bas = 2.5 * hauteurTexte;
  d.cadre = {boite.x + gauche, boite.y + haut, std::max(1.0, boite.largeur - gauche - hauteurTexte),
             std::max(1.0, boite.hauteur - bas - haut)};

  // The points inside the frame, with room round them for a bubble and a label on either side.
  double libelle = 0;
  for (const PointPlan& p : plan.points) libelle = std::max(libelle, mesure(p.libelle).first);
  const double tour = std::max(marque, rayonMax * (std::any_of(plan.points.begin(), plan.points.end(),
                                                               [](const PointPlan& p) { return p.bulle != 0; })));
  const double retraitX = std::min(libelle + 2 * tour, d.cadre.largeur / 4);
  const double retraitY = std::min(hauteurTexte + 2 * tour, d.cadre.hauteur / 4);
  d.cadrage = cadragePlan(plan, d.cadre.x + retraitX, d.cadre.y + retraitY, d.cadre.largeur - 2 * retraitX,
                          d.cadre.hauteur - 2 * retraitY);

  // Metres across and up the frame; a plan of one point is shown at a metre a frame width.
  const CadragePlan& c = d.cadrage;
  const double echelle = c.echelle > 0 ? c.echelle : d.cadre.largeur;
  auto metreX = [&](double u) { return c.xmin + (u - c.x0) / echelle; };
  auto metreY = [&](double v) { return c.ymin + (c.y0 - v) / echelle; };
  const double droite = d.cadre.x + d.cadre.largeur, dessous = d.cadre.y + d.cadre.hauteur;
  d.x = graduations(metreX(d.cadre.x), metreX(droite), d.cadre.largeur, pixelsParUnite, true,
                    [&](double m) { return c.x0 + (m - c.xmin) * echelle; });
  d.y = graduations(metreY(dessous), metreY(d.cadre.y), d.cadre.hauteur, pixelsParUnite, false,
                    [&](double m) { return c.y0 - (m - c.ymin) * echelle; });

  // Labels in turn, each in the first place that lies in the frame clear of every mark and of
  // the labels placed before it; failing one, where it covers least.
  // A point's mark, or its bubble when it is larger.
  std::vector<double> rayons;
  std::vector<Rectangle> marques;
  for (const PointPlan& p : plan.points) {
    const auto [px, py] = c.position(p);
    const double r = std::max(marque, rayonBulle(plan, p, rayonMax));
    rayons.push_back(r);
    marques.push_back({px - r, py - r, 2 * r, 2 * r});
  }
  d.libelles.resize(plan.points.size());
  std::vector<Rectangle> poses;
  for (size_t i = 0; i < plan.points.size(); ++i) {
    const PointPlan& p = plan.points[i];
    if (p.libelle.empty()) continue;
    const auto [px, py] = c.position(p);
    const auto [l, h] = mesure(p.libelle);
    double moindre = std::numeric_limits<double>::infinity();
    // A little blank between the label and its point's mark or bubble.
    for (const Rectangle& r : placesAutour(px, py, l, h, rayons[i] + marque / 2)) {
      double couvert = dans(r, d.cadre) ? 0 : l * h;
      for (size_t k = 0; k < marques.size(); ++k)
        if (k != i) couvert += surfaceCommune(r, marques[k]);
      for (const Rectangle& q : poses) couvert += surfaceCommune(r, q);
      if (couvert < moindre) {
        moindre = couvert;
        d.libelles[i] = r;
      }
      if (couvert == 0) break;
    }
    poses.push_back(d.libelles[i]);
  }
  return d;
}

}  // namespace gelva::calvorin
