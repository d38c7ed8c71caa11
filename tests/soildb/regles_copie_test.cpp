#include <gtest/gtest.h>

#include "soildb/layer_references.h"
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
      {"JORAVEN keeps the law typed", kJoraven, 0, 1, "4", "Argile|old|old|old|v12|v3|v4|old|4|old|old|"},
      {"SARTOVINE: an empty E empties the cell", kSartovine, 0, 2, "old", "Sable|old||s2|old|old|old|old|old|old|old|"},
      {"TARVELO", kTarvelo, 0, 1, "old", "Argile|old|v5|v3|old|old|old|old|old|old|old|"},
      {"WINDAXEL", kWindaxel, 0, 2, "old", "Sable|old|s5|s10|old|old|old|old|old|old|old|"},
      {"independent layer: name only", kHaliko, 0, 0, "old", "Couche indépendante|old|old|old|old|old|old|old|old|old|old|"},
      {"independent layer in CALVORIN", kCalvorin, 0, 0, "", "Couche indépendante|old|old|old|old|old|old|old|1|old|old|"},
      // JORAVEN's law is no database value: a law typed is kept, an empty one gets 0.
      {"independent layer in JORAVEN", kJoraven, 0, 0, "old", "Couche indépendante|old|old|old|old|old|old|old|old|old|old|"},
      {"independent layer in JORAVEN, no law", kJoraven, 0, 0, "", "Couche indépendante|old|old|old|old|old|old|old|0|old|old|"},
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

// The update follows the links the rows carry, wherever the rows stand, never the module's
// references by row number. A value reaches a row where the row held the value of the layer it
// named before the store; a value of the row's own stays, for the module's validation to ask
// about.
TEST(DatabaseUpdate, PushesEachRowsLayerIntoTheModuleGrid) {
  BaseSols base = twoLayers();
  base.Ref_Sols[kHaliko].fill(1);  // by row number: never read
  BaseSols avant = twoLayers();
  for (size_t k = 1; k <= kNbCaract; ++k) avant.Caract_Sols[k][1] = avant.Caract_Sols[k][2] = "old";
  avant.Caract_Sols[kSkinFriction][2] = "40";  // row 2's qs, "old", is its own
  std::vector<int> liensAvant(51, -1);
  liensAvant[1] = 1;
  liensAvant[2] = 2;
  liensAvant[3] = 0;
  liensAvant[4] = 7;
  TextGrid g = moduleGrid();
  g.setTextMatrix(1, 1, "  Argile ");  // same name once trimmed: left as typed
  g.setTextMatrix(3, 1, "typed");
  g.setTextMatrix(4, 1, "Couche indépendante");
  porteLien(g, 1, 1);
  porteLien(g, 2, 2);
  porteLien(g, 3, 0);
  porteLien(g, 4, 7);  // a layer the database does not hold: kept as it is
  metAJourModule(g, kHaliko, 0, base, avant, liensAvant);
  EXPECT_EQ(row(g, 1), "  Argile |old|old|v3|v10|old|old|old|old|old|old|");
  EXPECT_EQ(row(g, 2), "Sable|old|old|s3|old|old|old|old|old|old|old|");
  EXPECT_EQ(row(g, 3), "Couche indépendante|old|old|old|old|old|old|old|old|old|old|");
  EXPECT_EQ(row(g, 4), "Couche indépendante|old|old|old|old|old|old|old|old|old|old|");
  EXPECT_EQ(lienPorte(g, 4), 7);
  // A row carrying no link (typed since the window showed its data) is left alone.
  EXPECT_EQ(row(g, 5), row(moduleGrid(), 5));

  // A layer the store moved from first to second: the cells are compared with the first layer
  // before the store, not with the second, whose qs differs.
  TextGrid m = moduleGrid();
  porteLien(m, 1, 2);
  metAJourModule(m, kWindaxel, 0, base, avant, liensAvant);
  EXPECT_EQ(row(m, 1), "Sable|old|s5|s10|old|old|old|old|old|old|old|");

  // Column 9 is the chooser's business, not the update's; TARVELO is not served.
  TextGrid c = moduleGrid();
  porteLien(c, 1, 1);
  metAJourModule(c, kCalvorin, 0, base, avant, liensAvant);
  EXPECT_EQ(row(c, 1), "Argile|old|v1|v2|v6|v8|v7|v9|old|old|old|");
  TextGrid t = moduleGrid();
  porteLien(t, 1, 1);
  metAJourModule(t, kTarvelo, 0, base, avant, liensAvant);
  EXPECT_EQ(row(t, 1), row(moduleGrid(), 1));
}

// A name pasted into a row that named no layer (an independent row, or one whose pasted name
// the database did not hold yet), then the database stored with a layer of that name: the
// row is that layer, keeping the name and the values it shows for its module's validation to
// compare; a row showing a name the database still lacks is named the independent layer.
// Every module the update serves shares the rule.
TEST(DatabaseUpdate, ARowNamingALayerTheStoreBroughtKeepsItsName) {
  BaseSols avant = twoLayers();
  BaseSols base = twoLayers();
  base.Nb_Sols = 3;
  base.Noms_Sols[3] = "Limon";
  for (int k = 1; k <= kNbCaract; ++k) base.Caract_Sols[k][3] = "l" + std::to_string(k);
  struct Cas {
    int module;
    const char* nom;
    int lien;  // after the update
    const char* nomApres;
  };
  const Cas cas[] = {
      {kCalvorin, "Limon", 3, "Limon"},  {kDorima, "Limon", 3, "Limon"},    {kHaliko, " Limon ", 3, " Limon "},
      {kJoraven, "Limon", 3, "Limon"},   {kSartovine, "Limon", 3, "Limon"}, {kWindaxel, "Limon", 3, "Limon"},
      {kWindaxel, "Tourbe", 0, "Couche indépendante"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.module) + " " + c.nom);
    std::vector<int> liensAvant(51, -1);
    liensAvant[1] = 0;  // the name shown named no layer before the store
    TextGrid g = moduleGrid();
    g.setTextMatrix(1, 1, c.nom);
    porteLien(g, 1, 0);
    metAJourModule(g, c.module, 0, base, avant, liensAvant);
    EXPECT_EQ(g.TextMatrix(1, 1), c.nomApres);
    EXPECT_EQ(lienPorte(g, 1), c.lien);
    for (int col = 2; col < g.Cols(); ++col) EXPECT_EQ(g.TextMatrix(1, col), "old");
  }
}
