/*
 * Checks what the entry window writes when the user edits loads, footing sizes, levels or the
 * profile grid. The values are texts, as in the window's fields, so spacing, decimals and empty
 * fields are part of what is expected. The load handlers rewrite a set of fields in place,
 * CasAffiche reads back a stored case, and the other functions return a new length, a label or a
 * verdict for the caller to use.
 */
#include <gtest/gtest.h>

#include "calc/tarvelo/grille_tarvelo.h"
#include "calc/tarvelo/saisie_charges.h"
#include "calc/tarvelo/saisie_tarvelo.h"
#include "widgets/valeur_saisie.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva::tarvelo;

TEST(SaisieCharges, LoadEntryInBothForms) {
  // Names the entry just made, which decides the handler to run: the entered value is the source
  // and the dependent fields follow from it.
  enum Saisie { QvQh, QDelta, E, E2, Q };
  // The texts stand in the order Qv, Qh, Q, e, e', delta, MB, ML. Worked loads and angles lose
  // their decimals rather than being rounded: Qv 100 and Qh 50 give 111.8, written 111, and 26.57
  // degrees, written 26. Eccentricities are the moment's size over Q with two decimals, so MB -30
  // with Q 100 gives 0.30.
  struct Case {
    const char* what;
    ChampsCharges avant;
    Saisie saisie;
    ChampsCharges apres;
  } cases[] = {
      {"Qh 0: the Qv text is copied, not floored", {"12.5", "0", "", "", "", "", "0", "0"}, QvQh,
       {"12.5", "0", "12.5", "0.00", "0.00", "0", "0", "0"}},
      {"equal loads", {"100", "100", "", "", "", "", "", ""}, QvQh, {"100", "100", "141", "0.00", "0.00", "45", "", ""}},
      {"equal loads typed differently", {"100", "100.0", "", "", "", "", "", ""}, QvQh,
       {"100", "100.0", "141", "0.00", "0.00", "45", "", ""}},
      {"negative Qh", {"100", "-100", "", "", "", "", "", ""}, QvQh, {"100", "-100", "141", "0.00", "0.00", "-45", "", ""}},
      {"Qv 100, Qh 50", {"100", "50", "", "", "", "", "", ""}, QvQh, {"100", "50", "111", "0.00", "0.00", "26", "", ""}},
      {"a new Q moves e and e'", {"100", "0", "", "", "", "", "-30", "20"}, QvQh,
       {"100", "0", "100", "0.30", "0.20", "0", "-30", "20"}},
      {"Q and delta", {"", "", "100", "", "", "10", "", ""}, QDelta, {"98", "17", "100", "", "", "10", "", ""}},
      {"Q 0 empties e and e'", {"", "", "0", "1", "2", "", "5", "5"}, Q, {"", "", "0", "", "", "", "5", "5"}},
      {"MB -30 with Q 100", {"", "", "100", "", "", "", "-30", ""}, Q, {"", "", "100", "0.30", "0.00", "", "-30", ""}},
      {"e typed", {"", "", "100", "0.25", "", "", "", ""}, E, {"", "", "100", "0.25", "", "", "25.00", ""}},
      {"e typed with Q 0 empties MB", {"", "", "0", "0.25", "", "", "7", ""}, E, {"", "", "0", "0.25", "", "", "", ""}},
      {"e' typed", {"", "", "200", "", "0.1", "", "", ""}, E2, {"", "", "200", "", "0.1", "", "", "20.00"}},
  };
  for (const Case& k : cases) {
    ChampsCharges c = k.avant;
    switch (k.saisie) {
      case QvQh: saisieQvQh(c); break;
      case QDelta: saisieQDelta(c); break;
      case E: saisieExcentrement(c); break;
      case E2: saisieExcentrement2(c); break;
      case Q: changementQ(c); break;
    }
    // The whole set is compared, so a handler that touches a field it should leave alone fails
    // too.
    EXPECT_EQ(c, k.apres) << k.what << ": q " << c.q << " delta " << c.delta << " e " << c.e << " mb " << c.mb;
  }
}

