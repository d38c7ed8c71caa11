#pragma once
// Names of the result files a calculation leaves beside the project:
// base ["_" pile ["_" load file]] "." letter ("li" | "01".."04").
#include <filesystem>
#include <string>

namespace gelva::results {

// A CALVORIN, B HALIKO, C QUENDRA, D JORAVEN, E DORIMA, F SARTOVINE, G TARVELO, H WINDAXEL;
// '\0' for any other number.
char resultLetter(int module);

struct ResultFiles {
  std::filesystem::path projectBase;  // the project path without its extension
  int module = 0;
  int pile = 1;           // HALIKO and JORAVEN only
  std::string loadFile{};  // JORAVEN table computed for a QUENDRA load file; empty otherwise

  // The names as the solvers write them (DORIMA writes its listing as ".eli").
  std::filesystem::path tableName(int number) const;
  std::filesystem::path listingName() const;
  // The same names looked up on disk whatever their case; the written name when none exists.
  std::filesystem::path table(int number) const;
  std::filesystem::path listing() const;
};

}  // namespace gelva::results
