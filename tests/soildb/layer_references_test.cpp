#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "soildb/coherence.h"
#include "soildb/layer_references.h"
#include "soildb/regles_copie.h"
#include "widgets/grid_rows_columns.h"
#include "widgets/internal_clipboard.h"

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

// The block `from` copied and pasted at `to`, as the grid's pop-up menu does.
void copiePlace(TextGrid& g, const gelva::modules::Selection& from, const gelva::modules::Selection& to) {
  gelva::modules::NoProgress p;
  gelva::modules::PressePapiersInterne clip;
  gelva::modules::Copier(g, from, clip, p);
  gelva::modules::Coller(g, to, clip, p);
}

}  // namespace

// A row read back from its window keeps the link it carries to a layer the database does not
// hold while it still shows the independent layer; any other name gives the layer of that name.
TEST(LayerReferences, ARowShowingTheIndependentLayerKeepsALinkTheDatabaseLacks) {
  struct Case {
    const char* what;
    bool vide;
    int lue;  // the link the row carries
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
    TextGrid g(51, 12);
    porteLien(g, 4, c.lue);
    // The module's reference by row number is not the row's link.
    b.Ref_Sols[kSartovine][5] = static_cast<int16_t>(c.lue);
    EXPECT_EQ(referenceLue(b, lienPorte(g, 4), c.nom), c.attendue) << c.what;
    // A row carrying no link has none to keep.
    EXPECT_EQ(referenceLue(b, lienPorte(g, 5), c.nom), b.Cherche_Sol(c.nom)) << c.what;
  }
}

