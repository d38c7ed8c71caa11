/*
 * Supplies the texts and numbers that depend on the calculation code: the grid template, the
 * quantity choices and the envelope chart. Code 0 selects one set of series and any other code the
 * second; the chart data is then built from one section of the table passed in.
 */
#include "results/windaxel_results.h"

#include <array>

#include "base/number_forms.h"


namespace gelva::results {

namespace {

constexpr int kTitleFascicule = 972, kTitleDtu = 973;
// Series labels; the Fascicule 62 fundamental Qmax has its own (1050).
constexpr std::array<int, 9> kLabelsFascicule = {974, 975, 976, 977, 978, 979, 1050, 980, 981};
// The order matters: label j names the series read from field j + 2. The array's length also sets
// how many series are read and how wide the data is.
constexpr std::array<int, 5> kLabelsDtu = {982, 983, 984, 985, 981};

}  // namespace

std::string windaxelGridTemplate(int codeCalcul) { return codeCalcul == 0 ? "wdxres1.txt" : "wdxres3.txt"; }

std::vector<std::string> windaxelQuantities(int codeCalcul, const std::string& noCurve,
                                            const std::vector<std::string>& headings) {
  std::vector<std::string> q = {"Qp (kN)", "Qs (kN)", "Ql (kN)"};
  if (codeCalcul == 0)
    q.insert(q.end(), {"Q ELScqp (kN)", "Q ELScr (kN)", "Q ELUcf (kN)", "Q ELUca (kN)"});
  else
    q.insert(q.end(), {"Q ELS (kN)", "Q ELU (kN)"});
  // The table's column c + 1 (after the level) holds quantity c.
  for (size_t c = 0; c < q.size(); ++c)
    if (c + 1 < headings.size() && !Trim(headings[c + 1]).empty()) q[c] = Trim(headings[c + 1]);
  // This entry goes in last, because the loop above needs quantity c at index c. Afterwards Qp is
  // entry 1, and the list has 8 entries for code 0, else 6.
  q.insert(q.begin(), noCurve);
  return q;
}

WindaxelEnvelopes windaxelEnvelopes(const ResultTable& h02, size_t k, int codeCalcul) {
  WindaxelEnvelopes e;
  const bool fascicule = codeCalcul == 0;
  e.title = fascicule ? kTitleFascicule : kTitleDtu;
  const size_t series = fascicule ? kLabelsFascicule.size() : kLabelsDtu.size();
  for (size_t j = 0; j < series; ++j)
    e.labels.emplace_back(static_cast<int>(2 * j + 1), fascicule ? kLabelsFascicule[j] : kLabelsDtu[j]);
  const ResultSection* section = h02.section(k);
  if (!section) return e;
  e.found = true;
  const size_t n = static_cast<size_t>(Compte_Lignes_Section(*section));
  const size_t columns = 2 * series + 1;  // the last one stays empty
  // Two rows more than the section has lines: line r goes to row r, so rows 0 and n + 1 stay
  // empty.
  e.data.assign(n + 2, std::vector<charts::Cellule>(columns));
  for (size_t r = 1; r <= n; ++r) {
    const Champs fields = Decoupe_Champs(section->line(r));
    // A field that holds no number gives no point.
    const charts::Cellule z = charts::celluleTexte(fields(1));
    // For j = 3, field 5 goes to column 6 and the level to column 7; the label's column, counted
    // from 1, is 7.
    for (size_t j = 0; j < series; ++j) {
      e.data[r][2 * j] = charts::celluleTexte(fields(j + 2));
      e.data[r][2 * j + 1] = z;
    }
  }
  return e;
}

}  // namespace gelva::results
