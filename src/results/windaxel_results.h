#pragma once
// What the results window shows of a WINDAXEL run besides the generic table and listing: the
// quantity choices of the five profile charts and the envelope chart of one case.
#include <string>
#include <utility>
#include <vector>

#include "charts/modele_graphe.h"
#include "results/result_sections.h"

namespace gelva::results {

// Heading templates of the result table, by design code (0 Fascicule 62, else DTU 13.2).
std::string windaxelGridTemplate(int codeCalcul);

// Entries of the quantity choosers: the "no curve" text, then Qp, Qs, Ql and the design loads
// of the code, each named as the result table heads its column (`headings`, the lines of the
// table's template; a heading missing there takes the quantity's own name). Entry k (from 1)
// plots .H01 field k + 2.
std::vector<std::string> windaxelQuantities(int codeCalcul, const std::string& noCurve,
                                            const std::vector<std::string>& headings);

struct WindaxelEnvelopes {
  int title = 0;  // interface text of the chart title
  // Rows 0 to n + 1, the first and last empty; series s in columns 2s - 2 (load) and 2s - 1
  // (level). Empty when the table has no section for the case.
  charts::DonneesGraphe data;
  // (chart column from 1, interface text) of each series label.
  std::vector<std::pair<int, int>> labels;
  bool found = false;
};

// The envelope chart of section k of the .H02 table.
WindaxelEnvelopes windaxelEnvelopes(const ResultTable& h02, size_t k, int codeCalcul);

}  // namespace gelva::results
