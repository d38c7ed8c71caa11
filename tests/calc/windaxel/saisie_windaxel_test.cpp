/*
 * Checks the input controls that run on typed pile data before a calculation. Verifier counts the
 * named layers, differeDeLaBase compares typed values with those of the database, and
 * Controles_generaux tests levels, geometry, coefficients, criterion and step count. The controls
 * return a code and a list of messages, which textes turns into plain lines for comparison. Most
 * range cases start from the accepted data of valide and change only what they test, so the code
 * found comes from that change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/windaxel/saisie_windaxel.h"
#include "calc/windaxel/windaxel_exemples.h"

using namespace gelva::windaxel;
using gelva::windaxel::exemples::couche;

namespace {

// Given to texteMessage as its lookup of message texts, so the tests fix the message numbers, row
// numbers and order but not the wording. Message 16, row 2 and message 17 come out as "<16>2
// <17>".
std::string numero(int n) { return "<" + std::to_string(n) + ">"; }

// The messages as one line each, numbered messages written <n>.
std::vector<std::string> textes(const ResultatSaisie& r) {
  std::vector<std::string> v;
  for (const MessageSaisie& m : r.messages) v.push_back(texteMessage(m, numero));
  return v;
}

// Accepted data: three layers, a 0.6 m pile, a load criterion of 500, 20 steps.
DonneesWindaxel valide() {
  DonneesWindaxel d = exemples::pieuTroisCouches();
  // Kind 1 makes Valeur_Critere a load, which is not compared with the last base. Cases that set
  // kind 2 turn the same field into a pile length in metres.
  d.Critere_Arret = 1;
  d.Valeur_Critere = 500;
  return d;
}

}  // namespace

TEST(SaisieWindaxel, LayerNameCount) {
  struct Case {
    const char* what;
    std::vector<std::string> noms;
    int code;
    int couches;
  };
  // The count stops at the first empty name, and a name found after that point is a gap. Names in
  // rows 1, 2 and 4 therefore count 2 layers and return the gap code. A grid with no name at all
  // has no gap and is accepted with 0 layers.
  const Case cases[] = {
      {"rows 1 and 2 named, the rest empty", {"A", "B", "", "", ""}, kSaisieOk, 2},
      {"rows 1, 2 and 4 named", {"A", "B", "", "D", ""}, kTrouDansLesCouches, 2},
      {"row 1 empty, row 2 named", {"", "B"}, kTrouDansLesCouches, 0},
      {"blanks only count as empty", {"A", "  ", "C"}, kTrouDansLesCouches, 1},
      {"a full grid", std::vector<std::string>(50, "S"), kSaisieOk, 50},
      {"no name at all", {"", "", ""}, kSaisieOk, 0},
  };
  for (const Case& k : cases) {
    const ComptageCouches c = Verifier(k.noms);
    EXPECT_EQ(c.resultat.code, k.code) << k.what;
    EXPECT_EQ(c.Nb_Couches_Pieu_Saisies, k.couches) << k.what;
    const std::vector<std::string> attendu =
        k.code == kSaisieOk ? std::vector<std::string>{} : std::vector<std::string>{"<55>"};
    EXPECT_EQ(textes(c.resultat), attendu) << k.what;
  }
}

// Blanks at the ends are ignored but numbers are not evaluated, so 1.20 and 1.2 differ although
// their values are equal. A difference in either pair is enough.
TEST(SaisieWindaxel, DatabaseComparisonIsOfTexts) {
  EXPECT_TRUE(differeDeLaBase("1.20", "40", "1.2", "40"));
  EXPECT_TRUE(differeDeLaBase("1.2", "40", "1.2", "45"));
  EXPECT_FALSE(differeDeLaBase(" 1.2 ", "40", "1.2", "40 "));
}

TEST(SaisieWindaxel, RangeChecks) {
  struct Case {
    const char* what;
    std::function<void(DonneesWindaxel&)> change;
    int code;
    std::vector<std::string> messages;
  };
  // The limits themselves are accepted: 10 m of diameter, 40 m of perimeter, 10 and 500 steps, a
  // tip level with the last base. A rectangle exists only if P x P is at least 16 A: with P = 1, A
  // = 0.0625 gives 1 and passes, A = 0.07 gives 1.12 and is refused. The tip level is the head
  // level minus the length, so 5 - 12 = -7 stays above a base at -10, while 0 - 12 = -12 does not.
  // Each base must lie strictly below the one before it.
  const Case cases[] = {
      {"accepted", [](DonneesWindaxel&) {}, kSaisieOk, {}},
      {"equal levels", [](DonneesWindaxel& d) { d.Couches[1].Z = "-3"; }, kCotesNonDecroissantes, {"<16>2 <17>"}},
      {"two rows rising", [](DonneesWindaxel& d) { d.Couches[1].Z = "-2"; d.Couches[2].Z = "0"; },
       kCotesNonDecroissantes, {"<16>2 <17>", "<16>3 <17>"}},
      {"kp -0.1 in row 3", [](DonneesWindaxel& d) { d.Couches[2].Kp = "-0.1"; }, kKpNegatif, {"<118>3<71>"}},
      {"an empty kp reads 0", [](DonneesWindaxel& d) { d.Couches[2].Kp = ""; }, kSaisieOk, {}},
      {"diameter 0", [](DonneesWindaxel& d) { d.Diametre_Pieu = 0; }, kGeometrieNulle, {"<119>"}},
      {"diameter 10 m", [](DonneesWindaxel& d) { d.Diametre_Pieu = 10; }, kSaisieOk, {}},
      {"diameter 10.01 m", [](DonneesWindaxel& d) { d.Diametre_Pieu = 10.01; }, kGeometrieHorsBornes, {"<197>"}},
      {"diameter 1e8", [](DonneesWindaxel& d) { d.Diametre_Pieu = 1e8; }, kGeometrieHorsBornes, {"<197>"}},
      {"perimeter 40 m", [](DonneesWindaxel& d) { d.Forme_Pieu = 1; d.Perimetre_Pieu = 40; d.Section_Pieu = 1; },
       kSaisieOk, {}},
      {"perimeter 40.5 m", [](DonneesWindaxel& d) { d.Forme_Pieu = 1; d.Perimetre_Pieu = 40.5; d.Section_Pieu = 1; },
       kGeometrieHorsBornes, {"<198>"}},
      {"any shape without section",
       [](DonneesWindaxel& d) { d.Forme_Pieu = 1; d.Perimetre_Pieu = 1; d.Section_Pieu = 0; }, kGeometrieNulle,
       {"<120>"}},
      {"P 1, A 0.0625: a square",
       [](DonneesWindaxel& d) { d.Forme_Pieu = 1; d.Perimetre_Pieu = 1; d.Section_Pieu = 0.0625; }, kSaisieOk, {}},
      {"P 1, A 0.07: no rectangle",
       [](DonneesWindaxel& d) { d.Forme_Pieu = 1; d.Perimetre_Pieu = 1; d.Section_Pieu = 0.07; },
       kPerimetreSectionIncompatibles, {kTextePerimetreSection}},
      {"correction with rho s 0", [](DonneesWindaxel& d) { d.Correction_Profile = 1; d.Rho_s = 0; },
       kCoefficientsProfilNuls, {"<121>"}},
      {"rho 0 without correction", [](DonneesWindaxel& d) { d.Rho_p = 0; }, kSaisieOk, {}},
      {"criterion 0, length kind", [](DonneesWindaxel& d) { d.Critere_Arret = 2; d.Valeur_Critere = 0; },
       kCritereNul, {"<122>"}},
      {"steps 9.5", [](DonneesWindaxel& d) { d.Nb_Pas = 9.5; }, kNombrePasHorsBornes, {"<123>"}},
      {"steps 10", [](DonneesWindaxel& d) { d.Nb_Pas = 10; }, kSaisieOk, {}},
      {"steps 500", [](DonneesWindaxel& d) { d.Nb_Pas = 500; }, kSaisieOk, {}},
      {"steps 500.5", [](DonneesWindaxel& d) { d.Nb_Pas = 500.5; }, kNombrePasHorsBornes, {"<123>"}},
      {"length 12 below a last base at -10",
       [](DonneesWindaxel& d) { d.Couches[2].Z = "-10"; d.Critere_Arret = 2; d.Valeur_Critere = 12; },
       kPointeSousDerniereCouche, {"<124>"}},
      {"length 12 above a last base at -12",
       [](DonneesWindaxel& d) { d.Critere_Arret = 2; d.Valeur_Critere = 12; }, kSaisieOk, {}},
      {"head 5, length 12, base -10: tip at -7",
       [](DonneesWindaxel& d) { d.Couches[2].Z = "-10"; d.Cote_Tete = 5; d.Critere_Arret = 2; d.Valeur_Critere = 12; },
       kSaisieOk, {}},
      {"a load of 20 is no length", [](DonneesWindaxel& d) { d.Valeur_Critere = 20; }, kSaisieOk, {}},
      {"every failure shown, the last code kept",
       [](DonneesWindaxel& d) { d.Couches[2].Kp = "-1"; d.Diametre_Pieu = -1; d.Nb_Pas = 5; },
       kNombrePasHorsBornes, {"<118>3<71>", "<119>", "<123>"}},
  };
  for (const Case& k : cases) {
    // Fresh data for each case, so that one change cannot leak into the next.
    DonneesWindaxel d = valide();
    k.change(d);
    // A failed check does not stop the later ones. Each adds its message and overwrites the code,
    // so with several failures the code belongs to the last one, and reordering the checks would
    // change it.
    const ResultatSaisie r = Controles_generaux(d);
    EXPECT_EQ(r.code, k.code) << k.what;
    EXPECT_EQ(textes(r), k.messages) << k.what;
  }
}

TEST(SaisieWindaxel, RowsBeyondTheCountAreIgnored) {
  DonneesWindaxel d = valide();
  // Row 5 breaks two rules at once, a base at 10 above the others and a negative kp, so reading it
  // would change the code. The count goes back to 3 after couche has filled the row, because
  // couche also moves the count.
  couche(d, 5, "10", "", "", "-3");  // a stale row past the layers
  d.Nb_Couches_Pieu = 3;
  EXPECT_EQ(Controles_generaux(d).code, kSaisieOk);
}
