#include "calc/sartovine/bloc_sartovine.h"

#include <algorithm>
#include <string>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "project/block_reading.h"

namespace gelva::sartovine {
namespace {

// Values joined by single blanks; an empty one is marked so the values after it keep their
// place when the line is read back.
void valeurs(TextWriter& w, const std::string* first, int n) {
  for (int k = 0; k < n; ++k) {
    if (k > 0) w.text(" ");
    w.text(valeurEcrite(first[k]));
  }
}

template <typename Table>
void lignesValeurs(TextWriter& w, const Table& t, int n, int colonnes) {
  for (int j = 1; j <= n; ++j) {
    valeurs(w, &t[static_cast<size_t>(j)][1], colonnes);
    w.endLine();
  }
}

template <typename Table>
void litValeurs(BlockLines& in, Table& t, int n, int colonnes) {
  for (int j = 1; j <= n && !in.failed(); ++j) {
    const Champs f = in.fields();
    for (int k = 1; k <= colonnes; ++k) t[static_cast<size_t>(j)][static_cast<size_t>(k)] = valeurLue(f(static_cast<size_t>(k)));
  }
}

// A count written as a number, or as the line a read found.
void compte(TextWriter& w, int n, const std::string* lue) {
  if (lue) w.line(*lue);
  else w.number(n).endLine();
}

// The first item of a line: leading blanks skipped, up to a blank, a tab or a comma.
std::string premierElement(const std::string& ligne) {
  const size_t debut = ligne.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  const size_t fin = ligne.find_first_of(" \t,", debut);
  return ligne.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

int borne(int n, int max) { return std::clamp(n, 0, max); }

}  // namespace

void Ecrit_Sartovine(const DonneesSartovine& d, TextWriter& w) {
  const LignesComptes* lu = d.Lignes_Lues ? &*d.Lignes_Lues : nullptr;
  const int N = borne(d.Nb_Couches_Sartovine, kMaxCouches);
  const int S = borne(d.Nb_Lignes_Grille2_Sartovine, kMaxSegments);
  const int C = borne(d.Nb_Lignes_Grille3_Sartovine, kMaxSurfaces);
  const int D = borne(d.Nb_Noeuds_Decolles_Sartovine, kMaxNoeudsDecolles);
  const int P = borne(d.Nb_Lignes_Grille4_Sartovine, kMaxChargesNoeuds);
  const int T = borne(d.Nb_Charges_Trapezoidales_Sartovine, kMaxChargesTrapezoidales);

  w.line(d.Titre_Sartovine);
  w.number(d.Nb_Subdivisions_Sartovine).text(" ").number(d.Type_Impression_Sartovine).endLine();
  compte(w, N, lu ? &lu->couches : nullptr);
  for (int i = 1; i <= N; ++i) {
    const Couche& c = d.Couches[static_cast<size_t>(i)];
    valeurs(w, &c.col[kCoteBase], 3);
    w.text(" ");
    if (c.refEnTexte) w.text(std::to_string(c.refSol));
    else w.number(c.refSol);
    w.endLine();
  }
  w.number(d.Donnee_Generale_Sartovine).text(" ").number(S).endLine();
  const std::string axe[] = {d.XP_Sartovine, d.YP_Sartovine, d.ZP_Sartovine, d.Theta_Sartovine, d.DLY_Sartovine};
  valeurs(w, axe, 5);
  w.endLine();
  lignesValeurs(w, d.Grille_A_Sartovine, S, 3);
  compte(w, C, lu ? &lu->surfaces : nullptr);
  lignesValeurs(w, d.Grille_B_Sartovine, C, kNbColonnesSurface);
  if (N > 0) {
    compte(w, D, lu ? &lu->noeudsDecolles : nullptr);
    for (int k = 1; k <= D; ++k) w.line(d.Noeuds_Decolles_Sartovine[static_cast<size_t>(k)]);
  }
  compte(w, P, lu ? &lu->chargesNoeuds : nullptr);
  lignesValeurs(w, d.Grille_C_Sartovine, P, kNbColonnesChargeNoeud);
  w.number(T).endLine();
  lignesValeurs(w, d.Grille_D_Sartovine, T, kNbColonnesTrapeze);
}

FileError Lit_Sartovine(TextReader& r, DonneesSartovine& cible) {
  DonneesSartovine d = cible;
  BlockLines in(r, "SARTOVINE");
  LignesComptes lues;

  d.Titre_Sartovine = in.line();
  Champs f = in.fields();
  d.Nb_Subdivisions_Sartovine = in.number(f(1));
  // A line holding the subdivisions alone, or "/" after them, is the normal print.
  const std::string impression = Trim(f(2));
  d.Type_Impression_Sartovine =
      impression.empty() || impression == kValeurVide ? 0 : toInt(std::clamp(in.number(impression), -1e9, 1e9));

  lues.couches = in.line();
  d.Nb_Couches_Sartovine = in.count(Trim(lues.couches), kMaxCouches);
  for (int i = 1; i <= d.Nb_Couches_Sartovine && !in.failed(); ++i) {
    const std::string ligne = in.line();
    f = Champs::split(ligne);
    Couche& c = d.Couches[static_cast<size_t>(i)];
    for (int k = kCoteBase; k <= kPoisson; ++k) c.col[static_cast<size_t>(k)] = valeurLue(f(static_cast<size_t>(k)));
    c.refSol = layerReference(f.num(4));
    // The index keeps the form it was written in: a number once validated, plain digits in
    // older blocks.
    c.refEnTexte = !ligne.ends_with(' ' + numberItem(c.refSol));
  }

  f = in.fields();
  d.Donnee_Generale_Sartovine = toInt(in.number(f(1)));
  d.Nb_Lignes_Grille2_Sartovine = in.count(f(2), kMaxSegments);
  f = in.fields();
  std::string* axe[] = {&d.XP_Sartovine, &d.YP_Sartovine, &d.ZP_Sartovine, &d.Theta_Sartovine, &d.DLY_Sartovine};
  for (size_t k = 0; k < 5; ++k) *axe[k] = valeurLue(f(k + 1));
  litValeurs(in, d.Grille_A_Sartovine, d.Nb_Lignes_Grille2_Sartovine, 3);

  lues.surfaces = in.line();
  d.Nb_Lignes_Grille3_Sartovine = in.count(Trim(lues.surfaces), kMaxSurfaces);
  litValeurs(in, d.Grille_B_Sartovine, d.Nb_Lignes_Grille3_Sartovine, kNbColonnesSurface);

  // Without a layer the block has no detached-node part.
  d.Nb_Noeuds_Decolles_Sartovine = 0;
  if (d.Nb_Couches_Sartovine > 0) {
    lues.noeudsDecolles = in.line();
    d.Nb_Noeuds_Decolles_Sartovine = in.count(Trim(lues.noeudsDecolles), kMaxNoeudsDecolles);
    for (int k = 1; k <= d.Nb_Noeuds_Decolles_Sartovine && !in.failed(); ++k)
      d.Noeuds_Decolles_Sartovine[static_cast<size_t>(k)] = in.line();
  }

  lues.chargesNoeuds = in.line();
  d.Nb_Lignes_Grille4_Sartovine = in.count(Trim(lues.chargesNoeuds), kMaxChargesNoeuds);
  litValeurs(in, d.Grille_C_Sartovine, d.Nb_Lignes_Grille4_Sartovine, kNbColonnesChargeNoeud);

  // One number from the start of the line; the rest of it is passed over.
  d.Nb_Charges_Trapezoidales_Sartovine = in.count(premierElement(in.line()), kMaxChargesTrapezoidales);
  litValeurs(in, d.Grille_D_Sartovine, d.Nb_Charges_Trapezoidales_Sartovine, kNbColonnesTrapeze);

  if (in.failed()) return in.fault();
  d.Lignes_Lues = std::move(lues);
  cible = std::move(d);
  return {};
}

}  // namespace gelva::sartovine
