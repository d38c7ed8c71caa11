/*
 * Tests how CALVORIN input travels from the window to the stored data and back. Verifier comes
 * first: it counts the filled rows and columns and reports a faulty cell. litEcran then stores the
 * window with these counts, and the result is written to file form and read again, or shown in a
 * second window by affecte. Controles_generaux and corrigeSortie work on the stored data alone.
 * The case tables build a new window or data object per case, so a change made by one case cannot
 * reach the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/calvorin/bloc_calvorin.h"
#include "calc/calvorin/saisie_calvorin.h"
#include "widgets/grid_texts.h"
#include "soildb/base_sols.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::calvorin;

namespace {

// The window as plain values: two elastic layers, two loads, three points.
struct Fenetre {
  // Row 0 and column 0 hold headings and labels, so the sizes are one more than the data: 50
  // layers of 9 columns, 250 loads of 7, 20 times in a single row, and 51 points of 3 coordinates.
  modules::TextGrid g1{51, 10}, g2{251, 8}, g3{2, 21}, g4{51, 21}, g5{52, 4};
  // Gives access to the five grids themselves: tests change g1 after construction and pass g to
  // Verifier, which must see the change.
  GrillesCalvorin g{g1, g2, g3, g4, g5};
  EcranCalvorin e;

  Fenetre() {
    g1.setTextMatrix(0, 1, "Nom");
    g2.setTextMatrix(0, 1, "X");
    g3.setTextMatrix(1, 0, "t");
    g5.setTextMatrix(0, 1, "X");
    e.Text1 = "Dallage";
    e.Text2 = " 1E-04";
    e.Text3 = "0";
    e.Text4 = "-1";
    e.Text5 = "10";
    // In column order: name, base level, modulus, Poisson, Cs, three further values and the
    // sub-layer count in column 9. Cs is filled although the type is elastic by default, so a test
    // can switch type with the options alone.
    couche(1, {"Limon", "-2", "5000", "0.3", "0.02", "1.5", "0.2", "18", "2"});
    couche(2, {"Argile", "-6", "3000", "0.35", "0.01", "1", "0.15", "19", "1"});
    charge(1, {"0", "0", "0", "10", "20", "0", "50"});
    charge(2, {"15", "0", "0", "5", "5", "0", "30"});
    for (int i = 1; i <= 3; ++i) point(i, {std::to_string(i), "0", "0"});
  }
  // Writes from column 1, since column 0 is the label. Columns past the end of the list keep their
  // text, so emptying a layer row takes nine empty strings.
  void ligne(modules::GridTexts& g, int r, const std::vector<std::string>& cells) {
    for (size_t k = 0; k < cells.size(); ++k) g.setTextMatrix(r, static_cast<int>(k) + 1, cells[k]);
  }
  void couche(int r, const std::vector<std::string>& c) { ligne(g1, r, c); }
  void charge(int r, const std::vector<std::string>& c) { ligne(g2, r, c); }
  void point(int r, const std::vector<std::string>& c) { ligne(g5, r, c); }
  // Oedometric type with consolidation at two times.
  void consolidation() {
    // Check1 is the negative choice: consolidation is on when Option6 is set and Check1 is clear.
    e.Option6 = true;
    e.Check1 = false;
    ligne(g3, 1, {"10", "100"});
    ligne(g4, 1, {"40", "90"});
    ligne(g4, 2, {"30", "80"});
  }
};

// Runs the two steps in their required order, because litEcran needs the counts that Verifier
// returns. The check is an EXPECT, as ASSERT cannot be used in a function that returns a value, so
// the reading goes on after a failure. litEcran also updates the soil references in base.
DonneesCalvorin valide(Fenetre& f, soildb::BaseSols& base, bool unitesMN = false) {
  const ResultatVerifier v = Verifier(f.g, f.e);
  EXPECT_EQ(v.code, kSaisieOk);
  DonneesCalvorin d;
  litEcran(d, f.e, f.g, v.comptes, base, unitesMN);
  return d;
}

std::string ecrit(const DonneesCalvorin& d) {
  TextWriter w;
  Ecrit_Calvorin(d, w, FormeBloc::Projet);
  return w.bytes();
}

DonneesCalvorin relit(const DonneesCalvorin& d) {
  TextReader r(decodeFileText(ecrit(d)));
  DonneesCalvorin relu;
  EXPECT_FALSE(Lit_Calvorin(r, relu));
  return relu;
}

std::vector<int> numeros(const std::vector<MessageSaisie>& messages) {
  std::vector<int> n;
  for (const auto& m : messages) n.push_back(m.front().numero);
  return n;
}

}  // namespace

// The code tells which grid holds the fault, and faute gives the cell, its message and whether it
// lies outside the counted rows or columns. The first table checks the code alone; the parts after
// it check the place and the wording.
TEST(SaisieCalvorin, GridCheckFindsTheFirstFaultAndItsPlace) {
  struct Case {
    const char* quoi;
    std::function<void(Fenetre&)> change;
    int code;
  };
  const Case cases[] = {
      {"sound elastic window", [](Fenetre&) {}, kSaisieOk},
      {"layer rows 1 and 3 with row 2 empty",
       [](Fenetre& f) {
         // With row 2 empty the count stops at 1 and row 3 falls outside it. Four cells are enough
         // for row 3, as the elastic type does not require the rest.
         f.couche(3, {"Sable", "-9", "9000", "0.3"});
         f.couche(2, {"", "", "", "", "", "", "", "", ""});
       },
       kGrilleCouches},
      {"elastic layer without Poisson or count: not required",
       [](Fenetre& f) { f.couche(1, {"Limon", "-2", "5000", "", "", "", "", "", ""}); }, kSaisieOk},
      {"elastic layer without modulus", [](Fenetre& f) { f.g1.setTextMatrix(2, 3, " "); }, kGrilleCouches},
      {"oedometric layer without Cs",
       [](Fenetre& f) {
         // Check1 set means no consolidation, so the empty times and degrees cannot cause the
         // fault; the missing Cs of layer 2 must.
         f.e.Option6 = true;
         f.e.Check1 = true;
         f.g1.setTextMatrix(2, 5, "");
       },
       kGrilleCouches},
      {"load gap", [](Fenetre& f) { f.charge(4, {"1", "1", "0", "1", "1", "0", "1"}); }, kGrilleCharges},
      {"load without q", [](Fenetre& f) { f.g2.setTextMatrix(2, 7, ""); }, kGrilleCharges},
      {"sound consolidation", [](Fenetre& f) { f.consolidation(); }, kSaisieOk},
      {"time after an empty one",
       [](Fenetre& f) {
         f.consolidation();
         f.g3.setTextMatrix(1, 4, "1000");
       },
       kGrilleTemps},
      {"empty degree of a counted layer",
       [](Fenetre& f) {
         f.consolidation();
         f.g4.setTextMatrix(2, 2, "");
       },
       kGrilleDegres},
      {"no consolidation: times and degrees not examined",
       [](Fenetre& f) {
         f.consolidation();
         f.e.Check1 = true;
         f.g3.setTextMatrix(1, 4, "1000");
       },
       kSaisieOk},
      {"elastic type: the hidden times tab holds no fault",
       [](Fenetre& f) {
         // Check1 stays clear from consolidation(), so the elastic type alone has to switch off
         // the examination of the times.
         f.consolidation();
         f.e.Option6 = false;
         f.g3.setTextMatrix(1, 4, "1000");
       },
       kSaisieOk},
      {"point gap", [](Fenetre& f) { f.point(5, {"1", "1", "1"}); }, kGrillePoints},
      // Values the counts leave out would be dropped without a word.
      {"a base level under the layers, without a name", [](Fenetre& f) { f.g1.setTextMatrix(4, 2, "-9"); },
       kGrilleCouches},
      {"elastic type: a hidden column under the layers is not looked at",
       [](Fenetre& f) { f.g1.setTextMatrix(3, 6, "1.5"); }, kSaisieOk},
      {"a load value under the loads", [](Fenetre& f) { f.g2.setTextMatrix(3, 7, "40"); }, kGrilleCharges},
      {"a degree of a layer not counted",
       [](Fenetre& f) {
         f.consolidation();
         f.g4.setTextMatrix(3, 1, "10");
       },
       kGrilleDegres},
      {"a point value under the points", [](Fenetre& f) { f.g5.setTextMatrix(5, 3, "-1"); }, kGrillePoints},
      {"point without Z", [](Fenetre& f) { f.g5.setTextMatrix(3, 3, ""); }, kGrillePoints},
      // A value the solver would read as its leading digits, or not at all.
      {"modulus not wholly a number", [](Fenetre& f) { f.g1.setTextMatrix(2, 3, "30.00.5"); }, kGrilleCouches},
      {"load pressure not wholly a number", [](Fenetre& f) { f.g2.setTextMatrix(1, 7, "5-0"); }, kGrilleCharges},
      {"a time not wholly a number",
       [](Fenetre& f) {
         // Column 2 lies among the times in use, so the fault is not a gap: "1e" has an exponent
         // mark without digits.
         f.consolidation();
         f.g3.setTextMatrix(1, 2, "1e");
       },
       kGrilleTemps},
  };
  for (const auto& c : cases) {
    Fenetre f;
    c.change(f);
    EXPECT_EQ(Verifier(f.g, f.e).code, c.code) << c.quoi;
  }
  // A value beyond any foundation is named by its row and column heading.
  Fenetre f;
  // The message quotes the column heading from row 0, so the grid needs one. 1e300 is a
  // well-formed number: the fault is its size, not its form.
  f.g2.setTextMatrix(0, 4, "B (m)");
  f.g2.setTextMatrix(2, 4, "1e300");
  const ResultatVerifier v = Verifier(f.g, f.e);
  EXPECT_EQ(v.code, kGrilleCharges);
  ASSERT_TRUE(v.faute);
  EXPECT_EQ(v.faute->message, (MessageSaisie{{msg::kHorsLimites, {}}, {0, "2 : B (m)"}}));
  // A degree at a time not counted is named by its column.
  Fenetre t;
  t.consolidation();
  t.g4.setTextMatrix(2, 4, "95");
  const ResultatVerifier d = Verifier(t.g, t.e);
  EXPECT_EQ(d.code, kGrilleDegres);
  ASSERT_TRUE(d.faute);
  EXPECT_EQ(d.faute->horsCompte, FauteCellule::HorsCompte::Colonne);
  EXPECT_EQ(d.faute->ligne, 2);
  EXPECT_EQ(d.faute->colonne, 4);
  // A key after an empty one leaves its row (or column) out of the count: the fault is that
  // row's, named as such, its first cell holding text the one selected.
  struct Trou {
    const char* quoi;
    std::function<void(Fenetre&)> change;
    int code, ligne, colonne;
    FauteCellule::HorsCompte sens;
  };
  const Trou trous[] = {
      {"layer row 3 after an empty row",
       [](Fenetre& f) {
         f.couche(3, {"Sable", "-9", "9000", "0.3"});
         f.couche(2, {"", "", "", "", "", "", "", "", ""});
       },
       kGrilleCouches, 3, 1, FauteCellule::HorsCompte::Ligne},
      {"load row 4 after an empty row", [](Fenetre& f) { f.charge(4, {"1", "1", "0", "1", "1", "0", "1"}); },
       kGrilleCharges, 4, 1, FauteCellule::HorsCompte::Ligne},
      {"time column 4 after an empty one",
       [](Fenetre& f) {
         f.consolidation();
         f.g3.setTextMatrix(1, 4, "1000");
       },
       kGrilleTemps, 1, 4, FauteCellule::HorsCompte::Colonne},
      {"point row 5 after an empty row", [](Fenetre& f) { f.point(5, {"1", "1", "1"}); }, kGrillePoints, 5, 1,
       FauteCellule::HorsCompte::Ligne},
  };
  for (const Trou& c : trous) {
    Fenetre w;
    c.change(w);
    const ResultatVerifier r = Verifier(w.g, w.e);
    EXPECT_EQ(r.code, c.code) << c.quoi;
    ASSERT_TRUE(r.faute) << c.quoi;
    EXPECT_EQ(r.faute->ligne, c.ligne) << c.quoi;
    EXPECT_EQ(r.faute->colonne, c.colonne) << c.quoi;
    EXPECT_EQ(r.faute->horsCompte, c.sens) << c.quoi;
    EXPECT_EQ(r.faute->message, (MessageSaisie{{kMessageHorsCompte, {}}})) << c.quoi;
  }
  // lieuFauteGrille turns a code from Verifier into the message number, tab and grid that go with
  // the fault.
  EXPECT_EQ(lieuFauteGrille(kGrilleCouches).message, 55);
  EXPECT_EQ(lieuFauteGrille(kGrilleDegres).onglet, 3);
  EXPECT_EQ(lieuFauteGrille(kGrillePoints).grille, 5);
}

// Verifier also writes to the window: it labels column 0 of the degrees grid for the counted
// layers, so calling it is not a pure check.
TEST(SaisieCalvorin, GridCheckCountsRowsAndLabelsTheDegreeRows) {
  Fenetre f;
  f.consolidation();
  const ResultatVerifier v = Verifier(f.g, f.e);
  EXPECT_EQ(v.comptes.couches, 2);
  EXPECT_EQ(v.comptes.charges, 2);
  EXPECT_EQ(v.comptes.temps, 2);
  EXPECT_EQ(v.comptes.points, 3);
  EXPECT_EQ(f.g4.TextMatrix(2, 0), "c 2 %");
}

TEST(SaisieCalvorin, ReadingBackStoresEmptyValuesSoTheBlockKeepsItsFields) {
  Fenetre f;
  f.e.Option6 = true;
  f.e.Check1 = true;
  // A lone blank counts as empty: both level fields become "0", while the empty water weight takes
  // its default of 10.
  f.e.Text3 = " ";
  f.e.Text4 = "";
  f.e.Text5 = "";
  soildb::BaseSols base;
  const DonneesCalvorin d = valide(f, base);
  EXPECT_EQ(d.Cote_TN_Calvorin, "0");
  EXPECT_EQ(d.Niveau_Nappe_Calvorin, "0");
  EXPECT_EQ(d.Poids_Eau_Calvorin, "10");

  const DonneesCalvorin relu = relit(d);
  EXPECT_EQ(relu.Type_Calcul_Calvorin, kOedometrique);
  EXPECT_EQ(relu.Cote_TN_Calvorin, "0");
  EXPECT_EQ(relu.Niveau_Nappe_Calvorin, "0");
  EXPECT_EQ(relu.Poids_Eau_Calvorin, "10");
  EXPECT_EQ(relu.Couches[2].col, d.Couches[2].col);

  // The default weight follows the unit: 10 becomes 10 / 1000 = 0.01 in MN.
  EXPECT_EQ(valide(f, base, true).Poids_Eau_Calvorin, "0.01");

  // The elastic type does not require the count: an empty one is one sub-layer, never none.
  f.e.Option6 = false;
  // Column 9 holds the count. Verifier lets it pass when empty, litEcran stores "1", and
  // sousCouches gives the same value as a number.
  f.g1.setTextMatrix(2, 9, "");
  const DonneesCalvorin e = valide(f, base);
  EXPECT_EQ(e.Nb_Sous_Couches_Calvorin[2], "1");
  EXPECT_EQ(sousCouches(e, 2), 1);
}

TEST(SaisieCalvorin, TheTypeShownDecidesWhatIsStored) {
  Fenetre f;
  soildb::BaseSols base;
  DonneesCalvorin d = valide(f, base);
  EXPECT_EQ(d.Type_Calcul_Calvorin, kElastique);
  EXPECT_EQ(d.Couches[1].col[kCs], "");  // the oedometric columns of an elastic layer are not kept
  EXPECT_EQ(d.Nb_Temps_Calvorin, 0);
  // The window held the Cs text from the start; the change of type is what makes litEcran keep it.
  f.consolidation();
  d = valide(f, base);
  EXPECT_EQ(d.Type_Calcul_Calvorin, kOedometrique);
  EXPECT_EQ(d.Couches[1].col[kCs], "0.02");
  EXPECT_EQ(d.Nb_Temps_Calvorin, 2);
  EXPECT_EQ(d.Degres_Calvorin[2][2], "80");
}

TEST(SaisieCalvorin, WindowAndDataRoundTripWithDatabaseNames) {
  soildb::BaseSols base;
  // Soils are numbered from 1, which leaves reference 0 to mean a layer whose name is not in the
  // database.
  base.Nb_Sols = 1;
  base.Noms_Sols[1] = "Limon";
  Fenetre f;
  f.consolidation();
  f.e.Option2 = true;
  f.e.Combo1 = 2;
  f.e.Text2 = " 20";
  f.g1.setTextMatrix(2, 1, "Argile de chantier");  // not in the database
  const DonneesCalvorin d = valide(f, base);
  EXPECT_EQ(d.Couches[1].refSol, 1);
  EXPECT_EQ(base.Ref_Sols[1][1], 1);
  EXPECT_EQ(d.Couches[2].refSol, 0);
  EXPECT_EQ(d.SVTOP_Calvorin, 20.0f);

  Fenetre vue;
  // The constructor fills the window with the example, so it is emptied first; otherwise a value
  // that affecte leaves out could go unseen.
  nettoyer(vue.g);
  affecte(d, base, false, vue.e, vue.g);
  EXPECT_EQ(vue.g1.TextMatrix(2, 1), std::string(soildb::kCoucheIndependante));
  EXPECT_EQ(vue.e.Text2, " 20");
  EXPECT_EQ(vue.g4.TextMatrix(1, 0), "c 1 %");
  EXPECT_FALSE(vue.e.Check1);
  // affecte shows one fixed text for a layer with reference 0, so the typed name is put back
  // before the window is read again.
  vue.g1.setTextMatrix(2, 1, "Argile de chantier");
  DonneesCalvorin encore = valide(vue, base);
  EXPECT_EQ(ecrit(encore), ecrit(d));
  EXPECT_EQ(vue.g1.TextMatrix(4, 2), "");  // emptied grid cells stay empty
}

// Controles_generaux goes on after a fault, collects the messages in order and returns the code of
// the last fault found.
TEST(SaisieCalvorin, ValueChecks) {
  struct Case {
    const char* quoi;
    std::function<void(DonneesCalvorin&)> change;
    int code;
    std::vector<int> messages;
  };
  const Case cases[] = {
      {"sound", [](DonneesCalvorin&) {}, kSaisieOk, {}},
      {"TN at the base of layer 1", [](DonneesCalvorin& d) { d.Cote_TN_Calvorin = "-2"; }, kTNSousCouche1, {15}},
      // No base to be above: what the data lack is said, naming the module.
      {"no layer, TN 0", [](DonneesCalvorin& d) { d.Nb_Couches_Calvorin = 0; d.Cote_TN_Calvorin = "0"; },
       kTNSousCouche1, {int(gelva::testing::msg::kSansCoucheModule)}},
      {"bases out of order at layers 2 and 3",
       [](DonneesCalvorin& d) {
         // The bases become -2, -1 and -1: layer 2 lies above layer 1, and layer 3 has the same
         // base as layer 2. Equal bases are a fault too, hence two messages.
         d.Nb_Couches_Calvorin = 3;
         d.Couches[3] = d.Couches[2];
         d.Nb_Sous_Couches_Calvorin[3] = "1";
         d.Couches[2].col[kCoteBase] = "-1";
         d.Couches[3].col[kCoteBase] = "-1";
       },
       kBasesNonDecroissantes, {16, 16}},
      {"Poisson 0.5", [](DonneesCalvorin& d) { d.Couches[1].col[kPoisson] = "0.5"; }, kPoissonHorsBornes, {109}},
      {"Poisson 0", [](DonneesCalvorin& d) { d.Couches[2].col[kPoisson] = "0"; }, kPoissonHorsBornes, {109}},
      {"Poisson empty", [](DonneesCalvorin& d) { d.Couches[2].col[kPoisson] = ""; }, kPoissonHorsBornes, {109}},
      {"Poisson 0.499", [](DonneesCalvorin& d) { d.Couches[1].col[kPoisson] = "0.499"; }, kSaisieOk, {}},
      {"50 sub-layers in all", [](DonneesCalvorin& d) { d.Nb_Sous_Couches_Calvorin[1] = "48"; }, kSaisieOk, {}},
      {"51 sub-layers in all", [](DonneesCalvorin& d) { d.Nb_Sous_Couches_Calvorin[1] = "49"; },
       kTropDeSousCouches, {111}},
      {"load with B = 0", [](DonneesCalvorin& d) { d.Charges_Calvorin[2][4] = "0"; }, kChargeNulle, {83}},
      {"faults go on to the last one",
       [](DonneesCalvorin& d) {
         // -9 is below the base of layer 1 at -2, and a side of load 1 is negative. Both messages
         // stay, but the code is that of the load, which is found later.
         d.Cote_TN_Calvorin = "-9";
         d.Charges_Calvorin[1][5] = "-1";
       },
       kChargeNulle, {15, 83}},
  };
  for (const auto& c : cases) {
    Fenetre f;
    soildb::BaseSols base;
    DonneesCalvorin d = valide(f, base);
    // Set before the case's change so that the totals meet the limit: 48 + 2 = 50 is accepted and
    // 49 + 2 = 51 is not.
    d.Nb_Sous_Couches_Calvorin[2] = "2";
    c.change(d);
    int combo = 0;
    const ResultatSaisie r = Controles_generaux(d, combo);
    EXPECT_EQ(r.code, c.code) << c.quoi;
    EXPECT_EQ(numeros(r.messages), c.messages) << c.quoi;
  }
}

TEST(SaisieCalvorin, ASubLayerCountMustBeAWholeNumberFromOne) {
  struct Case {
    const char* compte;
    bool accepte;
  };
  // "2.0" is accepted because its value is whole, whatever its form; "1e400" is beyond the range
  // of a double.
  const Case cases[] = {{"1", true}, {"3", true}, {"2.0", true}, {"0", false}, {"2.5", false},
                        {"-1", false}, {"deux", false}, {"", false}, {"1e400", false}};
  for (const auto& c : cases) {
    // The data are filled without a window, because litEcran stores "1" for an empty count in the
    // elastic type and the empty case would never reach the check.
    DonneesCalvorin d;
    d.Cote_TN_Calvorin = "0";
    d.Nb_Couches_Calvorin = 2;
    d.Couches[1].col = {"", "-2", "5000", "0.3", "", "", "", "", ""};
    d.Couches[2].col = {"", "-4", "5000", "0.3", "", "", "", "", ""};
    d.Nb_Sous_Couches_Calvorin[1] = "1";
    d.Nb_Sous_Couches_Calvorin[2] = c.compte;
    int combo = 0;
    const ResultatSaisie r = Controles_generaux(d, combo);
    if (c.accepte) {
      EXPECT_EQ(r.code, kSaisieOk) << c.compte;
    } else {
      ASSERT_FALSE(r.messages.empty()) << c.compte;
      EXPECT_EQ(r.messages.front(),
                (MessageSaisie{{msg::kSousCouchesEntieres, ""}, {0, "2"}}))
          << c.compte;
    }
  }
}

// corrigeSortie replaces an output choice that the data do not allow and adds a message. The
// number of points goes first: choice 3 with one point in the elastic type falls to 0 with message
// 112 alone. With three points the same choice falls to 1 with message 113.
TEST(SaisieCalvorin, OutputChoiceCorrections) {
  struct Case {
    int index, points, type;
    int corrige;
    std::vector<int> messages;
  };
  const Case cases[] = {
      {0, 0, kElastique, 0, {}},
      {1, 2, kOedometrique, 0, {112}},
      {2, 3, kElastique, 2, {}},
      {3, 3, kElastique, 1, {113}},
      {3, 3, kOedometrique, 3, {}},
      {3, 1, kElastique, 0, {112}},
  };
  for (const auto& c : cases) {
    DonneesCalvorin d;
    d.Nb_Points_Calvorin = c.points;
    d.Type_Calcul_Calvorin = c.type;
    std::vector<MessageSaisie> m;
    EXPECT_EQ(corrigeSortie(c.index, d, m), c.corrige) << c.index << " " << c.points;
    EXPECT_EQ(numeros(m), c.messages) << c.index << " " << c.points;
    // No layer is set here, and a ground level of 0 without layers is a fault for the value
    // checks; level 1 avoids it, so the effect of the correction alone is seen.
    d.Cote_TN_Calvorin = "1";
    int combo = c.index;
    const ResultatSaisie r = Controles_generaux(d, combo);
    EXPECT_EQ(combo, c.corrige);
    EXPECT_EQ(r.code, kSaisieOk);  // a correction leaves the code alone
  }
}
