// Times a TARVELO and a WINDAXEL calculation against writing the same bytes with a plain
// stream, in the same run, and prints each ratio with its target.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "base/number_forms.h"
#include "calc/tarvelo/calcul_complet.h"
#include "calc/windaxel/calcul_windaxel.h"
#include "cpu_time.h"
#include "plain_write.h"
#include "tarvelo_bench.h"
#include "windaxel_bench.h"

namespace fs = std::filesystem;
using namespace gelva;
using namespace gelva::bench;

namespace {

constexpr int kRepetitions = 31;

struct Mesure {
  const char* what;
  double calcul = 0;
  double ecriture = 0;
  size_t octets = 0;
  double cible = 0;
};

// The calculation once, to have its files, then calculation and plain write in turn.
Mesure mesure(const char* what, double cible, const std::function<void()>& calcul,
              const std::vector<fs::path>& fichiers, const fs::path& folder) {
  calcul();
  const FileBytes files = readFiles(fichiers);
  Mesure m{what, 0, 0, 0, cible};
  for (const auto& f : files) m.octets += f.second.size();
  std::tie(m.calcul, m.ecriture) =
      medianCpuSeconds(kRepetitions, calcul, [&] { writePlain(files, folder / "plain"); });
  return m;
}

Mesure mesureTarvelo(const fs::path& folder) {
  const std::string base = (folder / "semelle").string();
  const tarvelo::EntreeCalculComplet entree = tarveloRun(base);
  auto calcul = [&] {
    const tarvelo::ResultatCalculComplet r = tarvelo::CalculComplet(entree);
    if (!r.resultats) {
      std::cerr << "TARVELO calculation failed\n";
      std::exit(1);
    }
  };
  return mesure("TARVELO, 10 cases down a depth profile", 10, calcul, {base + ".tvq", base + ".Gli", base + ".G01"},
                folder);
}

Mesure mesureWindaxel(const fs::path& folder) {
  const windaxel::DonneesWindaxel pieu = windaxelPile();
  const windaxel::OptionsCalculWindaxel options = windaxelOptions();
  const windaxel::FichiersWindaxel fichiers = windaxel::FichiersWindaxel::depuisBase(folder / "pieu");
  auto calcul = [&] {
    const windaxel::RapportWindaxel r = windaxel::Lance_Calcul_Windaxel(pieu, options, fichiers);
    if (r.erreur || r.nbCas != windaxel::kNbCasPieu) {
      std::cerr << "WINDAXEL calculation failed\n";
      std::exit(1);
    }
  };
  return mesure("WINDAXEL, 10 cases of 500 steps", 5, calcul, {fichiers.hli, fichiers.h01, fichiers.h02}, folder);
}

}  // namespace

int main() {
  std::random_device rd;
  const fs::path folder = fs::temp_directory_path() / ("gelva-bench-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(folder / "plain");
  bool dansLesCibles = true;
  for (const Mesure& m : {mesureTarvelo(folder), mesureWindaxel(folder)}) {
    const double ratio = m.calcul / m.ecriture;
    dansLesCibles = dansLesCibles && ratio <= m.cible;
    std::cout << m.what << ": " << m.octets << " bytes, calculation " << Format(m.calcul * 1e3, "0.000")
              << " ms, plain write " << Format(m.ecriture * 1e3, "0.000") << " ms, ratio "
              << Format(ratio, "0.0") << " (target " << Format(m.cible, "0") << ")\n";
  }
  fs::remove_all(folder);
  return dansLesCibles ? 0 : 1;
}
