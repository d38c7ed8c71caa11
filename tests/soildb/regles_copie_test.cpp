#include <gtest/gtest.h>

#include "soildb/regles_copie.h"

using namespace gelva::soildb;
using gelva::modules::TextGrid;

namespace {

// Two database layers; layer 2 has no E.
BaseSols twoLayers() {
  BaseSols b;
  b.Nb_Sols = 2;
  b.Noms_Sols[1] = "Argile";
  b.Noms_Sols[2] = "Sable";
  for (int k = 1; k <= kNbCaract; ++k) {
    b.Caract_Sols[k][1] = " v" + std::to_string(k) + " ";
    b.Caract_Sols[k][2] = "s" + std::to_string(k);
  }
  b.Caract_Sols[kYoungModulus][2] = "";
  return b;
}

// A module grid whose every data cell holds "old".
TextGrid moduleGrid() {
  TextGrid g(51, 12);
  for (int r = 1; r < 51; ++r)
    for (int c = 1; c < 12; ++c) g.setTextMatrix(r, c, "old");
  return g;
}

std::string row(const TextGrid& g, int r) {
  std::string out;
  for (int c = 1; c < g.Cols(); ++c) out += g.TextMatrix(r, c) + "|";
  return out;
}

}  // namespace

TEST(LayerChooser, WritesTheNameAndTheModulesColumns) {
  struct Case {
    const char* what;
    int module, option, item;
    std::string col9Before;
    std::string expected;  // columns 1..11 of the row
  };
  const Case cases[] = {
      {"CALVORIN", kCalvorin, 0, 1, "3", "Argile|old|v1|v2|v6|v8|v7|v9|3|old|old|"},
      {"CALVORIN column 9 empty becomes 1", kCalvorin, 0, 1, " ", "Argile|old|v1|v2|v6|v8|v7|v9|1|old|old|"},
      {"DORIMA oedometric", kDorima, 0, 1, "old", "Argile|old|v11|v9|old|v6|v8|v7|old|old|old|"},
      {"DORIMA elastic keeps column 8", kDorima, 1, 1, "old", "Argile|old|v11|v9|old|v1|v2|old|old|old|old|"},
      {"HALIKO", kHaliko, 0, 1, "old", "Argile|old|old|v3|v10|old|old|old|old|old|old|"},
      {"JORAVEN column 9 becomes 0", kJoraven, 0, 1, "4", "Argile|old|old|old|v12|v3|v4|old|0|old|old|"},
      {"SARTOVINE: an empty E empties the cell", kSartovine, 0, 2, "old", "Sable|old||s2|old|old|old|old|old|old|old|"},
      {"TARVELO", kTarvelo, 0, 1, "old", "Argile|old|v5|v3|old|old|old|old|old|old|old|"},
      {"WINDAXEL", kWindaxel, 0, 2, "old", "Sable|old|s5|s10|old|old|old|old|old|old|old|"},
      {"independent layer: name only", kHaliko, 0, 0, "old", "Couche indépendante|old|old|old|old|old|old|old|old|old|old|"},
      {"independent layer in CALVORIN", kCalvorin, 0, 0, "", "Couche indépendante|old|old|old|old|old|old|old|1|old|old|"},
      {"independent layer in JORAVEN", kJoraven, 0, 0, "old", "Couche indépendante|old|old|old|old|old|old|old|0|old|old|"},
      {"QUENDRA writes nothing", 5, 0, 1, "old", "old|old|old|old|old|old|old|old|old|old|old|"},
      {"the database window writes nothing", 0, 0, 1, "old", "old|old|old|old|old|old|old|old|old|old|old|"},
      {"an item past the list writes nothing", kHaliko, 0, 3, "old", "old|old|old|old|old|old|old|old|old|old|old|"},
  };
  const BaseSols base = twoLayers();
  for (const auto& c : cases) {
    TextGrid g = moduleGrid();
    g.setTextMatrix(4, 9, c.col9Before);
    Valide_Choix_Couche(g, c.module, c.option, 4, 1, c.item, base);
    EXPECT_EQ(row(g, 4), c.expected) << c.what;
    EXPECT_EQ(row(g, 3), row(moduleGrid(), 3)) << c.what;
  }
}

TEST(LayerChooser, TwoRowsGivenOneLayerCarryTheSameValues) {
  const BaseSols base = twoLayers();
  TextGrid g = moduleGrid();
  g.setTextMatrix(2, 5, "other");
  Valide_Choix_Couche(g, kJoraven, 0, 1, 1, 2, base);
  Valide_Choix_Couche(g, kJoraven, 0, 2, 1, 2, base);
  EXPECT_EQ(row(g, 1), row(g, 2));
}

TEST(DatabaseUpdate, PushesEachRowsLayerIntoTheModuleGrid) {
  BaseSols base = twoLayers();
  TextGrid g = moduleGrid();
  g.setTextMatrix(1, 1, "  Argile ");  // same name once trimmed: left as typed
  g.setTextMatrix(3, 1, "typed");
  base.Ref_Sols[kHaliko][1] = 1;
  base.Ref_Sols[kHaliko][2] = 2;
  base.Ref_Sols[kHaliko][3] = 0;
  base.Ref_Sols[kHaliko][4] = 7;  // a layer the database no longer holds
  base.Ref_Sols[kHaliko][5] = 2;  // beyond the module's count
  metAJourModule(g, kHaliko, 0, 4, base);
  EXPECT_EQ(row(g, 1), "  Argile |old|old|v3|v10|old|old|old|old|old|old|");
  EXPECT_EQ(row(g, 2), "Sable|old|old|s3|s10|old|old|old|old|old|old|");
  EXPECT_EQ(row(g, 3), "Couche indépendante|old|old|old|old|old|old|old|old|old|old|");
  // Never blanked: the row becomes the independent layer with its own values.
  EXPECT_EQ(row(g, 4), "Couche indépendante|old|old|old|old|old|old|old|old|old|old|");
  EXPECT_EQ(base.Ref_Sols[kHaliko][4], 0);
  EXPECT_EQ(row(g, 5), row(moduleGrid(), 5));

  // Column 9 is the chooser's business, not the update's; TARVELO is not served.
  TextGrid c = moduleGrid();
  base.Ref_Sols[kCalvorin][1] = 1;
  metAJourModule(c, kCalvorin, 0, 1, base);
  EXPECT_EQ(row(c, 1), "Argile|old|v1|v2|v6|v8|v7|v9|old|old|old|");
  TextGrid t = moduleGrid();
  base.Ref_Sols[kTarvelo][1] = 1;
  metAJourModule(t, kTarvelo, 0, 1, base);
  EXPECT_EQ(row(t, 1), row(moduleGrid(), 1));
}
