#pragma once
// What the results window shows of a SARTOVINE calculation: the result table (.F01, or the
// table chosen in the window's advanced mode) in its first tab, the listing (.Fli) and the
// beam's one curve on the five quantity charts.
#include <array>
#include <filesystem>
#include <string>

namespace gelva::sartovine {

inline constexpr int kGraphesQuantite = 5;  // MSChart4 .. MSChart8
// Interface texts of the quantity choosers' entries: no curve, then the six quantities in the
// table's field order (displacement, rotation, moment, shear, soil reaction, settlement).
inline constexpr std::array<int, 7> kTextesQuantites = {758, 1010, 1011, 1012, 1013, 1014, 1015};
// The entry each chooser starts on; the settlement is shown only when chosen.
inline constexpr std::array<int, kGraphesQuantite> kChoixInitiaux = {1, 2, 3, 4, 5};
inline constexpr int kTexteCourbePoutre = 1016;
inline constexpr const char* kModeleTableau = "szores1.txt";
inline constexpr size_t kColonnesTableau = 8;

struct FichiersResultatsSartovine {
  std::filesystem::path tableau;  // section 0 fills the table and the curves
  std::filesystem::path listing;
  bool tableauAvance = false;  // the table is the one chosen in the advanced mode

  // From the project's base name (its path less its extension) and the advanced-mode table,
  // which, when not blank, replaces the project's own table but not its listing. The
  // project's files are looked up whatever the case of their letters.
  static FichiersResultatsSartovine depuis(const std::string& base, const std::string& tableauAvance);
};

}  // namespace gelva::sartovine
