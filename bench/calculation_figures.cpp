// The in-program calculations against writing the same bytes with a plain stream.
#include <cstdlib>
#include <functional>
#include <iostream>

#include "calc/tarvelo/calcul_complet.h"
#include "calc/windaxel/calcul_windaxel.h"
#include "cpu_time.h"
#include "figure.h"
#include "plain_write.h"
#include "tarvelo_bench.h"
#include "windaxel_bench.h"

namespace gelva::bench {
namespace fs = std::filesystem;

namespace {

// An odd count leaves median() a true middle: index 101 / 2 = 50 of the sorted values has 50 on
// each side.
constexpr int kRepetitions = 101;

// The calculation once, to have its files, then calculation and plain write in turn.
Figure mesure(const char* what, double cible, const std::function<void()>& calcul,
              const std::vector<fs::path>& fichiers, const fs::path& folder) {
  // Untimed, so what only a first run costs stays out of the medians.
  calcul();
  // Held in memory before the timing starts, so the baseline pays for writing and not for reading.
  const FileBytes files = readFiles(fichiers);
  size_t octets = 0;
  for (const auto& f : files) octets += f.second.size();
  fs::create_directories(folder / "plain");
  // The ratio is the median of the pairs' ratios and need not equal t.a / t.b: pairs (2, 1), (9,
  // 3) and (4, 4) have ratios 2, 3 and 1, so 2, while the medians 4 and 3 would give 1.33.
  const Paired t = pairedCpuSeconds(kRepetitions, calcul, [&] { writePlain(files, folder / "plain"); });
  return {what, t.ratio, cible, std::to_string(octets) + " bytes, calculation " + ms(t.a) + ", plain write " + ms(t.b)};
}

}  // namespace

Figures calculationFigures(const fs::path& folder) {
  Figures out;
  {
    const std::string base = (folder / "semelle").string();
    const tarvelo::EntreeCalculComplet entree = tarveloRun(base);
    auto calcul = [&] {
      const tarvelo::ResultatCalculComplet r = tarvelo::CalculComplet(entree);
      if (!r.resultats) {
        std::cerr << "TARVELO calculation failed\n";
        std::exit(2);
      }
    };
    out.push_back(mesure("TARVELO calculation, 10 cases down a depth profile, to writing its files", 4, calcul,
                         {base + ".tvq", base + ".Gli", base + ".G01"}, folder));
  }
  {
    const windaxel::DonneesWindaxel pieu = windaxelPile(500);
    const windaxel::OptionsCalculWindaxel options = windaxelOptions();
    const windaxel::FichiersWindaxel fichiers = windaxel::FichiersWindaxel::depuisBase(folder / "pieu");
    auto calcul = [&] {
      const windaxel::RapportWindaxel r = windaxel::Lance_Calcul_Windaxel(pieu, options, fichiers);
      // A run with fewer cases would do less work and flatter the ratio, so it counts as a
      // failure; exit code 2 stands apart from main's 1 for a figure above target.
      if (r.erreur || r.nbCas != windaxel::kNbCasPieu) {
        std::cerr << "WINDAXEL calculation failed\n";
        std::exit(2);
      }
    };
    out.push_back(mesure("WINDAXEL calculation, 10 cases of 500 steps, to writing its files", 5, calcul,
                         {fichiers.hli, fichiers.h01, fichiers.h02}, folder));
  }
  return out;
}

}  // namespace gelva::bench
