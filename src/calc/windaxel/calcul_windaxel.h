#pragma once
// A WINDAXEL run: every defined case, case 1 (slot 9) first, each with its heading, its data
// part and its rows, into the listing .Hli and the tables .H01 and .H02.
#include <filesystem>
#include <vector>

#include "base/file_error.h"
#include "base/text_writer.h"
#include "calc/windaxel/calcul_pieu.h"
#include "calc/windaxel/donnees_windaxel.h"
#include "calc/windaxel/options_windaxel.h"

namespace gelva::windaxel {

struct SortiesWindaxel {
  TextWriter hli;
  TextWriter h01;
  TextWriter h02;
  std::vector<int> casCalcules;  // case numbers, in the order calculated
  std::vector<ResultatCas> resultats;
  std::vector<MessageWindaxel> messages;
};

// Calculates every defined case of `d` and appends to `s`, so a caller may start the listing
// with a data part of its own. The discretisation is the record's.
void Calcule_Windaxel(const DonneesWindaxel& d, const OptionsCalculWindaxel& o, SortiesWindaxel& s);

struct FichiersWindaxel {
  std::filesystem::path hli;
  std::filesystem::path h01;
  std::filesystem::path h02;
  // base & ".Hli", ".H01", ".H02" (the project path less its extension).
  static FichiersWindaxel depuisBase(const std::filesystem::path& base);
};

struct RapportWindaxel {
  FileError erreur;
  int nbCas = 0;
  std::vector<MessageWindaxel> messages;
};

// Calculates and writes the result files under the given names; a run with no case leaves all
// three empty, so no table of an earlier run is left behind. With `partieDonneesEnTete`
// the listing starts with one data part of the module data before the first case heading
// (the form the validation tool compares).
RapportWindaxel Lance_Calcul_Windaxel(const DonneesWindaxel& d, const OptionsCalculWindaxel& o,
                                      const FichiersWindaxel& f, bool partieDonneesEnTete = false);

}  // namespace gelva::windaxel
