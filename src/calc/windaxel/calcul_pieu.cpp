/*
 * Computes the bearing capacity of a pile level by level, from its head down to an end level, for
 * one case. At each level shaft friction is accumulated, ple* gives the tip term, and both are
 * combined into design loads that are written to three outputs and kept in the result. Code_Calcul
 * selects the ple* method, the loads tested and the columns written. The walk ends at the last
 * level, when the chosen load reaches the criterion, or when ple* cannot be computed.
 */
#include "calc/windaxel/calcul_pieu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/fixed_decimals.h"
#include "base/number_forms.h"
#include "base/section_marker.h"
#include "calc/windaxel/formes_nombres.h"
#include "calc/windaxel/ple_etoile.h"
#include "calc/windaxel/profil_pieu.h"
#include "printing/font_tag.h"

namespace gelva::windaxel {
namespace {

constexpr int kPasMax = 100000;  // keeps a damaged step count from running for ever
const std::string kLigneFin(121, '_');

// Levels come from decimal data: computed levels are brought back to 9 decimals so that a
// level meant to lie on a layer base compares equal to it.
double cote9(double v) { return RoundHalfEven(v, 9); }

struct Geometrie {
  double perimetre = 0;
  double section = 0;
  double largeur = 0;
};

// Shape 0 derives both values from the diameter: 0.6 gives a perimeter of about 1.885 and a
// section of about 0.283. Other shapes use the typed values.
Geometrie geometrie(const DonneesWindaxel& d) {
  Geometrie g;
  if (d.Forme_Pieu == 0) {
    const double pi = 4 * std::atan(1.0);
    g.perimetre = pi * d.Diametre_Pieu;
    g.section = pi * d.Diametre_Pieu * d.Diametre_Pieu / 4;
  } else {
    g.perimetre = d.Perimetre_Pieu;
    g.section = d.Section_Pieu;
  }
  g.largeur = largeurPieu(d);
  return g;
}

// Needs qp, qs, qc and ql already set in v. Both rule sets are filled whatever Code_Calcul is; the
// min values are negative and rest on shaft friction alone. With qp = 100 and qs = 200, qels is 33
// + 100 = 133 and qelu is 50 + 150 = 200.
void chargesDeCalcul(const DonneesWindaxel& d, NiveauPieu& v) {
  const bool micro = d.Type_Pieu == 1;
  v.qelucf = v.ql / 1.4;
  v.minQelucf = -v.qs / 1.4;
  v.qeluca = v.ql / 1.2;
  v.minQeluca = micro ? -v.qs / 1.2 : -v.qs / 1.3;
  v.qelscr = v.qc / 1.1;
  v.minQelscr = micro ? -0.7 * v.qs / 1.1 : -0.7 * v.qs / 1.4;
  // Narrowed to single precision before it is compared or printed.
  v.qelscqp = static_cast<float>(v.qc / 1.4);
  v.minQelscqp = micro ? -0.7 * v.qs / 1.4 : 0;
  v.qels = 0.33 * v.qp + 0.5 * v.qs;
  v.minQels = -0.5 * v.qs;
  v.qelu = 0.5 * v.qp + 0.75 * v.qs;
  v.minQelu = -0.75 * v.qs;
}

// The load of each combination (1 to 6) that the rule tests, NaN for the others.
std::array<double, 7> chargesParCombinaison(int code, const NiveauPieu& v) {
  // NaN marks a combination the rule does not test, so choosing one of those never stops the walk
  // early. Slot 0 is unused, which lets the combination number serve as index.
  const double aucune = std::nan("");
  if (code == 0) return {aucune, v.qelucf, v.qeluca, v.qelscr, v.qelscqp, aucune, aucune};
  return {aucune, aucune, aucune, aucune, aucune, v.qelu, v.qels};
}

void ligne(TextWriter& w, std::initializer_list<std::string> champs) {
  bool premier = true;
  for (const auto& c : champs) {
    if (!premier) w.zone();
    w.text(c);
    premier = false;
  }
  w.endLine();
}

// (The listing's right alignment in four characters never pads: "0.00" has four.) The three
// files share most of their values: each is formatted once.
void ecritNiveau(const DonneesWindaxel& d, const NiveauPieu& v, SortiesWindaxelEnCours& s) {
  const FixedText z(v.z, 2), ple(v.ple, 2), qp(v.qp, 2), qs(v.qs, 2), ql(v.ql, 2);
  if (d.Code_Calcul == 0) {
    const FixedText qelscqp(v.qelscqp, 2), qelscr(v.qelscr, 2), qelucf(v.qelucf, 2), qeluca(v.qeluca, 2);
    s.h01.fieldRow("1", {z, qp, qs, ql, qelscqp, qelscr, qelucf, qeluca});
    s.hli.fieldRow("", {z, ple, qp, qs, ql, qelscqp, qelscr, qelucf, qeluca});
    s.h02.fieldRow("", {z, FixedText(v.minQeluca, 2), FixedText(v.minQelucf, 2), FixedText(v.minQelscr, 2),
                        FixedText(v.minQelscqp, 2), qelscqp, qelscr, qelucf, qeluca, ql});
  } else {
    const FixedText qels(v.qels, 2), qelu(v.qelu, 2);
    s.h01.fieldRow("1", {z, qp, qs, ql, qels, qelu});
    s.hli.fieldRow("", {z, ple, qp, qs, ql, qels, qelu});
    s.h02.fieldRow("", {z, FixedText(v.minQelu, 2), FixedText(v.minQels, 2), qels, qelu, ql});
  }
}

}  // namespace

// Appends to the streams in s, so cases must be run in the order their sections should appear.
// rangCas above 1 puts a section marker before the table; numeroCas only labels the messages.
ResultatCas calcul(const DonneesWindaxel& d, int rangCas, int numeroCas, const OptionsCalculWindaxel& o,
                   SortiesWindaxelEnCours& s) {
  ResultatCas res;
  const ProfilPieu profil(d);
  const Geometrie g = geometrie(d);
  const int n = profil.nbCouches();
  const double z0 = d.Cote_Tete;
  // The length as typed (its single-precision value read back through its shortest text).
  const double longueur = Val(numberDigitsSingle(d.Valeur_Critere));
  // Levels decrease downwards: a head at 10 with a typed length of 8.5 ends at 1.5. Other criteria
  // go down to the base of the last layer.
  const double fin = d.Critere_Arret == 2 ? cote9(z0 - longueur) : profil.baseDerniere();
  // The lower bound of 1 also keeps the division by nbPas below valid.
  const int nbPas = static_cast<int>(std::clamp<int64_t>(CLng(d.Nb_Pas), 1, kPasMax));
  const bool micro = d.Type_Pieu == 1;

  // Section head of the table.
  if (rangCas > 1) s.h01.line(Marqueur_Section);
  s.h01.line(d.Titre_Pieu);
  s.h01.text(o.date).zone().text(o.heure).endLine();

  // Head row: the tip value of layer 1, not ple*.
  const double qp0 = micro || n == 0 ? 0 : profil.ligne(1).pl * profil.ligne(1).kp * g.section * d.Rho_p;
  const std::string zero = formeTable(0);
  if (d.Code_Calcul == 0)
    ligne(s.h01, {"1", formeTable(z0), formeTable(qp0), zero, formeTable(qp0), zero, zero, zero, zero});
  else
    ligne(s.h01, {"1", formeTable(z0), formeTable(qp0), zero, formeTable(qp0), zero, zero});
  s.hli.line(formeListing(z0));

  res.niveaux.reserve(static_cast<size_t>(nbPas));
  // Once set, a combination's flag stays set for the rest of the case.
  std::array<bool, 7> arret{};
  bool alerteProfil = true;
  float pleDtuPrecedente = 0;
  double qs = 0;
  double zPrec = z0;
  const bool critereCharge = d.Critere_Arret == 0 || d.Critere_Arret == 1;
  const int comb = d.Combinaison >= 1 && d.Combinaison <= 6 ? d.Combinaison : 0;

  // An end level at or above the head yields no computed level, only the head rows.
  for (int i = 1; fin < z0 && i <= nbPas; ++i) {
    // Tested before the next level is computed, so the level that reached the criterion is itself
    // written and kept.
    if (critereCharge && comb != 0 && arret[static_cast<size_t>(comb)]) break;
    // Each level from the head and the end, so the walk reaches the end level exactly.
    const double z = i == nbPas ? fin : cote9(z0 + (fin - z0) * i / nbPas);
    const int couche = profil.coucheDuNiveau(z);
    // On a layer base, friction still belongs to the layer above while the tip bears on the one
    // below. At the last base this gives n + 1, a row profil.ligne must be able to answer for.
    const int pointe = couche <= n && z == profil.ligne(couche).z ? couche + 1 : couche;

    NiveauPieu v;
    v.z = z;
    // Adds the slice since the previous level to the running total, using the qs of the layer
    // found at z; zPrec must therefore be updated only afterwards.
    qs += profil.ligne(couche).qs * (zPrec - z) * d.Rho_s * g.perimetre;
    zPrec = z;
    v.qs = qs;

    // pleDtuPrecedente is declared outside the loop so that one variable goes to every PleDTU
    // call, in level order.
    const ResultatPle r = d.Code_Calcul == 0 ? Pletoile(profil, g.largeur, z, couche)
                                             : PleDTU(profil, z, pleDtuPrecedente);
    // Reported once per case, at the first level concerned.
    if (r.profilCourt && alerteProfil) {
      res.messages.push_back({numeroCas, GenreMessage::ProfilCourt, kTexteProfilCourt, {}, z});
      alerteProfil = false;
    }
    // The failing level is neither written as a row nor added to niveaux; earlier levels stay, and
    // interrompu tells the caller the case is incomplete.
    if (r.produitNegatif) {
      const bool anglais = o.langue == translation::ListingLanguage::English;
      const std::string texte =
          anglais ? "Calculation stopped at level " + formeTable(z) +
                        ": the product of the limit pressures is negative, ple* has no cube root."
                  : "Calcul interrompu à la cote " + formeTable(z) +
                        " : le produit des pressions limites est négatif, ple* n'a pas de racine cubique.";
      res.messages.push_back({numeroCas, GenreMessage::ProduitNegatif, 0, texte, z});
      s.hli.line(texte + Fabrique_Balise("Arial", 10, 0, 0, 0));
      res.interrompu = true;
      break;
    }
    v.ple = r.ple;
    // A micropile has no tip resistance, so its qc and ql come from friction alone.
    v.qp = micro ? 0 : v.ple * profil.ligne(pointe).kp * g.section * d.Rho_p;
    // With qp = 100 and qs = 200, qc is 70 + 140 = 210 when Pieu_Refoulant is 1, and 190
    // otherwise.
    v.qc = (d.Pieu_Refoulant == 1 ? 0.7 : 0.5) * v.qp + 0.7 * v.qs;
    v.ql = v.qp + v.qs;
    chargesDeCalcul(d, v);

    if (critereCharge) {
      const auto charges = chargesParCombinaison(d.Code_Calcul, v);
      for (size_t c = 1; c < charges.size(); ++c) {
        if (std::isnan(charges[c])) continue;
        // Criterion 0 compares a stress, criterion 1 the load itself: a load of 1.2 on a section
        // of 0.3 is measured as 4 under criterion 0.
        const double mesure = d.Critere_Arret == 0 ? charges[c] / g.section : charges[c];
        if (mesure >= d.Valeur_Critere) arret[c] = true;
      }
    }
    ecritNiveau(d, v, s);
    res.niveaux.push_back(v);
  }
  // Closes the listing however the walk ended, an interrupted case included.
  s.hli.line(kLigneFin);
  return res;
}

}  // namespace gelva::windaxel
