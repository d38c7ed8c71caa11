// Times a TARVELO and a WINDAXEL calculation against writing the same bytes with a plain
// stream, in the same run, and prints each ratio with its target.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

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

constexpr int kRepetitions = 15;

struct Mesure {
  const char* what;
  double calcul = 0;
  double ecriture = 0;
  size_t octets = 0;
  double cible = 0;
};

Mesure mesureTarvelo(const fs::path& folder) {
  const std::string base = (folder / "semelle").string();
  const tarvelo::EntreeCalculComplet entree = tarveloRun(base);
  Mesure m{"TARVELO, 10 cases down a depth profile", 0, 0, 0, 10};
  m.calcul = medianCpuSeconds(kRepetitions, [&] {
    const tarvelo::ResultatCalculComplet r = tarvelo::CalculComplet(entree);
    if (!r.resultats) {
      std::cerr << "TARVELO calculation failed\n";
      std::exit(1);
    }
  });
  const FileBytes files = readFiles({base + ".tvq", base + ".Gli", base + ".G01"});
  for (const auto& f : files) m.octets += f.second.size();
  m.ecriture = medianCpuSeconds(kRepetitions, [&] { writePlain(files, folder / "plain"); });
  return m;
}

Mesure mesureWindaxel(const fs::path& folder) {
  const windaxel::DonneesWindaxel pieu = windaxelPile();
  const windaxel::OptionsCalculWindaxel options = windaxelOptions();
  const windaxel::FichiersWindaxel fichiers = windaxel::FichiersWindaxel::depuisBase(folder / "pieu");
  Mesure m{"WINDAXEL, 10 cases of 500 steps", 0, 0, 0, 5};
  m.calcul = medianCpuSeconds(kRepetitions, [&] {
    const windaxel::RapportWindaxel r = windaxel::Lance_Calcul_Windaxel(pieu, options, fichiers);
    if (r.erreur || r.nbCas != windaxel::kNbCasPieu) {
      std::cerr << "WINDAXEL calculation failed\n";
      std::exit(1);
    }
  });
  const FileBytes files = readFiles({fichiers.hli, fichiers.h01, fichiers.h02});
  for (const auto& f : files) m.octets += f.second.size();
  m.ecriture = medianCpuSeconds(kRepetitions, [&] { writePlain(files, folder / "plain"); });
  return m;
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
