// Reads a DORIMA solver input and writes result files of the DORIMA forms: the listing (.eli,
// lower case), the profile table (.E01, section 0: a row per layer base for each of the two
// curves, the single pile and the infinite pile network) and the settlement table (.E02, a
// row per layer base for each curve). The values are made-up functions of the data, not a
// negative skin friction calculation. Ends with code 1, writing nothing, when the block's
// counts do not match its lines.
#include <cstdio>
#include <initializer_list>
#include <string>

#include "base/number_forms.h"
#include "calc/dorima/bloc_dorima.h"
#include "standin_frame.h"

using namespace gelva;
using namespace gelva::standin;

int main(int argc, char** argv) {
  auto input = readInput(argc, argv);
  if (!input) return 2;
  dorima::DonneesDorima d;
  dorima::Efface_Dorima(d);
  const FileError e = dorima::Lit_Dorima(input->reader, d);
  std::string reste;
  const bool surplus = !e && input->reader.readLine(reste) && !Trim(reste).empty();
  if (e || surplus || d.Nb_Couches_Dorima < 1) {
    std::fprintf(stderr, "dorima: %s\n", e ? e.description.c_str() : "donnees incoherentes");
    return 1;
  }
  Section e01 = {d.Titre_Dorima, "Frottement negatif"};
  Section e02 = {d.Titre_Dorima, "Tassements"};
  for (int courbe = 1; courbe <= 2; ++courbe)
    for (int i = 1; i <= d.Nb_Couches_Dorima; ++i) {
      const double z = Val(d.Couches[static_cast<size_t>(i)].col[dorima::kCoteBase]);
      const double profondeur = d.Cote_Reference_Dorima - z;
      const double sigma0 = d.Q1_Dorima + 10 * profondeur;
      const double q = sigma0 * (courbe == 1 ? 0.5 : 0.4);
      e01.push_back(rangee({static_cast<double>(courbe), z, sigma0, sigma0 * 1.2, q, q * profondeur, q / 2,
                            0.001 * profondeur * courbe, q / 10}));
      e02.push_back(rangee({static_cast<double>(courbe), z, 0.01 * profondeur / courbe}));
    }
  const bool ok = writeListing(resultPath(*input, 'e', "li"),
                               {{"DORIMA", d.Titre_Dorima}, {"Couches", Str(d.Nb_Couches_Dorima) + " couches"}}) &&
                  writeTable(resultPath(*input, 'E', "01"), {e01}) && writeTable(resultPath(*input, 'E', "02"), {e02});
  return ok ? 0 : 1;
}
