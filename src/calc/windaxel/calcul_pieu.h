#pragma once
// Bearing capacity of one calculation case, step by step down the pile: tip resistance,
// skin friction, limit load and the design loads of the rule, with the rows of the table
// (.H01), the listing (.Hli) and the envelope table (.H02).
#include <vector>

#include "base/text_writer.h"
#include "calc/windaxel/donnees_windaxel.h"
#include "calc/windaxel/options_windaxel.h"

namespace gelva::windaxel {

struct SortiesWindaxelEnCours {
  TextWriter& h01;
  TextWriter& hli;
  TextWriter& h02;
};

// The values at one level of the walk.
struct NiveauPieu {
  double z = 0;
  double ple = 0;
  double qp = 0, qs = 0, ql = 0, qc = 0;
  // Fascicule 62
  double qelucf = 0, qeluca = 0, qelscr = 0;
  float qelscqp = 0;
  double minQelucf = 0, minQeluca = 0, minQelscr = 0, minQelscqp = 0;
  // DTU 13.2
  double qels = 0, qelu = 0, minQels = 0, minQelu = 0;
};

struct ResultatCas {
  std::vector<NiveauPieu> niveaux;  // the head level excluded
  bool interrompu = false;          // stopped by an error, reported in the listing
  std::vector<MessageWindaxel> messages;
};

// Calculates the working criterion of `d` (Critere_Arret, Valeur_Critere, Combinaison).
// `rangCas` is the rank in the run (1 for the first case calculated): later cases start
// their .H01 section with the separator. `numeroCas` names the case in the messages.
ResultatCas calcul(const DonneesWindaxel& d, int rangCas, int numeroCas, const OptionsCalculWindaxel& o,
                   SortiesWindaxelEnCours& s);

}  // namespace gelva::windaxel
