/*
 * Checks the input window of a JORAVEN pile without showing it: range checks on a record, the walk
 * between tabs, the check of the grids, and the passage between window and record. The order
 * matters in use: Verifier looks at the grids and counts their rows, litEcran uses those counts to
 * fill the record and the database references, and affecte puts the record back on screen after
 * nettoyer has emptied the grids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/joraven/messages_joraven.h"
#include "calc/joraven/saisie_joraven.h"
#include "calc/joraven/section_joraven.h"
#include "widgets/grid_texts.h"
#include "soildb/base_sols.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::joraven;

namespace {

// A message is a list of pieces: err gives a numbered one, texte a literal text under number 0.
MorceauSaisie err(int n) { return {n, {}}; }
MorceauSaisie texte(std::string s) { return {0, std::move(s)}; }

// The five grids of the window, with their heading rows filled.
struct Grilles {
  modules::TextGrid couches{51, 10};
  std::array<modules::TextGrid, 4> chargements{modules::TextGrid(13, 3), modules::TextGrid(13, 3),
                                               modules::TextGrid(13, 3), modules::TextGrid(13, 3)};
  GrillesJoraven g;
  Grilles() {
    // Slot 0 is null so that grids count from 1: the layers are grid 1 and loading k is grid k +
    // 1. The pointers aim at this object's own members, so a copy would still work on the
    // original's grids.
    g.grilles = {nullptr, &couches, &chargements[0], &chargements[1], &chargements[2], &chargements[3]};
    // Each heading carries its column number, so h6 in an expected message tells which column was
    // reported.
    for (int c = 0; c < 10; ++c) couches.setTextMatrix(0, c, "h" + std::to_string(c));
    for (auto& ch : chargements)
      for (int c = 0; c < 3; ++c) ch.setTextMatrix(0, c, "h");
  }
  // The first cell goes to column 1, the name; then come base, first two values, K, Em, Alpha and
  // the last two values.
  void ligne(int r, std::vector<std::string> cellules) {
    for (size_t c = 0; c < cellules.size(); ++c) couches.setTextMatrix(r, static_cast<int>(c) + 1, cellules[c]);
  }
};

// Layers as the checks see them: level, column 3, and valid other values.
DonneesJoraven pieu(const std::string& reference, const std::vector<std::pair<std::string, std::string>>& couches) {
  DonneesJoraven d;
  d.Cote_Reference_Joraven = reference;
  d.Diametre_Joraven = "0.6";
  d.Inclinaison_Joraven = "0";
  d.Nb_Couches_Joraven = static_cast<int>(couches.size());
  // Layers count from 1, so pair i fills layer i + 1. The fixed values pass the checks, so a case
  // fails only for what it changes.
  for (size_t i = 0; i < couches.size(); ++i) {
    CoucheJoraven& c = d.Couches[i + 1];
    c.Cote_Base_Couche_Joraven = couches[i].first;
    c.Donnee1_Couche_Joraven = couches[i].second;
    c.Donnee2_Couche_Joraven = "0";
    c.K_Couche_Joraven = "1000";
    c.Donnee3_Couche_Joraven = "1";
    c.Donnee4_Couche_Joraven = "0";
  }
  return d;
}

}  // namespace

// Controles_generaux goes on after a failure: messages add up in the order of the checks, while
// the code is that of the last failure alone.
TEST(ControlesJoraven, RangeChecksReportEveryFailureAndKeepTheLastCode) {
  struct Case {
    const char* what;
    DonneesJoraven d;
    std::vector<MessageSaisie> messages;
    int code;
  };
  DonneesJoraven sansValeurs = pieu("", {{"", ""}});
  sansValeurs.Couches[1] = CoucheJoraven{};
  DonneesJoraven inclinaison90 = pieu("0", {{"-5", "10"}});
  inclinaison90.Inclinaison_Joraven = "90";
  DonneesJoraven inclinaison905 = inclinaison90;
  inclinaison905.Inclinaison_Joraven = "90.5";
  DonneesJoraven diametre = pieu("0", {{"-5", "10"}});
  diametre.Diametre_Joraven = "-1";
  diametre.Inclinaison_Joraven = "quatre";  // not a number: reads as 0 and passes
  // The faults are in layers 2, 1, 2 and 2. The messages follow the order of the checks, not of
  // the layers, and Alpha comes last, so its code remains.
  DonneesJoraven negatifs = pieu("0", {{"-5", "10"}, {"-8", "10"}});
  negatifs.Couches[2].Donnee2_Couche_Joraven = "-1";
  negatifs.Couches[1].K_Couche_Joraven = "-2";
  negatifs.Couches[2].Em_Couche_Joraven = "-3";
  negatifs.Couches[2].Alpha_Couche_Joraven = "-0.5";

  // Load options: something behind them, or nothing.
  auto avecOptions = [](bool fichiers, bool couples, int typeCharge1, int couplesCharge1, bool fichier) {
    DonneesJoraven d = pieu("0", {{"-5", "10"}});
    d.Avec_Fichiers_Joraven = fichiers ? 1 : 0;
    d.Avec_Couples_Joraven = couples ? 1 : 0;
    d.Types_Couples_Joraven[1] = typeCharge1;
    d.Nb_Couples_Joraven[1] = couplesCharge1;
    if (fichier) d.Fichiers_Charges_Joraven = {"/p/groupe_A.C01"};
    return d;
  };
  const MessageSaisie chargesVides{err(msg::kChargesVides)};

  // Limits are tried on both sides: 300 + 200 = 500 passes and 300 + 201 = 501 fails. A reference
  // level equal to the first base fails, and so do two equal bases, the message naming the second
  // layer. A loading counts only with both a type and a couple.
  const Case cases[] = {
      {"sound", pieu("0", {{"-5", "300"}, {"-10", "200"}}), {}, 0},
      {"couples ticked, one loading with a couple", avecOptions(false, true, kTM, 1, false), {}, 0},
      {"files ticked, one file", avecOptions(true, false, kSansType, 0, true), {}, 0},
      {"couples ticked, no couple", avecOptions(false, true, kTM, 0, false), {chargesVides}, kChargesVides},
      {"couples ticked, couples of a loading without type", avecOptions(false, true, kSansType, 3, false),
       {chargesVides}, kChargesVides},
      {"files ticked, no file", avecOptions(true, false, kSansType, 0, false), {chargesVides}, kChargesVides},
      {"both ticked, both empty: said once", avecOptions(true, true, kSansType, 0, false), {chargesVides},
       kChargesVides},
      {"sum 500 passes, 501 fails", pieu("0", {{"-5", "300"}, {"-10", "201"}}), {{err(76)}}, kSommeDonnee1},
      {"a layer outside the database, no values, no reference level", sansValeurs,
       {{err(15)}, {err(67), texte("1"), err(68)}, {err(74), texte("1"), err(75)}}, kDonnees34Vides},
      {"reference level on the first base", pieu("-5", {{"-5", "10"}}), {{err(15)}}, kCoteReference},
      {"two layers on one base", pieu("0", {{"-5", "10"}, {"-5", "10"}}), {{err(16), texte("2 "), err(17)}},
       kBasesNonDecroissantes},
      {"inclination 90 passes", inclinaison90, {}, 0},
      {"inclination 90.5 fails", inclinaison905, {{err(77)}}, kInclinaisonHorsBornes},
      {"diameter -1 fails last", diametre, {{err(78)}}, kDiametreNegatif},
      {"negative values whatever the K mode", negatifs,
       {{err(69), texte("2"), err(22)}, {err(70), texte("1"), err(71)}, {err(72), texte("2"), err(22)},
        {err(73), texte("2"), err(22)}},
       kAlphaNegatif},
  };
  for (const auto& c : cases) {
    const ResultatSaisie r = Controles_generaux(c.d);
    EXPECT_EQ(r.messages, c.messages) << c.what;
    EXPECT_EQ(r.code, c.code) << c.what;
  }
}

TEST(SaisieJoraven, TabWalksPassOverHiddenTabs) {
  struct Case {
    const char* what;
    bool fichiers, couples;
    std::vector<int> suivant;    // from tab 1 until tab 0
    std::vector<int> precedent;  // from tab 5 until tab 0
  };
  const Case cases[] = {
      {"no option", false, false, {1, 5, 0}, {5, 1, 0}},
      {"load files only", true, false, {1, 2, 5, 0}, {5, 2, 1, 0}},
      {"couples only", false, true, {1, 3, 4, 5, 0}, {5, 4, 3, 1, 0}},
      {"both", true, true, {1, 2, 3, 4, 5, 0}, {5, 4, 3, 2, 1, 0}},
  };
  for (const auto& c : cases) {
    // Tab 2 depends on the load files and tabs 3 and 4 on the couples; the others are shown in
    // every case.
    const std::array<bool, kNbOnglets> visibles{true, true, c.fichiers, c.couples, c.couples, true};
    // Both walks stop at tab 0: forward from 5 comes round to 0, while backward from 0 there is no
    // tab, hence -1. The loops would not end if ongletVoisin never gave 0.
    std::vector<int> suivant{1}, precedent{5};
    while (suivant.back() != 0) suivant.push_back(ongletVoisin(suivant.back(), +1, visibles));
    while (precedent.back() != 0) precedent.push_back(ongletVoisin(precedent.back(), -1, visibles));
    EXPECT_EQ(suivant, c.suivant) << c.what;
    EXPECT_EQ(precedent, c.precedent) << c.what;
    EXPECT_EQ(ongletVoisin(0, -1, visibles), -1) << c.what;
  }
}

TEST(SaisieJoraven, GridCheckFindsGapsAndFaultyCells) {
  struct Case {
    const char* what;
    void (*remplit)(Grilles&);
    int modeK;
    int code;
    MessageSaisie message;
    int couches;
  };
  // K is filled, Em and Alpha are empty: complete when K is given, incomplete when it is computed.
  auto deuxCouches = [](Grilles& g) {
    g.ligne(1, {"Argile", "-5", "10", "0", "1000", "", "", "1", "0"});
    g.ligne(2, {"Sable", "-9", "10", "0", "2000", "", "", "1", "0"});
  };
  // The code is the number of the faulty grid, so loading 2 gives 3 and its message says 2. Layers
  // are counted by name down to the first empty one: rows 1 and 3 make 1 layer. Couples are
  // counted by their first value.
  const Case cases[] = {
      {"empty window", [](Grilles&) {}, kKDonne, 0, {}, 0},
      {"two layers, K given", deuxCouches, kKDonne, 0, {}, 2},
      // An empty cell is named by its row and its column, after the grid's message.
      {"K computed wants Em and Alpha", deuxCouches, kKCalcule, kGrilleCouches, {err(55), texte("\n1 : h6")}, 2},
      {"a gap in the layers",
       [](Grilles& g) {
         g.ligne(1, {"A", "-5", "10", "0", "1000", "", "", "1", "0"});
         g.ligne(3, {"B", "-9", "10", "0", "1000", "", "", "1", "0"});
       },
       kKDonne, kGrilleCouches, {err(55)}, 1},
      // Not an empty cell: a text that is no number, said as such with its row and column.
      {"a comma in a layer value",
       [](Grilles& g) { g.ligne(1, {"A", "-5", "1,5", "0", "1000", "", "", "1", "0"}); }, kKDonne, kGrilleCouches,
       {err(msg::kPasUnNombre), texte("1 : h3")}, 1},
      {"a gap in loading 2",
       [](Grilles& g) {
         g.chargements[1].setTextMatrix(2, 1, "10");
         g.chargements[1].setTextMatrix(2, 2, "5");
       },
       kKDonne, 3, {err(66), texte("2")}, 0},
      {"a couple without its second value",
       [](Grilles& g) { g.chargements[3].setTextMatrix(1, 1, "10"); }, kKDonne, 5,
       {err(66), texte("4"), texte("\n1 : h")}, 0},
      // Values the counts leave out would be dropped without a word.
      {"a value in column 2 only is no couple",
       [](Grilles& g) { g.chargements[0].setTextMatrix(1, 2, "10"); }, kKDonne, 2, {err(msg::kHorsCompte)}, 0},
      {"a layer's values without its name",
       [](Grilles& g) {
         g.ligne(1, {"A", "-5", "10", "0", "1000", "", "", "1", "0"});
         g.ligne(2, {"", "-9", "10"});
       },
       kKDonne, kGrilleCouches, {err(msg::kHorsCompte)}, 1},
      {"a column the K mode hides is not looked at under the layers",
       [](Grilles& g) {
         g.ligne(1, {"A", "-5", "10", "0", "1000", "", "", "1", "0"});
         g.couches.setTextMatrix(3, kEm, "5");
       },
       kKDonne, 0, {}, 1},
  };
  for (const auto& c : cases) {
    Grilles g;
    c.remplit(g);
    const ResultatVerifier v = Verifier(g.g, c.modeK);
    EXPECT_EQ(v.code, c.code) << c.what;
    EXPECT_EQ(v.comptes.couches, c.couches) << c.what;
    if (c.code != 0) {
      // When faute is set its message is the one expected; otherwise the message follows from the
      // code alone.
      EXPECT_EQ(v.faute ? v.faute->message : messageGrille(v.code), c.message) << c.what;
    }
  }
  // Grids 3 and 4 are loadings 2 and 3, on either side of the border between the two loading tabs.
  EXPECT_EQ(ongletGrille(1), kOngletCouches);
  EXPECT_EQ(ongletGrille(3), kOngletChargements12);
  EXPECT_EQ(ongletGrille(4), kOngletChargements34);
}

// The window read back and filled again: the same data, the lists once, the loadings as typed
// (untrimmed), the options of the boxes, the database references from the names.
TEST(SaisieJoraven, ReadBackAndFillAgain) {
  soildb::BaseSols base;
  base.Noms_Sols[0] = "Couche indépendante";
  // Argile sits at index Nb_Sols itself, so the search by name has to include that last index.
  base.Nb_Sols = 3;
  base.Noms_Sols[3] = "Argile";
  Grilles g;
  g.ligne(1, {"Argile", "-5", "10", "0", "1000", "", "", "1", "0"});
  g.ligne(2, {"Inconnue", "-9", "12", "0", "2000", "", "", "2", "0"});
  g.chargements[1].setTextMatrix(1, 1, " 10 ");
  g.chargements[1].setTextMatrix(1, 2, "5");
  EcranJoraven e;
  e.Text9 = " Pieu ";
  e.Text10 = "0";
  e.Text1 = "0.6";
  e.Combo1 = 2;
  e.conditionPied = 1;
  // Check2 is the load file box. The couples box stays unticked although a couple is typed: the
  // couple is still stored, only its option is 0.
  e.Check2 = true;
  e.List1 = {"/a/quai_b_xx", "C:\\b\\quai_b_yy"};
  e.types = {0, kTM, kMy, kTw, kyw};
  // This has to come before litEcran, which is given its row counts.
  const ResultatVerifier v = Verifier(g.g, kKDonne);
  ASSERT_EQ(v.code, 0);

  DonneesJoraven d;
  d.Pieu_Courant_Joraven = 3;
  litEcran(d, e, g.g, v.comptes, base);
  EXPECT_EQ(d.Titre_Joraven, "Pieu");
  EXPECT_EQ(d.Nb_Couches_Joraven, 2);
  EXPECT_EQ(d.Couches[1].Ref_Sol_Joraven, 3);
  // A name the database lacks gives reference 0. The layer is then shown under the name at index
  // 0, so the typed "Inconnue" does not come back.
  EXPECT_EQ(d.Couches[2].Ref_Sol_Joraven, 0);
  EXPECT_EQ(base.Ref_Sols[kRefSolsJoraven][1], 3);
  EXPECT_EQ(d.Couches[2].K_Couche_Joraven, "2000");
  EXPECT_EQ(d.Types_Couples_Joraven, (std::array<int, 5>{0, kTM, kMy, kTw, kyw}));
  EXPECT_EQ(d.Nb_Couples_Joraven, (std::array<int, 5>{0, 0, 1, 0, 0}));
  EXPECT_EQ(d.Couples_Joraven[2][1][1], " 10 ");
  EXPECT_EQ(d.Fichiers_Charges_Joraven, (std::vector<std::string>{"/a/quai_b_xx", "C:\\b\\quai_b_yy"}));
  EXPECT_EQ(d.Avec_Fichiers_Joraven, 1);
  EXPECT_EQ(d.Avec_Couples_Joraven, 0);
  EXPECT_EQ(d.Sans_Charges_Joraven, 0);
  EXPECT_EQ(d.Pieu_Courant_Joraven, 3);

  // Filled twice, as two "Annuler" do: the lists hold each file once.
  EcranJoraven montre;
  Grilles vide;
  // nettoyer is given only the grids, so affecte itself must replace the file lists; if it
  // appended, the second pass would leave four files.
  for (int fois = 0; fois < 2; ++fois) {
    nettoyer(vide.g);
    affecte(d, base, montre, vide.g);
  }
  EXPECT_EQ(montre.List1, e.List1);
  EXPECT_EQ(montre.nomsFichiers, (std::vector<std::string>{"quai_b_xx", "quai_b_yy"}));
  EXPECT_TRUE(montre.Check2);
  EXPECT_FALSE(montre.Check3);
  EXPECT_EQ(montre.conditionPied, 1);
  EXPECT_EQ(vide.couches.TextMatrix(1, kNom), "Argile");
  EXPECT_EQ(vide.couches.TextMatrix(2, kNom), "Couche indépendante");
  EXPECT_EQ(vide.chargements[1].TextMatrix(1, 1), " 10 ");
  // The name column is left out because row 2 has changed its name; the other cells must match one
  // by one.
  for (int r = 1; r <= 2; ++r)
    for (int c = kBase; c <= kDonnee4; ++c) EXPECT_EQ(vide.couches.TextMatrix(r, c), g.couches.TextMatrix(r, c));
}
