/*
 * Exercises the data side of the DORIMA input window with plain text grids and a struct of typed
 * texts, so no real window is opened. Input takes the path of the program: Verifier checks the
 * cells as typed, litEcran stores them in a DonneesDorima and looks the soil names up, and
 * Controles_generaux judges the stored values. affecte goes the other way, from data to screen,
 * while changeModele and niveauxSupplements rewrite single grids. Rows and layers count from 1,
 * row 0 being the headings, and a layer exists by its name in column 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/dorima/saisie_dorima.h"
#include "calc/dorima/section_dorima.h"
#include "widgets/grid_texts.h"
#include "soildb/base_sols.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::dorima;

namespace {

// g is built from g1 and g2, so it must stay declared after them. The tests write cells through g1
// and g2 and hand g to the functions, which therefore have to see the same grids.
struct Fenetre {
  modules::TextGrid g1{kLignesGrilles, kColonnesGrille1};
  modules::TextGrid g2{kLignesGrilles, kColonnesGrille2};
  GrillesDorima g{g1, g2};
  EcranDorima e;

  // The headings fill row 0 from column 0, which puts Ktan in column 3. The expected messages
  // quote them: a bad cell there is announced as "1 : Ktan".
  Fenetre() {
    modules::ecritEntetes(g1, {"N", "Nom", "Cote", "Ktan", "Gamma", "b", "Cse0", "tc", "Cce0"});
    modules::ecritEntetes(g2, {"N", "Cote", "Supplément"});
  }
  // Values go in from kCoteBase, column 2, rightwards: the four defaults fill Cote, Ktan, Gamma
  // and b. A fifth to seventh value reaches the model columns 6 to 8. A shorter list leaves the
  // cells to its right as they were, so calling this again on a row does not clear it.
  void couche(int r, const std::string& nom, std::vector<std::string> valeurs = {"-2", "0.3", "18", "0.5"}) {
    g1.setTextMatrix(r, 1, nom);
    for (size_t k = 0; k < valeurs.size(); ++k) g1.setTextMatrix(r, static_cast<int>(k) + kCoteBase, valeurs[k]);
  }
};

// Flattens a message for comparison: a numbered part becomes its number in angle brackets, any
// other part its own text. The expectations thus hold whatever the language, as in "<179>1 :
// Ktan".
std::string texte(const MessageSaisie& m) {
  std::string s;
  for (const auto& p : m) s += p.numero != 0 ? "<" + std::to_string(p.numero) + ">" : p.texte;
  return s;
}

// Sable has only a Young's modulus, which lets the tests see what happens to a value the database
// lacks. Index 0 is no soil: a reference of 0 means the name was not found.
soildb::BaseSols baseDeuxSols() {
  soildb::BaseSols b;
  b.Nb_Sols = 2;
  b.Noms_Sols[1] = "Argile";
  b.Noms_Sols[2] = "Sable";
  b.Caract_Sols[soildb::kYoungModulus][1] = "5000";
  b.Caract_Sols[soildb::kPoissonRatio][1] = "0.33";
  b.Caract_Sols[soildb::kCompressibility][1] = "0.02";
  b.Caract_Sols[soildb::kOverconsolidation][1] = "1.5";
  b.Caract_Sols[soildb::kVirginCompression][1] = "0.2";
  b.Caract_Sols[soildb::kYoungModulus][2] = "40000";
  return b;
}

}  // namespace

// Each case gets a fresh window, changed by prepare and passed once to Verifier. A refusal is of
// two kinds: one that points at a cell, with message, row and column, and one about the grid as a
// whole, which carries no cell.
TEST(VerifierDorima, FindsGapsAndFaultyCellsInTheGrids) {
  struct Cas {
    const char* nom;
    std::function<void(Fenetre&)> prepare;
    int code;
    int couches;
    std::string message;  // of the faulty cell, when there is one
    // Compared only when message is not empty, so the cases without a faulty cell can leave them
    // out.
    int ligne = 0, colonne = 0;
  };
  const Cas cases[] = {
      {"three named rows, and nothing below them",
       [](Fenetre& f) {
         for (int r = 1; r <= 3; ++r) f.couche(r, "Argile");
       },
       kSaisieOk, 3, ""},
      // The keys go to the row's empty name, where it is completed.
      {"a value under the named rows, after an empty one, would be dropped",
       [](Fenetre& f) {
         for (int r = 1; r <= 3; ++r) f.couche(r, "Argile");
         // Row 4 stays wholly empty, so the check has to look beyond the first unnamed row to find
         // this value.
         f.g1.setTextMatrix(5, 2, "1.5");
       },
       kGrilleCouches, 3, "<" + std::to_string(msg::kHorsCompte) + ">", 5, 1},
      {"the hidden model column is not looked at under the named rows",
       [](Fenetre& f) {
         f.e.modele = kElastiqueLineaire;
         f.couche(1, "Argile");
         f.g1.setTextMatrix(2, kModele3, "0.2");
       },
       kSaisieOk, 1, ""},
      {"names in rows 1 to 3 and 5",
       [](Fenetre& f) {
         // The missing name in row 4 breaks the sequence; no single cell is to blame, hence the
         // empty message.
         for (int r : {1, 2, 3, 5}) f.couche(r, "Argile");
       },
       kGrilleCouches, 3, ""},
      {"an empty row 1 and a name in row 2", [](Fenetre& f) { f.couche(2, "Argile"); }, kGrilleCouches, 0, ""},
      {"a name in row 1 under an empty heading counts",
       [](Fenetre& f) {
         // Counting has to start at row 1: an empty cell in the heading row must not be taken for
         // the end of the layers.
         f.g1.setTextMatrix(0, 1, "");
         f.couche(1, "Argile");
       },
       kSaisieOk, 1, ""},
      {"a required value left empty",
       [](Fenetre& f) { f.couche(1, "Argile", {"-2", "0.3", "", "0.5"}); }, kGrilleCouches, 1, "<55>\n1 : Gamma",
       1, 4},
      {"a value that is not wholly a number",
       [](Fenetre& f) { f.couche(1, "Argile", {"-2", "0,3", "18", "0.5"}); }, kGrilleCouches, 1, "<179>1 : Ktan", 1,
       3},
      {"an optional value that is not a number",
       [](Fenetre& f) { f.couche(1, "Argile", {"-2", "0.3", "18", "0.5", "x"}); }, kGrilleCouches, 1,
       "<179>1 : Cse0", 1, 6},
      {"a value beyond any foundation",
       [](Fenetre& f) { f.couche(1, "Argile", {"-2", "0.3", "18", "1e12"}); }, kGrilleCouches, 1, "<180>1 : b",
       1, 5},
      {"empty optional values",
       [](Fenetre& f) { f.couche(1, "Argile", {"-2", "0.3", "18", "0.5", "", "", ""}); }, kSaisieOk, 1, ""},
      {"the hidden third model value under the linear elastic model",
       [](Fenetre& f) {
         f.e.modele = kElastiqueLineaire;
         // The seventh value lands in column 2 + 6 = 8, kModele3. The "?" is no number, yet it
         // passes because this model hides the column.
         f.couche(1, "Argile", {"-2", "0.3", "18", "0.5", "5000", "0.3", "?"});
       },
       kSaisieOk, 1, ""},
      {"a supplement in row 3 below two empty rows",
       [](Fenetre& f) {
         // The supplement grid is checked only when the supplement is not uniform, so each case
         // that expects a verdict on it clears this flag first.
         f.e.uniforme = false;
         f.couche(1, "Argile");
         f.g2.setTextMatrix(3, 2, "10");
       },
       kGrilleSupplements, 1, ""},
      {"supplements in rows 1 and 2 only",
       [](Fenetre& f) {
         f.e.uniforme = false;
         f.couche(1, "Argile");
         f.couche(2, "Sable", {"-5", "0.3", "18", "0.5"});
         f.g2.setTextMatrix(1, 2, "10");
         f.g2.setTextMatrix(2, 2, "5");
       },
       kSaisieOk, 2, ""},
      {"a supplement that is not a number",
       [](Fenetre& f) {
         f.e.uniforme = false;
         f.couche(1, "Argile");
         // The text is a digit one followed by a capital letter O, so only its beginning reads as
         // a number.
         f.g2.setTextMatrix(1, 2, "1O");
       },
       kGrilleSupplements, 1, "<179>1 : Supplément", 1, 2},
      {"a supplement under the layers would be dropped",
       [](Fenetre& f) {
         f.e.uniforme = false;
         f.couche(1, "Argile");
         f.g2.setTextMatrix(1, 2, "10");
         f.g2.setTextMatrix(2, 2, "5");
       },
       kGrilleSupplements, 1, "<" + std::to_string(msg::kHorsCompte) + ">", 2, 2},
      {"a uniform supplement ignores the hidden grid",
       [](Fenetre& f) {
         f.couche(1, "Argile");
         // uniforme is left untouched here: the case relies on EcranDorima starting out as
         // uniform.
         f.g2.setTextMatrix(3, 2, "x");
       },
       kSaisieOk, 1, ""},
  };
  for (const Cas& c : cases) {
    Fenetre f;
    c.prepare(f);
    const ResultatVerifier v = Verifier(f.g, f.e);
    EXPECT_EQ(v.code, c.code) << c.nom;
    // The layer count is compared on success alone; the counts written in the refused cases are
    // not tested.
    if (c.code == kSaisieOk) {
      EXPECT_EQ(v.couches, c.couches) << c.nom;
    }
    if (c.message.empty()) {
      EXPECT_FALSE(v.faute) << c.nom;
      continue;
    }
    // An assertion rather than an expectation, since the lines below dereference faute. A failure
    // here ends the whole test, later cases included.
    ASSERT_TRUE(v.faute) << c.nom;
    EXPECT_EQ(texte(v.faute->message), c.message) << c.nom;
    EXPECT_EQ(v.faute->ligne, c.ligne) << c.nom;
    EXPECT_EQ(v.faute->colonne, c.colonne) << c.nom;
  }
  // Refusals without a cell get their wording and their tab from this mapping: 55 for the layers,
  // 56 for the supplements.
  EXPECT_EQ(lieuFauteGrille(kGrilleCouches).message, 55);
  EXPECT_EQ(lieuFauteGrille(kGrilleCouches).onglet, kOngletCouches);
  EXPECT_EQ(lieuFauteGrille(kGrilleSupplements).message, 56);
  EXPECT_EQ(lieuFauteGrille(kGrilleSupplements).onglet, kOngletSupplements);
}

TEST(LitEcranDorima, StoresTheWindowAndLooksTheNamesUp) {
  soildb::BaseSols base = baseDeuxSols();
  Fenetre f;
  // The blanks must survive in the title, whereas those around grid cells are trimmed: " -2 " is
  // stored as "-2" and " 12 " as "12".
  f.e.Text1 = " Titre ";
  f.e.Text2 = "2";
  // An empty number field is stored as 0, as Maille_D2_Dorima shows below.
  f.e.Text3 = "";
  f.e.Text7 = "9.81";
  f.e.Text8 = "0";
  f.e.Hc = kHcNul;
  f.e.uniforme = false;
  f.couche(1, "Sable", {" -2 ", "0.3", "18", "0.5", "", "", ""});
  f.couche(2, "Inconnue", {"-5", "0.3", "18", "0.5"});
  f.g2.setTextMatrix(1, 2, " 12 ");
  DonneesDorima d;
  // A stale count, which litEcran has to replace with the 2 it is given.
  d.Nb_Couches_Dorima = 7;
  litEcran(d, f.e, f.g, 2, base);
  EXPECT_EQ(d.Titre_Dorima, " Titre ");
  EXPECT_EQ(d.Maille_D_Dorima, 2);
  EXPECT_EQ(d.Maille_D2_Dorima, 0);
  EXPECT_EQ(d.Poids_Volumique_Eau_Dorima, 9.81);
  EXPECT_EQ(d.Xq_Dorima, 0.0f);  // as typed: the block writes 1
  EXPECT_EQ(d.Option_Hc_Dorima, kHcNul);
  EXPECT_EQ(d.Nb_Couches_Dorima, 2);
  EXPECT_EQ(d.Couches[1].col[kCoteBase], "-2");
  EXPECT_EQ(d.Couches[1].refSol, 2);
  EXPECT_EQ(d.Couches[2].refSol, 0);
  // The soil references are kept twice, in the layers and in the database's Ref_Sols, and litEcran
  // must write both alike. That is why base is not const here.
  EXPECT_EQ(base.Ref_Sols[kRefSolsDorima][1], 2);
  EXPECT_EQ(base.Ref_Sols[kRefSolsDorima][2], 0);
  EXPECT_EQ(d.Supplements_Dorima[1], "12");
  EXPECT_EQ(d.Supplements_Dorima[2], "");

  // "Oui": no supplement is stored, whatever the grid holds.
  f.e.uniforme = true;
  // Read into the same d, which still holds "12" from the first call: the old supplement has to be
  // erased, not merely left unread.
  litEcran(d, f.e, f.g, 2, base);
  EXPECT_EQ(d.Supplements_Dorima[1], "");

  // "Non" over an empty column: stored empty, and shown again as uniform.
  f.e.uniforme = false;
  f.g2.setTextMatrix(1, 2, "");
  litEcran(d, f.e, f.g, 2, base);
  EXPECT_TRUE(supplementUniforme(d));
}

TEST(AffecteDorima, ShowsTheDataWithTheirSignPositionAndTheDatabaseNames) {
  soildb::BaseSols base = baseDeuxSols();
  DonneesDorima d;
  d.Maille_D_Dorima = 1.5;
  d.Cote_Reference_Dorima = -0.5;
  d.Nb_Couches_Dorima = 2;
  d.Couches[1].col[kCoteBase] = "-4";
  d.Couches[1].col[kModele3] = "0.2";
  d.Couches[2].col[kCoteBase] = "-9";
  d.Supplements_Dorima[1] = "3";
  d.Modele_Dorima = kElastiqueLineaire;
  // The names shown come from these references in the database; the refSol of the layers is not
  // set in this test.
  base.Ref_Sols[kRefSolsDorima][1] = 1;
  base.Ref_Sols[kRefSolsDorima][2] = 0;
  Fenetre f;
  affecte(d, base, f.e, f.g);
  // Numbers are shown with a place for the sign: a blank before 1.5, and "-.5" without its zero
  // for -0.5. Text3, Text7 and Text8 show the values a new DonneesDorima starts with: 0, 10 and 1.
  EXPECT_EQ(f.e.Text2, " 1.5");
  EXPECT_EQ(f.e.Text3, " 0");
  EXPECT_EQ(f.e.Text5, "-.5");
  EXPECT_EQ(f.e.Text7, " 10");
  EXPECT_EQ(f.e.Text8, " 1");
  // One supplement among the layers is enough for the screen to show them as not uniform.
  EXPECT_FALSE(f.e.uniforme);
  EXPECT_EQ(f.e.modele, kElastiqueLineaire);
  EXPECT_EQ(f.g1.TextMatrix(1, 1), "Argile");
  EXPECT_EQ(f.g1.TextMatrix(2, 1), base.Noms_Sols[0]);
  EXPECT_EQ(f.g1.TextMatrix(1, kModele3), "0.2");
  EXPECT_EQ(f.g2.TextMatrix(1, 1), "-4");
  EXPECT_EQ(f.g2.TextMatrix(2, 1), "-9");
  EXPECT_EQ(f.g2.TextMatrix(1, 2), "3");
}

TEST(ChangeModeleDorima, SwitchesHeadingsAndTakesTheDatabaseModelValues) {
  soildb::BaseSols base = baseDeuxSols();
  Fenetre f;
  // The last three values fill columns 6 to 8, whose meaning depends on the model: Cse0, tc and
  // Cce0, or E and nu with the third hidden.
  f.couche(1, "Argile", {"-2", "0.3", "18", "0.5", "0.05", "3", "0.4"});
  f.couche(2, "Sable", {"-5", "0.3", "18", "0.5", "0.01", "2", "0.1"});
  ASSERT_TRUE(changeModele(f.g1, kElastiqueLineaire, base));
  EXPECT_EQ(f.g1.TextMatrix(0, 6), "E");
  EXPECT_EQ(f.g1.TextMatrix(0, 7), "nu");
  EXPECT_EQ(f.g1.TextMatrix(0, 8), "");
  EXPECT_EQ(f.g1.TextMatrix(1, 6), "5000");
  EXPECT_EQ(f.g1.TextMatrix(1, 7), "0.33");
  EXPECT_EQ(f.g1.TextMatrix(1, 8), "0.4");  // hidden, kept
  EXPECT_EQ(f.g1.TextMatrix(2, 6), "40000");
  EXPECT_EQ(f.g1.TextMatrix(2, 7), "2");  // the database has no nu for it

  ASSERT_TRUE(changeModele(f.g1, kOedometrique, base));
  EXPECT_EQ(f.g1.TextMatrix(0, 6), "Cse0");
  EXPECT_EQ(f.g1.TextMatrix(0, 8), "Cce0");
  EXPECT_EQ(f.g1.TextMatrix(1, 6), "0.02");
  EXPECT_EQ(f.g1.TextMatrix(1, 7), "1.5");
  // The 0.4 kept while the column was hidden gives way to the database's value once the column is
  // back.
  EXPECT_EQ(f.g1.TextMatrix(1, 8), "0.2");

  // A gap among the names: the headings change, nothing else.
  f.couche(4, "Sable");
  // Row 3 has no name but row 4 has one. The false result goes with a partial change: the headings
  // turn to E, while row 1 keeps 0.02 instead of taking 5000.
  EXPECT_FALSE(changeModele(f.g1, kElastiqueLineaire, base));
  EXPECT_EQ(f.g1.TextMatrix(0, 6), "E");
  EXPECT_EQ(f.g1.TextMatrix(1, 6), "0.02");
}

TEST(ControlesGenerauxDorima, RunEveryCheckAndKeepTheLastCode) {
  struct Cas {
    const char* nom;
    std::function<void(DonneesDorima&)> prepare;
    int code;
    std::vector<std::string> messages;
  };
  // Fills the layers from index 1 and sets the count to match, so b[0] is the base of layer 1.
  auto bases = [](DonneesDorima& d, std::vector<std::string> b) {
    d.Nb_Couches_Dorima = static_cast<int>(b.size());
    for (size_t i = 0; i < b.size(); ++i) d.Couches[i + 1].col[kCoteBase] = b[i];
  };
  const Cas cases[] = {
      {"sound data", [&](DonneesDorima& d) { bases(d, {"-2", "-5"}); }, kSaisieOk, {}},
      // No base to be above: what the data lack is said, naming the module.
      {"no layer and the reference at 0", [](DonneesDorima&) {}, kCoteReference,
       {"<" + std::to_string(int(gelva::testing::msg::kSansCoucheModule)) + ">DORIMA."}},
      {"no layer and the reference above 0", [](DonneesDorima& d) { d.Cote_Reference_Dorima = 2; }, kSaisieOk, {}},
      {"the base of layer 1 at the reference", [&](DonneesDorima& d) { bases(d, {"0"}); }, kCoteReference, {"<15>"}},
      {"bases 0, -2, -2",
       [&](DonneesDorima& d) {
         // Raising the reference to 1 lets layer 1 at 0 pass, leaving only the order of the bases
         // to fail. They must strictly decrease: layer 3 at -2 equals layer 2 and is the one
         // named.
         d.Cote_Reference_Dorima = 1;
         bases(d, {"0", "-2", "-2"});
       },
       kBasesNonDecroissantes, {"<16>3 <17>"}},
      {"d = 0 passes", [&](DonneesDorima& d) { bases(d, {"-2"}); d.Maille_D_Dorima = 0; }, kSaisieOk, {}},
      {"d' = -1", [&](DonneesDorima& d) { bases(d, {"-2"}); d.Maille_D2_Dorima = -1; }, kMailleNegative, {"<58>"}},
      {"no unit weight of water",
       [&](DonneesDorima& d) {
         bases(d, {"-2"});
         d.Poids_Volumique_Eau_Dorima = 0;
       },
       kPoidsEauNul, {"<57>"}},
      {"several failures, the code of the last",
       [&](DonneesDorima& d) {
         // All four checks fail at once: layer 1 lies at the reference 0, layer 2 at 1 is above
         // layer 1, and the unit weight and d are negative. Four messages come out in that order,
         // with the code of the last.
         bases(d, {"0", "1"});
         d.Poids_Volumique_Eau_Dorima = -1;
         d.Maille_D_Dorima = -2;
       },
       kMailleNegative, {"<15>", "<16>2 <17>", "<57>", "<58>"}},
  };
  for (const Cas& c : cases) {
    DonneesDorima d;
    c.prepare(d);
    const ResultatSaisie r = Controles_generaux(d);
    EXPECT_EQ(r.code, c.code) << c.nom;
    std::vector<std::string> messages;
    for (const auto& m : r.messages) messages.push_back(texte(m));
    EXPECT_EQ(messages, c.messages) << c.nom;
  }
}

TEST(NiveauxSupplementsDorima, ShowTheLayerBasesAndNothingBelowThem) {
  DonneesDorima d;
  d.Nb_Couches_Dorima = 2;
  d.Couches[1].col[kCoteBase] = " -2 ";
  d.Couches[2].col[kCoteBase] = "-5";
  modules::TextGrid g2(kLignesGrilles, kColonnesGrille2);
  // Four rows are filled for two layers, so that rows 3 and 4 hold old levels to be cleared.
  for (int r = 1; r <= 4; ++r) {
    g2.setTextMatrix(r, 1, "old");
    g2.setTextMatrix(r, 2, "s" + std::to_string(r));
  }
  niveauxSupplements(d, g2);
  EXPECT_EQ(g2.TextMatrix(1, 1), "-2");
  EXPECT_EQ(g2.TextMatrix(2, 1), "-5");
  EXPECT_EQ(g2.TextMatrix(3, 1), "");
  // Only the level is cleared below the layers; the supplement typed there stays, for Verifier to
  // refuse as being outside the count.
  EXPECT_EQ(g2.TextMatrix(3, 2), "s3");
}
