/*
 * Checks the bearing reduction factor and the pressures built on it against values worked by hand.
 * Small builders fill the input for an inclined load, a nearby slope or the DTU formulas, and
 * facteurReduction is called on them directly. The last test goes through CalculZd instead, which
 * takes a whole context and leaves its results, its error code and its messages in that context.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/tarvelo/portance.h"
#include "calc/tarvelo/tarvelo_essais.h"

using namespace gelva::tarvelo;

namespace {

// The sands flag is derived from the class so that the two agree, and bp is 1 so that a slope
// distance d reads directly as a multiple of B'.
DonneesReduction base(double delta, int classe = kArgiles) {
  DonneesReduction r;
  r.delta = delta;
  r.classe = classe;
  r.sables = classe == kSables;
  r.bp = 1;
  return r;
}

// d and dCalcul get the same distance, so these cases do not tell which of the two a formula
// reads.
DonneesReduction talus(double delta, double beta, double d, int classe = kArgiles) {
  DonneesReduction r = base(delta, classe);
  r.talus = true;
  r.beta = beta;
  r.d = d;
  r.dCalcul = d;
  return r;
}

DonneesReduction dtu(double delta, int classe, double X = 1) {
  DonneesReduction r = base(delta, classe);
  r.dtu = true;
  r.X = X;
  return r;
}

double sq(double x) { return x * x; }

// beta 30, d' = B': 1 - 0.9 tan 30 (2 - tan 30) 0.875^2, worked by hand.
const double kIb0 = 0.434026660;

}  // namespace

TEST(Reduction, WorkedExamples) {
  struct Case {
    const char* what;
    DonneesReduction r;
    double i;
  };
  // The DTU values are polynomials in the inclination. For sands at 10 degrees X 0.25 gives 0.6921
  // and X 0.5 gives 0.7363, so X 0.375, halfway, gives their mean 0.7142. At 0 degrees the
  // constant term 1.0011 stands alone and is not cut to 1.
  const Case cases[] = {
      {"vertical, no slope", base(0), 1},
      {"sands 30, De 0", base(30, kSables), sq(1 - 30.0 / 45)},
      {"clays 30", base(30), sq(2.0 / 3)},
      {"slope 30, d' = B', De 0", talus(0, 30, 1), kIb0},
      {"slope with beta 0", talus(0, 0, 3), 1},
      {"slope with d 0", talus(0, 30, 0), 1},
      {"slope beyond 8 B'", talus(0, 30, 8), 1},
      // delta' = 45 (1 - sqrt(0.434027)) = 15.35, then (1 - (15.35 + 10) / 45)^2.
      {"inclined near a slope", talus(10, 30, 1), 0.190606266},
      // i1 = (1 - 10/90)^2 = 0.7901, i2 = (1 - |-10 + 15.35| / 45)^2 = 0.7762: the smaller.
      {"negative, near a slope, keeps its own formulas", talus(-10, 30, 1), 0.776212486},
      // A negative inclination reduces as much as a positive one.
      {"clays -30", base(-30), sq(2.0 / 3)},
      {"sands -30, De 0", base(-30, kSables), sq(1 - 30.0 / 45)},
      // A slope without its angle or distance leaves the inclination to reduce.
      {"inclined, slope with beta 0", talus(20, 0, 3), sq(1 - 20.0 / 90)},
      {"inclined, slope with d 0", talus(20, 30, 0), sq(1 - 20.0 / 90)},
      {"DTU clays 20", dtu(20, kArgiles), 1.0011 - 0.412 + 0.004 + 0.016},
      {"DTU clays -20", dtu(-20, kArgiles), 1.0011 - 0.412 + 0.004 + 0.016},
      {"DTU sands X 0.25", dtu(10, kSables, 0.25), 1.0001 - 0.33 + 0.02 + 0.002},
      {"DTU sands X 0.5", dtu(10, kSables, 0.5), 1.0033 - 0.289 + 0.02 + 0.002},
      {"DTU sands X 0.375", dtu(10, kSables, 0.375), (0.6921 + 0.7363) / 2},
      {"DTU sands X < 0", dtu(10, kSables, -0.1), 1},
      {"DTU 41", dtu(41, kArgiles), 0},
      {"DTU never below 0", dtu(38, kSables, 0), 0},
      {"DTU slope ignored", [] { auto r = talus(0, 30, 1); r.dtu = true; return r; }(), 1.0011},
  };
  for (const Case& k : cases) {
    const Reduction red = facteurReduction(k.r);
    EXPECT_FALSE(red.horsDomaine) << k.what;
    EXPECT_NEAR(red.i, k.i, 1e-8) << k.what;
  }
}

TEST(Reduction, OutOfRangeAndMissingSlope) {
  EXPECT_TRUE(facteurReduction(talus(0, 50, 3)).horsDomaine);
  EXPECT_EQ(facteurReduction(talus(0, 50, 3)).i, 1);
  EXPECT_TRUE(facteurReduction(base(-50)).horsDomaine);
  // A slope with both angle and distance at 0 counts as missing and gives 0, whereas a single one
  // at 0 leaves the inclination formula in use.
  const Reduction manque = facteurReduction(talus(10, 0, 0));
  EXPECT_TRUE(manque.talusManquant);
  EXPECT_EQ(manque.i, 0);
}

TEST(Reduction, CalculZdGivesThePressuresOrRefusesAMissingSlope) {
  DonneesTarvelo d = essais::profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2", "1200"}, {"-4", "1400"}});
  // Q0 is counted from the final ground: the base at -1 lies 0.8 m under -0.2, hence 20 x 0.8 =
  // 16.
  d.Cote_TN_Final_Tarvelo = -0.2;
  ContexteTarvelo c = essais::contexte(d);
  CalculZd(c);
  ASSERT_EQ(c.res.Erreur_Calcul_Tarvelo, 0);
  const ResultatsTarvelo& r = c.res;
  EXPECT_EQ(r.IDB_Tarvelo, 1);
  EXPECT_DOUBLE_EQ(r.Q0_Tarvelo, 20 * 0.8);
  EXPECT_DOUBLE_EQ(r.Q_Ref_Tarvelo, 100);
  // Worked by hand: the zone -1 .. -2.5 holds (-1, 1000) twice, (-2, 1200) and (-2.5, 1250);
  // its least-squares line at Zd - 2B'/3 gives ple* = 1119.753; De = 0.8 x 1000 / ple* =
  // 0.71444; clays of the first category: kp = 0.8 (1 + 0.25 De) = 0.942889.
  EXPECT_NEAR(r.Ple_Etoile_Tarvelo, 1119.753086, 1e-6);
  EXPECT_NEAR(r.Encastrement_De_Tarvelo, 0.714443219, 1e-9);
  EXPECT_NEAR(r.Kp_Tarvelo, 0.9428886, 1e-7);
  // Both pressures are Q0 plus a share of kp x ple* = 1055.80: a half for ELU, 16 + 527.90, and a
  // third for ELS, 16 + 351.93.
  EXPECT_NEAR(r.Q_ELU_Tarvelo, 543.90122, 1e-4);
  EXPECT_NEAR(r.Q_ELS_Tarvelo, 367.93415, 1e-4);

  d.Type_Fondation_Tarvelo = kTypeCirculaire;
  ContexteTarvelo cercle = essais::contexte(d);
  CalculZd(cercle);
  // The same load on a circle of diameter 1 is divided by pi / 4: 100 / 0.7854 = 127.324.
  EXPECT_NEAR(cercle.res.Q_Ref_Tarvelo, 127.3239526, 1e-7);

  d.Talus_Tarvelo = 1;  // slope chosen, distance and angle 0
  ContexteTarvelo sans = essais::contexte(d);
  CalculZd(sans);
  EXPECT_EQ(sans.res.Erreur_Calcul_Tarvelo, kTalusManquant);
  EXPECT_EQ(sans.res.IDB_Tarvelo, 0);
  // Stops here on an empty list, since back() on one is undefined.
  ASSERT_FALSE(sans.messages.empty());
  EXPECT_EQ(sans.messages.back().morceaux[0].numero, 885);
}
