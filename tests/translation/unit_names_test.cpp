#include <gtest/gtest.h>

#include "translation/unit_names.h"

using gelva::translation::nomsUnites;

// Captions as the language files, templates and layouts write them, shown in MN and MPa (factor
// 1) and back in kN and kPa (1000); words that hold the letters of a unit keep them.
TEST(NomsUnites, EachUnitNameTakesTheProjectsUnit) {
  const struct {
    const char* kilo;
    const char* mega;
  } cases[] = {
      {"E (kPa)", "E (MPa)"},
      {"Gamma h (kN/m3)", "Gamma h (MN/m3)"},
      {"K (kPa/m)", "K (MPa/m)"},
      {"My0 (kN.m)", "My0 (MN.m)"},
      {"Contrainte maximale dans le pieu (kPa) :", "Contrainte maximale dans le pieu (MPa) :"},
      {"Ple* = 850.00 kPa ; ", "Ple* = 850.00 MPa ; "},
      {"q ELU = 712.34 kN/m²", "q ELU = 712.34 MN/m²"},
      {"kPa", "MPa"},
      {"kN", "MN"},
      {"pl - po (kPa)", "pl - po (MPa)"},
      {"     (kPa)   (m)  (kN)", "     (MPa)   (m)  (MN)"},
      {"Z base (m)", "Z base (m)"},
      {"COLUMN MNT kNm xkPa 3kN kPas", "COLUMN MNT kNm xkPa 3kN kPas"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nomsUnites(c.kilo, 1), c.mega) << c.kilo;
    EXPECT_EQ(nomsUnites(c.mega, 1000), c.kilo) << c.mega;
    EXPECT_EQ(nomsUnites(c.kilo, 1000), c.kilo) << c.kilo;
    EXPECT_EQ(nomsUnites(c.mega, 1), c.mega) << c.mega;
  }
  // A factor read as anything but 1 is kN and kPa, as the database reader keeps it.
  EXPECT_EQ(nomsUnites("(MPa)", 0), "(kPa)");
}