// In a project in MN the loads worked out are floored to whole kN (thousandths of MN), not to
// whole MN, which would wipe them out and the eccentricities with them.
TEST(SaisieCharges, LoadsWorkedOutInMegaNewtonsKeepTheirKiloNewtons) {
  ChampsCharges c{"0.4", "0.03", "", "0.1", "", "", "0.04", ""};
  // The last argument is 1 for MN and 1000 for kN. Here Q = sqrt(0.4^2 + 0.03^2) = 0.4011 is kept
  // as 0.401; floored to a whole MN it would be 0.
  saisieQvQh(c, 1);
  EXPECT_EQ(c.q, "0.401");
  EXPECT_EQ(c.delta, "4");
  EXPECT_EQ(c.e, "0.10");  // MB / Q
  ChampsCharges d{"", "", "0.5", "", "", "10", "", ""};
  saisieQDelta(d, 1);
  EXPECT_EQ(d.qv, "0.492");
  // 0.5 sin 10 is 0.0868, floored to 0.086 where rounding would give 0.087.
  EXPECT_EQ(d.qh, "0.086");
  // In kN, whole numbers as before.
  ChampsCharges k{"400", "30", "", "", "", "", "", ""};
  saisieQvQh(k, 1000);
  EXPECT_EQ(k.q, "401");
}

// A case shows and runs with the delta its slot stores: entered as Q and delta (Qv and Qh
// floored from it would give 9 degrees), its option turned back to Qv,Qh without a new load,
// or read from a file, which keeps the delta line but not the entry mode.
TEST(SaisieCharges, TheStoredDeltaIsTheCasesDelta) {
  // CasCharges starts with the entry mode, "1" for Q and delta and "0" for Qv and Qh, then holds
  // the texts in the same order as ChampsCharges.
  struct Case {
    const char* name;
    CasCharges cas;
    double delta;
  } cases[] = {
      {"typed as Q and delta", {"1", "98", "17", "100", "", "", "10", "", ""}, 10},
      {"option turned back to Qv,Qh", {"0", "98", "17", "100", "", "", "10", "", ""}, 10},
      {"read from a file", {"", "98", "17", "100", "", "", " 10 ", "", ""}, 10},
      // Q and delta would floor to other loads: the case was entered as Qv and Qh.
      {"a file's delta line of 0 beside Qh", {"", "400", "20", "400", "", "", " 0 ", "", ""}, 2},
      {"a file's delta line of 0 beside Qv 400 and Qh 100", {"", "400", "100", "412", "", "", "0", "", ""}, 14},
      {"typed as Q and delta in MN", {"", "0.098", "0.017", "0.1", "", "", "10", "", ""}, 10},
      {"typed as Qv and Qh", {"0", "100", "50", "111", "", "", "26", "", ""}, 26},
  };
  for (const Case& c : cases) {
    DonneesTarvelo d;
    // Without a mode, the stored delta holds if Q and delta floor back to the stored loads: 100 at
    // 10 degrees gives 98 and 17, so 10 stays. 400 at 0 degrees would give Qh 0, not 20, so delta
    // comes from the loads: atan(20 / 400) = 2.86, floored to 2.
    d.Cas_Charges[4] = c.cas;
    EXPECT_DOUBLE_EQ(CasAffiche(d, 4).Delta_Tarvelo, c.delta) << c.name;
  }
}

TEST(SaisieCharges, FootingKindAndLength) {
  struct Case {
    int type;
    const char *b, *l;
    // Empty when the length already in the field can stay.
    std::optional<std::string> longueur;
    bool longueurVisible, e2Visible;
    int texteLargeur, texteMoment;
  } cases[] = {
      {0, "1", "3", std::nullopt, true, true, 463, 864},
      {1, "2", "3", "2", false, true, 463, 864},
      {1, " 2", "2 ", std::nullopt, false, true, 463, 864},
      {2, "1", "3", "10", true, true, 463, 864},
      {2, "1", "20", std::nullopt, true, true, 463, 864},  // a longer strip keeps its length
      {2, "2.5", "20", "25", true, true, 463, 864},
      {3, "1.5", "3", "1.5", false, false, 863, 0},
  };
  // Kinds 1 and 3 take L from B, and kind 2 asks for at least 10 x B: B 2.5 turns 20 into 25,
  // while B 1 leaves 20 alone. The texts are compared as numbers, so " 2" and "2 " are equal and
  // nothing is rewritten.
  for (const auto& k : cases) {
    EXPECT_EQ(longueurSuivante(k.type, k.b, k.l), k.longueur) << k.type << " " << k.b << " " << k.l;
    const AspectTypeFondation a = aspectTypeFondation(k.type);
    EXPECT_EQ(a.longueurVisible, k.longueurVisible) << k.type;
    EXPECT_EQ(a.excentrement2Visible, k.e2Visible) << k.type;
    EXPECT_EQ(a.texteLargeur, k.texteLargeur) << k.type;
    // Kind 3 shows the same text, 863, for width and length.
    EXPECT_EQ(a.texteLongueur, k.type == 3 ? 863 : 464) << k.type;
    EXPECT_EQ(a.texteMoment, k.texteMoment) << k.type;
  }
}

