#include "charts/disposition_graphe.h"

#include <algorithm>
#include <cmath>
#include <string_view>


namespace gelva::charts {

namespace {

constexpr double kLargeurCaractere = 6.5;  // average width of a legend character at its first size, pixels
constexpr double kInterligneLegende = 2;   // between two lines of the legend, pixels
constexpr double kEcartLegende = 4;        // between a legend at the chart's foot and the axis above
// Every curve is named: where the names do not fit, a legend at the foot tries these font sizes
// and shares of the plot's height in turn (the first: the labels' font, the legend no taller
// than 45 % of the plot), a legend beside the plot these sizes.
struct EssaiLegende {
  float taille;
  double part;
};
constexpr EssaiLegende kEssaisLegendeAuPied[] = {{7, 0.45}, {6, 0.45}, {5, 0.45}, {5, 0.6}, {5, 0.75}, {4.5f, 0.75}};
constexpr float kTaillesLegende[] = {7, 6, 5, 4.5f};
constexpr double kTolerancePoint = 5;
constexpr double kToleranceTrait = 3;
// A click this near a point is on it, whatever line runs nearer: a pixel holds its point.
constexpr double kRayonSommet = 1;

double distanceSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double l2 = dx * dx + dy * dy;
  double t = l2 == 0 ? 0 : ((px - ax) * dx + (py - ay) * dy) / l2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Where an axis line stands: at the crossing value when it lies inside the other scale,
// otherwise on the edge nearest to it.
double ligneAxe(double croisement, const Echelle& autre, double bord0, double bord1, double versPixel) {
  if (croisement <= autre.minimum) return bord0;
  if (croisement >= autre.maximum) return bord1;
  return versPixel;
}

// A curve's name cut at its blanks into lines no wider than `place` in the legend's font of
// `taille` points; a word wider than that stands alone on its line. Each line is measured
// from the one before it: a legend may name hundreds of curves, tried at several sizes.
std::vector<std::string> lignesNom(std::string_view nom, double place, float taille) {
  const int pixels = pixelsPolice(taille);
  std::vector<std::string> lignes;
  std::string_view ligne;  // whole words as they stand together in the name
  double emLigne = 0;
  size_t debut = 0;
  while (debut <= nom.size()) {
    const size_t blanc = std::min(nom.find(' ', debut), nom.size());
    const std::string_view mot = nom.substr(debut, blanc - debut);
    // The line and the word measured as one text: the line, a blank, the word.
    const double emEssai = ligne.empty() ? emTexte(mot) : emTexte(mot, emTexte(" ", emLigne));
    if (!ligne.empty() && emEssai * pixels > place) {
      lignes.emplace_back(ligne);
      ligne = mot;
      emLigne = emTexte(mot);
    } else {
      const size_t depuis = ligne.empty() ? debut : static_cast<size_t>(ligne.data() - nom.data());
      ligne = nom.substr(depuis, blanc - depuis);
      emLigne = emEssai;
    }
    debut = blanc + 1;
  }
  lignes.emplace_back(ligne);
  return lignes;
}

// The names of the legend's curves, in its order, each with its width in ems: read and
// measured once for the sizes a legend tries.
struct NomsLegende {
  std::vector<std::string> textes;
  std::vector<double> ems;

