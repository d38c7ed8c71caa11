/*
 * Turns a calculation's result files into what the results show: which files to open, how many
 * loads a table holds, what their curves are called and the head coefficients. The functions share
 * no state, and a coefficient file that cannot be opened gives empty texts rather than an error.
 */
#include "calc/joraven/resultats_joraven.h"

#include <algorithm>
#include <limits>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "results/module_numbers.h"

namespace gelva::joraven {

namespace {

constexpr size_t kLignesTitre = 2;

// The clamp comes before the narrowing cast, so 40000 gives 32767 instead of wrapping to a
// negative count.
int16_t entier16(double v) {
  const double r = RoundHalfEven(v);
  return static_cast<int16_t>(std::clamp(r, static_cast<double>(std::numeric_limits<int16_t>::min()),
                                         static_cast<double>(std::numeric_limits<int16_t>::max())));
}

}  // namespace

results::ResultFiles fichiersJoraven(const std::filesystem::path& base, int pile, const std::string& fichierCharges) {
  return results::ResultFiles{base, results::kJoraven, pile, fichierCharges};
}

std::string fichierChargesChoisi(const std::string& entree, const std::string& entreeFixe, bool fichiersQuendra) {
  if (!fichiersQuendra || entree == entreeFixe) return {};
  return entree;
}

int16_t nombreCharges(const results::ResultTable& table) {
  // In section 0 a run must reach past the first two lines to count; later sections count from
  // their first line.
  int16_t n = 0;
  // Field 1 read once a run of lines that share it.
  for (size_t k = 0; k < table.sections.size(); ++k)
    for (const results::ResultSection::Run& run : table.sections[k].firstFieldRuns())
      if ((k > 0 || run.end > 2) && isNumber(run.field)) n = std::max(n, entier16(Val(run.field)));
  return n;
}

int16_t nombreCharges(const std::filesystem::path& table, FileError* erreur) {
  return nombreCharges(results::Lit_Sections_Resultats(table, erreur));
}

std::vector<std::string> nomsCharges(int n, const std::string& mot) {
  std::vector<std::string> noms;
  for (int i = 1; i <= n; ++i) noms.push_back(mot + " " + Str(i));
  return noms;
}

CoefficientsTete lisCoefficients(const std::filesystem::path& d02) {
  CoefficientsTete c;
  const auto lu = TextReader::open(d02, nullptr);
  if (!lu) return c;
  const auto& lignes = lu->lines();
  for (size_t axe = 0; axe < c.valeurs.size(); ++axe) {
    // The first row comes from index 2 and the second from index 3, the lines after the two
    // titles.
    const size_t k = kLignesTitre + axe;
    if (k >= lignes.size()) break;
    const Champs f = Champs::split(lignes[k]);
    for (size_t i = 0; i < c.valeurs[axe].size(); ++i) c.valeurs[axe][i] = f(i + 1);
  }
  return c;
}

}  // namespace gelva::joraven
