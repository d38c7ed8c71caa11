#pragma once
// The shipped French interface texts and messages, as the ui tests load them, and the English
// ones for the tests of an English session.
#include <string>

#include "translation/language_files.h"

namespace gelva::testing {

inline translation::LanguageTables frenchTables() {
  const std::string langues = std::string(GELVA_DATA_DIR) + "/langues/";
  return translation::Charge_Langue(langues + "Francais.txt", langues + "FrancaisERR.txt").tables;
}

inline translation::LanguageTables englishTables() {
  const std::string langues = std::string(GELVA_DATA_DIR) + "/langues/";
  return translation::Charge_Langue(langues + "Anglais.txt", langues + "AnglaisERR.txt").tables;
}

}  // namespace gelva::testing