TEST(SaisieCharges, EmbedmentLabel) {
  struct Case {
    const char *tn, *zd;
    bool apresTerrain;
    const char* libelle;
  } cases[] = {
      {"0", "-1", false, "( D = 1.0 m )"},
      {"0", "-1", true, "( D= 1.0 m )"},
      {"10.5", "8.125", false, "( D = 2.38 m )"},
      {"", "abc", false, "( D = 0.0 m )"},
      {"0", "1", false, "( D = -1.0 m )"},
  };
  // D is the ground level less the base level, so a base above the ground gives a negative D. It
  // has at least one decimal, 10.5 - 8.125 = 2.375 being shown as 2.38, and a text that is no
  // number counts as 0. apresTerrain changes the spacing before the equals sign.
  for (const auto& k : cases) EXPECT_EQ(libelleEncastrement(k.tn, k.zd, k.apresTerrain), k.libelle) << k.tn << " " << k.zd;
}

TEST(GrilleTarvelo, CountsConsecutiveWholeRows) {
  using Rows = std::vector<std::vector<std::string>>;
  // Column heads, quoted in the messages: a fault in row 2 under EM is reported as "2 : EM".
  const std::vector<std::string> tete = {"", "Sol", "z", "pl", "EM"};
  struct Case {
    const char* what;
    Rows lignes;
    // Rows are counted by their names up to the first gap, so a row with a bad cell still counts.
    // A value without a name brings the count to 0, even below named rows.
    int code, compte;
    gelva::MessageSaisie message = {};
  } cases[] = {
      {"empty grid", {}, kGrilleOk, 0},
      {"two rows", {{"1", "A", "0", "1", "2"}, {"2", "B", "-1", "1", "2"}}, kGrilleOk, 2},
      {"gap in the names", {{"1", "A", "0", "1", "2"}, {"2", "", "", "", ""}, {"3", "B", "-1", "1", "2"}},
       kTrouDansLesNoms, 1},
      {"empty EM in a counted row, named", {{"1", "A", "0", "1", "2"}, {"2", "B", "-1", "1", "  "}}, kCelluleVide, 2,
       {{msg::kProfil, {}}, {0, "\n2 : EM"}}},
      {"a pl* that is not wholly a number", {{"1", "A", "0", "1,2", "2"}}, kCelluleVide, 1,
       {{msg::kPasUnNombre, {}}, {0, "1 : pl"}}},
      {"a modulus beyond any soil", {{"1", "A", "0", "1", "1e300"}}, kValeurHorsLimites, 1,
       {{msg::kHorsLimites, {}}, {0, "1 : EM"}}},
      // Not an empty profile: the name is missing.
      {"values without a name", {{"1", "", "0", "1", "2"}}, kSansNom, 0, {{msg::kNomManquant, {}}, {0, "1"}}},
      {"values without a name below named rows", {{"1", "A", "0", "1", "2"}, {"2", "", "-1", "", ""}}, kSansNom, 0,
       {{msg::kNomManquant, {}}, {0, "2"}}},
  };
  for (const Case& k : cases) {
    // The heads take row 0, which puts the first data row at row 1.
    Rows rows = {tete};
    rows.insert(rows.end(), k.lignes.begin(), k.lignes.end());
    gelva::modules::TextGrid g = gelva::modules::TextGrid::fromRows(rows);
    const VerificationGrille v = verifierGrille(g);
    EXPECT_EQ(v.code, k.code) << k.what;
    EXPECT_EQ(v.compte, k.compte) << k.what;
    // An empty expected message means that the text is not checked, as for the gap in the names.
    if (!k.message.empty()) {
      EXPECT_EQ(v.message, k.message) << k.what;
    }
  }
}
