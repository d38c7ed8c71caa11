// Reads a CALVORIN solver input and writes result files of the CALVORIN forms: the listing
// (.Ali), the point table (.A01, section 0: one row per level from the point's level down
// through every sub-layer base, an inner level on two rows) and the settlement-time table
// (.A02). The values are made-up functions of the data, not a settlement calculation.
// Ends with code 1, writing nothing, when the block's counts do not match its lines.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/number_forms.h"
#include "calc/calvorin/bloc_calvorin.h"
#include "printing/font_tag.h"
#include "standin_frame.h"

using namespace gelva;
using namespace gelva::standin;

namespace {

// One row of .A01 for point j at level z; `rang` tells the two rows of an inner level apart.
std::string ligneA01(int j, double z, double pression, double profondeur, int rang) {
  const double sigma = pression / (1 + profondeur) + rang * 0.5;
  const double s1 = 0.01 * j / (1 + profondeur);
  return rangee({static_cast<double>(j), z, sigma, s1, s1 * 0.9, s1 * 1.1, static_cast<double>(rang), profondeur, 0});
}

}  // namespace

int main(int argc, char** argv) {
  auto input = readInput(argc, argv);
  if (!input) return 2;
  calvorin::DonneesCalvorin d;
  calvorin::Efface_Calvorin(d);
  const FileError e = calvorin::Lit_Calvorin(input->reader, d);
  std::string reste;
  const bool surplus = !e && input->reader.readLine(reste) && !Trim(reste).empty();
  if (e || surplus || d.Nb_Couches_Calvorin < 1 || d.Nb_Points_Calvorin < 1) {
    std::fprintf(stderr, "calvorin: %s\n", e ? e.description.c_str() : "donnees incoherentes");
    return 1;
  }
  double pression = 0;
  for (int k = 1; k <= d.Nb_Charges_Calvorin; ++k) pression += Val(d.Charges_Calvorin[k][7]);

  Section a01 = {d.Titre_Calvorin, "Tassements aux points de calcul"};
  Section a02 = {"Tassements en fonction du temps", "Point Temps Tassement"};
  for (int j = 1; j <= d.Nb_Points_Calvorin; ++j) {
    const double zj = Val(d.Points_Calvorin[j][3]);
    std::vector<double> niveaux = {zj};
    for (int i = 1; i <= d.Nb_Couches_Calvorin; ++i) {
      const double base = Val(d.Couches[i].col[calvorin::kCoteBase]);
      if (base < zj) niveaux.push_back(base);
    }
    for (size_t k = 0; k < niveaux.size(); ++k) {
      const double profondeur = zj - niveaux[k];
      const bool interieur = k > 0 && k + 1 < niveaux.size();
      a01.push_back(ligneA01(j, niveaux[k], pression, profondeur, 0));
      if (interieur) a01.push_back(ligneA01(j, niveaux[k], pression, profondeur, 1));
    }
    const double final = 0.01 * j;
    if (d.Nb_Temps_Calvorin == 0) a02.push_back(rangee({static_cast<double>(j), 0, final}));
    for (int t = 1; t <= d.Nb_Temps_Calvorin; ++t) {
      const double temps = Val(d.Temps_Calvorin[t]);
      a02.push_back(rangee({static_cast<double>(j), temps, final * temps / (1 + temps)}));
    }
  }
  const std::string gras = gelva::Fabrique_Balise("Arial", 12, 1, 0, 1);
  const bool ok =
      writeListing(resultPath(*input, 'A', "li"),
                   {{"CALVORIN" + gras, d.Titre_Calvorin},
                    {"Couches" + Fabrique_Balise("Courier New", 10, 0, 0, 1),
                     Str(d.Nb_Couches_Calvorin) + " sous-couches"},
                    {"Points" + Fabrique_Balise("Courier New", 10, 0, 0, 1), Str(d.Nb_Points_Calvorin) + " points"}}) &&
      writeTable(resultPath(*input, 'A', "01"), {a01}) && writeTable(resultPath(*input, 'A', "02"), {a02});
  return ok ? 0 : 1;
}
