/*
 * Works out the two result paths from the project's base name and module number; a table path that
 * is not blank replaces the first and sets the flag that says so.
 */
#include "calc/sartovine/resultats_sartovine.h"

#include "base/number_forms.h"
#include "project/module_descriptors.h"
#include "results/result_names.h"

namespace gelva::sartovine {

FichiersResultatsSartovine FichiersResultatsSartovine::depuis(const std::string& base, const std::string& tableauAvance) {
  const results::ResultFiles noms{base, moduleNumber(ModuleId::Sartovine)};
  FichiersResultatsSartovine f;
  f.tableau = Trim(tableauAvance).empty() ? noms.table(1) : std::filesystem::path(tableauAvance);
  f.listing = noms.listing();
  f.tableauAvance = !Trim(tableauAvance).empty();
  return f;
}

}  // namespace gelva::sartovine
