/*
 * Builds the description of each of the ten curve kinds from the project's result tables or from
 * the values held by an open module window. construitCourbe selects a builder by kind number; the
 * builder sets frame, texts and legends first, then gathers its source and adds points. When the
 * source is missing, it leaves a message in the description and returns early, so the window still
 * has its caption and titles. All points pass through ajoute, which drops those that are not
 * finite.
 */
#include "legacy/curves/types_courbes.h"

#include <cmath>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/section_marker.h"
#include "legacy/curves/messages_courbes.h"
#include "legacy/curves/tables_courbes.h"
#include "project/projet.h"
#include "results/module_numbers.h"
#include "results/result_names.h"

namespace gelva::legacy {

namespace {

using charts::lignesCouches;
using charts::SaisieHaliko;

constexpr double kPi = charts::kPi;

bool fini(double v) { return std::isfinite(v); }

void ajoute(SerieCourbe& s, double x, double y, std::string etiquette = {}) {
  // A value that cannot be computed writes no point.
  if (fini(x) && fini(y)) s.points.push_back({x, y, std::move(etiquette)});
}

// Creates the missing sets up to k. Growing the vector can move its elements, so a reference
// returned earlier must not be used after a call that adds a set.
SerieCourbe& serie(GrapheCourbe& g, size_t k) {
  if (g.series.size() <= k) g.series.resize(k + 1);
  return g.series[k];
}

void textes(GrapheCourbe& g, std::string titre, std::string vertical, std::string horizontal) {
  g.titre = std::move(titre);
  g.titreVertical = std::move(vertical);
  g.titreHorizontal = std::move(horizontal);
}

// The frame every kind shares: its size rule, caption and text sizes.
void cadre(GrapheCourbe& g, std::string legende) {
  // Depends on g.type, which construitCourbe sets before it calls the builder.
  const bool large = g.type == 2 || g.type == 7 || g.type == 8;
  g.taille = large ? TailleFenetre::ClientPrincipal : TailleFenetre::Fenetre3D;
  g.legende = std::move(legende);
  g.tailles[kTitre] = large ? 125 : 150;
  g.tailles[kTitresAxes] = 100;
  if (large) {
    g.tailles[kGraduations] = 100;
    g.tailles[kLegende] = g.type == 8 ? 100 : 125;
  }
  g.moduleEtude = moduleEtudeCourbe(g.type);
}

// The lines of a result table of the saved project; nothing, with the message said, when the
// project is not saved or the table cannot be read.
std::optional<std::vector<std::string>> table(GrapheCourbe& g, const EntreesCourbes& e, int module, int numero,
                                              int pieu = 1) {
  // A trimmed path shorter than four characters counts as a project not saved.
  if (Trim(e.Chemin_Projet).size() < 4) {
    g.message = MessageCourbe{kMessageProjetNonEnregistre, {}};
    return std::nullopt;
  }
  results::ResultFiles f{baseName(e.Chemin_Projet), module, pieu};
  // Recorded before the read, so the message can name the table that failed.
  g.fichier = f.tableName(numero).string();
  auto lignes = lignesTable(f.table(numero));
  if (!lignes) g.message = MessageCourbe{kMessageTableIllisible, g.fichier};
  return lignes;
}

bool fenetreOuverte(GrapheCourbe& g, bool ouverte) {
  if (!ouverte) g.message = MessageCourbe{kMessageFenetreDonnees, {}};
  return ouverte;
}

bool geometrie(GrapheCourbe& g, const SaisieHaliko& h) {
  // Either a diameter, or a section together with a perimeter, must be above 0. The soil laws
  // divide by a width derived from these: type5 falls back on the perimeter, type6 on the section.
  if (Val(h.diametre) > 0 || (Val(h.section) > 0 && Val(h.perimetre) > 0)) return true;
  g.message = MessageCourbe{kMessageGeometrie, {}};
  return false;
}

// The field is compared as text, so 1 matches but 1.0 does not.
bool typeLigne(const Champs& c, const char* type) { return Trim(c(1)) == type; }

void type1(GrapheCourbe& g, const EntreesCourbes& e, const TextesInterface& t) {
  cadre(g, t(988));
  textes(g, t(954), "Déplacements (m)", t(950));
  // Created before the read, so the description has its set even when the table is missing.
  serie(g, 0);
  auto lignes = table(g, e, results::kHaliko, 1, e.Pieu_Courant_Haliko);
  if (!lignes) return;
  // The number advances for each line, even one whose point is dropped, so a label keeps the rank
  // of its line in the table. Displacements are negated to plot downwards.
  int p = 0;
  for (const LigneChargeDeplacement& l : pointsChargeDeplacement(*lignes))
    ajoute(g.series[0], Val(l.charge), -Val(l.deplacement), Str(++p));
}

void type2(GrapheCourbe& g, const EntreesCourbes& e, const TextesInterface& t) {
  cadre(g, "DORIMA : Contraintes verticales effectives autour de l'inclusion");
  textes(g, "Contraintes verticales effectives autour de l'inclusion", t(949), "Contraintes (kPa)");
  g.avecLegendes = true;
  for (size_t k = 0; k < 4; ++k) serie(g, k).legende = t(968 + static_cast<int>(k));
  auto lignes = table(g, e, results::kDorima, 1);
  if (!lignes) return;
  // Each set takes the lines of its own type, in order.
  for (const std::string& ligne : apresEntete(*lignes)) {
    // Fields 3, 4 and 5 of a type 1 line feed the first three sets, and field 5 of a type 2 line
    // feeds the fourth; field 2 is the vertical value for both.
    const Champs c = Champs::split(ligne);
    if (typeLigne(c, "1"))
      for (size_t k = 0; k < 3; ++k) ajoute(g.series[k], c.num(3 + k), c.num(2));
    else if (typeLigne(c, "2"))
      ajoute(g.series[3], c.num(5), c.num(2));
  }
}

void type7(GrapheCourbe& g, const EntreesCourbes& e, const TextesInterface& t) {
  cadre(g, "DORIMA : Tassements sans inclusion et dans le réseau infini de pieux");
  textes(g, "Tassements sans inclusion et dans le réseau infini de pieux", t(949), t(618));
  g.avecLegendes = true;
  serie(g, 0).legende = t(986);
  serie(g, 1).legende = t(987);
  auto lignes = table(g, e, results::kDorima, 2);
  if (!lignes) return;
  for (const std::string& ligne : apresEntete(*lignes)) {
    // The line type picks the set; field 3 is plotted against field 2.
    const Champs c = Champs::split(ligne);
    if (typeLigne(c, "1")) ajoute(g.series[0], c.num(3), c.num(2));
    else if (typeLigne(c, "2")) ajoute(g.series[1], c.num(3), c.num(2));
  }
}

void type3(GrapheCourbe& g, const EntreesCourbes& e, const TextesInterface& t) {
  cadre(g, t(1001));
  textes(g, t(333), t(949), t(1002));
  serie(g, 0);
  if (!fenetreOuverte(g, e.dorima.has_value())) return;
  const charts::SaisieDorima& d = *e.dorima;
  const double xq = d.xq;
  // The curve starts at the reference level with q1, then takes one point from each layer row; xq
  // multiplies every load.
  ajoute(g.series[0], Val(d.q1) * xq, Val(d.coteReference));
  for (int i = 1; i <= d.nbCouches; ++i) ajoute(g.series[0], xq * Val(d.grid2.texte(i, 2)), Val(d.grid1.texte(i, 2)));
}

void type4(GrapheCourbe& g, const EntreesCourbes& e, const TextesInterface& t) {
  cadre(g, t(993));
  textes(g, t(994) + e.coucheAffichee, t(996), t(995));
  serie(g, 0);
  if (!fenetreOuverte(g, e.haliko.has_value())) return;
  const charts::Grille& g3 = e.haliko->grid3;
  SerieCourbe& s = g.series[0];
  // The origin also guarantees that s.points.back() below has a point to return.
  ajoute(s, 0, 0);
  // The filled rows among 1 to 10, a blank row between them skipped.
  for (int r = 1; r <= 10; ++r)
    if (!Trim(g3.texte(r, 1)).empty()) ajoute(s, Val(g3.texte(r, 1)), Val(g3.texte(r, 2)));
  // Copied rather than referenced, because the next ajoute may reallocate the points. The extra
  // point extends the curve flat to twice its last abscissa: after (4, 30) comes (8, 30).
  const PointCourbe dernier = s.points.back();
  ajoute(s, 2 * dernier.x, dernier.y);
}

void type5(GrapheCourbe& g, const EntreesCourbes& e, const TextesInterface& t) {
  cadre(g, t(1003));
  textes(g, t(1004), "Tau(y) (kPa)", "y");
  g.avecLegendes = true;
  if (!fenetreOuverte(g, e.haliko.has_value())) return;
  const SaisieHaliko& h = *e.haliko;
  if (!geometrie(g, h)) return;
  const std::vector<int> couches = lignesCouches(h.grid1);
  // The diameter only when above 0; otherwise the perimeter's.
  const double b = Val(h.diametre) > 0 ? Val(h.diametre) : Val(h.perimetre) / kPi;
  // One set for each layer. A kfr that is neither 1, 2 nor negative leaves the set with its legend
  // and no points.
  for (size_t i = 0; i < couches.size(); ++i) {
    const int r = couches[i];
    SerieCourbe& s = serie(g, i);
    s.legende = "C" + std::to_string(i + 1) + ":" + Trim(h.grid1.texte(r, 1));
    const double kfr = Val(h.grid1.texte(r, 6)), em = Val(h.grid1.texte(r, 4)), qs = Val(h.grid1.texte(r, 5));
    if (kfr == 1 || kfr == 2) {
      // Two slopes, then a plateau: up to qs / 2 at slope kt, up to qs at kt / 5. With kfr 1, em
      // 10, b 0.5 and qs 80, kt is 40, so the points are (1, 40) and (6, 80), and the plateau runs
      // to 12.
      const double kt = (kfr == 1 ? 2 : 0.8) * em / b;
      // A stiffness of 0 would be a divisor below; the layer is skipped.
      if (!fini(kt) || kt == 0) continue;
      ajoute(s, 0, 0);
      const double x2 = (qs / 2) / kt;
      ajoute(s, x2, qs / 2);
      const double x3 = x2 + (qs / 2) / (kt / 5);
      ajoute(s, x3, qs);
      // These nine points coincide at the end of the plateau and bring the set to twelve points.
      for (int p = 4; p <= 12; ++p) ajoute(s, 2 * x3, qs);
    } else if (kfr < 0) {
      // A negative kfr gives a positive gm and a parabola that flattens out at qs when y reaches
      // y0. With kfr -1, em 30, b 0.5 and qs 80, gm is 10 and y0 is 2; halfway, at y = 1, the
      // value is 80 x 0.5 x 1.5 = 60.
      const double gm = -em / (3 * kfr);
      const double y0 = qs * b / (2 * gm);
      // y is divided by y0 below, so 0 must stop here.
      if (!fini(y0) || y0 == 0) continue;
      double dernier = 0;
      for (int k = 0; k <= 10; ++k) {
        const double y = k * y0 / 10;
        dernier = qs * (y / y0) * (2 - y / y0);
        ajoute(s, y, dernier);
      }
      ajoute(s, 2 * y0, dernier);
    }
  }
}

void type6(GrapheCourbe& g, const EntreesCourbes& e, const TextesInterface& t) {
  cadre(g, t(997));
  textes(g, t(998), t(999), "y (m)");
  serie(g, 0);
  if (!fenetreOuverte(g, e.haliko.has_value())) return;
  const SaisieHaliko& h = *e.haliko;
  if (!geometrie(g, h)) return;
  const std::vector<int> couches = lignesCouches(h.grid1);
  if (couches.empty()) return;
  // Only the last layer row counts for this curve.
  const int c = couches.back();
  const double kfr = Val(h.grid1.texte(c, 6)), em = Val(h.grid1.texte(c, 4)), qp = Val(h.text7);
  // Without a diameter, the width is that of the circle with the same section.
  const double b = Val(h.diametre) > 0 ? Val(h.diametre) : std::sqrt(4 * Val(h.section) / kPi);
  std::optional<double> kq;
  // For a negative kfr the two options choose the factor; option8, tested last, prevails if both
  // are set.
  if (kfr == 1 || (kfr < 0 && h.option7)) kq = 11 * em / b;
  if (kfr == 2 || (kfr < 0 && h.option8)) kq = 4.8 * em / b;
  // No law chosen, or no stiffness: no curve.
  if (!kq || !fini(*kq) || *kq == 0) return;
  SerieCourbe& s = g.series[0];
  ajoute(s, 0, 0);
  // Same two-slope shape as in type5. With kq 220 and qp 440 the points are (1, 220) and (6, 440),
  // then the plateau to 12.
  const double x2 = (qp / 2) / *kq;
  ajoute(s, x2, qp / 2);
  const double x3 = x2 + (qp / 2) / (*kq / 5);
  ajoute(s, x3, qp);
  ajoute(s, 2 * x3, qp);
}

void type8(GrapheCourbe& g, const EntreesCourbes& e, const TextesInterface& t) {
  const bool fascicule = e.Code_Calcul == 0;
  cadre(g, std::string("WINDAXEL : Combinaisons d'actions ELU-ELS - ") + (fascicule ? "Fascicule 62" : "DTU 13.2"));
  g.avecLegendes = true;
  // The set count also fixes how many load fields are read from each line, so it must agree with
  // the legends filled in below.
  const size_t s = fascicule ? 9 : 5;
  for (size_t k = 0; k < s; ++k) serie(g, k);
  g.bornesVerticales = std::array<double, 2>{Val(e.Cote_Tete), Val(e.coteBase)};
  textes(g, t(fascicule ? 972 : 973), t(949), "Charge (kN)");
  if (fascicule) {
    for (int k = 0; k < 6; ++k) g.series[static_cast<size_t>(k)].legende = t(974 + k);
    g.series[6].legende = "ELU : Combinaisons fondamentales - Qmax";
    g.series[7].legende = t(980);
    g.series[8].legende = t(981);
  } else {
    for (int k = 0; k < 4; ++k) g.series[static_cast<size_t>(k)].legende = t(982 + k);
    g.series[4].legende = t(981);
  }
  auto lignes = table(g, e, results::kWindaxel, 2);
  if (!lignes) return;
  // The table holds one section a load case, without heading lines: the first is drawn.
  for (const std::string& ligne : *lignes) {
    // The first section marker ends the reading, so later load cases stay out of the curve.
    if (ligne.find(Marqueur_Section) != std::string::npos) break;
    const Champs c = Champs::split(ligne);
    // Field 1 is the level shared by the sets, and set k takes field k + 2.
    for (size_t k = 0; k < s; ++k) ajoute(g.series[k], c.num(k + 2), c.num(1));
  }
}

void type9(GrapheCourbe& g, const EntreesCourbes& e, const TextesInterface& t) {
  cadre(g, t(991));
  textes(g, t(992), t(949), t(618));
  serie(g, 0);
  if (!fenetreOuverte(g, e.haliko.has_value())) return;
  const SaisieHaliko& h = *e.haliko;
  // The grid is read for one row more than there are layers.
  for (int i = 1; i <= h.nbCouches + 1; ++i) ajoute(g.series[0], Val(h.grid5.texte(i, 2)), Val(h.grid5.texte(i, 1)));
}

void type10(GrapheCourbe& g, const EntreesCourbes& e, const TextesInterface& t) {
  const std::string suite = "Courbe Déplacement du pieu - Déplacement du sol (Incrément =" +
                            Str(e.Increment_Haliko) + ")";
  cadre(g, "HALIKO : " + suite);
  textes(g, suite, "Cote Z", t(955));
  g.avecLegendes = true;
  serie(g, 0).legende = t(990);
  serie(g, 1).legende = t(989);
  auto lignes = table(g, e, results::kHaliko, 2, e.Pieu_Courant_Haliko);
  if (!lignes) return;
  // Field 2 is subtracted from the head level to give a level: with a head at 100, 12.5 is plotted
  // at 87.5.
  const double tete = Val(e.Cote_Tete_Haliko);
  for (const std::string& ligne : apresEntete(*lignes)) {
    const Champs c = Champs::split(ligne);
    // The table holds several increments; lines of the others are passed over.
    if (c.num(1) != e.Increment_Haliko) continue;
    ajoute(g.series[0], c.num(3), tete - c.num(2));
    ajoute(g.series[1], c.num(4), tete - c.num(2));
  }
}

using Constructeur = void (*)(GrapheCourbe&, const EntreesCourbes&, const TextesInterface&);
// Kind n sits at index n - 1, so the order must follow the kind numbers.
constexpr Constructeur kTypes[] = {type1, type2, type3, type4, type5, type6, type7, type8, type9, type10};

}  // namespace

// A kind not listed gives 0, for which the printout leaves out the study title.
int moduleEtudeCourbe(int type) {
  switch (type) {
    case 2: case 3: return results::kDorima;
    case 1: case 5: case 6: case 9: return results::kHaliko;
    case 8: return results::kWindaxel;
    default: return 0;
  }
}

GrapheCourbe construitCourbe(const EntreesCourbes& e, const TextesInterface& texte) {
  GrapheCourbe g;
  // Keeps the table index in range; an unknown kind returns the default description, with type 0
  // and no sets.
  if (e.Type_Courbe < 1 || e.Type_Courbe > 10) return g;
  g.type = e.Type_Courbe;
  kTypes[e.Type_Courbe - 1](g, e, texte);
  return g;
}

}  // namespace gelva::legacy
