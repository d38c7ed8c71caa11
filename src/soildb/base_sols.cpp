#include "soildb/base_sols.h"

#include "base/number_forms.h"

namespace gelva::soildb {

void BaseSols::efface(std::string_view nomIndependante) {
  for (auto& n : Noms_Sols) n.clear();
  for (auto& column : Caract_Sols)
    for (auto& v : column) v.clear();
  for (auto& row : Ref_Sols) row.fill(0);
  Nb_Sols = 0;
  Nb_Sols_Saisis = 0;
  Sol_Trouve = 0;
  Noms_Sols[0] = std::string(nomIndependante);
}

int BaseSols::coucheNommee(std::string_view nom) const {
  const std::string cherche = Trim(nom);
  // An empty name is never a layer, even should an empty name slip into the table.
  if (cherche.empty()) return 0;
  int trouvee = 0;
  for (int i = 1; i <= Nb_Sols && i <= kMaxSols; ++i)
    if (Noms_Sols[static_cast<size_t>(i)] == cherche) trouvee = i;
  return trouvee;
}

}  // namespace gelva::soildb
