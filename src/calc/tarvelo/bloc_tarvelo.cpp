#include "calc/tarvelo/bloc_tarvelo.h"

#include <cmath>
#include <initializer_list>

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/tarvelo/formes_tarvelo.h"
#include "project/block_reading.h"

namespace gelva::tarvelo {
namespace {

// A line of number items, one blank between two items.
void ligneNombres(TextWriter& w, std::initializer_list<double> values) {
  bool first = true;
  for (double v : values) {
    if (!first) w.text(" ");
    w.number(v);
    first = false;
  }
  w.endLine();
}

}  // namespace

void Ecrit_Tarvelo(const DonneesTarvelo& d, TextWriter& w) {
  w.line(d.Titre_Tarvelo);
  ligneNombres(w, {d.Largeur_B_Tarvelo, d.Cote_TN_Tarvelo, d.Cote_TN_Final_Tarvelo,
                   d.Cote_Zd_Tarvelo, d.Longueur_L_Tarvelo});
  ligneNombres(w, {static_cast<double>(d.Type_Fondation_Tarvelo), d.Poids_Volumique_Tarvelo});
  ligneNombres(w, {d.Talus_Tarvelo ? 1.0 : 0.0});
  if (d.Talus_Tarvelo) ligneNombres(w, {d.Distance_Talus_Tarvelo, d.Pente_Talus_Tarvelo});
  const int n = d.Nb_Profil_Tarvelo;
  ligneNombres(w, {static_cast<double>(n), d.Nb_Increments_Tarvelo,
                   static_cast<double>(d.Discretisation_Tarvelo)});
  for (int r = 1; r <= n && r <= kMaxLignesProfil; ++r) {
    const LigneProfil& l = d.Profil[r];
    // An empty cell is written as a mark: the reader splits at blanks.
    w.text(valeurEcrite(l.cote)).text(" ").text(valeurEcrite(l.pressionLimite)).text(" ");
    w.text(valeurEcrite(l.module)).text(" ");
    w.text(Str(l.refSol)).endLine();
  }
  ligneNombres(w, {static_cast<double>(d.Classe_Sol_Tarvelo), static_cast<double>(d.Categorie_Sol_Tarvelo),
                   d.Choix_Manuel_Tarvelo ? 1.0 : 0.0});
  w.line(kMarqueVersion);
  for (int s = kNbCas - 1; s >= 0; --s) {
    const CasCharges& c = d.Cas_Charges[s];
    ligneNombres(w, {Val(c[kDelta])});
    ligneNombres(w, {(Val(c[kE]) != 0 || Val(c[kE2]) != 0) ? 1.0 : 0.0});
    ligneNombres(w, {Val(c[kE]), Val(c[kE2]), Val(c[kMB]), Val(c[kML])});
    ligneNombres(w, {Val(c[kQv]), Val(c[kQh]), Val(c[kQ])});
  }
  ligneNombres(w, {d.Alpha_Tarvelo, d.Calcul_DTU_Tarvelo ? 1.0 : 0.0, static_cast<double>(d.Type_Impression_Tarvelo)});
}

FileError Lit_Tarvelo(TextReader& r, DonneesTarvelo& cible) {
  DonneesTarvelo d = cible;
  BlockLines in(r, "TARVELO");

  in.line(d.Titre_Tarvelo);
  Champs f = in.fields();
  d.Largeur_B_Tarvelo = in.number(f(1));
  d.Cote_TN_Tarvelo = in.number(f(2));
  d.Cote_TN_Final_Tarvelo = in.number(f(3));
  d.Cote_Zd_Tarvelo = in.number(f(4));
  d.Longueur_L_Tarvelo = in.number(f(5));
  f = in.fields();
  d.Type_Fondation_Tarvelo = toInt(in.number(f(1)));
  d.Poids_Volumique_Tarvelo = in.number(f(2));
  // Any value but 0 is followed by a slope line; only 1 is the option "Oui".
  const double talus = in.number(Trim(in.line()), false);
  d.Talus_Tarvelo = talus == 1;
  if (talus != 0) {
    f = in.fields();
    d.Distance_Talus_Tarvelo = in.number(f(1));
    d.Pente_Talus_Tarvelo = in.number(f(2));
  }
  f = in.fields();
  const int n = in.count(f(1), kMaxLignesProfil);
  d.Nb_Profil_Tarvelo = n;
  d.Nb_Increments_Tarvelo = in.number(f(2));
  d.Discretisation_Tarvelo = toInt(in.number(f(3)));
  for (int i = 1; i <= n && !in.failed(); ++i) {
    f = in.fields();
    // A reference that reads as no layer is the independent layer.
    d.Profil[i] = {valeurLue(f(1)), valeurLue(f(2)), valeurLue(f(3)), toInt(f.num(4))};
  }
  f = in.fields();
  // The class is one of the five options only when it is one of their numbers exactly.
  const double classe = in.number(f(1));
  const bool option = classe >= static_cast<int>(kArgiles) && classe <= static_cast<int>(kRoches) && classe == Int(classe);
  d.Classe_Sol_Tarvelo = option ? toInt(classe) : 0;
  d.Categorie_Sol_Tarvelo = toInt(in.number(f(2)));
  d.Choix_Manuel_Tarvelo = in.number(f(3)) == 1;

  // Read one case; the delta keeps the whole text of its line.
  auto litCas = [&](int s, const std::string& ligneDelta) {
    CasCharges& c = d.Cas_Charges[s];
    in.number(Trim(ligneDelta));
    c[kDelta] = ligneDelta;
    in.number(Trim(in.line()));  // eccentricity flag, derived from e and e'
    Champs g = in.fields();
    c[kE] = texteNombre(in.number(g(1)));
    c[kE2] = texteNombre(in.number(g(2)));
    c[kMB] = texteNombre(in.number(g(3)));
    c[kML] = texteNombre(in.number(g(4)));
    g = in.fields();
    c[kQv] = texteNombre(in.number(g(1)));
    c[kQh] = texteNombre(in.number(g(2)));
    c[kQ] = texteNombre(in.number(g(3)));
    // A case left empty is written as zeros, which are no case: it reads back empty.
    bool vide = true;
    for (int k = kQv; k <= kML; ++k) vide = vide && Val(c[static_cast<size_t>(k)]) == 0;
    if (vide) c = CasCharges{};
  };
  std::string l = in.line();
  if (l == kMarqueVersion) {
    for (int s = kNbCas - 1; s >= 0 && !in.failed(); --s) litCas(s, in.line());
  } else {
    // A block from before the ten cases: its one case is case 1.
    litCas(kNbCas - 1, l);
  }
  f = in.fields();
  d.Alpha_Tarvelo = in.number(f(1));
  d.Calcul_DTU_Tarvelo = in.number(f(2)) == 1;
  d.Type_Impression_Tarvelo = toInt(in.number(f(3)));
  if (in.failed()) return in.fault();
  cible = std::move(d);
  return {};
}

}  // namespace gelva::tarvelo
