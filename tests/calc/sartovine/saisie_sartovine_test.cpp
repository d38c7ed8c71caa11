/*
 * These tests cover the path from the input window of the sartovine calculation to its data and
 * back, using grids and fields without a real window. Verifier looks at the grids first and stops
 * on a fault, giving a code and, where there is one, the cell. Only when it accepts them does
 * litEcran copy the window into the data, with the counts Verifier found, and Controles_generaux
 * then checks the ranges on that data. The other direction, affecte and nettoyer, fills and
 * empties the grids. Most cases start from the same sound beam and change one thing, so a failure
 * points to that change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/sartovine/saisie_sartovine.h"
#include "calc/sartovine/section_sartovine.h"
#include "widgets/grid_texts.h"
#include "soildb/base_sols.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::sartovine;
using modules::TextGrid;

namespace {

// The six grids and the fields of the window, holding a sound beam: two layers, one segment of
// four elements, nothing else.
struct Fenetre {
  // Row 0 and column 0 hold headings, so each size is the capacity plus one: 51 rows for 50
  // layers, 52 for 51 nodal loads. Segments (g2) and detached nodes (g6) run along the columns,
  // the other records along the rows.
  TextGrid g1{51, 5}, g2{4, 51}, g3{101, 8}, g4{52, 6}, g5{51, 4}, g6{2, 251};
  EcranSartovine e;

  Fenetre() {
    ecritEntetesLignes(g1, {"N°", "Nom", "Z base", "E", "Nu"}, 50);
    ecritEntetesColonnes(g2, {"Segment", "Longueur", "Inertie", "Eléments"});
    couche(1, "Argile", "-2", "20000", "0.3");
    couche(2, "Sable", "-8", "50000", "0.35");
    segment(1, "10", "0.001", "4");
    e.Text1 = "Poutre";
    e.Text2 = e.Text3 = e.Text4 = e.Text5 = "0";
    e.Text6 = "1";
    e.Text7 = "1";
  }
  // Gives access to the grids of this object and not to copies: what affecte writes through it is
  // read back from g1 to g6. The Fenetre must outlive the result.
  GrillesSartovine grilles() { return {g1, g2, g3, g4, g5, g6}; }
  // Fills columns 1 to 4 in the order of the headings. Empty texts for all four remove the layer,
  // which is how the cases make a gap or a beam without layers.
  void couche(int i, const char* nom, const char* z, const char* E, const char* nu) {
    for (int c = 1; const char* v : {nom, z, E, nu}) g1.setTextMatrix(i, c++, v);
  }
  // A segment is a column, so here the row moves while j stays: length in row 1, inertia in row 2,
  // number of elements in row 3.
  void segment(int j, const char* L, const char* I, const char* n) {
    for (int r = 1; const char* v : {L, I, n}) g2.setTextMatrix(r++, j, v);
  }
  // The vector must hold at least seven values, since the loop indexes it without looking at its
  // size.
  void surface(int i, std::vector<std::string> v) {
    for (int c = 1; c <= 7; ++c) g3.setTextMatrix(i, c, v[static_cast<size_t>(c - 1)]);
  }
};

// Keeps the outcome of both stages with the data between them. When the first stage refuses the
// grids, controles and d stay as constructed and say nothing about the input.
struct Validation {
  ResultatVerifier verifier;
  ResultatSaisie controles;
  DonneesSartovine d;
};

// Follows the order the functions depend on: litEcran needs the counts from Verifier, and
// Controles_generaux needs the data from litEcran. The database is passed in because litEcran also
// stores the layer references there, so a test can look at them afterwards.
Validation valide(Fenetre& f, soildb::BaseSols& base) {
  Validation v;
  auto g = f.grilles();
  v.verifier = Verifier(g, f.e);
  if (v.verifier.code != kSaisieOk) return v;
  litEcran(v.d, f.e, g, v.verifier.comptes, base);
  v.controles = Controles_generaux(v.d);
  return v;
}

// A message is a list of parts, each a message number or, with number 0, a literal text. This
// builds the simplest one, a single number with no text.
MessageSaisie err(int n) { return {{n, {}}}; }

}  // namespace

TEST(SaisieSartovine, GridFaultsNameTheirGridInCheckingOrder) {
  struct Case {
    const char* what;
    std::function<void(Fenetre&)> change;
    int code;
    LieuFauteGrille lieu;
    std::optional<std::pair<int, int>> cellule;  // the cell at fault, in the grid's terms
    int message = 0;  // the faulty cell's, when not the grid's own (an empty cell)
  };
  // Two kinds of fault appear. A gap between records has no cell to show, so cellule is empty; a
  // missing, unreadable or uncounted value gives its row and column. In the case without a length,
  // the count stops at segment 1, so the inertia in row 2, column 2 is the first value that would
  // be lost.
  const Case cases[] = {
      {"layer rows 1 and 3, row 2 empty", [](Fenetre& f) { f.couche(2, "", "", "", ""); f.couche(3, "Marne", "-9", "1", "0.3"); },
       kGrilleCouches, {55, 1, 1}, std::nullopt},
      {"a counted layer without nu", [](Fenetre& f) { f.g1.setTextMatrix(2, 4, " "); }, kGrilleCouches, {55, 1, 1},
       std::pair{2, 4}},
      {"gaps in the surfaces and the segments: the surfaces first",
       [](Fenetre& f) { f.surface(2, {"0", "0", "0", "1", "1", "0", "1"}); f.segment(3, "1", "1", "1"); },
       kGrilleSurfaces, {88, 2, 3}, std::nullopt},
      {"a segment column after an empty one", [](Fenetre& f) { f.segment(3, "1", "1", "1"); }, kGrilleSegments,
       {87, 3, 2}, std::nullopt},
      {"a segment's inertia that is not a number", [](Fenetre& f) { f.segment(2, "5", "1,5", "2"); }, kGrilleSegments,
       {87, 3, 2}, std::pair{2, 2}, msg::kPasUnNombre},
      // Values the counts leave out would be dropped: a segment is a column, a layer a row.
      {"a segment's values without its length", [](Fenetre& f) { f.segment(2, "", "0.001", "4"); }, kGrilleSegments,
       {87, 3, 2}, std::pair{2, 2}, msg::kHorsCompte},
      {"a layer's values without its name", [](Fenetre& f) { f.couche(3, "", "-12", "", ""); }, kGrilleCouches,
       {55, 1, 1}, std::pair{3, 2}, msg::kHorsCompte},
      {"a nodal load row after an empty one", [](Fenetre& f) { f.g4.setTextMatrix(2, 1, "3"); }, kGrilleChargesNoeuds,
       {89, 4, 4}, std::nullopt},
      {"a trapezoidal load without its end value",
       [](Fenetre& f) { f.g5.setTextMatrix(1, 1, "1"); f.g5.setTextMatrix(1, 2, "10"); }, kGrilleTrapezes, {90, 6, 5},
       std::pair{1, 3}},
      {"a detached node after an empty one, box unticked", [](Fenetre& f) { f.g6.setTextMatrix(1, 2, "4"); },
       kGrilleNoeuds, {91, 5, 6}, std::nullopt},
      {"a detached node that is not a number, box ticked",
       [](Fenetre& f) { f.e.Check1 = true; f.g6.setTextMatrix(1, 1, "n4"); }, kGrilleNoeuds, {91, 5, 6}, std::pair{1, 1},
       msg::kPasUnNombre},
  };
  for (const auto& c : cases) {
    Fenetre f;
    c.change(f);
    const ResultatVerifier v = Verifier(f.grilles(), f.e);
    EXPECT_EQ(v.code, c.code) << c.what;
    // The code alone must be enough to find the message, the tab and the grid. Tab and grid
    // numbers differ, for example tab 3 and grid 2 for the segments, so swapping them would be
    // caught here.
    const LieuFauteGrille lieu = lieuFauteGrille(v.code);
    EXPECT_EQ(lieu.message, c.lieu.message) << c.what;
    EXPECT_EQ(lieu.onglet, c.lieu.onglet) << c.what;
    EXPECT_EQ(lieu.grille, c.lieu.grille) << c.what;
    // Both must have a cell or both must have none. It is fatal because the lines below
    // dereference v.faute; a mismatch therefore ends the whole test and leaves the later cases
    // unrun.
    ASSERT_EQ(v.faute.has_value(), c.cellule.has_value()) << c.what;
    if (c.cellule) {
      EXPECT_EQ(v.faute->ligne, c.cellule->first) << c.what;
      EXPECT_EQ(v.faute->colonne, c.cellule->second) << c.what;
      // A message of 0 in the table means that the cell repeats the message of its grid, as it
      // does for an empty cell.
      EXPECT_EQ(v.faute->message.front().numero, c.message ? c.message : c.lieu.message) << c.what;
    }
  }
}

// The beam of one segment of four elements has the elements 1 to 4 and the nodes 1 to 5: a load
// or a detached node beyond them is refused on its cell, with the element count, the window then
// naming the grid and the record. Without a segment, or while a segment's count is not whole
// (its own check speaks), the loads wait for the beam.
TEST(SaisieSartovine, LoadsAndDetachedNodesStayOnTheBeam) {
  using Sens = FauteCellule::HorsCompte;
  struct Case {
    const char* what;
    std::function<void(Fenetre&)> change;
    int code;
    int ligne = 0, colonne = 0;
    Sens sens = Sens::Non;
    const char* elements = "4";
  };
  // Fills all five columns, so that an empty cell cannot be the fault and only the node number is
  // under test.
  auto charge = [](Fenetre& f, int r, const char* noeud) {
    for (int c = 1; const char* v : {noeud, "100", "0", "0", "0"}) f.g4.setTextMatrix(r, c++, v);
  };
  auto trapeze = [](Fenetre& f, int r, const char* element) {
    for (int c = 1; const char* v : {element, "10", "20"}) f.g5.setTextMatrix(r, c++, v);
  };
  // Ticks the box too: while it is unticked, node numbers are not compared with the beam, as one
  // of the cases below shows.
  auto decolle = [](Fenetre& f, int k, const char* noeud) {
    f.e.Check1 = true;
    f.g6.setTextMatrix(1, k, noeud);
  };
  // The limits come from the sum over the segments: 3 and 4 elements make 7 elements and 8 nodes,
  // so a load on node 8 or element 7 passes and node 9 is refused with "7" as the element count.
  const Case cases[] = {
      {"a nodal load on node 6", [&](Fenetre& f) { charge(f, 1, "6"); }, kGrilleChargesNoeuds, 1, 1, Sens::Ligne},
      {"a nodal load on node 0", [&](Fenetre& f) { charge(f, 1, "0"); }, kGrilleChargesNoeuds, 1, 1, Sens::Ligne},
      {"a nodal load on node -2", [&](Fenetre& f) { charge(f, 1, "-2"); }, kGrilleChargesNoeuds, 1, 1, Sens::Ligne},
      {"a nodal load on node 1.5", [&](Fenetre& f) { charge(f, 1, "1.5"); }, kGrilleChargesNoeuds, 1, 1, Sens::Ligne},
      {"a second nodal load on node 60", [&](Fenetre& f) { charge(f, 1, "1"); charge(f, 2, "60"); }, kGrilleChargesNoeuds,
       2, 1, Sens::Ligne},
      {"a nodal load on node 9 of two segments of 3 and 4 elements",
       [&](Fenetre& f) { f.segment(1, "5", "1", "3"); f.segment(2, "5", "1", "4"); charge(f, 1, "9"); },
       kGrilleChargesNoeuds, 1, 1, Sens::Ligne, "7"},
      {"a trapezoidal load on element 5", [&](Fenetre& f) { trapeze(f, 1, "5"); }, kGrilleTrapezes, 1, 1, Sens::Ligne},
      {"a trapezoidal load on element 0", [&](Fenetre& f) { trapeze(f, 1, "0"); }, kGrilleTrapezes, 1, 1, Sens::Ligne},
      {"a detached node 6", [&](Fenetre& f) { decolle(f, 1, "2"); decolle(f, 2, "6"); }, kGrilleNoeuds, 1, 2,
       Sens::Colonne},
      {"the last node and element", [&](Fenetre& f) { charge(f, 1, "5"); trapeze(f, 1, "4"); decolle(f, 1, "5"); },
       kSaisieOk},
      {"two segments of 3 and 4 elements: node 8, element 7",
       [&](Fenetre& f) { f.segment(1, "5", "1", "3"); f.segment(2, "5", "1", "4"); charge(f, 1, "8"); trapeze(f, 1, "7"); },
       kSaisieOk},
      {"a detached node 6 while the box is unticked", [&](Fenetre& f) { f.g6.setTextMatrix(1, 1, "6"); }, kSaisieOk},
      {"loads typed before the beam", [&](Fenetre& f) { f.segment(1, "", "", ""); charge(f, 1, "3"); trapeze(f, 1, "2"); },
       kSaisieOk},
      {"a segment of two and a half elements", [&](Fenetre& f) { f.segment(1, "10", "1", "2.5"); charge(f, 1, "4"); },
       kSaisieOk},
  };
  for (const auto& c : cases) {
    Fenetre f;
    c.change(f);
    const ResultatVerifier v = Verifier(f.grilles(), f.e);
    EXPECT_EQ(v.code, c.code) << c.what;
    ASSERT_EQ(v.faute.has_value(), c.code != kSaisieOk) << c.what;
    // An accepted case has no fault, and the assertion above has already made sure that this
    // agrees with the code.
    if (!v.faute) continue;
    EXPECT_EQ(v.faute->ligne, c.ligne) << c.what;
    EXPECT_EQ(v.faute->colonne, c.colonne) << c.what;
    EXPECT_EQ(v.faute->horsCompte, c.sens) << c.what;
    // The second part has number 0 and so carries plain text: the element count and a line break.
    // The whole message is compared, not only its number.
    const MessageSaisie m = {{msg::kHorsPoutre, {}}, {0, std::string(c.elements) + "\n"}};
    EXPECT_EQ(v.faute->message, m) << c.what;
  }
}

TEST(SaisieSartovine, ADetachedNodeNotANumberCountsOnlyWhileTheBoxIsTicked) {
  Fenetre f;
  f.g6.setTextMatrix(1, 1, "n4");
  // The same text is refused as kPasUnNombre in the grid test above, where the box is ticked. A
  // gap in the nodes, by contrast, is refused there even with the box unticked.
  EXPECT_EQ(Verifier(f.grilles(), f.e).code, kSaisieOk);
}

TEST(SaisieSartovine, RangeChecksRunToTheEndAndLeaveTheLastCode) {
  // Layer 2 is named by a text part placed between messages 234 and 235. Both limits of nu share
  // this message, since 0 and 0.5 are themselves refused.
  const MessageSaisie nu2 = {{234, {}}, {0, "2"}, {235, {}}};
  struct Case {
    const char* what;
    std::function<void(Fenetre&)> change;
    int code;
    std::vector<MessageSaisie> messages;
    int elements;
  };
  // The checks do not stop at the first fault: 300 elements with a surface give messages 82 and
  // 85, and the code is that of the last. In the final case layer 1 has its base at 0, so an empty
  // ZP, taken as 0, is reported both as missing and as not above that base.
  const Case cases[] = {
      {"sound", [](Fenetre&) {}, kSaisieOk, {}, 4},
      {"nu exactly 0", [](Fenetre& f) { f.g1.setTextMatrix(2, 4, "0"); }, kPoissonHorsBornes, {nu2}, 4},
      {"nu exactly 0.5", [](Fenetre& f) { f.g1.setTextMatrix(2, 4, "0.5"); }, kPoissonHorsBornes, {nu2}, 4},
      {"nu 0.49", [](Fenetre& f) { f.g1.setTextMatrix(2, 4, "0.49"); }, kSaisieOk, {}, 4},
      {"nu 0.001", [](Fenetre& f) { f.g1.setTextMatrix(2, 4, "0.001"); }, kSaisieOk, {}, 4},
      {"two equal base levels", [](Fenetre& f) { f.g1.setTextMatrix(2, 2, "-2"); }, kBasesNonDecroissantes,
       {{{16, {}}, {0, "2 "}, {17, {}}}}, 4},
      {"ZP at the base of layer 1", [](Fenetre& f) { f.e.Text4 = "-2"; }, kZPSousCouche1, {err(81)}, 4},
      {"ZP below the base of layer 1 without layer",
       [](Fenetre& f) { f.e.Text4 = "-20"; f.couche(1, "", "", "", ""); f.couche(2, "", "", "", ""); }, kSaisieOk, {}, 4},
      {"250 elements alone", [](Fenetre& f) { f.segment(1, "10", "1", "200"); f.segment(2, "5", "1", "50"); }, kSaisieOk,
       {}, 250},
      {"250 elements and one surface",
       [](Fenetre& f) {
         // 200 and 50 elements make 250, accepted alone in the case before; the single surface
         // added here is what brings the refusal.
         f.segment(1, "10", "1", "200");
         f.segment(2, "5", "1", "50");
         f.surface(1, {"0", "0", "0", "1", "1", "0", "10"});
       },
       kTropDeSurfaces, {err(85)}, 250},
      {"300 elements", [](Fenetre& f) { f.segment(1, "10", "1", "300"); }, kTropDElements, {err(82)}, 250},
      {"300 elements and one surface",
       [](Fenetre& f) { f.segment(1, "10", "1", "300"); f.surface(1, {"0", "0", "0", "1", "1", "0", "10"}); },
       kTropDeSurfaces, {err(82), err(85)}, 250},
      {"a surface without width", [](Fenetre& f) { f.surface(1, {"0", "0", "0", "2", "0", "0", "10"}); }, kSurfaceNulle,
       {{{83, {}}, {0, "1"}, {84, {}}}}, 4},
      {"an empty YP", [](Fenetre& f) { f.e.Text3 = " "; }, kAxeIncomplet, {{{msg::kAxeIncomplet, {}}, {0, "YP"}}}, 4},
      {"a segment of two and a half elements", [](Fenetre& f) { f.segment(1, "10", "1", "2.5"); }, kElementsNonEntiers,
       {{{msg::kElementsEntiers, {}}, {0, "1"}}}, 2},
      {"an empty ZP and a layer",
       [](Fenetre& f) { f.e.Text4 = ""; f.g1.setTextMatrix(1, 2, "0"); f.g1.setTextMatrix(2, 2, "-1"); },
       kZPSousCouche1, {{{msg::kAxeIncomplet, {}}, {0, "ZP"}}, err(81)}, 4},
  };
  for (const auto& c : cases) {
    Fenetre f;
    c.change(f);
    soildb::BaseSols base;
    const Validation v = valide(f, base);
    // The range checks run only on grids that Verifier accepts, so a case stopped there would
    // compare results that were never computed.
    ASSERT_EQ(v.verifier.code, kSaisieOk) << c.what;
    EXPECT_EQ(v.controles.code, c.code) << c.what;
    EXPECT_EQ(v.controles.messages, c.messages) << c.what;
    // The count is stored as a whole number: 2.5 elements are refused but leave 2 in the data.
    EXPECT_EQ(v.d.Donnee_Generale_Sartovine, c.elements) << c.what;
  }
}

TEST(SaisieSartovine, TheWindowIsStoredAsTypedAndTheNodesOnlyWhileTicked) {
  Fenetre f;
  soildb::BaseSols base;
  base.Nb_Sols = 1;
  // Only "Sable" is known to the database, so layer 2 gets reference 1 while "Argile", found
  // nowhere, gets 0.
  base.Noms_Sols[1] = "Sable";
  f.e.Text1 = "  Poutre ";
  // Not a number, yet Verifier lets it through: the number of subdivisions falls back to 1. The -2
  // typed further down ends the same way.
  f.e.Text7 = "abc";
  f.e.Option2 = true;
  f.e.Text6 = " 1.5 ";
  f.surface(1, {"1", "2", "3", "4", "5", "6", "7"});
  f.g6.setTextMatrix(1, 1, "3");
  f.g6.setTextMatrix(1, 2, " 4 ");

  Validation v = valide(f, base);
  // The title keeps its spaces, whereas DLY, typed as " 1.5 ", is stored trimmed.
  EXPECT_EQ(v.d.Titre_Sartovine, "  Poutre ");
  EXPECT_EQ(v.d.Nb_Subdivisions_Sartovine, 1);
  EXPECT_EQ(v.d.Type_Impression_Sartovine, 1);
  EXPECT_EQ(v.d.DLY_Sartovine, "1.5");
  EXPECT_EQ(v.d.Nb_Couches_Sartovine, 2);
  EXPECT_EQ(v.d.Couches[1].refSol, 0);
  EXPECT_EQ(v.d.Couches[2].refSol, 1);
  EXPECT_EQ(base.Ref_Sols[kRefSolsSartovine][2], 1);
  EXPECT_EQ(v.d.Couches[2].col[kModuleE], "50000");
  EXPECT_EQ(v.d.Nb_Lignes_Grille2_Sartovine, 1);
  EXPECT_EQ(v.d.Grille_A_Sartovine[1][kInertie], "0.001");
  EXPECT_EQ(v.d.Grille_B_Sartovine[1][7], "7");
  // The two nodes are in the grid, but with the box unticked neither the count nor the texts reach
  // the data.
  EXPECT_EQ(v.d.Nb_Noeuds_Decolles_Sartovine, 0);
  EXPECT_EQ(v.d.Noeuds_Decolles_Sartovine[1], "");

  f.e.Check1 = true;
  f.e.Text7 = "-2";
  // The result is built anew, so nothing from the first pass remains in v.d; only the window and
  // the database carry over.
  v = valide(f, base);
  EXPECT_EQ(v.d.Nb_Subdivisions_Sartovine, 1);
  EXPECT_EQ(v.d.Nb_Noeuds_Decolles_Sartovine, 2);
  EXPECT_EQ(v.d.Noeuds_Decolles_Sartovine[2], "4");
}

TEST(SaisieSartovine, AffecteShowsTheDataAndNamesLayersFromTheDatabase) {
  DonneesSartovine d;
  d.Titre_Sartovine = " Poutre ";
  d.Nb_Subdivisions_Sartovine = 3;
  d.Type_Impression_Sartovine = 1;
  d.Nb_Couches_Sartovine = 3;
  d.Couches[1].col = {"", "-1", "1", "0.3"};
  d.Couches[2].col = {"", "-2", "1", "0.3"};
  d.Couches[3].col = {"", "-3", "1", "0.3"};
  d.ZP_Sartovine = "0";
  d.Nb_Lignes_Grille2_Sartovine = 2;
  d.Grille_A_Sartovine[2] = {"", "5", "0.1", "3"};
  d.Nb_Noeuds_Decolles_Sartovine = 1;
  d.Noeuds_Decolles_Sartovine[1] = " 7 ";
  soildb::BaseSols base;
  base.Noms_Sols[0] = "Couche indépendante";
  // Two soils are counted but only the first is given a name, so reference 2 is within the count
  // and still has nothing to show.
  base.Nb_Sols = 2;
  base.Noms_Sols[1] = "Argile";
  base.Ref_Sols[kRefSolsSartovine][1] = 1;
  base.Ref_Sols[kRefSolsSartovine][2] = 2;  // a slot without a name
  base.Ref_Sols[kRefSolsSartovine][3] = 0;

  Fenetre f;
  // Empties the fields set by the constructor, so the values checked below can only come from
  // affecte.
  f.e = {};
  // No surface is counted in d, so affecte has no reason to touch this row. It shows that old
  // cells stay in place until nettoyer is called.
  f.g3.setTextMatrix(5, 1, "beyond the data");
  auto g = f.grilles();
  affecte(d, base, f.e, g);
  EXPECT_EQ(f.e.Text1, "Poutre");
  EXPECT_EQ(f.e.Text4, "0");
  EXPECT_EQ(f.e.Text7, "3");
  EXPECT_TRUE(f.e.Option2);
  EXPECT_TRUE(f.e.Check1);
  EXPECT_EQ(f.g1.TextMatrix(1, 1), "Argile");
  // Layers 2 and 3 both take the name in slot 0, one because its soil has no name and the other
  // because its reference is 0. The references are those of the database; the ones in d.Couches
  // were not set.
  EXPECT_EQ(f.g1.TextMatrix(2, 1), "Couche indépendante");
  EXPECT_EQ(f.g1.TextMatrix(3, 1), "Couche indépendante");
  EXPECT_EQ(f.g1.TextMatrix(3, 2), "-3");
  EXPECT_EQ(f.g2.TextMatrix(2, 2), "0.1");
  EXPECT_EQ(f.g2.TextMatrix(0, 2), "2");
  EXPECT_EQ(f.g2.TextMatrix(3, 0), "Eléments");
  EXPECT_EQ(f.g6.TextMatrix(1, 1), "7");
  EXPECT_EQ(f.g3.TextMatrix(5, 1), "beyond the data");

  // Clears the values, including those beyond the data, but leaves the row and column numbers,
  // which are not written again by affecte.
  nettoyer(g);
  EXPECT_EQ(f.g3.TextMatrix(5, 1), "");
  EXPECT_EQ(f.g1.TextMatrix(1, 1), "");
  EXPECT_EQ(f.g1.TextMatrix(1, 0), "1");
  EXPECT_EQ(f.g2.TextMatrix(0, 50), "50");
}

TEST(SaisieSartovine, HeadingsAndNumbersOfTheRowAndColumnGrids) {
  TextGrid g4(52, 6);
  // The last argument is the highest row number written, here 50, although the grid goes on to row
  // 51.
  ecritEntetesLignes(g4, {"N°", "Noeud", "F", "GF", "M", "GM"}, 50);
  EXPECT_EQ(g4.TextMatrix(0, 5), "GM");
  EXPECT_EQ(g4.TextMatrix(50, 0), "50");
  EXPECT_EQ(g4.TextMatrix(51, 0), "");  // the 51st load has no number
  TextGrid g6(2, 251);
  // No limit is given for columns: the numbers run to the last one, 250 for a grid of 251 columns.
  ecritEntetesColonnes(g6, {"Décollement", "Noeud"});
  EXPECT_EQ(g6.TextMatrix(1, 0), "Noeud");
  EXPECT_EQ(g6.TextMatrix(0, 250), "250");
  // A short template leaves the headings it lacks as they were.
  TextGrid g1(51, 5);
  ecritEntetesLignes(g1, {"N°"}, 50);
  EXPECT_EQ(g1.TextMatrix(0, 1), "");
}
