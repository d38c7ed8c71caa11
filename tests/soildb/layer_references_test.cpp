#include <gtest/gtest.h>

#include "soildb/coherence.h"
#include "soildb/layer_references.h"
#include "soildb/regles_copie.h"

using namespace gelva::soildb;
using gelva::modules::TextGrid;

namespace {

// "Argile" as layer 1; with `vide`, a layer 2 counted but left without a name, as a database
// file that ends early leaves it.
BaseSols argile(bool vide = false) {
  BaseSols b;
  b.Nb_Sols = vide ? 2 : 1;
  b.Noms_Sols[1] = "Argile";
  b.Caract_Sols[kYoungModulus][1] = "5000";
  return b;
}

}  // namespace

// A row read back from its window keeps a link to a layer the database does not hold while it
// still shows the independent layer; any other name gives the layer of that name.
TEST(LayerReferences, ARowShowingTheIndependentLayerKeepsALinkTheDatabaseLacks) {
  struct Case {
    const char* what;
    bool vide;
    int lue;  // the row's reference as read from the file
    const char* nom;
    int attendue;
  };
  const Case cases[] = {
      {"link to a layer the database lacks", false, 3, "Couche indépendante", 3},
      {"the same, blanks around the name", false, 3, "  Couche indépendante ", 3},
      {"link to a layer counted but unnamed", true, 2, "Couche indépendante", 2},
      {"the row given a layer of the database", false, 3, "Argile", 1},
      {"the row given a name of no layer", false, 3, "Inconnue", 0},
      {"a held layer made independent", false, 1, "Couche indépendante", 0},
      {"an independent row", false, 0, "Couche indépendante", 0},
  };
  for (const Case& c : cases) {
    BaseSols b = argile(c.vide);
    b.Ref_Sols[kSartovine][4] = static_cast<int16_t>(c.lue);
    EXPECT_EQ(referenceLue(b, kSartovine, 4, c.nom), c.attendue) << c.what;
    // Another module's row 4, or another row, has its own link.
    EXPECT_EQ(referenceLue(b, kCalvorin, 4, c.nom), b.Cherche_Sol(c.nom)) << c.what;
    EXPECT_EQ(referenceLue(b, kSartovine, 5, c.nom), b.Cherche_Sol(c.nom)) << c.what;
  }
}

// Listings and the 3D view name such a row as its window shows it: the independent layer.
TEST(LayerReferences, ALinkTheDatabaseLacksIsNamedAsTheIndependentLayer) {
  const BaseSols b = argile(true);
  EXPECT_EQ(nomAffiche(b, 1), "Argile");
  for (const int ref : {0, 2, 3, kMaxSols}) EXPECT_EQ(nomAffiche(b, ref), b.Noms_Sols[0]) << ref;
  for (const int ref : {-1, kMaxSols + 1}) EXPECT_EQ(nomAffiche(b, ref), "") << ref;
}

// The coherence check of a validation keeps such a link and asks nothing about the row: its
// values are its own, as for the independent layer it shows.
TEST(LayerReferences, TheCoherenceCheckKeepsTheLinkAndAsksNothing) {
  for (const bool vide : {false, true}) {
    BaseSols b = argile(vide);
    const int lue = vide ? 2 : 7;
    b.Ref_Sols[kCalvorin][1] = static_cast<int16_t>(lue);
    TextGrid g(51, 12);
    g.setTextMatrix(1, 1, b.Noms_Sols[0]);
    g.setTextMatrix(1, 3, "20000");
    int asked = 0;
    Controle_Coherence(g, kCalvorin, 1, 1, b, {[&](int) { return ++asked, kCorrigerCouche; }, {}});
    EXPECT_EQ(asked, 0) << vide;
    EXPECT_EQ(b.Ref_Sols[kCalvorin][1], lue) << vide;
    EXPECT_EQ(g.TextMatrix(1, 3), "20000") << vide;
  }
}
