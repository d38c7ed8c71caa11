#pragma once
// What the results window shows of a DORIMA calculation besides the generic table, listing and
// quantity charts: the quantities the choosers offer, the two curves of the curve list, and the
// two charts only DORIMA draws, the profiles of one section of the first table (.E01) and the
// curves of the second (.E02).
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "charts/table_nombres.h"
#include "results/result_sections.h"

namespace gelva::dorima {

inline constexpr int kGraphesQuantite = 5;  // MSChart4 .. MSChart8
// The entry each quantity chooser starts on: Sigma 0, Sigma max, q, Gsf, dqmoy.
inline constexpr std::array<int, kGraphesQuantite> kChoixInitiaux = {1, 2, 3, 4, 5};
// Interface texts of the curves: the single pile and the infinite pile network.
inline constexpr std::array<int, 2> kTextesCourbes = {1017, 1018};
inline constexpr int kColonnesTableau = 9;

// The eight chooser entries: no curve, then the quantities of .E01 fields 3 to 9.
std::vector<std::string> entreesQuantites(const std::string& pasDeCourbe, const std::string& tassement);

struct GrapheDorima {
  // Rows 0 to n + 1 for a section of n lines; each pair of columns one curve (horizontal,
  // vertical).
  charts::TableNombres donnees;
  // (data column from 1, interface text) of each curve's label.
  std::vector<std::pair<int, int>> etiquettes;
};

// MSChart1: Sigma 0, Sigma max and q of curve 1 and, when the section has curve-2 rows, q of
// curve 2, all against the level. Only rows whose first field is exactly "1" or "2" count.
GrapheDorima grapheIncrement(const results::ResultTable& e01, size_t k);

// MSChart10: the value of each curve against its level, curve 1 in columns 0 and 1 and curve 2
// in columns 2 and 3, each from row 1 down. A table without the section gives an empty chart.
GrapheDorima grapheResultats(const results::ResultTable& e02, size_t k);

}  // namespace gelva::dorima
