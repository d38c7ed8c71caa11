/*
 * Checks how a pile goes from the window into the stored data and back, on a window made of grids
 * and strings held in memory. Verifier has to run first: it checks the grids and counts their
 * filled rows, and litEcran takes those counts to copy the screen into a DonneesHaliko. affecte
 * goes the other way, while Controles_generaux judges ranges on the data without any window. The
 * point law's layers share one curve grid, so several tests follow which layer Label17 says is on
 * screen. Each test builds the windows and data it needs, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/haliko/bloc_haliko.h"
#include "calc/haliko/controles_haliko.h"
#include "calc/haliko/courbes_haliko.h"
#include "calc/haliko/defaut_haliko.h"
#include "calc/haliko/saisie_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "widgets/grid_rows_columns.h"
#include "widgets/grid_texts.h"
#include "soildb/base_sols.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::haliko;

namespace {

// The window as plain values, its grids with their headings.
struct Fenetre {
  modules::TextGrid g1{51, 8}, g2{51, 4}, g3{11, 3}, g4{11, 3}, g5{52, 3};
  // Gives the code under test the same five grids: a cell written through g1 is seen through g,
  // and what affecte writes through g is read back from g1 to g5.
  GrillesHaliko g{g1, g2, g3, g4, g5};
  EcranHaliko e;

  Fenetre() {
    for (modules::GridTexts* grid : {static_cast<modules::GridTexts*>(&g1), static_cast<modules::GridTexts*>(&g2),
                                     static_cast<modules::GridTexts*>(&g3), static_cast<modules::GridTexts*>(&g4),
                                     static_cast<modules::GridTexts*>(&g5)})
      for (int c = 0; c < grid->Cols(); ++c) grid->setTextMatrix(0, c, "h" + std::to_string(c));
    // The tests that validate a window rely on these texts being sound, and those that fill one
    // rely on some of them differing from a reset pile's.
    e.Text8 = "0";
    e.Text9 = "0";
    e.Text3 = "0.5";
    e.Text7 = "2000";
    e.Text11 = "0.05";
    e.Text12 = "1.00E-8";
    e.Text13 = "50";
    e.Text14 = "1.00E-4";
  }
  // Cell k goes to column k + 1, so column 0 is left alone. Columns past the end of the list keep
  // their text, while an empty string clears its column: {"", "0.01"} empties column 1 and sets
  // column 2.
  static void ligne(modules::GridTexts& g, int r, const std::vector<std::string>& cells) {
    for (size_t k = 0; k < cells.size(); ++k) g.setTextMatrix(r, static_cast<int>(k) + 1, cells[k]);
  }
  // Two pressuremeter layers.
  void pressio() {
    // Option3 chooses the law, false being the pressuremeter one. The modulus in column 7 stays
    // empty, so these rows pass Verifier only while Check1 is false.
    e.Option3 = false;
    ligne(g1, 1, {"Limon", "-4", "5", "8000", "60", "1"});
    ligne(g1, 2, {"Sable", "-12", "8", "15000", "90", "2"});
  }
  // Two point-law layers, the curve of layer 1 on screen, a tip curve.
  void point() {
    // As in pressio, the modulus column (3 in Grid2) stays empty, so Check1 must be false before a
    // validation. The single tip row is what later gives a Loi_Pointe_Haliko of 1.
    e.Option3 = true;
    ligne(g2, 1, {"-3", "4"});
    ligne(g2, 2, {"-10", "6"});
    ligne(g3, 1, {"0.001", "20"});
    ligne(g3, 2, {"0.01", "50"});
    ligne(g4, 1, {"0.002", "800"});
  }
};

ResultatVerifier verifie(Fenetre& f, bool tassements = false) {
  return Verifier(f.g, f.e.Option3 ? kPointParPoint : kPressiometrique, tassements, f.e.Check1);
}

// Takes the earlier data by value, so the caller's object is unchanged. Settlements are checked
// only if that data had them imposed and the box Check2 is clear; starting from a reset pile,
// Grid5 is therefore not checked.
DonneesHaliko valide(Fenetre& f, soildb::BaseSols& base, DonneesHaliko d = {}) {
  const ResultatVerifier v = verifie(f, d.Avec_Tassement_Impose_Haliko == 1 && !f.e.Check2);
  // An EXPECT and not an ASSERT, because the fatal gtest macros can be used only in functions
  // returning void. A failure here is reported and the copy still goes on.
  EXPECT_EQ(v.code, kSaisieOk);
  litEcran(d, f.e, f.g, v.comptes, base);
  return d;
}

std::string ecrit(const DonneesHaliko& d) {
  TextWriter w;
  Ecrit_Haliko(d, w);
  return w.content();
}

// A sound pressuremeter pile to break one value at a time.
DonneesHaliko pieu() {
  // Fields not set below keep the defaults of DonneesHaliko, yPMIN and NPAS among them, and the
  // "sound" range case depends on those defaults being valid.
  DonneesHaliko d;
  d.Loi_Frottement_Haliko = kPressiometrique;
  d.Cote_Tete_Haliko = "0";
  d.Diametre_Haliko = "0.5";
  d.Inclinaison_Haliko = "0";
  d.Nb_Couches_Haliko = 2;
  const char* valeurs[][5] = {{"-4", "5", "8000", "60", "1"}, {"-12", "8", "15000", "90", "2"}};
  // Layers are stored from index 1; entry 0 of Couches is not a layer, and affecte puts the pile
  // head level there.
  for (size_t r = 1; r <= 2; ++r) {
    CoucheHaliko& c = d.Couches[r];
    c.Cote_Base_Haliko = valeurs[r - 1][0];
    c.Subdivision_Haliko = valeurs[r - 1][1];
    c.EM_Haliko = valeurs[r - 1][2];
    c.Qs_Limite_Haliko = valeurs[r - 1][3];
    c.KFR_Haliko = valeurs[r - 1][4];
  }
  d.YPMAX_Haliko = "0.05";
  return d;
}

}  // namespace

TEST(SaisieHaliko, AResetPileShowsThePointLawAndTheDefaults) {
  Fenetre f;
  DonneesHaliko d;
  soildb::BaseSols base;
  // Label17, Text7 and Text11 hold other values before the call, so the "1" and the empty strings
  // expected below show that affecte overwrites the window and does not merely fill blanks.
  f.e.Label17 = "4";
  affecte(d, base, f.e, f.g);
  EXPECT_TRUE(f.e.Option3);
  EXPECT_TRUE(f.e.Check1);  // "Variable"
  EXPECT_TRUE(f.e.Check2);  // no imposed settlement
  EXPECT_EQ(f.e.optionPointe, 1);
  EXPECT_EQ(f.e.Text8, "0");
  EXPECT_EQ(f.e.Text14, "1.00E-4");
  EXPECT_EQ(f.e.Text12, "1.00E-8");
  EXPECT_EQ(f.e.Text13, "50");
  EXPECT_EQ(f.e.Text6, "1");
  EXPECT_EQ(f.e.Text11, "");
  EXPECT_EQ(f.e.Text7, "");
  EXPECT_EQ(f.e.Label17, "1");  // the label follows the curve shown
}

// The law shown is the stored one: a pressuremeter pile whose first EM is 0, or empty, is
// not shown (and then saved) as a point-law pile that would drop its EM, qs and KFR.
TEST(SaisieHaliko, TheLawShownIsTheStoredOne) {
  for (const std::string em : {"", "0", "8000"})
    for (int loi : {kPointParPoint, kPressiometrique}) {
      // Six combinations of EM and law. Only the law may decide which grid is filled, so the same
      // expectations hold for the three values of EM.
      Fenetre f;
      DonneesHaliko d = pieu();
      d.Loi_Frottement_Haliko = loi;
      d.Couches[1].EM_Haliko = em;
      soildb::BaseSols base;
      affecte(d, base, f.e, f.g);
      const bool point = loi == kPointParPoint;
      EXPECT_EQ(f.e.Option3, point) << em << " " << loi;
      // The level is in column 1 of Grid2 but in column 2 of Grid1, where column 1 is the soil
      // name. The grid of the law not stored must stay empty.
      EXPECT_EQ(f.g2.TextMatrix(2, 1), point ? "-12" : "") << em << " " << loi;
      EXPECT_EQ(f.g1.TextMatrix(2, 2), point ? "" : "-12") << em << " " << loi;
      EXPECT_EQ(f.g1.TextMatrix(1, 4), point ? "" : em) << em << " " << loi;
      // pieu gives its layers no soil reference, so the name expected is entry 0 of Noms_Sols.
      EXPECT_EQ(f.g1.TextMatrix(1, 1), point ? "" : base.Noms_Sols[0]) << em << " " << loi;
    }
}

TEST(SaisieHaliko, FillingShowsTheTipLawAndTheImposedSettlements) {
  Fenetre f;
  DonneesHaliko d = pieu();
  d.Cote_Tete_Haliko = "1.5";
  d.Loi_Pointe_Haliko = kPointeSolsGranulaires;
  d.Contrainte_Pointe_Haliko = "1800";
  d.Avec_Tassement_Impose_Haliko = 1;
  // Entry k belongs to row k of Grid5 and entry 0 is unused. The spaces around 0.005 must be gone
  // once it is shown.
  d.Tassement_Impose_Haliko = {"", "0.01", " 0.005 ", "0"};
  d.Module_Young_Haliko = "0";
  d.Famille_Haliko = 3;
  soildb::BaseSols base;
  affecte(d, base, f.e, f.g);
  EXPECT_EQ(f.e.Text7, "1800");
  EXPECT_EQ(f.e.optionPointe, 2);
  EXPECT_FALSE(f.e.Check2);
  EXPECT_TRUE(f.e.Check1);  // a modulus read back as "0" is "Variable"
  EXPECT_EQ(f.e.Combo1, 3);
  // affecte also writes to the data: the head level becomes the base of entry 0. Row r of Grid5
  // then shows Couches[r - 1], so row 1 reads 1.5, row 3 reads -12, the base of layer 2, and row 4
  // stays empty.
  EXPECT_EQ(d.Couches[0].Cote_Base_Haliko, "1.5");
  EXPECT_EQ(f.g5.TextMatrix(1, 1), "1.5");
  EXPECT_EQ(f.g5.TextMatrix(3, 1), "-12");
  EXPECT_EQ(f.g5.TextMatrix(2, 2), "0.005");
  EXPECT_EQ(f.g5.TextMatrix(4, 1), "");

  Fenetre courbe;
  // This 3 is a number of tip curve points, not a choice of option. It fills three rows of Grid4,
  // and optionPointe keeps the value it had before the call.
  d.Loi_Pointe_Haliko = 3;
  d.Y_Pointe_Haliko = {"", "0.001", "0.004", "0.01"};
  courbe.e.optionPointe = 3;
  affecte(d, base, courbe.e, courbe.g);
  EXPECT_EQ(courbe.e.Text7, "");
  EXPECT_EQ(courbe.e.optionPointe, 3);  // left as it was
  EXPECT_EQ(courbe.g4.TextMatrix(3, 1), "0.01");
}

// The key column decides the count: an empty key after the heading ends the data, a filled
// one below it is a gap; a counted row's values must be numbers.
TEST(SaisieHaliko, GridCheckCases) {
  struct Case {
    const char* what;
    std::function<void(Fenetre&)> prepare;
    bool tassements;
    // The code Verifier returns, naming the grid at fault.
    int code;
    // Layers counted in the grid of the chosen law. The count is expected even when the check
    // fails, and a fault in another grid does not change it.
    int couches;
    // Whether a cell is named as well. A filled key below an empty one gives a code without a
    // cell; a missing or bad value gives both.
    bool faute = false;
  };
  const Case cases[] = {
      {"nothing typed", [](Fenetre&) {}, false, kSaisieOk, 0},
      {"two layers", [](Fenetre& f) { f.pressio(); }, false, kSaisieOk, 2},
      {"a name after an empty row",
       [](Fenetre& f) {
         f.pressio();
         // Row 3 is empty, so the count stops at 2 and the name in row 4 lies beyond the gap.
         Fenetre::ligne(f.g1, 4, {"Argile"});
       },
       false, kGrilleCouches, 2},
      // Values in a row no name counts would be dropped without a word.
      {"other cells of a row with no name",
       [](Fenetre& f) {
         f.pressio();
         Fenetre::ligne(f.g1, 3, {"", "-20", "3"});
       },
       false, kGrilleCouches, 2, true},
      {"a curve point without its displacement",
       [](Fenetre& f) {
         f.point();
         // Row 4 has a stress but an empty key. The two layers are still counted, since they come
         // from Grid2 and the fault is in Grid3.
         f.g3.setTextMatrix(4, 2, "60");
       },
       false, kGrilleCourbe, 2, true},
      {"a heading missing from its template",
       [](Fenetre& f) {
         f.pressio();
         // The key column is scanned from row 1, so an empty heading in row 0 must not be taken
         // for the end of the data, which would give 0 layers.
         f.g1.setTextMatrix(0, 1, "");
       },
       false, kSaisieOk, 2},
      {"an empty EM",
       [](Fenetre& f) {
         f.pressio();
         f.g1.setTextMatrix(2, 4, "");
       },
       false, kGrilleCouches, 2, true},
      {"a KFR of - alone",
       [](Fenetre& f) {
         f.pressio();
         f.g1.setTextMatrix(1, 6, "-");
       },
       false, kGrilleCouches, 2, true},
      {"the modulus needed only when it varies",
       [](Fenetre& f) {
         f.pressio();
         f.e.Check1 = false;
       },
       false, kSaisieOk, 2},
      {"a varying modulus left empty",
       [](Fenetre& f) {
         f.pressio();
         f.e.Check1 = true;
       },
       false, kGrilleCouches, 2, true},
      {"point law", [](Fenetre& f) { f.point(); }, false, kSaisieOk, 2},
      {"a curve point after an empty row",
       [](Fenetre& f) {
         f.point();
         Fenetre::ligne(f.g3, 4, {"0.02", "60"});
       },
       false, kGrilleCourbe, 2},
      {"a tip point with no stress",
       [](Fenetre& f) {
         f.point();
         Fenetre::ligne(f.g4, 2, {"0.01"});
       },
       false, kGrillePointe, 2, true},
      {"the pressuremeter law counts no Grid2",
       [](Fenetre& f) {
         f.pressio();
         // Rows 1 and 2 of Grid2 are empty here, so this key would be a gap if that grid were
         // looked at under the pressuremeter law.
         Fenetre::ligne(f.g2, 3, {"-1"});
       },
       false, kSaisieOk, 2},
      {"settlements: one per layer plus one",
       [](Fenetre& f) {
         f.pressio();
         // Two layers need three settlements: row 1 for the pile head, rows 2 and 3 for the layer
         // bases. Column 1 is only the level shown, so leaving it empty is no fault.
         for (int r = 1; r <= 3; ++r) Fenetre::ligne(f.g5, r, {"", "0.01"});
       },
       true, kSaisieOk, 2},
      {"settlements: one per layer",
       [](Fenetre& f) {
         f.pressio();
         for (int r = 1; r <= 2; ++r) Fenetre::ligne(f.g5, r, {"", "0.01"});
       },
       true, kGrilleTassements, 2, true},
      {"settlements: one too many",
       [](Fenetre& f) {
         f.pressio();
         for (int r = 1; r <= 4; ++r) Fenetre::ligne(f.g5, r, {"", "0.01"});
       },
       true, kGrilleTassements, 2, true},
      {"settlements not read",
       [](Fenetre& f) {
         f.pressio();
         // One settlement for two layers would be refused, but tassements is false, so Grid5 is
         // not checked.
         Fenetre::ligne(f.g5, 1, {"", "0.01"});
       },
       false, kSaisieOk, 2},
  };
  for (const auto& c : cases) {
    Fenetre f;
    // Set before prepare runs, so that a case can turn it back on. The filled rows have no modulus
    // and would otherwise fail.
    f.e.Check1 = false;
    c.prepare(f);
    const ResultatVerifier v = verifie(f, c.tassements);
    EXPECT_EQ(v.code, c.code) << c.what;
    EXPECT_EQ(v.comptes.couches, c.couches) << c.what;
    EXPECT_EQ(v.faute.has_value(), c.faute) << c.what;
  }
  const LieuFauteGrille lieux[] = {lieuFauteGrille(1), lieuFauteGrille(2), lieuFauteGrille(3), lieuFauteGrille(4),
                                   lieuFauteGrille(5)};
  // The messages run on from 27 with the code, but the onglets do not: codes 2 and 3 both lead to
  // onglet 2.
  const int messages[] = {27, 28, 29, 30, 31}, onglets[] = {3, 2, 2, 4, 5};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(lieux[k].message, messages[k]);
    EXPECT_EQ(lieux[k].onglet, onglets[k]);
  }
}

// Imposed settlements that are not one at the pile head and one at each layer's base: the
// grid's message names every row that lacks one and every row that holds one beyond, and the
// first of them is the cell shown.
TEST(SaisieHaliko, SettlementFaultsNameTheirRows) {
  const int grille = lieuFauteGrille(kGrilleTassements).message;
  const int manque = msg::kTassementsManquants, trop = msg::kTassementsEnTrop;
  struct Case {
    const char* what;
    std::vector<int> remplies;  // rows of Grid5 holding a settlement (two layers: rows 1 to 3)
    // First row at fault, whether it lacks a settlement or has one too many.
    int ligne;
    // A message is a list of parts: a nonzero number picks a numbered message, and 0 means the
    // text beside it is used as it stands.
    MessageSaisie message;
  };
  // Two layers expect rows 1 to 3 filled. With rows 1, 5 and 7 filled, rows 2 and 3 are missing
  // and 5 and 7 are beyond, so the message lists "2, 3" and then "5, 7", and the cell shown is in
  // row 2.
  const Case cases[] = {
      {"none", {}, 1, {{grille, {}}, {0, "\n"}, {manque, {}}, {0, "1, 2, 3"}}},
      {"the last layer's base", {1, 2}, 3, {{grille, {}}, {0, "\n"}, {manque, {}}, {0, "3"}}},
      {"a gap", {1, 3}, 2, {{grille, {}}, {0, "\n"}, {manque, {}}, {0, "2"}}},
      {"one beyond", {1, 2, 3, 4}, 4, {{grille, {}}, {0, "\n"}, {trop, {}}, {0, "4"}}},
      {"missing and beyond",
       {1, 5, 7},
       2,
       {{grille, {}}, {0, "\n"}, {manque, {}}, {0, "2, 3"}, {0, "\n"}, {trop, {}}, {0, "5, 7"}}},
  };
  for (const Case& c : cases) {
    Fenetre f;
    f.e.Check1 = false;
    f.pressio();
    for (int r : c.remplies) Fenetre::ligne(f.g5, r, {"", "0.01"});
    const ResultatVerifier v = verifie(f, true);
    EXPECT_EQ(v.code, kGrilleTassements) << c.what;
    ASSERT_TRUE(v.faute) << c.what;
    EXPECT_EQ(v.faute->ligne, c.ligne) << c.what;
    // Column 2 holds the settlement; column 1 holds the level.
    EXPECT_EQ(v.faute->colonne, 2) << c.what;
    EXPECT_EQ(v.faute->message, c.message) << c.what;
  }
  // A value that is not a number keeps its own cell and message.
  Fenetre f;
  f.e.Check1 = false;
  f.pressio();
  // All three rows are filled, so the number of settlements is right and the text in row 2 is the
  // one fault left to find.
  for (int r = 1; r <= 3; ++r) Fenetre::ligne(f.g5, r, {"", r == 2 ? "0,01x" : "0.01"});
  const ResultatVerifier v = verifie(f, true);
  ASSERT_TRUE(v.faute);
  EXPECT_EQ(v.faute->ligne, 2);
  EXPECT_EQ(v.faute->defaut, DefautValeur::PasUnNombre);
}

// Settlements are imposed as the window's box says, whatever the data held before: the box
// stores the flag with the settlements, or none.
TEST(SaisieHaliko, TheBoxSaysWhetherSettlementsAreImposed) {
  for (const bool coche : {true, false}) {
    Fenetre f;
    f.e.Check1 = false;
    f.pressio();
    for (int r = 1; r <= 3; ++r) Fenetre::ligne(f.g5, r, {"", "0.01"});
    f.e.Check2 = coche;
    DonneesHaliko avant;
    // The stored flag starts as the opposite of what the box should give: 1 must become 0 when the
    // box is ticked, and 0 must become 1 when it is clear.
    avant.Avec_Tassement_Impose_Haliko = coche ? 1 : 0;
    // The box alone decides whether Grid5 is checked. The helper valide would not do here, since
    // it also looks at the earlier flag and would skip the check when that is 0.
    const ResultatVerifier v = verifie(f, !coche);
    ASSERT_EQ(v.code, kSaisieOk);
    soildb::BaseSols base;
    litEcran(avant, f.e, f.g, v.comptes, base);
    EXPECT_EQ(avant.Avec_Tassement_Impose_Haliko, coche ? 0 : 1);
    // Entry 3 is the base of layer 2, the last one imposed; ticking the box must leave it empty.
    EXPECT_EQ(avant.Tassement_Impose_Haliko[3], coche ? "" : "0.01");
  }
}

TEST(SaisieHaliko, ThePressuremeterWindowReadsBackIntoTheData) {
  Fenetre f;
  f.pressio();
  f.e.Text1 = " Pieu 2 ";
  // With Option1 false the section is given by its area: Text2 is kept as Section_Haliko, and the
  // diameter ends up empty although the window's other texts are filled.
  f.e.Option1 = false;
  f.e.Text2 = "0.25";
  f.e.Text3 = "0.8";
  f.e.Text4 = "2";
  f.e.Check1 = false;
  f.e.Text5 = "2E7";
  f.e.Option5 = false;
  f.e.Combo1 = 4;
  f.e.optionPointe = 3;
  // The screen numbers this choice from 1 and the data from 0, so 2 is stored as 1 and shown as 2
  // again further down.
  f.e.optionImpression = 2;
  f.e.Text10 = "1500";
  soildb::BaseSols base;
  // Soil names typed in Grid1 are looked up here. Limon is entry 1 and Sable entry 2, so layer 1
  // gets reference 1 and the base's own table records 2 for layer 2.
  base.Nb_Sols = 2;
  base.Noms_Sols[1] = "Limon";
  base.Noms_Sols[2] = "Sable";
  DonneesHaliko avant;
  // A curve stored earlier under the other law, which validating a pressuremeter pile must leave
  // as it is.
  avant.Couches[1].Nb_Points_Courbe_Haliko = 2;
  avant.Couches[1].Courbe_Y_Haliko[1] = "0.003";
  const DonneesHaliko d = valide(f, base, avant);

  EXPECT_EQ(d.Titre_Haliko, "Pieu 2");
  EXPECT_EQ(d.Type_Section_Haliko, 1);
  EXPECT_EQ(d.Diametre_Haliko, "");
  EXPECT_EQ(d.Section_Haliko, "0.25");
  EXPECT_EQ(d.Module_Young_Haliko, "2E7");
  EXPECT_EQ(d.Refoulement_Haliko, 1);
  EXPECT_EQ(d.Famille_Haliko, 4);
  EXPECT_EQ(d.Loi_Frottement_Haliko, kPressiometrique);
  EXPECT_EQ(d.Nb_Couches_Haliko, 2);
  EXPECT_EQ(d.Couches[2].EM_Haliko, "15000");
  EXPECT_EQ(d.Couches[2].KFR_Haliko, "2");
  EXPECT_EQ(d.Couches[1].Ref_Sol_Haliko, 1);
  EXPECT_EQ(base.Ref_Sols[kRefSolsHaliko][2], 2);
  EXPECT_EQ(d.Loi_Pointe_Haliko, kPointeMonnet);
  EXPECT_EQ(d.Contrainte_Pointe_Haliko, "2000");
  EXPECT_EQ(d.Type_Impression_Haliko, 1);
  EXPECT_EQ(d.Charge_Service_Haliko, "1500");
  // The stored curves are not the pressuremeter law's to change.
  EXPECT_EQ(d.Couches[1].Courbe_Y_Haliko[1], "0.003");

  // Shown again, the window holds what it held.
  Fenetre g;
  // affecte needs data it can modify, since it writes the head level into entry 0, and d is const.
  DonneesHaliko copie = d;
  affecte(copie, base, g.e, g.g);
  EXPECT_EQ(g.g1.TextMatrix(2, 1), "Sable");
  EXPECT_EQ(g.e.Text2, "0.25");
  EXPECT_FALSE(g.e.Check1);
  EXPECT_EQ(g.e.Text5, "2E7");
  EXPECT_EQ(g.e.optionPointe, 3);
  EXPECT_EQ(g.e.optionImpression, 2);
  EXPECT_EQ(g.e.Combo1, 4);
}

TEST(SaisieHaliko, UnderThePointLawOnlyTheCurveShownIsTakenFromGrid3) {
  Fenetre f;
  f.point();
  f.e.Check1 = false;
  // Grid3 holds the curve of the layer named here. Its two rows therefore go to layer 2, and layer
  // 1 keeps the single point stored before, 0.004.
  f.e.Label17 = "2";
  DonneesHaliko avant;
  avant.Couches[1].Nb_Points_Courbe_Haliko = 1;
  avant.Couches[1].Courbe_Y_Haliko[1] = "0.004";
  avant.Couches[1].Courbe_Qs_Haliko[1] = "30";
  // With this flag set and Check2 clear, valide has the settlements checked, hence the three rows
  // filled below for two layers.
  avant.Avec_Tassement_Impose_Haliko = 1;
  f.e.Check2 = false;
  for (int r = 1; r <= 3; ++r) Fenetre::ligne(f.g5, r, {"", std::to_string(r)});
  // An empty weighting is not stored as such: the data receives "1".
  f.e.Text6 = "";
  soildb::BaseSols base;
  const DonneesHaliko d = valide(f, base, avant);
  EXPECT_EQ(d.Loi_Frottement_Haliko, kPointParPoint);
  EXPECT_EQ(d.Couches[2].Nb_Points_Courbe_Haliko, 2);
  EXPECT_EQ(d.Couches[2].Courbe_Qs_Haliko[2], "50");
  EXPECT_EQ(d.Couches[1].Nb_Points_Courbe_Haliko, 1);
  EXPECT_EQ(d.Couches[1].Courbe_Y_Haliko[1], "0.004");
  EXPECT_EQ(d.Couches[1].EM_Haliko, "");
  EXPECT_EQ(d.Loi_Pointe_Haliko, 1);
  EXPECT_EQ(d.Y_Pointe_Haliko[1], "0.002");
  EXPECT_EQ(d.Ponderation_Haliko, "1");
  EXPECT_EQ(d.Tassement_Impose_Haliko[3], "3");
}

TEST(SaisieHaliko, RangeCheckCases) {
  struct Case {
    const char* what;
    std::function<void(DonneesHaliko&)> change;
    int code;              // the last failure's
    size_t messages;
    // Set for a check made before a calculation. An empty yPMAX, or one below yPMIN, is then
    // refused; at validation the too small 1e-9 still passes.
    bool pourCalcul = false;
  };
  // The strings are captured by value because the returned function runs in the loop below, long
  // after the arguments passed here are gone.
  auto subdivisions = [](const std::string& a, const std::string& b) {
    return [=](DonneesHaliko& d) {
      d.Couches[1].Subdivision_Haliko = a;
      d.Couches[2].Subdivision_Haliko = b;
    };
  };
  // The text counts and not just the number: "1" passes and "1.0" does not. A negative value such
  // as -0.5 is accepted, while 0, 3 and an empty text are refused.
  auto kfr = [](const std::string& v) { return [=](DonneesHaliko& d) { d.Couches[2].KFR_Haliko = v; }; };
  // Takes a pointer to member, so that cases changing one text of the pile differ only in the
  // field and its value.
  auto set = [](std::string DonneesHaliko::*item, const std::string& v) {
    return [=](DonneesHaliko& d) { d.*item = v; };
  };
  // The limits themselves are allowed: 100 sub-layers in all, an inclination of 90 or -90, NPAS of
  // 99 or -99. A diameter that is empty or not a number raises nothing here, whereas an empty
  // yPMIN does.
  const Case cases[] = {
      {"sound", [](DonneesHaliko&) {}, kSaisieOk, 0},
      {"head level on the base of layer 1", set(&DonneesHaliko::Cote_Tete_Haliko, "-4"), kTeteSousCouche1, 1},
      {"two equal bases", [](DonneesHaliko& d) { d.Couches[2].Cote_Base_Haliko = "-4"; }, kBasesNonDecroissantes, 1},
      {"100 sub-layers", subdivisions("50", "50"), kSaisieOk, 0},
      {"101 sub-layers", subdivisions("50", "51"), kTropDeSubdivisions, 1},
      {"no sub-layer", subdivisions("0", "8"), kSubdivisionInvalide, 1},
      {"half a sub-layer", subdivisions("2.5", "8"), kSubdivisionInvalide, 1},
      {"a negative EM", [](DonneesHaliko& d) { d.Couches[1].EM_Haliko = "-1"; }, kEMNegatif, 1},
      {"KFR 1", kfr("1"), kSaisieOk, 0},
      {"KFR 2", kfr("2"), kSaisieOk, 0},
      {"KFR -0.5", kfr("-0.5"), kSaisieOk, 0},
      {"KFR 1.0", kfr("1.0"), kKFRErrone, 1},
      {"KFR 3", kfr("3"), kKFRErrone, 1},
      {"KFR 0", kfr("0"), kKFRErrone, 1},
      {"KFR empty", kfr(""), kKFRErrone, 1},
      {"KFR under the point law",
       [](DonneesHaliko& d) {
         d.Loi_Frottement_Haliko = kPointParPoint;
         d.Couches[2].KFR_Haliko = "3";
       },
       kSaisieOk, 0},
      {"diameter -0.5", set(&DonneesHaliko::Diametre_Haliko, "-0.5"), kDimensionNegative, 1},
      {"diameter in letters", set(&DonneesHaliko::Diametre_Haliko, "abc"), kSaisieOk, 0},
      {"empty diameter", set(&DonneesHaliko::Diametre_Haliko, ""), kSaisieOk, 0},
      {"inclination 90", set(&DonneesHaliko::Inclinaison_Haliko, "90"), kSaisieOk, 0},
      {"inclination -90", set(&DonneesHaliko::Inclinaison_Haliko, "-90"), kSaisieOk, 0},
      {"inclination 90.5", set(&DonneesHaliko::Inclinaison_Haliko, "90.5"), kInclinaisonHorsBornes, 1},
      {"inclination -91", set(&DonneesHaliko::Inclinaison_Haliko, "-91"), kInclinaisonHorsBornes, 1},
      {"yPMIN 0", set(&DonneesHaliko::YPMIN_Haliko, "0"), kYPHorsBornes, 1},
      {"yPMIN empty", set(&DonneesHaliko::YPMIN_Haliko, ""), kYPHorsBornes, 1},
      {"yPMAX below yPMIN, validation", set(&DonneesHaliko::YPMAX_Haliko, "1e-9"), kSaisieOk, 0},
      {"yPMAX below yPMIN, calculation", set(&DonneesHaliko::YPMAX_Haliko, "1e-9"), kYPHorsBornes, 1, true},
      {"yPMAX empty, calculation", set(&DonneesHaliko::YPMAX_Haliko, ""), kYPHorsBornes, 1, true},
      {"NPAS 99", set(&DonneesHaliko::NPAS_Haliko, "99"), kSaisieOk, 0},
      {"NPAS -99", set(&DonneesHaliko::NPAS_Haliko, "-99"), kSaisieOk, 0},
      {"NPAS 100", set(&DonneesHaliko::NPAS_Haliko, "100"), kNPASHorsBornes, 1},
      {"NPAS -100", set(&DonneesHaliko::NPAS_Haliko, "-100"), kNPASHorsBornes, 1},
      {"several: the last code stays",
       [](DonneesHaliko& d) {
         // The head at -20 is below the base of layer 1 and 100 is beyond 90, so two messages come
         // out. The inclination is checked after the layers, so its code is the one returned.
         d.Cote_Tete_Haliko = "-20";
         d.Inclinaison_Haliko = "100";
       },
       kInclinaisonHorsBornes, 2},
      {"no layer: the layer checks do nothing",
       [](DonneesHaliko& d) {
         // The layers' values are still in Couches, but with a count of 0 none is compared with
         // the head level.
         d.Nb_Couches_Haliko = 0;
         d.Cote_Tete_Haliko = "-20";
       },
       kSaisieOk, 0},
  };
  for (const auto& c : cases) {
    DonneesHaliko d = pieu();
    c.change(d);
    const ResultatSaisie r = Controles_generaux(d, c.pourCalcul);
    EXPECT_EQ(r.code, c.code) << c.what;
    EXPECT_EQ(r.messages.size(), c.messages) << c.what;
  }
  DonneesHaliko d = pieu();
  // Layer 1 now ends where layer 2 does, at -12. The lower layer of the pair is the one named, so
  // both messages speak of layer 2, the levels' message coming before the KFR one.
  d.Couches[1].Cote_Base_Haliko = "-12";
  d.Couches[2].KFR_Haliko = "3";
  const ResultatSaisie r = Controles_generaux(d, false);
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[0], (MessageSaisie{{16, {}}, {0, "2 "}, {17, {}}}));
  EXPECT_EQ(r.messages[1], (MessageSaisie{{0, kTexteKFRDebut}, {0, "2"}, {0, kTexteKFRFin}}));
}

// Under the point law the solver gets every layer's stored curve: a gap left in a curve that is
// no longer on screen is refused, named by its layer.
TEST(SaisieHaliko, StoredCurvesWithAnEmptyPointAreRefused) {
  DonneesHaliko d = pieu();
  d.Loi_Frottement_Haliko = kPointParPoint;
  // Two points are counted and the second is empty, which makes the gap.
  d.Couches[2].Nb_Points_Courbe_Haliko = 2;
  d.Couches[2].Courbe_Y_Haliko = {"", "0.001", ""};
  d.Couches[2].Courbe_Qs_Haliko = {"", "10", ""};
  ResultatSaisie r = Controles_generaux(d, false);
  EXPECT_EQ(r.code, kCourbeIncomplete);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0], (MessageSaisie{{msg::kCourbeIncomplete, {}}, {0, "2"}}));
  // Counting one point puts the empty entry outside the curve, so the same data is accepted.
  d.Couches[2].Nb_Points_Courbe_Haliko = 1;
  EXPECT_EQ(Controles_generaux(d, false).code, kSaisieOk);
}

TEST(SaisieHaliko, DefaultYPMAXCases) {
  struct Case {
    const char* what;
    std::function<void(DonneesHaliko&, Fenetre&)> change;
    // Empty when no default can be proposed. The text "1.00E-1" is a fallback value, used when the
    // kq or the tip stress is not usable.
    std::optional<std::string> yPMAX;
    // Number of the message explaining a refusal, 0 for none. A point law without a tip curve
    // gives neither a value nor a message.
    int message = 0;
  };
  const Case cases[] = {
      {"KFR 1: kq = 220000", [](DonneesHaliko&, Fenetre&) {}, "2.73E-02"},
      {"KFR 2: kq = 96000", [](DonneesHaliko&, Fenetre& f) { f.g1.setTextMatrix(2, 6, "2"); }, "6.25E-02"},
      {"KFR -1.5 as KFR 1", [](DonneesHaliko&, Fenetre& f) { f.g1.setTextMatrix(2, 6, "-1.5"); }, "2.73E-02"},
      {"KFR 3 has no kq", [](DonneesHaliko&, Fenetre& f) { f.g1.setTextMatrix(2, 6, "3"); }, "1.00E-1"},
      {"EM 0", [](DonneesHaliko&, Fenetre& f) { f.g1.setTextMatrix(2, 4, "0"); }, "1.00E-1"},
      {"no tip stress", [](DonneesHaliko& d, Fenetre&) { d.Contrainte_Pointe_Haliko = "0"; }, "1.00E-1"},
      {"no layer",
       [](DonneesHaliko&, Fenetre& f) {
         // Clearing the names empties the key column, so no layer is counted although the other
         // cells are still filled.
         f.g1.setTextMatrix(1, 1, "");
         f.g1.setTextMatrix(2, 1, "");
       },
       "1.00E-1"},
      {"area 0.25: B = 0.5642",
       [](DonneesHaliko& d, Fenetre&) {
         // B is the diameter of the circle of equal area, sqrt(4 x 0.25 / pi) = 0.5642. Then kq =
         // 11 x 10000 / 0.5642, about 194970, and 3 x 2000 / 194970 = 0.0308. The perimeter does
         // not enter these numbers, yet without it the section is refused with message 39.
         d.Diametre_Haliko = "";
         d.Section_Haliko = "0.25";
         d.Perimetre_Haliko = "1.8";
       },
       "3.08E-02"},
      {"no section", [](DonneesHaliko& d, Fenetre&) { d.Diametre_Haliko = "0"; }, std::nullopt, 39},
      {"area without a perimeter",
       [](DonneesHaliko& d, Fenetre&) {
         d.Diametre_Haliko = "";
         d.Section_Haliko = "0.25";
       },
       std::nullopt, 39},
      {"point law, tip curve ending at 0.012",
       [](DonneesHaliko& d, Fenetre& f) {
         f.e.Option3 = true;
         // Under the point law this is the number of tip points and so the index of the last one:
         // entry 4 is 0.012, returned as 1.20E-02.
         d.Loi_Pointe_Haliko = 4;
         d.Y_Pointe_Haliko = {"", "0.001", "0.003", "0.006", "0.012"};
       },
       "1.20E-02"},
      {"point law, last displacement 0",
       [](DonneesHaliko& d, Fenetre& f) {
         f.e.Option3 = true;
         d.Loi_Pointe_Haliko = 1;
         d.Y_Pointe_Haliko[1] = "0";
       },
       std::nullopt, 38},
      {"point law, no tip curve", [](DonneesHaliko&, Fenetre& f) { f.e.Option3 = true; }, std::nullopt},
  };
  for (const auto& c : cases) {
    Fenetre f;
    f.pressio();
    // EM and KFR come from the last layer row of the grid, not from the data, where EM is 15000.
    // With B = 0.5 and KFR 1, kq = 11 x 10000 / 0.5 = 220000, and yPMAX = 3 x 2000 / 220000 =
    // 0.0273. KFR 2 uses 4.8 in place of 11: kq = 96000 and yPMAX = 0.0625.
    f.g1.setTextMatrix(2, 4, "10000");
    f.g1.setTextMatrix(2, 6, "1");
    DonneesHaliko d = pieu();
    d.Contrainte_Pointe_Haliko = "2000";
    // Has to come before the call below, as a case may switch Option3 and so the law passed to it.
    c.change(d, f);
    const DefautYPMAX r = yPMAXParDefaut(d, f.e.Option3, !f.e.Option3, f.g1);
    EXPECT_EQ(r.yPMAX, c.yPMAX) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
  }
}

TEST(SaisieHaliko, TheCurveBrowserKeepsEachLayersPoints) {
  Fenetre f;
  f.point();
  Fenetre::ligne(f.g2, 3, {"-15", "2"});
  std::string label = "1";
  // Reads back the curve kept with a row of Grid2, and gives nullopt when that row has none.
  auto points = [&f](int row) {
    CoucheHaliko c;
    return lisCourbe(f.g2, row, c) ? c.Nb_Points_Courbe_Haliko : std::nullopt;
  };

  parcourtCourbes(f.g2, f.g3, label, -1);  // already the first
  EXPECT_EQ(label, "1");
  parcourtCourbes(f.g2, f.g3, label, +1);
  EXPECT_EQ(label, "2");
  // Leaving layer 1 stored its two points with row 1 of Grid2. Layer 2 has no curve yet, so Grid3
  // comes up empty.
  EXPECT_EQ(points(1), 2);
  EXPECT_EQ(f.g3.TextMatrix(1, 1), "");
  // Rows 1 and 3 typed, row 2 empty: two points.
  Fenetre::ligne(f.g3, 1, {"0.002", "15"});
  Fenetre::ligne(f.g3, 3, {"0.02", "40"});
  // A displacement without a stress. It is not counted, yet it must come back with the rest when
  // layer 2 is shown again, at the same row and with the empty row 2 still in place.
  Fenetre::ligne(f.g3, 4, {"0.03"});
  parcourtCourbes(f.g2, f.g3, label, +1);
  EXPECT_EQ(points(2), 2);
  parcourtCourbes(f.g2, f.g3, label, +1);  // layer 3 is the last
  EXPECT_EQ(label, "3");
  parcourtCourbes(f.g2, f.g3, label, -1);
  EXPECT_EQ(label, "2");
  EXPECT_EQ(f.g3.TextMatrix(3, 2), "40");
  EXPECT_EQ(f.g3.TextMatrix(4, 1), "0.03");
  EXPECT_EQ(f.g3.TextMatrix(2, 1), "");
}

// Each layer's curve belongs to its row: a row inserted above, or deleted, moves the curves
// with the layers, the one on screen included, and the validation stores them so.
TEST(SaisieHaliko, CurvesMoveWithTheirLayerRows) {
  struct Cas {
    const char* nom;
    std::function<void(modules::GridTexts&)> edite;
    // Displacement then stress; an empty list stands for a layer without a curve.
    std::vector<std::vector<std::string>> attendues;  // the first point of layers 1.. after the edit
    int montree;  // the layer Grid3 shows afterwards
  } cas[] = {
      {"row inserted at 2",
       [](modules::GridTexts& g) {
         modules::NoProgress p;
         modules::Inserer(g, {2, 2, 1, 1}, p);
         // The new row must be typed as a full layer, since an empty key between two layers would
         // be refused as a gap. Layers 2 and 3 move to rows 3 and 4, and the new one has no curve.
         Fenetre::ligne(g, 2, {"-5", "1", "20000000"});
       },
       {{"10", "20"}, {}, {"20", "40"}, {"30", "60"}}, 4},
      {"row 1 deleted",
       [](modules::GridTexts& g) {
         modules::NoProgress p;
         modules::Supprimer(g, {1, 1, 1, 1}, p);
       },
       {{"20", "40"}, {"30", "60"}}, 2},
  };
  for (const Cas& c : cas) {
    DonneesHaliko d = pieu();
    d.Loi_Frottement_Haliko = kPointParPoint;
    d.Nb_Couches_Haliko = 3;
    const char* niveaux[] = {"-3", "-8", "-14"};
    for (int r = 1; r <= 3; ++r) {
      CoucheHaliko& couche = d.Couches[static_cast<size_t>(r)];
      couche.Cote_Base_Haliko = niveaux[r - 1];
      couche.Subdivision_Haliko = "1";
      // pieu sets no modulus for the whole pile, so affecte ticks Check1 and Verifier then wants
      // one in every layer row, the inserted one included.
      couche.Module_Young_Couche_Haliko = "20000000";
      couche.Nb_Points_Courbe_Haliko = 1;
      // Values tell the layers apart: layer r has 10r and 20r, so 30 and 60 can be recognised as
      // layer 3's wherever its row ends up.
      couche.Courbe_Y_Haliko[1] = std::to_string(10 * r);
      couche.Courbe_Qs_Haliko[1] = std::to_string(20 * r);
    }
    Fenetre f;
    affecte(d, soildb::BaseSols(), f.e, f.g);
    std::string label = f.e.Label17;
    parcourtCourbes(f.g2, f.g3, label, +1);
    parcourtCourbes(f.g2, f.g3, label, +1);  // layer 3's curve on screen
    c.edite(f.g2);
    // The curve on screen was layer 3's. Its row is 4 after the insertion and 2 after the
    // deletion, and the answer must follow it.
    EXPECT_EQ(ligneCourbeMontree(f.g2, label), c.montree) << c.nom;
    // The browsing was done on a copy of the label, so it goes back to the window before litEcran
    // uses it to decide which layer Grid3 belongs to.
    f.e.Label17 = label;
    const ResultatVerifier v = Verifier(f.g, kPointParPoint, false, f.e.Check1);
    ASSERT_EQ(v.code, kSaisieOk) << c.nom;
    soildb::BaseSols base;
    litEcran(d, f.e, f.g, v.comptes, base);
    ASSERT_EQ(d.Nb_Couches_Haliko, static_cast<int>(c.attendues.size())) << c.nom;
    for (size_t r = 1; r <= c.attendues.size(); ++r) {
      const CoucheHaliko& couche = d.Couches[r];
      const std::vector<std::string>& point = c.attendues[r - 1];
      EXPECT_EQ(couche.Courbe_Y_Haliko[1], point.empty() ? "" : point[0]) << c.nom << " layer " << r;
      EXPECT_EQ(couche.Courbe_Qs_Haliko[1], point.empty() ? "" : point[1]) << c.nom << " layer " << r;
    }
  }
}

// The levels typed, before any validation: the layer grid of the law chosen, up to its first
// row without a key; the settlements stay.
TEST(SaisieHaliko, RefreshOfLevelsReadsTheWindow) {
  struct Cas {
    const char* nom;
    // Pointer to the Fenetre method that fills the window, so both laws go through the same
    // checks.
    void (Fenetre::*remplit)();
    std::vector<std::string> cotes;  // Grid5 rows 1 to 4
  } cas[] = {
      {"pressuremeter layers", &Fenetre::pressio, {"1.5", "-4", "-12", ""}},
      {"point-law layers", &Fenetre::point, {"1.5", "-3", "-10", ""}},
  };
  for (const Cas& c : cas) {
    Fenetre f;
    (f.*c.remplit)();
    // Under the pressuremeter law this row lies after the empty row 3. Under the point law Grid1
    // is not the grid read at all. In both cases -20 must not appear in Grid5.
    Fenetre::ligne(f.g1, 4, {"Argile", "-20"});  // after a gap: no layer
    f.e.Text8 = " 1.5 ";
    // Refreshing rewrites column 1 of Grid5 and must leave this typed settlement in column 2
    // alone.
    f.g5.setTextMatrix(2, 2, "0.01");
    rafraichitCotes(f.e, f.g);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(f.g5.TextMatrix(r, 1), c.cotes[static_cast<size_t>(r - 1)]) << c.nom << r;
    EXPECT_EQ(f.g5.TextMatrix(2, 2), "0.01") << c.nom;
  }
  // No layer typed: the pile head alone.
  Fenetre vide;
  vide.e.Text8 = "2";
  rafraichitCotes(vide.e, vide.g);
  EXPECT_EQ(vide.g5.TextMatrix(1, 1), "2");
  EXPECT_EQ(vide.g5.TextMatrix(2, 1), "");
}

// A pile validated from the window is written and read back as the window showed it.
TEST(SaisieHaliko, AValidatedPileGoesThroughItsBlock) {
  Fenetre f;
  f.point();
  // point leaves the modulus column empty, which Verifier refuses when the modulus varies.
  f.e.Check1 = false;
  soildb::BaseSols base;
  const DonneesHaliko d = valide(f, base);
  DonneesHaliko relu;
  TextReader r(ecrit(d));
  // A result that tests true means the block could not be read; going on would compare a window
  // filled from incomplete data.
  ASSERT_FALSE(Lit_Haliko(r, relu, SourceBloc::Projet));
  Fenetre g;
  affecte(relu, base, g.e, g.g);
  EXPECT_TRUE(g.e.Option3);
  // Whole grids are compared, so a value moved to another row or column would show up as well as a
  // lost one.
  EXPECT_EQ(g.g2.toRows(), f.g2.toRows());
  EXPECT_EQ(g.g3.toRows(), f.g3.toRows());
  EXPECT_EQ(g.g4.toRows(), f.g4.toRows());
  EXPECT_EQ(g.e.Text12, "1.00E-8");
  EXPECT_EQ(g.e.Text11, "0.05");
}