  NomsLegende(const ModeleGraphe& g, const std::vector<int>& series) {
    for (int s : series) {
      textes.push_back(g.etiquetteColonne(s));
      ems.push_back(emTexte(textes.back()));
    }
  }
};

// The legend's font, its lines and its sample lines at `taille` points.
void tailleLegende(Disposition& d, float taille) {
  d.tailleLegende = taille;
  d.hauteurLigneLegende = hauteurTexte(taille) + kInterligneLegende;
  const double rapport = taille / kTaillesLegende[0];
  d.debutEchantillon = kDebutEchantillon * rapport;
  d.finEchantillon = kFinEchantillon * rapport;
  d.debutNom = kDebutNom * rapport;
  d.entreesLegende.clear();
}

// The legend across the chart's foot (places 5, 6 and 7: left, middle, right) in a font of
// `taille` points: its entries side by side in as many columns as the width holds, each name
// wrapped to its column, the rows one under the other. No taller than `part` of the plot;
// false when its entries need more.
bool legendeAuPied(const NomsLegende& noms, Disposition& d, int emplacement, float taille, double part) {
  tailleLegende(d, taille);
  const Rect& t = d.trace;
  const double largeur = std::max(1.0, t.largeur - 8);
  double nomMax = 0;
  for (double em : noms.ems) nomMax = std::max(nomMax, em * pixelsPolice(taille));
  const double colonne = std::min(largeur, d.debutNom + nomMax + 8);
  const size_t colonnes = std::max<size_t>(1, static_cast<size_t>(largeur / colonne));
  double hauteur = 4, rang = 0;
  for (size_t i = 0; i < d.seriesLegende.size(); ++i) {
    const int s = d.seriesLegende[i];
    if (i % colonnes == 0) {
      hauteur += rang;
      rang = 0;
    }
    EntreeLegende entree{s, static_cast<double>(i % colonnes) * colonne, hauteur,
                         lignesNom(noms.textes[i], colonne - d.debutNom - 4, taille)};
    rang = std::max(rang, d.hauteurLigneLegende * static_cast<double>(entree.lignes.size()));
    d.entreesLegende.push_back(std::move(entree));
  }
  const double besoin = hauteur + rang + 4;
  hauteur = std::min(besoin, part * t.hauteur);
  const double occupe = colonne * static_cast<double>(std::clamp<size_t>(d.seriesLegende.size(), 1, colonnes));
  double x = t.x + (t.largeur - occupe) / 2;
  if (emplacement == 5) x = t.x + 4;
  if (emplacement == 7) x = t.x + t.largeur - occupe - 4;
  d.legende = {x, t.y + t.hauteur - hauteur - 2, occupe, hauteur};
  for (EntreeLegende& entree : d.entreesLegende) {
    entree.x += d.legende.x;
    entree.y += d.legende.y;
  }
  return besoin <= hauteur;
}

// The legend beside the plot or over it (places 0 to 4, and 8 where the user put it) in a font
// of `taille` points, its entries one under the other; false when they need more than the
// plot's height.
bool legendeACote(const NomsLegende& noms, Disposition& d, int e, float taille) {
  tailleLegende(d, taille);
  const Rect& t = d.trace;
  size_t texteMax = 4;
  for (const std::string& nom : noms.textes) texteMax = std::max(texteMax, nom.size());
  const double rapport = taille / kTaillesLegende[0];
  const double lw = std::min(d.graphe.largeur * 0.3, (30 + kLargeurCaractere * static_cast<double>(texteMax)) * rapport);
  double lignes = 0;
  for (size_t i = 0; i < d.seriesLegende.size(); ++i) {
    d.entreesLegende.push_back({d.seriesLegende[i], 0, 0, lignesNom(noms.textes[i], lw - d.debutNom - 4, taille)});
    lignes += static_cast<double>(d.entreesLegende.back().lignes.size());
  }
  const double besoin = 8 + d.hauteurLigneLegende * std::max(1.0, lignes);
  const double lh = std::min(t.hauteur, besoin);
  double lx = t.x + t.largeur - lw - 4, ly = t.y + (t.hauteur - lh) / 2;  // right (4) and free (8)
  if (e == 0 || e == 3) lx = t.x + 4;
  if (e == 1) lx = t.x + (t.largeur - lw) / 2;
  if (e == 0 || e == 1 || e == 2) ly = t.y + 4;
  d.legende = {lx, ly, lw, lh};
  double y = ly + 4;
  for (EntreeLegende& entree : d.entreesLegende) {
    entree.x = lx;
    entree.y = y;
    y += d.hauteurLigneLegende * static_cast<double>(entree.lignes.size());
  }
  return besoin <= lh;
}

// The ticks of axis `a` over scale `e`: those a window drew it with, on a chart frozen from it
// for a page; else those its length allows.
bool vuesTenues(const Axe& a, const Echelle& e) {
  return a.vues && a.vues->graduations.echelle.minimum == e.minimum && a.vues->graduations.echelle.maximum == e.maximum;
}
Graduations graduationsDe(const Axe& a, const Echelle& e, double longueur, bool horizontal) {
  if (vuesTenues(a, e)) return a.vues->graduations;
  return graduationsAxe(a, e, longueur, horizontal);
}

// The X labels of `d` that stand apart where the chart draws them: those at either end moved
// into the chart, a pixel in from its edges.
Graduations etiquettesXEcartees(const Disposition& d) {
  Graduations g = d.graduationsX;
  ecarteEtiquettes(g, d.zone.largeur, true, d.zone.x - d.graphe.x - 1,
                   d.graphe.x + d.graphe.largeur - (d.zone.x + d.zone.largeur) - 1);
  return g;
}

// How many of the labels of `g` are written.
size_t ecrites(const Graduations& g) {
  return static_cast<size_t>(std::count_if(g.textes.begin(), g.textes.end(), [](const std::string& t) { return !t.empty(); }));
}

// A layout this many times larger at most, each try 10 % larger than the one before.
constexpr int kAgrandissementsMax = 48;
constexpr double kAgrandissement = 1.1;

}  // namespace

double hauteurTexte(float taille) { return std::max(1.0, static_cast<double>(taille)) * 96.0 / 72.0 * 1.25; }

Disposition disposition(const ModeleGraphe& g, double W, double H) {
  Disposition d;
  d.graphe = {0, 0, W, H};
  d.echelleX = g.echelleTracee(kAxeX);
  d.echelleY = g.echelleTracee(kAxeY);
  const Axe& ax = g.axes[kAxeX];
  const Axe& ay = g.axes[kAxeY];

  const double h = std::clamp(static_cast<double>(g.rapportTrace), 0.05, 1.0);
  d.trace = {0, H - h * H, std::max(0.0, W - g.legende.largeurCadre), h * H};
  if (!g.titre.texte.empty()) {
    const double th = std::max(H - h * H, hauteurTexte(g.titre.police.taille));
    const bool enBas = g.titre.emplacement >= 5 && g.titre.emplacement <= 7;
    d.titre = {0, enBas ? H - th : 0, W, th};
    if (enBas) d.trace = {0, 0, d.trace.largeur, std::min(h * H, H - th)};
  }

  // Legend: one entry per curve.
  for (int s = 1; s <= g.nbSeries(); s += 2)
    if (s + 1 <= g.nbSeries()) d.seriesLegende.push_back(s);
  double retraitGauche = 0, retraitDroit = 0, retraitBas = 0;
  // A legend of no curve (a chart whose table could not be read) takes no room and draws no
  // frame.
  if (g.legende.visible && !d.seriesLegende.empty()) {
    const NomsLegende noms(g, d.seriesLegende);
    const int e = g.legende.emplacement;
    if (e >= 5 && e <= 7) {
      // The first font and share that hold every name; the last ones tried otherwise.
      for (const EssaiLegende& essai : kEssaisLegendeAuPied)
        if (legendeAuPied(noms, d, e, essai.taille, essai.part)) break;
      retraitBas = d.legende.hauteur + kEcartLegende;
    } else {
      for (float taille : kTaillesLegende)
        if (legendeACote(noms, d, e, taille)) break;
      const double lw = d.legende.largeur;
      if (e == 0 || e == 3) retraitGauche = lw + 8;
      else if (e != 1) retraitDroit = lw + 8;
    }
  }

  // Room for the labels and titles of the axes: the height first, whose Y labels then give
  // the width of their band, and the width the X labels.
  const double titreY = ay.titreVisible && !ay.titre.empty() ? hauteurTexte(ay.policeTitre.taille) : 0;
  const double titreX = ax.titreVisible && !ax.titre.empty() ? hauteurTexte(ax.policeTitre.taille) : 0;
  const double bas = titreX + hauteurTexte(8) + 6;
  const Rect& t = d.trace;
  d.zone.y = t.y + 8;
  d.zone.hauteur = std::max(1.0, t.hauteur - 8 - bas - retraitBas);
  // An automatic scale is drawn out to the ticks its length allows.
  d.graduationsY = graduationsDe(ay, d.echelleY, d.zone.hauteur, false);
  d.echelleY = d.graduationsY.echelle;
  double labelMax = largeurEtiquette("0");
  for (const std::string& texte : d.graduationsY.textes) labelMax = std::max(labelMax, largeurEtiquette(texte));
  const double gauche = retraitGauche + titreY + labelMax + kLongueurGraduation + 6;
  d.zone.x = t.x + gauche;
  d.zone.largeur = std::max(1.0, t.largeur - gauche - 12 - retraitDroit);
  const bool xVues = vuesTenues(ax, d.echelleX);
  d.graduationsX = graduationsDe(ax, d.echelleX, d.zone.largeur, true);
  d.echelleX = d.graduationsX.echelle;
  // The labels at either end are drawn moved into the chart: none is written over its
  // neighbour there. A window's labels stay, the page laid out as large as they need.
  if (!xVues) d.graduationsX = etiquettesXEcartees(d);
  d.bandeY = {t.x + retraitGauche, d.zone.y, d.zone.x - t.x - retraitGauche, d.zone.hauteur};
  d.bandeX = {d.zone.x, d.zone.y + d.zone.hauteur, d.zone.largeur, bas};

  d.ligneAxeX = ligneAxe(ax.croisement, d.echelleY, d.zone.y + d.zone.hauteur, d.zone.y, d.py(ax.croisement));
  d.ligneAxeY = ligneAxe(ay.croisement, d.echelleX, d.zone.x, d.zone.x + d.zone.largeur, d.px(ay.croisement));
  return d;
}

ModeleGraphe echellesFigees(const ModeleGraphe& g, double largeur, double hauteur) {
  ModeleGraphe figee = g;
  if (!(largeur > 0 && hauteur > 0)) return figee;
  const Disposition d = disposition(g, largeur, hauteur);
  for (int a : {kAxeX, kAxeY}) {
    Axe& axe = figee.axes[static_cast<size_t>(a)];
    const Graduations& graduations = a == kAxeX ? d.graduationsX : d.graduationsY;
    axe.vues = std::make_shared<const GraduationsVues>(
        GraduationsVues{graduations, a == kAxeX ? d.zone.largeur : d.zone.hauteur});
    Echelle& e = axe.echelle;
    if (!e.suitLesDonnees()) continue;
    const Echelle& tracee = graduations.echelle;
    e.automatique = false;
    e.bornesAuPas = false;
    e.minimum = tracee.minimum;
    e.maximum = tracee.maximum;
    e.divisionsPrincipales = tracee.divisionsPrincipales;
  }
  return figee;
}

double facteurLisible(const ModeleGraphe& g, double largeur, double hauteur) {
  const auto tient = [](const Axe& a, double longueur, bool horizontal) {
    if (!a.vues) return true;
    const double besoin = std::min(a.vues->longueur, longueurLisible(a.vues->graduations, horizontal));
    return longueur >= besoin * (1 - 1e-9);
  };
  double f = 1;
  for (int essai = 0; essai < kAgrandissementsMax; ++essai, f *= kAgrandissement) {
    const Disposition d = disposition(g, largeur * f, hauteur * f);
    if (tient(g.axes[kAxeX], d.zone.largeur, true) && tient(g.axes[kAxeY], d.zone.hauteur, false) &&
        ecrites(etiquettesXEcartees(d)) == ecrites(d.graduationsX))
      break;
  }
  return f;
}

ElementTrouve elementAt(const ModeleGraphe& g, const Disposition& d, double x, double y) {
  if (d.zone.contient(x, y)) {
    // A point whose marker shows is picked around it, the nearest one. Where no marker shows,
    // a point is picked on its pixel, else the nearest of a line and a point: the points of a
    // long curve lie a few pixels apart, and a click on its line must find the curve, not
    // always one of its points.
    std::optional<ElementTrouve> marque;
    double distanceMarque = 0;
    std::optional<ElementTrouve> point;
    double distancePoint = kTolerancePoint;
    std::optional<ElementTrouve> ligne;
    double distanceLigne = kToleranceTrait;
    for (int s = 1; s + 1 <= g.nbSeries(); s += 2) {
      const Serie* serie = g.serie(s);
      const double rayon = std::max(kTolerancePoint, serie->tailleMarque / 15.0 / 2);
      const bool trait = serie->styleTrait != 0;
      std::optional<std::pair<double, double>> avant;
      for (int r = 0; r < g.nbLignes(); ++r) {
        auto vx = g.valeur(r, s - 1), vy = g.valeur(r, s);
        if (!vx || !vy) continue;
        const std::pair<double, double> p{d.px(*vx), d.py(*vy)};
        const double dp = std::hypot(p.first - x, p.second - y);
        if (serie->marquesVisibles && dp <= rayon && (!marque || dp < distanceMarque)) {
          distanceMarque = dp;
          marque = ElementTrouve{Element::Point, 0, s, r};
        }
        if (dp <= distancePoint) {
          distancePoint = dp;
          point = ElementTrouve{Element::Point, 0, s, r};
        }
        if (trait && avant) {
          const double dl = distanceSegment(x, y, avant->first, avant->second, p.first, p.second);
          if (dl <= distanceLigne) {
            distanceLigne = dl;
            ligne = ElementTrouve{Element::Serie, 0, s, -1};
          }
        }
        avant = p;
      }
    }
    if (marque) return *marque;
    if (ligne && (!point || (distancePoint > kRayonSommet && distanceLigne < distancePoint))) return *ligne;
    if (point) return *point;
  }
  if (d.legende.contient(x, y)) return {Element::Legende};
  if (d.titre.contient(x, y)) return {Element::Titre};
  if (d.bandeX.contient(x, y) || (d.zone.contient(x, y) && std::fabs(y - d.ligneAxeX) <= kToleranceTrait))
    return {Element::Axe, kAxeX};
  if (d.bandeY.contient(x, y) || (d.zone.contient(x, y) && std::fabs(x - d.ligneAxeY) <= kToleranceTrait))
    return {Element::Axe, kAxeY};
  if (d.zone.contient(x, y)) return {Element::Trace};
  return {Element::Graphe};
}

Rect placeEtiquette(double px, double py, double largeur, double hauteur, int emplacement, const Rect& cadre) {
  constexpr double kEcart = 3;
  Rect r;
  switch (emplacement) {
    case 1:
      r = {px - largeur / 2, py + kEcart, largeur, hauteur};
      break;
    case 2:
      r = {px - kEcart - largeur, py - hauteur / 2, largeur, hauteur};
      break;
    case 3:
      r = {px + kEcart, py - hauteur / 2, largeur, hauteur};
      break;
    default:
      r = {px - largeur / 2, py - kEcart - hauteur, largeur, hauteur};
  }
  r.x = std::max(cadre.x, std::min(r.x, cadre.x + cadre.largeur - largeur));
  r.y = std::max(cadre.y, std::min(r.y, cadre.y + cadre.hauteur - hauteur));
  return r;
}

}  // namespace gelva::charts