// The link goes where the row goes: an insert or a deletion above moves it, a blanked row
// drops it; a row pasted from column 1 is a new row, which reads its layer by its name.
TEST(LayerReferences, TheLinkMovesWithItsRow) {
  using gelva::modules::NoProgress;
  struct Case {
    const char* what;
    std::function<void(TextGrid&)> edit;
    std::vector<int> liens;  // rows 1..4 afterwards
  };
  const Case cases[] = {
      {"row inserted at 1", [](TextGrid& g) { NoProgress p; gelva::modules::Inserer(g, {1, 1, 1, 1}, p); }, {-1, 7, 0, -1}},
      {"row 1 deleted", [](TextGrid& g) { NoProgress p; gelva::modules::Supprimer(g, {1, 1, 1, 1}, p); }, {0, -1, -1, -1}},
      {"row 1 pasted over row 3", [](TextGrid& g) { copiePlace(g, {1, 1, 1, 11}, {3, 3, 1, 1}); }, {7, 0, -1, -1}},
      {"values pasted from column 2 leave the link", [](TextGrid& g) { copiePlace(g, {1, 1, 2, 11}, {2, 2, 2, 2}); },
       {7, 0, -1, -1}},
      {"grid initialised", [](TextGrid& g) { NoProgress p; gelva::modules::Initialiser(g, p); }, {-1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    TextGrid g(51, 12);
    g.setTextMatrix(1, 1, "Couche indépendante");
    g.setTextMatrix(1, 3, "20000");
    g.setTextMatrix(2, 1, "Typée");
    g.setTextMatrix(2, 3, "30000");
    porteLien(g, 1, 7);
    porteLien(g, 2, 0);
    c.edit(g);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(lienPorte(g, r), c.liens[static_cast<size_t>(r - 1)]) << c.what << " row " << r;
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
    TextGrid g(51, 12);
    porteLien(g, 1, lue);
    g.setTextMatrix(1, 1, b.Noms_Sols[0]);
    g.setTextMatrix(1, 3, "20000");
    int asked = 0;
    Controle_Coherence(g, kCalvorin, 1, 1, b, {[&](int) { return ++asked, kCorrigerCouche; }, {}});
    EXPECT_EQ(asked, 0) << vide;
    EXPECT_EQ(b.Ref_Sols[kCalvorin][1], lue) << vide;
    EXPECT_EQ(g.TextMatrix(1, 3), "20000") << vide;
  }
}

// The database window stores its grid: each module link follows the layer it meant, the row
// that carries its identity, whatever that row is named now, or, where that row shows another
// name, the row without identity (a pasted one) that shows the layer's name; a layer no row
// stands for was removed: its rows become independent and are named; a link to a layer the
// database never held keeps its number.
TEST(LayerReferences, LinksFollowTheirLayersThroughTheDatabaseWindow) {
  struct Ligne {
    const char* nom;
    int couche;  // the layer the row carries, 0 none
  };
  struct Case {
    const char* what;
    std::vector<Ligne> lignes;  // the grid's rows from row 1, all stored
    int argile, sable;          // where the links to Argile and Sable go
    bool parNom = true;         // false: the grid was filled by an import
  };
  const Case cases[] = {
      {"layer inserted above", {{"Remblai", 0}, {"Argile", 1}, {"Sable", 2}}, 2, 3},
      {"first layer deleted", {{"Sable", 2}}, 0, 1},
      {"first layer renamed in place", {{"Argile grise", 1}, {"Sable", 2}}, 1, 2},
      {"names swapped in place", {{"Limon", 1}, {"Argile", 2}}, 1, 2},
      {"rows moved", {{"Sable", 2}, {"Argile", 1}}, 2, 1},
      {"a layer put above by pasting the rows one lower", {{"Remblai", 1}, {"Argile", 0}, {"Sable", 0}}, 2, 3},
      {"the same, the paste carrying the rows' layers", {{"Remblai", 1}, {"Argile", 1}, {"Sable", 2}}, 2, 3},
      {"a copy above the original, both renamed", {{"Argile raide", 0}, {"Argile grise", 1}, {"Sable", 2}}, 2, 3},
      {"second row cleared and another layer typed", {{"Argile", 1}, {"Gravier roulé", 0}}, 1, 0},
      {"filled by an import", {{"Sable", 0}, {"Argile", 0}}, 0, 0, false},
      {"carried by a row no longer stored", {{"Argile", 1}, {"", 2}}, 1, 0},
  };
  BaseSols avant;
  avant.Nb_Sols = 2;
  avant.Noms_Sols[1] = "Argile";
  avant.Noms_Sols[2] = "Sable";
  for (const Case& c : cases) {
    TextGrid grille(51, 14);
    BaseSols apres = avant;
    apres.Nb_Sols = 0;
    for (size_t i = 0; i < c.lignes.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      grille.setTextMatrix(r, 1, c.lignes[i].nom);
      if (c.lignes[i].couche) gelva::modules::ecritValeurLigne(grille, r, kCleCoucheBase, std::to_string(c.lignes[i].couche));
      if (*c.lignes[i].nom && apres.Nb_Sols == r - 1) apres.Nb_Sols = r;
    }
    const std::vector<int> suite = correspondanceCouches(avant, grille, apres.Nb_Sols, c.parNom);
    EXPECT_EQ(suitCouche(suite, 1), c.argile) << c.what;
    EXPECT_EQ(suitCouche(suite, 2), c.sable) << c.what;
    EXPECT_EQ(suitCouche(suite, 0), 0) << c.what;
    EXPECT_EQ(suitCouche(suite, 5), 5) << c.what;

    // The project's WINDAXEL rows 1..3 (Argile, Sable, a missing layer 5) and an open grid.
    apres.Ref_Sols[kWindaxel][1] = 1;
    apres.Ref_Sols[kWindaxel][2] = 2;
    apres.Ref_Sols[kWindaxel][3] = 5;
    apres.Ref_Sols[kWindaxel][4] = 1;  // beyond the module's rows: not its link
    std::array<int, kNbModulesRef + 1> rows{};
    rows[kWindaxel] = 3;
    std::vector<LienRetire> retires = suitCouchesModules(apres, avant, suite, rows);
    EXPECT_EQ(apres.Ref_Sols[kWindaxel][1], c.argile) << c.what;
    EXPECT_EQ(apres.Ref_Sols[kWindaxel][2], c.sable) << c.what;
    EXPECT_EQ(apres.Ref_Sols[kWindaxel][3], 5) << c.what;
    EXPECT_EQ(apres.Ref_Sols[kWindaxel][4], 1) << c.what;
    TextGrid g(51, 5);
    g.setTextMatrix(2, 1, "Argile");  // a row inserted above in the window
    suitCouchesGrille(g, kWindaxel, liensAffiches(g, avant), avant, suite, retires);
    EXPECT_EQ(lienPorte(g, 2), c.argile) << c.what;
    EXPECT_EQ(lienPorte(g, 1), -1) << c.what;
    const std::vector<LienRetire> nommes = sansDoublons(retires);
    // Only the layers removed are named, once per module.
    std::vector<std::string> noms;
    for (const LienRetire& n : nommes) {
      EXPECT_EQ(n.module, kWindaxel) << c.what;
      noms.push_back(n.nom);
    }
    std::vector<std::string> attendus;
    if (c.argile == 0) attendus.push_back("Argile");
    if (c.sable == 0) attendus.push_back("Sable");
    EXPECT_EQ(noms, attendus) << c.what;
  }
}

// A module row linked to a layer the database does not hold shows the independent layer. A
// store of the database window that brings a layer at that number brings another soil: in
// every module, the row keeps the independent layer's name and its own values, its link and
// the module's reference become the independent layer, and no layer is named as removed; a
// store that still holds no layer there keeps the link as it was read.
TEST(LayerReferences, ALayerAddedAtAMissingLinkIsAnotherSoil) {
  struct Case {
    const char* what;
    bool troisiemeSansNom;  // the database read holds layer 3 counted without a name
    int stockees;           // layers stored by the window
    int lien;               // the link the module row was read with
    int attendu;            // its link afterwards
  };
  const Case cases[] = {
      {"layers 4 and 5 added, link 5", false, 5, 5, 0},
      {"layer 4 added, link 5", false, 4, 5, 5},
      {"layer 4 added, link 4", false, 4, 4, 0},
      {"nothing added, link 5", false, 3, 5, 5},
      {"an unnamed layer 3 named by the window, link 3", true, 3, 3, 0},
  };
  const char* noms[] = {"", "Argile", "Sable", "Marne", "Limon", "Grave"};
  for (const Case& c : cases)
    for (const int module : {kCalvorin, kDorima, kHaliko, kJoraven, kSartovine, kTarvelo, kWindaxel}) {
      const std::string what = std::string(c.what) + ", module " + std::to_string(module);
      BaseSols avant;
      avant.Nb_Sols = 3;
      TextGrid fenetre(51, 14);  // the database window's grid, as the user left it
      for (int k = 1; k <= c.stockees; ++k) {
        fenetre.setTextMatrix(k, 1, noms[k]);
        for (int v = 2; v <= 13; ++v) fenetre.setTextMatrix(k, v, std::to_string(100 * k + v));
        if (k > 3) continue;
        gelva::modules::ecritValeurLigne(fenetre, k, kCleCoucheBase, std::to_string(k));
        if (k == 3 && c.troisiemeSansNom) continue;
        avant.Noms_Sols[static_cast<size_t>(k)] = noms[k];
        for (int v = 1; v <= kNbCaract; ++v) avant.Caract_Sols[static_cast<size_t>(v)][static_cast<size_t>(k)] = std::to_string(100 * k + v + 1);
      }
      BaseSols apres = avant;
      apres.Nb_Sols = c.stockees;
      for (int k = 1; k <= c.stockees; ++k) {
        apres.Noms_Sols[static_cast<size_t>(k)] = noms[k];
        for (int v = 1; v <= kNbCaract; ++v) apres.Caract_Sols[static_cast<size_t>(v)][static_cast<size_t>(k)] = fenetre.TextMatrix(k, v + 1);
      }

      // The open module grid: the row read with the link, showing the independent layer.
      TextGrid g(51, 10);
      g.setTextMatrix(1, 1, avant.Noms_Sols[0]);
      for (int col = 2; col <= 9; ++col) g.setTextMatrix(1, col, "7" + std::to_string(col));
      porteLien(g, 1, c.lien);
      const TextGrid montree = g;
      apres.Ref_Sols[static_cast<size_t>(module)][1] = static_cast<int16_t>(c.lien);
      std::array<int, kNbModulesRef + 1> lignes{};
      lignes[static_cast<size_t>(module)] = 1;

      const std::vector<int> liens = liensAffiches(g, avant);
      const std::vector<int> suite = correspondanceCouches(avant, fenetre, c.stockees, true);
      std::vector<LienRetire> retires = suitCouchesModules(apres, avant, suite, lignes);
      suitCouchesGrille(g, module, liens, avant, suite, retires);
      metAJourModule(g, module, 0, apres, avant, liens);

      EXPECT_EQ(apres.Ref_Sols[static_cast<size_t>(module)][1], c.attendu) << what;
      EXPECT_EQ(lienPorte(g, 1), c.attendu) << what;
      for (int col = 1; col <= 9; ++col) EXPECT_EQ(g.TextMatrix(1, col), montree.TextMatrix(1, col)) << what << " col " << col;
      EXPECT_TRUE(retires.empty()) << what;
      // The module's validation reads the row as it shows: the independent layer, or the link kept.
      EXPECT_EQ(referenceLue(apres, lienPorte(g, 1), g.TextMatrix(1, 1)), c.attendu) << what;
    }
}

// The row that stands for a layer in the database window's grid, for the coherence
// question's refresh as for the store: the row carrying it, one row per layer.
TEST(LayerReferences, ALayerIsCarriedByOneRow) {
  BaseSols base;
  base.Nb_Sols = 3;
  base.Noms_Sols[1] = "Argile";
  base.Noms_Sols[2] = "Sable";
  base.Noms_Sols[3] = "Marne";
  TextGrid g(51, 14);
  const std::pair<const char*, const char*> rows[] = {{"Sable", "2"}, {"Argile raide", "1"}, {"Sable", ""}, {"", "3"}};
  for (int r = 1; r <= 4; ++r) {
    g.setTextMatrix(r, 1, rows[r - 1].first);
    gelva::modules::ecritValeurLigne(g, r, kCleCoucheBase, rows[r - 1].second);
  }
  const std::vector<int> lignes = lignesDesCouches(base, g, true);
  ASSERT_EQ(lignes.size(), size_t(kMaxSols + 1));
  EXPECT_EQ(lignes[1], 2);  // renamed
  EXPECT_EQ(lignes[2], 1);  // not the copy below it
  EXPECT_EQ(lignes[3], 0);  // its row emptied
}
