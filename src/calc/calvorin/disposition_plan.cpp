#include "calc/calvorin/disposition_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/graduations.h"

namespace gelva::calvorin {
namespace {

// A line of the plan's texts, from the top of its capitals to below its descenders, in sizes.
constexpr double kHauteurLignePlan = 1.15;

// The places a label may take round its point, in the order they are tried: beside it on the
// right, on the left, above, below, then at the four corners.
std::vector<Rectangle> placesAutour(double px, double py, double l, double h, double m) {
  return {{px + m, py - h / 2, l, h},     {px - m - l, py - h / 2, l, h}, {px - l / 2, py - m - h, l, h},
          {px - l / 2, py + m, l, h},     {px + m, py - m - h, l, h},     {px + m, py + m, l, h},
          {px - m - l, py - m - h, l, h}, {px - m - l, py + m, l, h}};
}

double distanceSegment(const Renvoi& s, double x, double y) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double l2 = dx * dx + dy * dy;
  const double t = l2 == 0 ? 0 : std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / l2, 0.0, 1.0);
  return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

// Whether the line crosses the rectangle: some point of it lies inside.
bool coupe(const Renvoi& s, const Rectangle& r) {
  double t0 = 0, t1 = 1;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {s.x1 - r.x, r.x + r.largeur - s.x1, s.y1 - r.y, r.y + r.hauteur - s.y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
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

// Lines a label may stand away from its point, above it and below it.
constexpr int kRangsEloignes = 12;

// What the labels placed so far leave free.
struct Placement {
  const Rectangle& cadre;
  const std::vector<Rectangle>& marques;  // by point: its mark, or its bubble when larger
  const std::vector<double>& rayons;
  double marque;
  std::vector<Rectangle> poses;
  std::vector<Renvoi> renvois;

  bool libre(const Rectangle& r, size_t sauf) const {
    if (!dans(r, cadre)) return false;
    for (size_t k = 0; k < marques.size(); ++k)
      if (k != sauf && r.recouvre(marques[k])) return false;
    for (const Rectangle& q : poses)
      if (r.recouvre(q)) return false;
    for (const Renvoi& s : renvois)
      if (coupe(s, r)) return false;
    return true;
  }

  // From the label's middle, no other point's mark or bubble is as near as its own: the label
  // reads as its point's, not as the one its text stands over.
  bool aSonPoint(const Rectangle& r, size_t i) const {
    const double x = r.x + r.largeur / 2, y = r.y + r.hauteur / 2;
    const auto eloignement = [&](size_t k) {
      return std::hypot(x - (marques[k].x + rayons[k]), y - (marques[k].y + rayons[k])) - rayons[k];
    };
    const double propre = eloignement(i);
    for (size_t k = 0; k < marques.size(); ++k)
      if (k != i && eloignement(k) <= propre + marque) return false;
    return true;
  }

  std::optional<Rectangle> aCote(size_t i, double px, double py, double l, double h) const {
    // A little blank between the label and its point's mark or bubble.
    for (const Rectangle& r : placesAutour(px, py, l, h, rayons[i] + marque / 2))
      if (libre(r, i) && aSonPoint(r, i)) return r;
    return std::nullopt;
  }

  // Rows above and below the point, nearest first, the label over the point or shifted along
  // its row, each clear of the marks, labels and lines, its line to the point passing clear of
  // every other mark and label.
  std::optional<std::pair<Rectangle, Renvoi>> auLoin(size_t i, double px, double py, double l, double h) const {
    const double ecart = rayons[i] + marque / 2, pas = 1.25 * h;
    for (int rang = 1; rang <= kRangsEloignes; ++rang)
      for (const double decalage : {0.0, -0.5, 0.5, -1.0, 1.0})
        for (const bool dessus : {true, false}) {
          const double x = std::clamp(px - l / 2 + decalage * l, cadre.x, std::max(cadre.x, cadre.x + cadre.largeur - l));
          const Rectangle r{x, dessus ? py - ecart - h - rang * pas : py + ecart + rang * pas, l, h};
          if (!libre(r, marques.size())) continue;
          // From the label's edge nearest the point to the edge of the point's mark.
          const double x1 = std::clamp(px, r.x, r.x + r.largeur), y1 = dessus ? r.y + r.hauteur : r.y;
          const double d = std::hypot(x1 - px, y1 - py);
          const Renvoi s{x1, y1, px + (x1 - px) * rayons[i] / d, py + (y1 - py) * rayons[i] / d};
          bool clair = true;
          for (size_t k = 0; k < marques.size() && clair; ++k)
            if (k != i) clair = distanceSegment(s, marques[k].x + rayons[k], marques[k].y + rayons[k]) > rayons[k] + marque / 2;
          for (const Rectangle& q : poses)
            if (clair && coupe(s, q)) clair = false;
          if (clair) return std::pair{r, s};
        }
    return std::nullopt;
  }

  // Failing all, beside the point where it covers least.
  Rectangle moinsCouvert(size_t i, double px, double py, double l, double h) const {
    Rectangle meilleur;
    double moindre = std::numeric_limits<double>::infinity();
    for (const Rectangle& r : placesAutour(px, py, l, h, rayons[i] + marque / 2)) {
      double couvert = dans(r, cadre) ? 0 : l * h;
      for (size_t k = 0; k < marques.size(); ++k)
        if (k != i) couvert += surfaceCommune(r, marques[k]);
      for (const Rectangle& q : poses) couvert += surfaceCommune(r, q);
      if (couvert < moindre) {
        moindre = couvert;
        meilleur = r;
      }
    }
    return meilleur;
  }
};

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

  // Labels in turn: beside their point where they can, else away from it with a line to it.
  std::vector<Rectangle> marques;
  std::vector<double> rayons;
  for (const PointPlan& p : plan.points) {
    const auto [px, py] = c.position(p);
    const double r = std::max(marque, rayonBulle(plan, p, rayonMax));
    rayons.push_back(r);
    marques.push_back({px - r, py - r, 2 * r, 2 * r});
  }
  Placement placement{d.cadre, marques, rayons, marque, {}, {}};
  d.libelles.resize(plan.points.size());
  d.renvois.resize(plan.points.size());
  for (size_t i = 0; i < plan.points.size(); ++i) {
    const PointPlan& p = plan.points[i];
    if (p.libelle.empty()) continue;
    const auto [px, py] = c.position(p);
    const auto [l, h] = mesure(p.libelle);
    if (auto r = placement.aCote(i, px, py, l, h)) {
      d.libelles[i] = *r;
    } else if (auto loin = placement.auLoin(i, px, py, l, h)) {
      d.libelles[i] = loin->first;
      d.renvois[i] = loin->second;
      placement.renvois.push_back(loin->second);
    } else {
      d.libelles[i] = placement.moinsCouvert(i, px, py, l, h);
    }
    placement.poses.push_back(d.libelles[i]);
  }
  return d;
}

}  // namespace gelva::calvorin

namespace gelva::calvorin {

std::pair<double, double> mesurePlan(const std::string& texte) {
  const double em = charts::largeurEtiquette(texte) / charts::pixelsPolice(charts::kPoliceEtiquettes.taille);
  return {em * kTaillePlan, kHauteurLignePlan * kTaillePlan};
}

DispositionPlan planDeReference(const Plan& plan) {
  return disposePlan(plan, {0, 0, kLargeurPlan, kHauteurPlan}, mesurePlan, kMarquePlan, kRayonBullePlan,
                     charts::pixelsPolice(charts::kPoliceEtiquettes.taille) / kTaillePlan);
}

EchellePlan echellePlan(double x, double y, double largeur, double hauteur) {
  EchellePlan e;
  e.echelle = std::max(0.0, std::min(largeur / kLargeurPlan, hauteur / kHauteurPlan));
  e.x = x + (largeur - kLargeurPlan * e.echelle) / 2;
  e.y = y + (hauteur - kHauteurPlan * e.echelle) / 2;
  return e;
}

AxesPlan axesPlan(const DispositionPlan& d, const EchellePlan& e) {
  AxesPlan a;
  const Rectangle& f = d.cadre;
  a.cadre = {e.versX(f.x), e.versY(f.y), f.largeur * e.echelle, f.hauteur * e.echelle};
  const double gauche = a.cadre.x, haut = a.cadre.y, bas = a.cadre.y + a.cadre.hauteur;
  const double tick = kMarquePlan * e.echelle, ligne = mesurePlan("").second * e.echelle;
  const auto largeur = [&e](const std::string& t) { return mesurePlan(t).first * e.echelle; };
  for (const Graduation& g : d.x) {
    const double x = e.versX(g.position);
    a.graduations.push_back({x, bas, x, bas + tick});
    a.textes.push_back({x - largeur(g.texte) / 2, bas + tick, g.texte});
  }
  for (const Graduation& g : d.y) {
    const double y = e.versY(g.position);
    a.graduations.push_back({gauche - tick, y, gauche, y});
    a.textes.push_back({gauche - tick - largeur(g.texte), y - ligne / 2, g.texte});
  }
  a.textes.push_back({gauche + a.cadre.largeur / 2 - largeur(d.titreX) / 2, bas + tick + ligne, d.titreX});
  a.textes.push_back({gauche - largeur(d.titreY) / 2, haut - 1.5 * ligne, d.titreY});
  return a;
}

}  // namespace gelva::calvorin
