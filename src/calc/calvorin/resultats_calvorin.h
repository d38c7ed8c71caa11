#pragma once
// What the results window shows of a CALVORIN calculation: the point table (.A01, section 0),
// the settlement-time table (.A02), one curve per calculation point and the extremes under
// the quantity charts at their first choices.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "printing/extremes_label.h"
#include "results/result_curves.h"
#include "results/result_grid.h"

namespace gelva::calvorin {

inline constexpr int kGraphesQuantite = 5;  // MSChart4 .. MSChart8
// Interface texts of the quantity choosers' entries: no curve, stress, 1D, 3D, oedometric.
inline constexpr std::array<int, 5> kTextesQuantites = {758, 1022, 1019, 1020, 1021};
// The entry each quantity chooser starts on.
inline constexpr std::array<int, kGraphesQuantite> kChoixInitiaux = {1, 2, 3, 4, 0};

struct ResultatsCalvorin {
  results::ResultGrid grille1;                   // Grid1
  std::array<std::string, 3> entetes2{};         // row 0 of Grid2
  std::vector<std::array<std::string, 3>> lignes2;  // Grid2 rows 1..; the grid has one more, empty
  std::vector<std::string> courbes;              // Combo15: "Point  1" ...
  results::CurveArrays colonnes;                 // the curve of point 1
  // Extremes under MSChart4 .. MSChart8 at their first choices; none for a hidden chart.
  std::array<std::optional<printing::Extremes>, kGraphesQuantite> extremes{};
};

// The curve name of point i: "Point", then i with its sign position.
std::string nomCourbe(int i);

// Smallest and largest value of quantity q (1..7) over the curves loaded; none when no value
// can be drawn.
std::optional<printing::Extremes> extremesQuantite(const results::CurveArrays& c, int q);

// Reads the results of the project whose base name (path less its extension) is `base`,
// with the heading templates of `modeles`, their units named as `unites` holds values (the
// project's unit, translation::nomsUnites). A missing or unreadable .A02 or second template
// is an error; a missing .A01 or first template gives empty tables.
FileError litResultatsCalvorin(const std::filesystem::path& base, const std::filesystem::path& modeles,
                               int nbPoints, int unites, ResultatsCalvorin& r);

}  // namespace gelva::calvorin
