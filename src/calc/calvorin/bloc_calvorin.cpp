/*
 * Writes the CALVORIN data block as text and reads it back. Both directions follow the same order:
 * title, print type, ground level, layers, loads, times with their degrees, then points. The
 * writer has two forms: the project form gives one line per layer, the solver form splits each
 * layer into its sub-layers and interpolates levels and degrees. The calculation type is not
 * written as a field; the reader infers it from the shape of the layer lines.
 */
#include "calc/calvorin/bloc_calvorin.h"

#include <cmath>
#include <string>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "project/block_reading.h"

namespace gelva::calvorin {
namespace {

// Level, modulus, ratio, Cs, three values and the reference.
constexpr size_t kChampsOedometriques = 8;

// Texts joined by single blanks.
void ligneTextes(TextWriter& w, const std::string* first, int n) {
  for (int k = 0; k < n; ++k) {
    if (k > 0) w.text(" ");
    w.text(first[k]);
  }
  w.endLine();
}

void ligneCouche(const DonneesCalvorin& d, TextWriter& w, int i) {
  const Couche& c = d.Couches[i];
  // An empty level, modulus or ratio is marked so the fields after it keep their place.
  w.text(valeurEcrite(c.col[kCoteBase])).text(" ").text(valeurEcrite(c.col[kModuleE])).text(" ");
  w.text(valeurEcrite(c.col[kPoisson]));
  // The reader tells the two shapes apart by the fourth field: Cs in the oedometric form, "/" in
  // the elastic one, which puts the reference in field 8 or field 5.
  if (d.Type_Calcul_Calvorin == kOedometrique) {
    for (int k = kCs; k <= kPoidsHumide; ++k) w.text(" ").text(valeurEcrite(c.col[k]));
    w.text(" ");
  } else {
    w.text(" / ");
  }
  w.text(Str(c.refSol)).endLine();
}

void lignesSousCouches(const DonneesCalvorin& d, TextWriter& w, int i) {
  const Couche& c = d.Couches[i];
  const int n = sousCouches(d, i);
  // A layer's top is the base of the layer above, or the ground level for the first.
  const double haut = Val(i == 1 ? d.Cote_TN_Calvorin : d.Couches[i - 1].col[kCoteBase]);
  const double bas = Val(c.col[kCoteBase]);
  for (int k = 1; k <= n; ++k) {
    // Equal slices counted from the top: from 10 down to 4 in 3 sub-layers gives bases 8, 6 and 4.
    w.text(Str(haut + k * (bas - haut) / n)).text(" ");
    w.text(valeurEcrite(c.col[kModuleE])).text(" ").text(valeurEcrite(c.col[kPoisson]));
    if (d.Type_Calcul_Calvorin == kOedometrique) {
      for (int col = kCs; col <= kColonne8; ++col) w.text(" ").text(c.col[col]);
    } else {
      w.text(" /");
    }
    w.endLine();
  }
}

// One value per sub-layer, the top of the first layer counting as degree 0.
void ligneDegresSolveur(const DonneesCalvorin& d, TextWriter& w, int j) {
  const int N = d.Nb_Couches_Calvorin;
  auto degre = [&](int i) { return i == 0 ? 0.0 : Val(d.Degres_Calvorin[i][j]); };
  auto interpole = [&](int i, int jusqua) {
    const int n = sousCouches(d, i);
    for (int k = 1; k <= jusqua; ++k) {
      w.number(degre(i - 1) + k * (degre(i) - degre(i - 1)) / n);
      w.text(" ");
    }
  };
  for (int i = 1; i < N; ++i) {
    const int n = sousCouches(d, i);
    if (n == 1) w.text(d.Degres_Calvorin[i][j]).text(" ");
    else if (n > 1) interpole(i, n);
  }
  // The last layer stops interpolating one short, because its base degree is written as the text
  // that was entered, with no blank after it.
  if (N >= 1) {
    if (sousCouches(d, N) > 1) interpole(N, sousCouches(d, N) - 1);
    w.text(d.Degres_Calvorin[N][j]);
  }
  w.endLine();
}

}  // namespace

// A count below 1 or above kMaxSousCouches gives 0, and such a layer gets no lines in the solver
// form. The range is tested before the conversion to int.
int sousCouches(const DonneesCalvorin& d, int i) {
  const double n = Val(d.Nb_Sous_Couches_Calvorin[i]);
  return n >= 1 && n <= kMaxSousCouches ? toInt(Int(n)) : 0;
}

void Ecrit_Calvorin(const DonneesCalvorin& d, TextWriter& w, FormeBloc forme) {
  const bool solveur = forme == FormeBloc::Solveur;
  const int N = d.Nb_Couches_Calvorin;
  w.line(d.Titre_Calvorin);
  w.number(d.Type_Impression_Calvorin).endLine();
  w.text(valeurEcrite(d.Cote_TN_Calvorin));
  if (d.Type_Calcul_Calvorin == kOedometrique)
    w.text(" ").text(valeurEcrite(d.Niveau_Nappe_Calvorin)).text(" ").text(valeurEcrite(d.Poids_Eau_Calvorin));
  else
    w.text(" /");
  w.endLine();
  // The solver form announces the number of sub-layer lines, summed with the same function that
  // lignesSousCouches uses, so the count and the lines agree.
  double S = 0;
  for (int i = 1; i <= N; ++i) S += sousCouches(d, i);
  w.number(solveur ? S : N).text(" ").numberSingle(d.SVTOP_Calvorin).endLine();
  for (int i = 1; i <= N; ++i) solveur ? lignesSousCouches(d, w, i) : ligneCouche(d, w, i);

  w.number(d.Nb_Charges_Calvorin).endLine();
  for (int i = 1; i <= d.Nb_Charges_Calvorin; ++i) ligneTextes(w, &d.Charges_Calvorin[i][1], 7);

  const int T = d.Nb_Temps_Calvorin;
  w.number(T).endLine();
  // With no times, neither the line of times nor the degree lines are written, and the reader
  // skips them under the same test.
  if (T != 0) {
    ligneTextes(w, &d.Temps_Calvorin[1], T);
    for (int j = 1; j <= T; ++j) {
      if (solveur) {
        ligneDegresSolveur(d, w, j);
      } else {
        // One line per time with one field per layer, so the layer index comes first in the table
        // but runs along the line.
        for (int i = 1; i <= N; ++i) {
          if (i > 1) w.text(" ");
          w.text(d.Degres_Calvorin[i][j]);
        }
        w.endLine();
      }
    }
  }
  w.number(d.Nb_Points_Calvorin).text(" ").number(d.Choix_Sortie_Calvorin).endLine();
  for (int i = 1; i <= d.Nb_Points_Calvorin; ++i) ligneTextes(w, &d.Points_Calvorin[i][1], 3);
}

FileError Lit_Calvorin(TextReader& r, DonneesCalvorin& cible) {
  // Reading goes into a copy, so a fault leaves `cible` untouched. Whatever the block does not set
  // keeps the value it had in `cible`, such as the sub-layer counts and the entries beyond the
  // counts read.
  DonneesCalvorin d = cible;
  BlockLines in(r, "CALVORIN");

  d.Titre_Calvorin = in.line();
  const double impression = in.number(Trim(in.line()));
  // Clamped first, so that the value fits an int whatever number the text holds.
  d.Type_Impression_Calvorin = toInt(std::clamp(impression, -1e9, 1e9));
  Champs f = in.fields();
  d.Cote_TN_Calvorin = valeurLue(f(1));
  if (Trim(f(2)) != kValeurVide || !f(3).empty()) {
    // "/" alone after the level is the elastic form; "/" followed by a value is an empty level.
    d.Niveau_Nappe_Calvorin = valeurLue(f(2));
    d.Poids_Eau_Calvorin = valeurLue(f(3));
  } else {
    d.Niveau_Nappe_Calvorin = "0";
    d.Poids_Eau_Calvorin = "10";
  }
  f = in.fields();
  d.Nb_Couches_Calvorin = in.count(f(1), kMaxCouches);
  d.SVTOP_Calvorin = Trim(f(2)) == kValeurVide ? kSVTOPDefaut : static_cast<float>(in.number(f(2)));

  // Elastic until a layer line shows otherwise: one oedometric line switches the type for the
  // whole block.
  d.Type_Calcul_Calvorin = kElastique;
  for (int i = 1; i <= d.Nb_Couches_Calvorin && !in.failed(); ++i) {
    f = in.fields();
    Couche& c = d.Couches[i];
    // The column constants serve as field numbers too, so their order must stay that of the fields
    // on the line.
    for (int k = kCoteBase; k <= kPoisson; ++k) c.col[k] = valeurLue(f(k));
    // The elastic form is "/" then the reference; an oedometric line keeps its eight fields
    // even when Cs is empty, marked "/" like the other values.
    if (Trim(f(4)) != kValeurVide || f.count() >= kChampsOedometriques) {
      d.Type_Calcul_Calvorin = kOedometrique;
      for (int k = kCs; k <= kPoidsHumide; ++k) c.col[k] = valeurLue(f(k));
      c.refSol = layerReference(f.num(8));
    } else {
      // The solver form has no reference; a damaged one is the independent layer.
      c.refSol = layerReference(f.num(5));
    }
  }

  d.Nb_Charges_Calvorin = in.count(Trim(in.line()), kMaxCharges);
  // Reading stops at the first fault, which is returned once at the end.
  for (int i = 1; i <= d.Nb_Charges_Calvorin && !in.failed(); ++i) {
    f = in.fields();
    for (int k = 1; k <= 7; ++k) d.Charges_Calvorin[i][k] = f(k);
  }

  d.Nb_Temps_Calvorin = in.count(Trim(in.line()), kMaxTemps);
  if (d.Nb_Temps_Calvorin != 0) {
    f = in.fields();
    for (int j = 1; j <= d.Nb_Temps_Calvorin; ++j) d.Temps_Calvorin[j] = f(j);
    for (int j = 1; j <= d.Nb_Temps_Calvorin && !in.failed(); ++j) {
      // Fields run over the layers for one time, the transposed order that Ecrit_Calvorin writes
      // in the project form.
      f = in.fields();
      for (int i = 1; i <= d.Nb_Couches_Calvorin; ++i) d.Degres_Calvorin[i][j] = f(i);
    }
  }

  f = in.fields();
  d.Nb_Points_Calvorin = in.count(f(1), kMaxPoints);
  d.Choix_Sortie_Calvorin = toInt(std::clamp(in.number(f(2)), -1e9, 1e9));
  for (int i = 1; i <= d.Nb_Points_Calvorin && !in.failed(); ++i) {
    f = in.fields();
    for (int k = 1; k <= 3; ++k) d.Points_Calvorin[i][k] = f(k);
  }
  if (in.failed()) return in.fault();
  // Reached only when the whole block was read without a fault.
  cible = std::move(d);
  return {};
}

}  // namespace gelva::calvorin
