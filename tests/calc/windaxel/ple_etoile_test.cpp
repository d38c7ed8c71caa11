/*
 * Checks the equivalent pressure ple at a pile tip by two rules, and the reading of pl in the
 * layered profile that both rest on. Pletoile averages pl over a zone around the tip, while PleDTU
 * takes the geometric mean of three levels 1 m apart. Each test builds a DonneesWindaxel, wraps it
 * in a ProfilPieu and queries that. PleDTU also carries its previous value from call to call
 * through a float argument, so its calls depend on their order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/windaxel/correction_profil.h"
#include "calc/windaxel/ple_etoile.h"
#include "windaxel_exemples.h"

using namespace gelva::windaxel;
using namespace gelva::windaxel::exemples;

namespace {

// pl* 2000 from -5 to -15 above pl* 3000 down to -30, under a first layer of 1000.
DonneesWindaxel deuxMilleTroisMille() {
  // The numbers passed to couche are the base level, pl, qs and kp, as texts. Discretisation 1
  // keeps pl constant inside a layer, and tests that want it interpolated between bases set 0 on
  // their copy.
  DonneesWindaxel d;
  d.Diametre_Pieu = 0.6;
  d.Discretisation = 1;
  couche(d, 1, "-5", "1000", "40", "1.2");
  couche(d, 2, "-15", "2000", "40", "1.2");
  couche(d, 3, "-30", "3000", "40", "1.2");
  return d;
}

}  // namespace

// The half-width a is half the pile width but at least 0.5 m, and b is a cut to the height of the
// tip inside its layer. The zone runs from 3a below the tip to b above it. For D = 1.2 at -10, a =
// 0.6 gives -10 - 1.8 = -11.8 and -10 + 0.6 = -9.4.
TEST(Pletoile, ZoneFollowsWidthAndHeightInTheLayer) {
  struct Cas {
    const char* nom;
    DonneesWindaxel d;
    double cote;
    int couche;
    double a, b, zb, zh;
  };
  DonneesWindaxel large = profilConstant(1.2);
  DonneesWindaxel rectangle = profilConstant();
  // The sides follow from their sum, 6 / 2 = 3, and their product, 2. The smaller side, 1 m, gives
  // a = 0.5, where the larger one would give 1.
  rectangle.Forme_Pieu = 1;
  rectangle.Perimetre_Pieu = 6;    // 1 m x 2 m
  rectangle.Section_Pieu = 2;
  const Cas cases[] = {
      {"D = 0.6 gives a = 0.5", profilConstant(0.6), -10, 1, 0.5, 0.5, -11.5, -9.5},
      {"D = 1.2 gives a = 0.6", large, -10, 1, 0.6, 0.6, -11.8, -9.4},
      {"rectangle: its smaller side", rectangle, -10, 1, 0.5, 0.5, -11.5, -9.5},
      {"tip 0.37 below the head: b = 0.37", profilConstant(0.6), -0.37, 1, 0.5, 0.37, -1.87, 0},
      {"tip on the top of its layer: b = 0", profilConstant(0.6), 0, 1, 0.5, 0, -1.5, 0},
  };
  for (const auto& c : cases) {
    const ProfilPieu p(c.d);
    const ZonePletoile z = zonePletoile(p, largeurPieu(c.d), c.cote, c.couche);
    EXPECT_DOUBLE_EQ(z.a, c.a) << c.nom;
    EXPECT_DOUBLE_EQ(z.b, c.b) << c.nom;
    EXPECT_DOUBLE_EQ(z.zb, c.zb) << c.nom;
    EXPECT_DOUBLE_EQ(z.zh, c.zh) << c.nom;
  }
}

TEST(Pletoile, MeansPlOverExactlyItsZone) {
  struct Cas {
    const char* nom;
    DonneesWindaxel d;
    double cote;
    double ple;
  };
  DonneesWindaxel interpole = deuxMilleTroisMille();
  interpole.Discretisation = 0;
  // The zone is averaged in slices of 0.1 m, so a height of 1.87 m leaves a last slice of 0.07 m
  // that must count by its own thickness. In the interpolated case pl at -16.5 is 2000 + 1000 x
  // 1.5 / 15 = 2100, and the mean of a straight line is its value at mid-height.
  const Cas cases[] = {
      // zone -16.0 to -14.0: ten slices in each layer
      {"2000 over 3000", deuxMilleTroisMille(), -14.5, 2500},
      // zone 1.87 m high: a constant profile still gives its own value
      {"constant, partial last slice", profilConstant(), -0.37, 1000},
      {"constant, whole slices", profilConstant(1.2), -10, 1000},
      // linear from 2000 at -15 to 3000 at -30: the mean over -17.5..-15.5 is pl* at -16.5
      {"interpolated between bases", interpole, -16, 2100},
  };
  for (const auto& c : cases) {
    const ProfilPieu p(c.d);
    const ResultatPle r = Pletoile(p, largeurPieu(c.d), c.cote, p.coucheDuNiveau(c.cote));
    EXPECT_NEAR(r.ple, c.ple, 1e-9) << c.nom;
    EXPECT_FALSE(r.profilCourt) << c.nom;
  }
}

TEST(Pletoile, ZoneBelowTheLastBaseIsReported) {
  DonneesWindaxel d = pieuTroisCouches();  // last base at -12
  d.Discretisation = 1;
  const ProfilPieu p(d);
  // The zone goes 1.5 m below the tip. Ending exactly on the last base is still inside the
  // profile, while from -11.5 it reaches -13 and is reported.
  EXPECT_FALSE(Pletoile(p, 0.6, -10.5, 3).profilCourt);  // zb = -12.00
  const ResultatPle r = Pletoile(p, 0.6, -11.5, 3);
  EXPECT_TRUE(r.profilCourt);
  EXPECT_NEAR(r.ple, 2500, 1e-9);  // the last layer holds below its base
}

// Data the checks refuse must still not hold the program: a pile 1e8 m wide would need 1.5e9
// slices of 0.1 m at each level.
TEST(Pletoile, AnAbsurdWidthIsCutIntoABoundedNumberOfSlices) {
  // With a = 5e7 the zone reaches 1.5e8 m below the tip, far under the last base, so profilCourt
  // is expected too. The profile is constant, so the mean stays 1000 however the slices are cut.
  const ProfilPieu p(profilConstant(1e8));
  const ResultatPle r = Pletoile(p, 1e8, -10, 1);
  EXPECT_NEAR(r.ple, 1000, 1e-6);
  EXPECT_TRUE(r.profilCourt);
}

TEST(PlAuNiveau, LevelOnABaseTakesTheLayerBelow) {
  struct Cas {
    const char* nom;
    int discretisation;
    double cote;
    double pl;
  };
  // At -10, halfway between the bases at -5 and -15, interpolation gives (1000 + 2000) / 2 = 1500.
  // Outside the bases the nearest value is held, with no extrapolation. On a base, interpolation
  // gives that layer's own pl, unlike the discretised reading.
  const Cas cases[] = {
      {"on the base of layer 2, discretised", 1, -15, 3000},
      {"just above it", 1, -14.99, 2000},
      {"on the base of layer 2, interpolated", 0, -15, 2000},
      {"between bases, interpolated", 0, -10, 1500},
      {"above the first base", 0, -2, 1000},
      {"below the last base", 0, -40, 3000},
  };
  for (const auto& c : cases) {
    DonneesWindaxel d = deuxMilleTroisMille();
    d.Discretisation = c.discretisation;
    EXPECT_DOUBLE_EQ(ProfilPieu(d).plAuNiveau(c.cote), c.pl) << c.nom;
  }
  // The DTU rule reads the same: the three levels of a tip at -14 are -13, -14 and -15.
  const ProfilPieu p(deuxMilleTroisMille());
  float precedente = 0;
  EXPECT_NEAR(PleDTU(p, -14, precedente).ple, std::cbrt(2000.0 * 2000 * 3000), 1e-9);
}

// The levels are 1 m above the tip, the tip itself and 1 m below it. At -2.5 they read 1000, 1000
// and 2000. At -5.5 the first two fall in the layer with pl 0, so the product is 0 and the
// previous value is returned instead.
TEST(PleDTU, GeometricMeanNearTheHeadAndOnZeros) {
  DonneesWindaxel d;
  d.Cote_Tete = 0;
  couche(d, 1, "-0.5", "500", "40", "1");
  couche(d, 2, "-3", "1000", "40", "1");
  couche(d, 3, "-4", "2000", "40", "1");
  couche(d, 4, "-6", "0", "40", "1");
  couche(d, 5, "-9", "1600", "40", "1");
  d.Discretisation = 1;
  const ProfilPieu p(d);
  struct Cas {
    const char* nom;
    double cote;
    float precedenteAvant;
    double ple;
  };
  const Cas cases[] = {
      // 1 m above -0.4 is above the head: the head itself (pl* 500), then -0.4 (500), -1.4 (1000)
      {"upper level held at the head", -0.4, 0, std::cbrt(500.0 * 500 * 1000)},
      {"all three in place", -2.5, 0, std::cbrt(1000.0 * 1000 * 2000)},
      {"a zero among them: the previous value", -5.5, 1234.5f, 1234.5},
      {"a zero at the first step of a case: 0", -5.5, 0, 0},
  };
  for (const auto& c : cases) {
    float precedente = c.precedenteAvant;
    EXPECT_NEAR(PleDTU(p, c.cote, precedente).ple, c.ple, 1e-9) << c.nom;
  }
  // A successful call stores its result in precedente as a float for the next step. The profile is
  // too short when the lower level passes the last base at -9: a tip at -8.5 reads down to -9.5,
  // one at -7.5 only to -8.5.
  float precedente = 0;
  const double ple = PleDTU(p, -2.5, precedente).ple;
  EXPECT_EQ(precedente, static_cast<float>(ple));
  EXPECT_TRUE(PleDTU(p, -8.5, precedente).profilCourt);
  EXPECT_FALSE(PleDTU(p, -7.5, precedente).profilCourt);
}

TEST(PleDTU, NegativeProductIsAnError) {
  DonneesWindaxel d;
  couche(d, 1, "-5", "-200", "40", "1");
  couche(d, 2, "-10", "800", "40", "1");
  d.Discretisation = 1;
  float precedente = 700;
  // The tip lies on the first base, so it reads the layer below: -200, 800 and 800 give a negative
  // product. Had it read -200 as well, the two signs would cancel and nothing would be reported.
  // On this error precedente keeps its old value.
  const ResultatPle r = PleDTU(ProfilPieu(d), -5, precedente);
  EXPECT_TRUE(r.produitNegatif);
  EXPECT_EQ(precedente, 700.0f);
}

TEST(Reduct, ProposesCoefficientsByProfileAndSoil) {
  struct Cas {
    int profil, sol;
    std::optional<CoefficientsProfil> attendu;
  };
  // Profile 0 gives the same pair for each soil index, even -1, while profile 2 needs a soil and
  // proposes nothing without one. The coefficients are texts, so their two decimals are part of
  // the comparison.
  const Cas cases[] = {
      {0, 0, CoefficientsProfil{"0.50", "1.00"}}, {0, 1, CoefficientsProfil{"0.50", "1.00"}},
      {0, -1, CoefficientsProfil{"0.50", "1.00"}}, {1, 0, CoefficientsProfil{"0.50", "1.00"}},
      {1, 1, CoefficientsProfil{"0.75", "1.00"}}, {2, 0, CoefficientsProfil{"0.50", "1.00"}},
      {2, 1, CoefficientsProfil{"0.30", "0.50"}}, {2, -1, std::nullopt},
      {-1, 1, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Reduct(c.profil, c.sol), c.attendu) << c.profil << "," << c.sol;
}
