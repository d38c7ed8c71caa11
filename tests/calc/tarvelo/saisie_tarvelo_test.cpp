/*
 * Checks the steps between what the window holds and the calculation: cutting the profile into
 * points, refusing input out of range, reading load cases and proposing a soil category.
 * Controles_generaux works on a context, returns a code, stores the same code in Erreur_Saisie and
 * adds messages there, while alert flags in that context keep a message from being repeated.
 * Profile rows are filled from index 1, and load cases sit in numbered slots. The range checks
 * start from a sound input, alter it and look at both the code and the messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "base/number_forms.h"
#include "calc/tarvelo/ple_de.h"
#include "calc/tarvelo/saisie_tarvelo.h"
#include "calc/tarvelo/tarvelo_essais.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::tarvelo;

TEST(SaisieTarvelo, DiscretisedProfile) {
  // Inserted points are 1 m apart, counted from the level above, and carry the values of the level
  // below: between 0 and -2.5 come -1 and -2, both with row 2. When the first level lies under the
  // base, points start at the base and those above that level carry row 1. A gap barely over 1 m,
  // such as 1.00005, gets no extra point.
  struct Case {
    const char* what;
    double zd;
    int discretisation;
    std::vector<const char*> cotes;
    std::vector<double> attendu;
    std::vector<int> ligne;  // row whose values each point carries
  };
  const Case cases[] = {
      {"steps of 1 m", 0, 1, {"0", "-2.5"}, {0, -1, -2, -2.5}, {1, 2, 2, 2}},
      {"a gap of 1.00005 m is not cut", 0, 1, {"0", "-1.00005"}, {0, -1.00005}, {1, 2}},
      {"first level low under the base", 0, 1, {"-3.5", "-6"}, {0, -1, -2, -3, -3.5, -4.5, -5.5, -6},
       {1, 1, 1, 1, 2, 2, 2, 2}},
      {"first level low, next close", 0, 1, {"-3.5", "-4"}, {0, -1, -2, -3, -4}, {1, 1, 1, 1, 2}},
      {"without discretisation", 0, 0, {"0", "-2.5", "-9"}, {0, -2.5, -9}, {1, 2, 3}},
  };
  for (const Case& k : cases) {
    DonneesTarvelo d;
    d.Cote_Zd_Tarvelo = k.zd;
    d.Discretisation_Tarvelo = k.discretisation;
    d.Nb_Profil_Tarvelo = static_cast<int>(k.cotes.size());
    // Row n holds pl 100 n and soil reference n, so a point shows by its values which row it came
    // from.
    for (size_t r = 0; r < k.cotes.size(); ++r)
      d.Profil[r + 1] = {k.cotes[r], std::to_string(100 * (r + 1)), "5000", static_cast<int>(r + 1)};
    std::vector<PointDiscretise> pts;
    ASSERT_TRUE(Controles_Repart(d, pts)) << k.what;
    // A wrong count stops the test, as the loop below indexes the expected lists by the points
    // found.
    ASSERT_EQ(pts.size(), k.attendu.size()) << k.what;
    for (size_t i = 0; i < pts.size(); ++i) {
      EXPECT_DOUBLE_EQ(pts[i].cote, k.attendu[i]) << k.what << " " << i;
      EXPECT_EQ(pts[i].pl, 100 * k.ligne[i]) << k.what << " " << i;
      EXPECT_EQ(pts[i].refSol, k.ligne[i]) << k.what << " " << i;
    }
  }
}

// 700 m in steps of 1 m would need 701 points. The filling stops at 500 and returns false, and the
// general checks report that with a code of their own.
TEST(SaisieTarvelo, DiscretisedProfileBeyond500PointsIsRefused) {
  DonneesTarvelo d = essais::profil(1, 0, {{"0", "100"}, {"-700", "100"}});
  d.Discretisation_Tarvelo = 1;
  std::vector<PointDiscretise> pts;
  EXPECT_FALSE(Controles_Repart(d, pts));
  EXPECT_EQ(pts.size(), 500u);
  ContexteTarvelo c = essais::contexte(d);
  EXPECT_EQ(Controles_generaux(c), kSaisieTropDePoints);
}

TEST(SaisieTarvelo, RangeChecks) {
  struct Case {
    const char* what;
    // Applied to a valid input with B 1.5 and Zd -1, where slot 9 holds case 1. The limit on e is
    // refused at equality: B / 6 = 0.25 already fails. The circular kind allows more, 0.3 passing
    // and B / 4 = 0.375 being refused.
    std::function<void(DonneesTarvelo&)> change;
    int code;
    // 0 beside a nonzero code leaves the message unchecked; 0 beside code 0 demands that there be
    // none.
    int message;
  };
  const Case cases[] = {
      {"valid", [](DonneesTarvelo&) {}, 0, 0},
      {"Zd above the final ground", [](DonneesTarvelo& d) { d.Cote_Zd_Tarvelo = 0.5; }, 1, 143},
      {"B > L", [](DonneesTarvelo& d) { d.Type_Fondation_Tarvelo = 0; d.Longueur_L_Tarvelo = 1; }, 3, 144},
      {"e < 0", [](DonneesTarvelo& d) { d.Cas_Charges[9][kE] = "-0.1"; }, 4, 145},
      {"e = B/6", [](DonneesTarvelo& d) { d.Cas_Charges[9][kE] = "0.25"; }, 5, 161},
      {"circle, e = B/5", [](DonneesTarvelo& d) { d.Type_Fondation_Tarvelo = kTypeCirculaire; d.Cas_Charges[9][kE] = "0.3"; }, 0, 0},
      {"circle, e = B/4", [](DonneesTarvelo& d) { d.Type_Fondation_Tarvelo = kTypeCirculaire; d.Cas_Charges[9][kE] = "0.375"; }, 5, 161},
      // Qv 90 and Qh 100 typed: the window writes delta 48.
      {"delta > 45", [](DonneesTarvelo& d) { d.Cas_Charges[9][kQh] = "100"; d.Cas_Charges[9][kQv] = "90"; d.Cas_Charges[9][kDelta] = "48"; }, 6, 146},
      {"strip, L lengthened by the window", [](DonneesTarvelo& d) { d.Type_Fondation_Tarvelo = kTypeFilante; d.Longueur_L_Tarvelo = 3; }, 0, 0},
      {"d = 2", [](DonneesTarvelo& d) { d.Talus_Tarvelo = 1; d.Distance_Talus_Tarvelo = 2; d.Pente_Talus_Tarvelo = 20; }, 0, 0},
      {"d = 1.5", [](DonneesTarvelo& d) { d.Talus_Tarvelo = 1; d.Distance_Talus_Tarvelo = 1.5; d.Pente_Talus_Tarvelo = 20; }, 8, 148},
      {"d = 1.5 without slope", [](DonneesTarvelo& d) { d.Distance_Talus_Tarvelo = 1.5; }, 8, 148},
      // A width that is not there is said as such, not as an eccentricity too great.
      {"no width", [](DonneesTarvelo& d) { d.Largeur_B_Tarvelo = 0; }, kLargeurNulle, msg::kLargeur},
      {"negative width", [](DonneesTarvelo& d) { d.Largeur_B_Tarvelo = -1.5; }, kLargeurNulle, msg::kLargeur},
      {"101 increments", [](DonneesTarvelo& d) { d.Nb_Increments_Tarvelo = 101; }, kTropIncrements, 0},
      {"last failure wins", [](DonneesTarvelo& d) { d.Cote_Zd_Tarvelo = 0.5; d.Cas_Charges[9][kE] = "-1"; }, 4, 145},
  };
  for (const Case& k : cases) {
    DonneesTarvelo d = essais::profil(1.5, -1, {{"0", "1000"}, {"-1", "1000"}, {"-4", "1200"}});
    k.change(d);
    ContexteTarvelo c = essais::contexte(d);
    // The checks do not stop at the first fault: with Zd too high and e negative the code is 4,
    // that of the later check, and not 1.
    EXPECT_EQ(Controles_generaux(c), k.code) << k.what;
    EXPECT_EQ(c.Erreur_Saisie, k.code) << k.what;
    if (k.message) {
      ASSERT_FALSE(c.messages.empty()) << k.what;
      // The latest message is the one that goes with the returned code.
      EXPECT_EQ(c.messages.back().morceaux[0].numero, k.message) << k.what;
    } else if (k.code == 0) {
      EXPECT_TRUE(c.messages.empty()) << k.what;
    }
  }
}

// Levels out of order are refused every time; their message is said once per command.
TEST(SaisieTarvelo, LevelOrderIsRefusedAndSaidOncePerCommand) {
  struct Case {
    const char* what;
    // Kept in the table as a whole input and copied in the loop, since the ground levels are
    // changed before the run.
    DonneesTarvelo d;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"equal levels", essais::profil(1, -1, {{"10", "100"}, {"10", "100"}, {"9", "100"}}), kOrdreCotes, "ERR162 ERR17"},
      {"a level rising", essais::profil(1, -1, {{"-1", "100"}, {"-0.5", "100"}, {"-3", "100"}}), kOrdreCotes,
       "ERR162 ERR17"},
      {"in order", essais::profil(1, -1, {{"10", "100"}, {"9", "100"}, {"-3", "100"}}), 0, nullptr},
  };
  for (const Case& k : cases) {
    DonneesTarvelo d = k.d;
    // Puts the ground over the highest level, 10, which leaves the order of the levels as the
    // thing tested.
    d.Cote_TN_Tarvelo = d.Cote_TN_Final_Tarvelo = 11;
    ContexteTarvelo c = essais::contexte(d);
    // Arms the message for this command. The first of the two calls below says it, and the second
    // must add nothing while still returning the code.
    c.alertes.Alerte_Ordre_Cotes = true;
    EXPECT_EQ(Controles_generaux(c), k.code) << k.what;
    EXPECT_EQ(Controles_generaux(c), k.code) << k.what;
    if (!k.message) {
      EXPECT_TRUE(c.messages.empty()) << k.what;
      // A profile in order stops here, as the rest is about the refusal.
      continue;
    }
    ASSERT_EQ(c.messages.size(), 1u) << k.what;
    EXPECT_EQ(c.messages[0].titre, TitreMessage::Erreur) << "an error, titled as every error";
    EXPECT_EQ(texteMessage(c.messages[0], c.options.textes), k.message);
    // The evaluation of ple* and De is refused too, so neither changes without a word.
    c.res.Ple_Etoile_Tarvelo = 0;
    // The 0 set just before is a marker: finding it afterwards shows that the refused evaluation
    // wrote no ple*.
    CalculPleDe(c);
    EXPECT_EQ(c.res.Erreur_Calcul_Tarvelo, kCotesDesordonnees) << k.what;
    EXPECT_EQ(c.res.Ple_Etoile_Tarvelo, 0) << k.what;
  }
}

// Degrees are cut towards zero on both sides: atan(17 / 98) = 9.84 gives 9, and atan(-100 / 50) =
// -63.43 gives -63, where a floor would give -64. Qv 0 is accepted and gives 90.
TEST(SaisieTarvelo, DeltaDerivedFromQvAndQh) {
  struct Case {
    const char *qv, *qh, *delta;
  } cases[] = {
      {"12.5", "0", "0"},   {"100", "100", "45"}, {"100", "-100", "-45"}, {"100", "100.0", "45"},
      {"100", "50", "26"},  {"98", "17", "9"},    {"0", "20", "90"},      {"50", "-100", "-63"},
      // A load all but vertical is vertical, on either side: never -1 or 1 degree.
      {"500", "1e-300", "0"}, {"500", "-1e-300", "0"}, {"500", "1e-5", "0"}, {"500", "-1e-5", "0"},
  };
  for (const Case& k : cases) EXPECT_EQ(deltaDepuisQvQh(k.qv, k.qh), k.delta) << k.qv << " " << k.qh;
}

TEST(SaisieTarvelo, DefinedCases) {
  // A case is defined once one of its values reads as a number other than 0. The entry mode in
  // front does not count, nor does a text such as abc.
  struct Case {
    CasCharges valeurs;
    bool defini;
  } cases[] = {
      {{"1", "", "", "", "", "", "", "", ""}, false},
      {{"0", "", "", "", "", "", "", "", "5"}, true},
      {{"0", "abc", "x", "", "", "", "", "", ""}, false},
      {{"0", "0", "0", "0", "0", "0", " 0 ", "0", "0"}, false},
      {{"0", "", "", "", "", "", "3", "", ""}, true},
  };
  for (const Case& k : cases) {
    DonneesTarvelo d;
    d.Cas_Charges[4] = k.valeurs;
    // 77 tells whether the case was loaded: a defined case overwrites it, with 0 here as its Qv is
    // empty, and an undefined one leaves the current load alone.
    d.courant.Charge_Qv_Tarvelo = 77;
    EXPECT_EQ(verif_multicalcul(d, 4), k.defini);
    EXPECT_EQ(d.courant.Charge_Qv_Tarvelo, k.defini ? 0 : 77);
  }
}

// A case's values are judged whole: the first one refused is one the user typed, in the case's
// entry mode (what the window derives from it follows the fault).
TEST(SaisieTarvelo, CaseValuesThatAreNoNumbers) {
  struct Case {
    const char* what;
    CasCharges valeurs;
    // Empty when the values are sound. The search begins with the typed pair: in mode 1 the bad Q
    // is reported although Qv and Qh are bad too, and in mode 0 a bad delta is reported when the
    // typed values are sound.
    std::optional<int> colonne;
    DefautValeur defaut;
  } cases[] = {
      {"sound, empty values stand for 0", {"0", "300", "", "300", " 0.10 ", "", "0", "30", ""}, {}, DefautValeur::Aucun},
      {"Qv as its leading digits", {"0", "1e", "", "1e", "", "", "0", "", ""}, kQv, DefautValeur::PasUnNombre},
      {"a sign alone in Qh", {"0", "300", "-", "300", "", "", "0", "", ""}, kQh, DefautValeur::PasUnNombre},
      {"beyond the doubles", {"0", "1e400", "", "9223372036854775807", "", "", "-1", "", ""}, kQv,
       DefautValeur::HorsLimites},
      {"Q and delta typed first", {"1", "1e", "x", "1,5", "", "", "10", "", ""}, kQ, DefautValeur::PasUnNombre},
      {"a moment", {"0", "300", "20", "300", "", "", "4", "20 kN.m", ""}, kMB, DefautValeur::PasUnNombre},
      {"a derived value last", {"0", "300", "20", "300", "", "", "abc", "", ""}, kDelta, DefautValeur::PasUnNombre},
  };
  for (const Case& k : cases) {
    const std::optional<ValeurCasRefusee> v = valeurCasRefusee(k.valeurs);
    // Both must be present or absent together, since reading *k.colonne below relies on it.
    ASSERT_EQ(v.has_value(), k.colonne.has_value()) << k.what;
    if (!v) continue;
    EXPECT_EQ(v->colonne, *k.colonne) << k.what;
    EXPECT_EQ(v->defaut, k.defaut) << k.what;
  }
  EXPECT_EQ(nomValeurCas(kQv), "Qv");
  EXPECT_EQ(nomValeurCas(kE2), "e'");

  // Case 1 (slot 9) comes first.
  DonneesTarvelo d;
  // Cases left unfilled are not faults.
  EXPECT_FALSE(premierCasRefuse(d.Cas_Charges));
  d.Cas_Charges[2][kML] = "7..5";
  d.Cas_Charges[6][kQh] = "1e";
  // Slot 6 is reported although slot 2 is bad as well, because a higher slot is an earlier case.
  const std::optional<CasRefuse> f = premierCasRefuse(d.Cas_Charges);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->slot, 6);
  EXPECT_EQ(f->valeur.colonne, kQh);
}

TEST(SaisieTarvelo, CategoryProposal) {
  struct Case {
    int classe;
    double ple;
    int index;
  } cases[] = {
      {kArgiles, 949, 0}, {kArgiles, 950, 1},  {kArgiles, 2250, 1}, {kArgiles, 2251, 2},
      {kSables, 749, 0},  {kSables, 750, 1},   {kCraies, 2751, 2},  {kMarnes, 4250, 0},
      {kRoches, 4251, 1}, {kArgiles, -9999, 0},
  };
  // The function takes MPa while the table is in kPa, hence the division. For clays index 1 runs
  // from 950 to 2250, both included, and a negative ple* falls in the lowest category.
  for (const Case& k : cases) EXPECT_EQ(categorieProposee(k.classe, k.ple / 1000), k.index) << k.classe << " " << k.ple;

  ContexteTarvelo c = essais::contexte(essais::profil(1, -1, {{"0", "1000"}}));
  c.donnees.Choix_Manuel_Tarvelo = 0;
  c.donnees.Categorie_Sol_Tarvelo = 2;
  c.res.Ple_Etoile_Tarvelo = 0;  // its message once, the category unchanged
  Command3_Click(c);
  // The repeated call still finds ple* at 0, but Ple_Nulle is set by then and no second message is
  // added.
  Command3_Click(c);
  EXPECT_EQ(c.messages.size(), 1u);
  EXPECT_EQ(c.alertes.Ple_Nulle, 1);
  EXPECT_EQ(c.donnees.Categorie_Sol_Tarvelo, 2);
  c.res.Ple_Etoile_Tarvelo = 1000;
  Command3_Click(c);
  EXPECT_EQ(c.donnees.Categorie_Sol_Tarvelo, 1);
  c.options.Unites_Projet = 0;  // no unit read: kPa, not a division by 0
  c.res.Ple_Etoile_Tarvelo = 2251;
  Command3_Click(c);
  EXPECT_EQ(c.donnees.Categorie_Sol_Tarvelo, 2);
  // Goes back to index 1 before the choice by hand: 2251 already gives 2, so a proposal made for
  // 3000 would show as a change.
  c.res.Ple_Etoile_Tarvelo = 1000;
  Command3_Click(c);
  c.donnees.Choix_Manuel_Tarvelo = 1;  // by hand: nothing proposed
  c.res.Ple_Etoile_Tarvelo = 3000;
  Command3_Click(c);
  EXPECT_EQ(c.donnees.Categorie_Sol_Tarvelo, 1);
}

TEST(SaisieTarvelo, WindowRoundTripAndReducedFooting) {
  DonneesTarvelo d;
  d.Largeur_B_Tarvelo = 2.5;
  d.Longueur_L_Tarvelo = 3;
  d.Type_Fondation_Tarvelo = kTypeFilante;
  d.Nb_Increments_Tarvelo = 4;
  d.Talus_Tarvelo = false;
  d.Calcul_DTU_Tarvelo = false;
  d.Cote_Zd_Tarvelo = 0.1 + 0.2;  // read back from its text
  // The strip's length is raised to 10 x B = 25, and 4 increments become 10. The level passes
  // through its text, so 0.1 + 0.2 = 0.30000000000000004 becomes 0.3, which is why it can be
  // compared exactly.
  relectureFenetre(d);
  EXPECT_EQ(d.Longueur_L_Tarvelo, 25);
  EXPECT_EQ(d.Nb_Increments_Tarvelo, 10);
  EXPECT_EQ(d.Talus_Tarvelo, 0);
  EXPECT_EQ(d.Calcul_DTU_Tarvelo, 0);
  EXPECT_EQ(d.Cote_Zd_Tarvelo, 0.3);
  d.Type_Fondation_Tarvelo = 1;
  // For kind 1 L takes the value of B, here coming down from the 25 left by the strip.
  relectureFenetre(d);
  EXPECT_EQ(d.Longueur_L_Tarvelo, 2.5);

  ContexteTarvelo c;
  c.donnees.Largeur_B_Tarvelo = 3;
  c.donnees.Longueur_L_Tarvelo = 3.2;
  c.donnees.courant.Excentrement_e2_Tarvelo = 0.5;
  // A side loses twice its eccentricity: B stays 3 and L becomes 3.2 - 2 x 0.5 = 2.2. The smaller
  // result is then named the width, so the two change places.
  EvalBL(c);
  EXPECT_DOUBLE_EQ(c.res.Largeur_Reduite_Tarvelo, 2.2);
  EXPECT_DOUBLE_EQ(c.res.Longueur_Reduite_Tarvelo, 3);
  c.donnees.Type_Fondation_Tarvelo = kTypeCirculaire;
  // For the circular kind the reduced length is 2.2 instead of 3, from the same sizes and
  // eccentricity.
  EvalBL(c);
  EXPECT_DOUBLE_EQ(c.res.Longueur_Reduite_Tarvelo, 2.2);
}
