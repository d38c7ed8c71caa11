// A pressuremeter-profile file of the user's, its preview table and the rows it gives the
// layer grids.
#include <algorithm>

#include "modules/import_profil.h"
#include "fuzz_support.h"

using namespace gelva;

// Follows one profile from the file to its preview and its grid rows. A file whose count is
// refused must give no points, the two-row preview and no grid rows.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto chemin = fuzz::putFile("profil.txt", fuzz::asText(data, size));
  const windaxel::ProfilPressio p = windaxel::Lit_Profil_Pressio(chemin);
  fuzz::require(p.lu, "a written file not read");
  fuzz::require(p.points.size() <= size, "more points than the file has lines");
  fuzz::require(!p.compteInvalide || p.points.empty(), "points read under a refused count");
  const charts::DonneesGraphe t = windaxel::Table_Apercu_Profil(p);
  // One row more than there are points, but at least two: 0 or 1 point gives 2 rows, 5 points give
  // 6.
  fuzz::require(t.size() == std::max<size_t>(2, p.points.size() + 1), "preview rows not one per point");
  for (auto ordre : {windaxel::OrdreProfil::EmPuisPl, windaxel::OrdreProfil::PlPuisEm}) {
    const windaxel::TransfertProfil r = windaxel::Prepare_Transfert(p, ordre, 10.0, "I");
    fuzz::require(r.lignes.size() <= static_cast<size_t>(windaxel::kLignesCouchesImport), "rows beyond the grid");
    // Points left out must be counted, not lost: 12 points with 10 rows written need pointsIgnores
    // at 2.
    fuzz::require(r.lignes.size() + static_cast<size_t>(r.pointsIgnores) == (p.compteInvalide ? 0 : p.points.size()),
                  "points neither written nor counted as dropped");
  }
  return 0;
}
