/*
 * The tests look up soil layers by name in a database whose arrays count from 1, with slot 0 kept
 * for the independent layer. The lookup exists as a plain query and as one that also records its
 * result in Sol_Trouve; both answer 0 when nothing matches.
 */
#include <gtest/gtest.h>

#include "soildb/base_sols.h"

using gelva::soildb::BaseSols;

namespace {
// The count is raised before each name is stored, so the first name goes to slot 1 and slot 0 is
// left alone.
BaseSols baseOf(std::initializer_list<const char*> names) {
  BaseSols b;
  for (const char* n : names) b.Noms_Sols[++b.Nb_Sols] = n;
  return b;
}
}  // namespace

TEST(ChercheSol, FindsTheLayerOfATrimmedName) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> names;
    const char* sought;
    int expected;
  };
  const Case cases[] = {
      {"exact name", {"Argile", "Sable"}, "Sable", 2},
      {"blanks around the name sought", {"Argile", "Sable"}, "   Argile  ", 1},
      {"letter case counts", {"Argile", "Sable"}, "argile", 0},
      {"two alike: the last wins", {"Sable", "Argile", "Sable"}, "Sable", 3},
      {"absent name", {"Argile"}, "Marne", 0},
      {"empty name", {"Argile", "Sable"}, "", 0},
      {"blank name", {"Argile"}, "   ", 0},
      {"blank inside the name kept", {"Argile grise"}, "Argile  grise", 0},
      {"layer 0 is never found", {}, "Couche indépendante", 0},
  };
  for (const auto& c : cases) {
    BaseSols b = baseOf(c.names);
    // The lookup of a database that may not change finds the same layer.
    const BaseSols& lu = b;
    EXPECT_EQ(lu.coucheNommee(c.sought), c.expected) << c.what;
    EXPECT_EQ(b.Cherche_Sol(c.sought), c.expected) << c.what;
    // The recorded index must equal the returned one, including 0 after a failed search.
    EXPECT_EQ(b.Sol_Trouve, c.expected) << c.what;
  }
}

TEST(ChercheSol, LooksOnlyAtTheCountedLayersAndNeverMatchesAnEmptySlot) {
  BaseSols b = baseOf({"Argile", "Sable"});
  b.Nb_Sols = 1;  // "Sable" lies beyond the count
  EXPECT_EQ(b.Cherche_Sol("Sable"), 0);
  b.Nb_Sols = 3;  // slot 3 is empty
  // The blank trims to an empty text, which equals slot 3, yet it must not match.
  EXPECT_EQ(b.Cherche_Sol(" "), 0);
}

TEST(BaseSols, ResetEmptiesEverythingAndNamesLayerZero) {
  BaseSols b = baseOf({"Argile"});
  b.Caract_Sols[3][1] = "12";
  b.Ref_Sols[2][5] = 1;
  b.Nb_Sols_Saisis = 1;
  // Sets Sol_Trouve to 1, so that the reset has something to clear.
  b.Cherche_Sol("Argile");
  b.efface("Independent layer");
  EXPECT_EQ(b.Noms_Sols[0], "Independent layer");
  EXPECT_EQ(b.Noms_Sols[1], "");
  EXPECT_EQ(b.Caract_Sols[3][1], "");
  EXPECT_EQ(b.Ref_Sols[2][5], 0);
  EXPECT_EQ(b.Nb_Sols + b.Nb_Sols_Saisis + b.Sol_Trouve, 0);
  b.efface();
  EXPECT_EQ(b.Noms_Sols[0], "Couche indépendante");
}
