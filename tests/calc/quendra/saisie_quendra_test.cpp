/*
 * Follows the QUENDRA entry window to its data and back. Verifier checks the grids and counts the
 * piles and load cases, litEcran stores the rows within those counts, Controles_generaux tests the
 * stored values, and affecte shows data in the grids again. The order matters: litEcran needs the
 * counts Verifier returns, and a value Verifier accepts, such as a connection of -0.5, can still
 * be refused by the range checks. Text grids take the place of the window's own, so the tests open
 * no window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exemple_quendra.h"

#include "calc/quendra/saisie_quendra.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::quendra;

namespace {

// The five grids of one window and the EcranQuendra that goes with them. Through g the functions
// under test reach g1 to g5 themselves, so what Verifier or affecte changes can be read from the
// members. Ecran(0, 0) is a blank window.
struct Ecran {
  modules::TextGrid g1{kLignesGrille, 7}, g2{kLignesGrille, 10}, g3{kLignesGrille, 7}, g4{kLignesGrille, 7},
      g5{kLignesGrille, 7};
  GrillesQuendra g{g1, g2, g3, g4, g5};
  EcranQuendra e;

  // `n` complete piles and `cas` load cases.
  Ecran(int n, int cas) {
    // Rows are filled from 1, under the heading row. Connection 0 and family A are values the
    // checks accept, so a refusal comes from what a test changes.
    for (int i = 1; i <= n; ++i) {
      ligne(g1, i, {"0", std::to_string(i), "10", "0", "0", "0"});
      ligne(g2, i, {"0.5", "1", "2", "3", "4", "5", "6", "1", "A"});
      ligne(g3, i, {"1", "2", "3", "4", "5", "6"});
      ligne(g4, i, {"0", "0", "0", "0", "0", "0"});
    }
    for (int j = 1; j <= cas; ++j) ligne(g5, j, {"10", "0", "0", "0", "100", "0"});
  }
  // Texts go to column 1 onwards, and cells past the end of v keep what they held: a row is
  // blanked with six empty texts, not with an empty list.
  static void ligne(modules::GridTexts& g, int r, const std::vector<std::string>& v) {
    for (size_t k = 0; k < v.size(); ++k) g.setTextMatrix(r, static_cast<int>(k) + 1, v[k]);
  }
};

// A part with a number gives that number, such as #46, and a part numbered 0 gives its text, so
// the expected strings do not depend on the language of the messages.
std::string textes(const MessageSaisie& m) {
  std::string s;
  for (const auto& p : m) s += p.numero ? "#" + std::to_string(p.numero) : p.texte;
  return s;
}

}  // namespace

// Rows are counted by their first column. With 3 piles, a value in column 1 of row 5 is a gap and
// gets the grid's own message, while a value in column 3 of row 4, whose x is blank, is reported
// as outside the count; the count stays 3 in both. For the assistant, blank property cells pass
// but a word is still refused.
TEST(SaisieQuendra, GridChecks) {
  struct Case {
    const char* what;
    std::function<void(Ecran&)> edit;
    bool assistant;
    int code;
    int piles, cases;
    int message = 0;  // the faulty cell's, when not the grid's own (an empty cell)
  };
  const Case cases[] = {
      {"complete", [](Ecran&) {}, false, kSaisieOk, 3, 2},
      {"gap in Grid1", [](Ecran& s) { Ecran::ligne(s.g1, 5, {"1", "1", "1", "1", "1", "0"}); }, false, kGrillePieux, 3, 0},
      {"blank cell in Grid1", [](Ecran& s) { s.g1.setTextMatrix(2, 4, " "); }, false, kGrillePieux, 3, 0},
      {"word in Grid1", [](Ecran& s) { s.g1.setTextMatrix(2, 1, "1,5"); }, false, kGrillePieux, 3, 0, msg::kPasUnNombre},
      {"blank family", [](Ecran& s) { s.g2.setTextMatrix(2, 9, ""); }, false, kGrilleProprietes, 3, 0},
      {"blank family, assistant", [](Ecran& s) { s.g2.setTextMatrix(2, 9, ""); }, true, kSaisieOk, 3, 2},
      {"blank Mu, assistant", [](Ecran& s) { s.g2.setTextMatrix(1, 1, ""); }, true, kSaisieOk, 3, 2},
      {"word in Grid2, assistant", [](Ecran& s) { s.g2.setTextMatrix(1, 1, "x"); }, true, kGrilleProprietes, 3, 0,
       msg::kPasUnNombre},
      {"blank row of Grid3", [](Ecran& s) { Ecran::ligne(s.g3, 3, {"", "", "", "", "", ""}); }, false, kSaisieOk, 3, 2},
      {"word in Grid4", [](Ecran& s) { s.g4.setTextMatrix(1, 6, "z"); }, false, 4, 3, 0, msg::kPasUnNombre},
      {"no load case", [](Ecran& s) { for (int k = 1; k <= 6; ++k) for (int j = 1; j <= 2; ++j) s.g5.setTextMatrix(j, k, ""); },
       false, kSaisieOk, 3, 0},
      {"gap in Grid5", [](Ecran& s) { s.g5.setTextMatrix(4, 1, "1"); }, false, kGrilleCharges, 3, 2},
      // A family the chooser cannot give would be stored as 0 without a word.
      {"family typed as 1", [](Ecran& s) { s.g2.setTextMatrix(2, 9, "1"); }, false, kGrilleProprietes, 3, 0,
       msg::kFamilleInvalide},
      {"family in lower case", [](Ecran& s) { s.g2.setTextMatrix(2, 9, "c"); }, false, kGrilleProprietes, 3, 0,
       msg::kFamilleInvalide},
      {"two letters", [](Ecran& s) { s.g2.setTextMatrix(2, 9, "CX"); }, false, kGrilleProprietes, 3, 0,
       msg::kFamilleInvalide},
      // Values under the counted piles or load cases would be dropped.
      {"a pile row without its x", [](Ecran& s) { s.g1.setTextMatrix(4, 3, "10"); }, false, kGrillePieux, 3, 0,
       msg::kHorsCompte},
      {"properties under the piles", [](Ecran& s) { s.g2.setTextMatrix(4, 9, "B"); }, false, kGrilleProprietes, 3, 0,
       msg::kHorsCompte},
      {"stiffnesses under the piles", [](Ecran& s) { s.g3.setTextMatrix(5, 2, "0"); }, false, 3, 3, 0,
       msg::kHorsCompte},
      {"a load under the load cases", [](Ecran& s) { s.g5.setTextMatrix(3, 2, "5"); }, false, kGrilleCharges, 3, 2,
       msg::kHorsCompte},
      {"blank load", [](Ecran& s) { s.g5.setTextMatrix(2, 6, ""); }, false, kGrilleCharges, 3, 2},
  };
  for (const auto& c : cases) {
    // Three complete piles and two load cases, built anew so that one case's edit does not reach
    // the next.
    Ecran s(3, 2);
    c.edit(s);
    const ResultatVerifier v = Verifier(s.g, c.assistant);
    EXPECT_EQ(v.code, c.code) << c.what;
    EXPECT_EQ(v.comptes.pieux, c.piles) << c.what;
    if (c.code == kSaisieOk) {
      EXPECT_EQ(v.comptes.cas, c.cases) << c.what;
    }
    if (v.faute) {
      // A 0 in the table stands for the refused grid's own message, found from the code.
      EXPECT_EQ(v.faute->message.front().numero, c.message ? c.message : messageFauteGrille(c.code)) << c.what;
    }
  }
  Ecran s(3, 0);
  // Verifier also writes: a blank row at the origin, whether its cells are empty or hold a blank,
  // is filled with 0 in the grid itself.
  Ecran::ligne(s.g3, 3, {"", " ", "", "", "", ""});
  Verifier(s.g, false);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.g3.TextMatrix(3, k), "0") << k;
}

// Letters are stored by rank, A as 1 up to Z as 26, with 0 for no family, and blanks around them
// are dropped. The connection is rounded down, not cut: 1.7 gives 1 and -0.5 gives -1. Cutting
// would turn -0.5 into 0, a value the range checks accept.
TEST(SaisieQuendra, FamilyAndConnectionAreStoredAsNumbers) {
  struct Case {
    std::string famille, liaison;
    int storedFamily, storedConnection;
    std::string shown;
  };
  const Case cases[] = {
      {"C", "1", 3, 1, "C"}, {" B ", "1.7", 2, 1, "B"}, {"0", "-0.5", 0, -1, "0"}, {"Z", "0", 26, 0, "Z"},
  };
  for (const auto& c : cases) {
    Ecran s(1, 0);
    s.g2.setTextMatrix(1, 9, c.famille);
    s.g1.setTextMatrix(1, 6, c.liaison);
    const ResultatVerifier v = Verifier(s.g, false);
    ASSERT_EQ(v.code, kSaisieOk) << c.famille;
    DonneesQuendra d;
    litEcran(d, s.e, s.g, v.comptes);
    EXPECT_EQ(d.Pieux[1].Famille, c.storedFamily) << c.famille;
    EXPECT_EQ(d.Pieux[1].Liaison, c.storedConnection) << c.liaison;
    // A second, blank window, so the letter shown comes from the stored number and not from the
    // text typed.
    Ecran shown(0, 0);
    affecte(d, shown.e, shown.g);
    EXPECT_EQ(shown.g2.TextMatrix(1, 9), c.shown) << c.famille;
  }
}

// A failure does not stop the checks: a negative Mu on pile 1 and a connection of 2 on pile 2 give
// two messages, while the code ends as the later one, kLiaisonInvalide. A caller that looks at the
// code alone misses the first.
TEST(SaisieQuendra, RangeChecksGiveOneMessageEachAndKeepTheLastCode) {
  struct Case {
    const char* what;
    std::function<void(DonneesQuendra&)> edit;
    int code;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"sound", [](DonneesQuendra&) {}, kSaisieOk, {}},
      {"R3 of pile 2", [](DonneesQuendra& d) { d.Pieux[2].R[3] = "-1"; }, kRNegatif, {"#483#472#46"}},
      {"connection 2", [](DonneesQuendra& d) { d.Pieux[2].Liaison = 2; }, kLiaisonInvalide, {"#502#51"}},
      {"connection -1", [](DonneesQuendra& d) { d.Pieux[1].Liaison = -1; }, kLiaisonInvalide, {"#501#51"}},
      {"two failures", [](DonneesQuendra& d) {
         d.Pieux[1].Mu = "-0.1";
         d.Pieux[2].Liaison = 2;
       }, kLiaisonInvalide, {"#451#46", "#502#51"}},
      {"column 3 and 8", [](DonneesQuendra& d) {
         d.Pieux[1].Colonne3 = "-3";
         d.Pieux[2].Colonne8 = "-1";
       }, kColonne8Negative, {"#491#46", "#1632#19"}},
      {"family 27", [](DonneesQuendra& d) { d.Pieux[1].Famille = 27; }, kFamilleInvalide, {"#521#53"}},
  };
  for (const auto& c : cases) {
    // The example passes as it stands, as the first case shows, so the messages come from the
    // edit.
    DonneesQuendra d = essais::deuxPieux();
    c.edit(d);
    const ResultatSaisie r = Controles_generaux(d);
    EXPECT_EQ(r.code, c.code) << c.what;
    std::vector<std::string> m;
    for (const auto& x : r.messages) m.push_back(textes(x));
    EXPECT_EQ(m, c.messages) << c.what;
  }
}

TEST(SaisieQuendra, ValidatedWindowWritesWhatAffecteShows) {
  const DonneesQuendra d = essais::deuxPieux();
  Ecran s(0, 0);
  affecte(d, s.e, s.g);
  EXPECT_EQ(s.g1.TextMatrix(2, 6), "1");
  EXPECT_EQ(s.g2.TextMatrix(1, 9), "A");
  const ResultatVerifier v = Verifier(s.g, false);
  ASSERT_EQ(v.code, kSaisieOk);
  // Starts without values, so the equal ones below have made the trip through the grids.
  DonneesQuendra relu;
  litEcran(relu, s.e, s.g, v.comptes);
  EXPECT_EQ(relu.Nb_Pieux_Quendra, 2);
  EXPECT_EQ(relu.Nb_Cas_Charges_Quendra, 1);
  EXPECT_EQ(relu.Pieux[2].Efforts_Origine, d.Pieux[2].Efforts_Origine);
  EXPECT_EQ(relu.Pieux[2].R, d.Pieux[2].R);
  EXPECT_EQ(relu.Efforts_Tete_Quendra[1], d.Efforts_Tete_Quendra[1]);
  EXPECT_EQ(relu.Cote_Reference_Quendra, "-1.5");

  // Values of the origin grids stored "/" or blank show as "0"; loads left blank keep the cell.
  DonneesQuendra b = d;
  b.Pieux[1].Efforts_Origine[2] = "/";
  b.Pieux[1].Deplacements_Origine[3] = "";
  b.Efforts_Tete_Quendra[3][1] = "";
  Ecran t(0, 0);
  t.g5.setTextMatrix(3, 1, "avant");
  affecte(b, t.e, t.g);
  EXPECT_EQ(t.g3.TextMatrix(1, 2), "0");
  EXPECT_EQ(t.g4.TextMatrix(1, 3), "0");
  EXPECT_EQ(t.g5.TextMatrix(3, 1), "avant");
  // As affecte skips blank loads, text from earlier data would stay in those cells; emptying the
  // grids first is what prevents it when a window is filled again.
  nettoyer(t.g);
  EXPECT_EQ(t.g5.TextMatrix(3, 1), "");
  EXPECT_EQ(t.g2.TextMatrix(1, 9), "");
}

TEST(SaisieQuendra, FamilyChooserOffersTheLettersUpToTheOneAfterTheHighestAbove) {
  modules::TextGrid g2(kLignesGrille, 10);
  g2.setTextMatrix(1, 9, "A");
  g2.setTextMatrix(2, 9, "0");
  g2.setTextMatrix(3, 9, "C");
  // Looks at the rows above the given one: row 4 has A, 0 and C above it and gets 3, row 3 has A
  // and 0 and gets 1, row 1 has none and gets 0.
  EXPECT_EQ(familleMax(g2, 4), 3);
  EXPECT_EQ(familleMax(g2, 1), 0);
  EXPECT_EQ(familleMax(g2, 3), 1);
  struct Case {
    int max;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {0, {"0", "A"}},
      {3, {"0", "A", "B", "C", "D"}},
  };
  for (const auto& c : cases) EXPECT_EQ(famillesProposees(c.max), c.offered) << c.max;
  // The letter after the highest is offered so that a new family can be started, as D after 3. At
  // 25 that letter is Z; at 26 there is none left and the list ends at Z, 0 and the 26 letters
  // making 27.
  EXPECT_EQ(famillesProposees(25).back(), "Z");
  EXPECT_EQ(famillesProposees(26).size(), 27u);
  EXPECT_EQ(famillesProposees(26).back(), "Z");
}
