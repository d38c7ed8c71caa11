#pragma once
// Module data and golden-file comparison shared by the WINDAXEL tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/file_io.h"
#include "calc/windaxel/donnees_windaxel.h"
#include "calc/windaxel/options_windaxel.h"

namespace gelva::windaxel::exemples {

inline void couche(DonneesWindaxel& d, int r, std::string z, std::string pl, std::string qs, std::string kp,
                   int ref = 0) {
  d.Couches[static_cast<size_t>(r - 1)] = {std::move(z), std::move(pl), std::move(qs), std::move(kp), ref};
  d.Nb_Couches_Pieu = std::max(d.Nb_Couches_Pieu, r);
}

inline void cas(DonneesWindaxel& d, int numero, std::string critere, std::string comb, std::string valeur) {
  d.Cas_Pieu[static_cast<size_t>(numeroCas(numero))] = {std::move(critere), std::move(comb), std::move(valeur)};
}

// A bored pile of 0.6 m in three layers, head at 0.
inline DonneesWindaxel pieuTroisCouches() {
  DonneesWindaxel d;
  d.Titre_Pieu = "Pile P1 – quai nord";
  d.Diametre_Pieu = 0.6;
  d.Nb_Pas = 20;
  couche(d, 1, "-3", "800", "40", "1.1", 2);
  couche(d, 2, "-8", "1500", "60", "1.2", 0);
  couche(d, 3, "-12", "2500", "80", "1.5", 3);
  return d;
}

// A constant profile: one layer of pl* 1000 down to -50.
inline DonneesWindaxel profilConstant(double diametre = 0.6) {
  DonneesWindaxel d;
  d.Diametre_Pieu = diametre;
  d.Discretisation = 0;
  couche(d, 1, "-50", "1000", "50", "1.2");
  return d;
}

inline OptionsCalculWindaxel optionsFixes() {
  OptionsCalculWindaxel o;
  o.date = "12/12/2026";
  o.heure = "09:30:00";
  o.texteCas = "Cas de calcul n°";
  o.nomSol = [](int i) {
    const char* noms[] = {"Couche indépendante", "Remblai", "Argile limoneuse", "Marne compacte"};
    return std::string(i >= 0 && i < 4 ? noms[i] : "?");
  };
  return o;
}

// Compares bytes with a golden file; on a difference the actual bytes are left beside the
// build for inspection.
inline void compareGolden(const std::string& nom, const std::string& octets) {
  const std::filesystem::path chemin = std::filesystem::path(GELVA_FIXTURES) / "calc/windaxel" / nom;
  FileError e;
  auto attendu = readFileBytes(chemin, &e);
  if (!attendu || *attendu != octets) {
    const auto actuel = std::filesystem::current_path() / (nom + ".actual");
    (void)writeFileBytes(actuel, octets);  // only a help to see the difference
    ADD_FAILURE() << nom << " differs from its golden file; actual bytes in " << actuel;
  }
}

}  // namespace gelva::windaxel::exemples
