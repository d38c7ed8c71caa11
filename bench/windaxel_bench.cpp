/*
 * Builds the input of a WINDAXEL pile run: windaxelPile gives the pile, its soil layers and the
 * length criteria, windaxelOptions the texts and a fixed date and time. Only the step count comes
 * from the caller.
 */
#include "windaxel_bench.h"

#include "base/number_forms.h"

namespace gelva::bench {

using namespace windaxel;

DonneesWindaxel windaxelPile(int pas) {
  DonneesWindaxel d;
  d.Titre_Pieu = "Pieu de mesure";
  d.Diametre_Pieu = 0.8;
  d.Nb_Pas = pas;
  const char* const rows[][4] = {{"-4", "600", "35", "1.1"},   {"-9", "1200", "55", "1.2"},
                                 {"-15", "1800", "70", "1.4"}, {"-22", "2500", "85", "1.6"},
                                 {"-30", "3200", "95", "1.8"}};
  for (int r = 0; r < 5; ++r) d.Couches[static_cast<size_t>(r)] = {rows[r][0], rows[r][1], rows[r][2], rows[r][3], 0};
  // Must equal the number of rows copied above.
  d.Nb_Couches_Pieu = 5;
  // Ten length criteria, 12 m to 25.5 m.
  for (int s = 0; s < kNbCasPieu; ++s) d.Cas_Pieu[static_cast<size_t>(s)] = {"2", "0", CStr(12 + 1.5 * s)};
  return d;
}

OptionsCalculWindaxel windaxelOptions() {
  OptionsCalculWindaxel o;
  o.date = "01/01/2027";
  o.heure = "12:00:00";
  o.texteCas = "Cas de calcul n°";
  // Whatever the soil number, the name is the same.
  o.nomSol = [](int) { return std::string("Sable"); };
  return o;
}

}  // namespace gelva::bench
