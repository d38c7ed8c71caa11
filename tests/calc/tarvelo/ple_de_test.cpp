/*
 * Checks CalculPleDe, which derives the equivalent pressure ple* and the equivalent embedment De
 * from a pressure profile, and the two helpers behind ple*: a least squares line and a geometric
 * mean. Accepted profiles are compared with values worked by hand, for both the default rule and
 * the DTU one. Refused profiles must leave an error code, a message and finite results. Several
 * tests call the calculation twice on one context, since its results, alert flags and collected
 * messages live there and carry over between calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/number_forms.h"
#include "calc/tarvelo/ple_de.h"
#include "calc/tarvelo/tarvelo_essais.h"
#include "calc/tarvelo/grille_tarvelo.h"
#include "calc/tarvelo/textes_listing.h"
#include "message_numbers.h"

using namespace gelva::tarvelo;
using essais::profil;

namespace {

// Counts message pieces, not messages: one message can join several numbered texts and plain
// strings, so the source must match as well as the number.
int compte(const ContexteTarvelo& c, MorceauMessage::Source src, int numero) {
  int n = 0;
  for (const auto& m : c.messages)
    for (const auto& p : m.morceaux)
      if (p.source == src && p.numero == numero) ++n;
  return n;
}

}  // namespace

TEST(PleDe, WorkedExamples) {
  struct Case {
    const char* what;
    DonneesTarvelo d;
    bool dtu;
    // With width 1 and base -1, the zone runs from -1 to -1 - 1.5 = -2.5, where a missing point is
    // interpolated: 1200 and 1400 give 1300. The line read at -1 - 2/3 gives 200 x 1.667 + 800 =
    // 1133.33. De is the pressure sum above the base divided by ple*, here 1000 / 1133.33 = 0.882.
    // For the point at 0.005 the sum is 1000 x 1.005 - 600 x 0.005 = 1002.
    double ple, de;
    // 1 is the least squares line, 2 the geometric mean. The mean is used when the largest
    // pressure reaches twice the smallest, and in both DTU cases whatever the ratio.
    int methode;
    int texte;  // first method text
  };
  const Case cases[] = {
      // Zone points -1/1000 (twice), -2/1200, -2.5/1300: line pl = -200 z + 800 read at -1.667.
      {"least squares", profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2", "1200"}, {"-3", "1400"}}),
       false, 1133.3333333, 1000 / 1133.3333333, 1, 872},
      {"bottom point on the zone limit",
       profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2.5", "1300"}, {"-4", "1600"}}), false,
       1133.3333333, 1000 / 1133.3333333, 1, 872},
      // Largest exactly twice the smallest: geometric mean of 500, 500, 1000, 1000.
      {"ratio 2", profil(1, -1, {{"0", "500"}, {"-1", "500"}, {"-2", "1000"}, {"-3", "1000"}}), false,
       std::sqrt(500000.0), 500 / std::sqrt(500000.0), 2, 874},
      // DTU: values above 1.5 x 500 brought down to 750 first.
      {"DTU", profil(1, -1, {{"0", "500"}, {"-1", "500"}, {"-2", "1000"}, {"-3", "1000"}}), true,
       std::sqrt(375000.0), 500 / std::sqrt(375000.0), 2, 875},
      {"DTU small ratio", profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2", "1200"}, {"-3", "1400"}}), true,
       std::pow(1000.0 * 1000 * 1200 * 1300, 0.25), 1000 / std::pow(1000.0 * 1000 * 1200 * 1300, 0.25), 2, 875},
      // A point 0.005 above the final ground enters the De sum, one 0.02 above does not.
      {"0.005 above ground", profil(1, -1, {{"0.005", "600"}, {"-1", "1000"}, {"-2", "1200"}, {"-3", "1400"}}),
       false, 1133.3333333, 1002 / 1133.3333333, 1, 872},
      {"0.02 above ground", profil(1, -1, {{"0.02", "600"}, {"-1", "1000"}, {"-2", "1200"}, {"-3", "1400"}}),
       false, 1133.3333333, 1000 / 1133.3333333, 1, 872},
  };
  for (const Case& k : cases) {
    DonneesTarvelo d = k.d;
    d.Calcul_DTU_Tarvelo = k.dtu ? 1 : 0;
    ContexteTarvelo c = essais::contexte(d);
    CalculPleDe(c);
    EXPECT_EQ(c.res.Erreur_Calcul_Tarvelo, 0) << k.what;
    EXPECT_NEAR(c.res.Ple_Etoile_Tarvelo, k.ple, 1e-4) << k.what;
    EXPECT_NEAR(c.res.Encastrement_De_Tarvelo, k.de, 1e-6) << k.what;
    EXPECT_EQ(c.res.Methode_Ple_Tarvelo, k.methode) << k.what;
    EXPECT_EQ(c.res.Texte_Methode_Ple, texteListing(k.texte)) << k.what;
    // The second method text goes with the least squares line; the geometric mean leaves it empty.
    EXPECT_EQ(c.res.Texte_Methode_Ple2.empty(), k.methode == 2) << k.what;
  }
}

TEST(PleDe, KindOfFoundationByDeOverB) {
  // A uniform profile gives De = TNf - Zd exactly.
  struct Case {
    double zd;
    int texte;
  } cases[] = {{-1.5, 876}, {-1.6, 877}, {-5, 877}, {-5.5, 878}};
  // The width is 1, so De/B is -Zd. Both limits belong to the shallower kind: 1.5 still gives 876
  // and 5 still gives 877. The profile goes down to -9 because the zone under the deepest base
  // ends at -5.5 - 1.5 = -7.
  for (const Case& k : cases) {
    DonneesTarvelo d = profil(1, k.zd, {{"0", "1000"}, {"-2", "1000"}, {"-4", "1000"}, {"-9", "1000"}});
    ContexteTarvelo c = essais::contexte(d);
    CalculPleDe(c);
    EXPECT_NEAR(c.res.Encastrement_De_Tarvelo, -k.zd, 1e-6) << k.zd;
    EXPECT_EQ(c.res.Texte_Type_Fondation, texteListing(k.texte)) << k.zd;
  }
}

TEST(PleDe, RefusedProfilesGiveTheirCodesAndTheirMessagesOnce) {
  using Src = MorceauMessage::Source;
  {  // no profile row
    ContexteTarvelo c = essais::contexte(profil(1, -1, {}));
    c.alertes.Alerte_Profil_Vide = true;
    CalculPleDe(c);
    // The second call must give the same code again without adding a second message.
    CalculPleDe(c);
    EXPECT_EQ(c.res.Erreur_Calcul_Tarvelo, kProfilVide);
    EXPECT_EQ(compte(c, Src::TabERR, 149), 1);
  }
  {  // ends at -2, above the zone bottom -2.5: ple* and De keep their values
    ContexteTarvelo c = essais::contexte(profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2", "1200"}}));
    c.alertes.Alerte_Profil_Court = true;
    // A recognisable value, so that the check below shows the refusal left ple* untouched.
    c.res.Ple_Etoile_Tarvelo = 123;
    CalculPleDe(c);
    c.alertes.Alerte_Profil_Court = false;
    CalculPleDe(c);
    EXPECT_EQ(c.res.Erreur_Calcul_Tarvelo, kProfilCourt);
    EXPECT_EQ(c.res.Ple_Etoile_Tarvelo, 123);
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(c.messages[0].morceaux[1].texte, "-2.5");  // 150, the level, 151
  }
  {  // starts at -2, below -1 - 2/3: -9999 and De 0 the first time only
    ContexteTarvelo c = essais::contexte(profil(1, -1, {{"-2", "1000"}, {"-3", "1200"}, {"-4", "1400"}}));
    // Not zero beforehand, so the 0 expected below proves that the first refusal writes De.
    c.res.Encastrement_De_Tarvelo = 4;
    CalculPleDe(c);
    EXPECT_EQ(c.res.Erreur_Calcul_Tarvelo, kProfilHaut);
    EXPECT_EQ(c.Erreur_Saisie, kProfilHaut);
    EXPECT_EQ(c.res.Ple_Etoile_Tarvelo, -9999);
    EXPECT_EQ(c.res.Encastrement_De_Tarvelo, 0);
    // Replaces the -9999 left by the first call; finding 55 afterwards shows that a repeated
    // refusal returns its code without resetting ple*.
    c.res.Ple_Etoile_Tarvelo = 55;
    CalculPleDe(c);
    EXPECT_EQ(c.res.Erreur_Calcul_Tarvelo, kProfilHaut);
    EXPECT_EQ(c.res.Ple_Etoile_Tarvelo, 55);
    EXPECT_EQ(compte(c, Src::TabERR, 152), 1);
  }
}

TEST(PleDe, DataThatCannotGiveAPressureAreRefusedNotDividedBy) {
  struct Case {
    const char* what;
    DonneesTarvelo d;
    // The reduced width is B - 2e, so e = 0.5 with B = 1 leaves 1 - 2 x 0.5 = 0, a width the
    // calculation refuses.
    double e;  // eccentricity of the case
    int code;
  };
  const Case cases[] = {
      {"zero pl* in the zone", profil(1, -1, {{"0", "1000"}, {"-1", "0"}, {"-2", "1200"}, {"-3", "1400"}}), 0,
       kPressionNonPositive},
      {"negative pl* in the zone", profil(1, -1, {{"0", "1000"}, {"-1", "-50"}, {"-2", "1200"}, {"-3", "1400"}}),
       0, kPressionNonPositive},
      {"all zero", profil(1, -1, {{"0", "0"}, {"-1", "0"}, {"-2", "0"}, {"-3", "0"}}), 0, kPressionNonPositive},
      {"no reduced width", profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2", "1200"}, {"-3", "1400"}}), 0.5,
       kSemelleNulle},
  };
  for (const Case& k : cases) {
    DonneesTarvelo d = k.d;
    d.Cas_Charges[9][kE] = gelva::CStr(k.e);
    ContexteTarvelo c = essais::contexte(d);
    CalculPleDe(c);
    EXPECT_EQ(c.res.Erreur_Calcul_Tarvelo, k.code) << k.what;
    // A division by a zero width or pressure would leave an infinity or a NaN, which the error
    // code alone would not reveal.
    EXPECT_TRUE(std::isfinite(c.res.Ple_Etoile_Tarvelo)) << k.what;
    EXPECT_TRUE(std::isfinite(c.res.Encastrement_De_Tarvelo)) << k.what;
    EXPECT_FALSE(c.messages.empty()) << k.what;
  }
}

// A pl* that is not positive is the reason said, whichever step of ple* meets it first: the
// message names the row and its level, and the keys go to that pl*.
TEST(PleDe, APressureNotPositiveIsNamedWithItsRow) {
  namespace msg = gelva::testing::msg;
  struct Case {
    const char* what;
    DonneesTarvelo d;
    // Rows count from 1, so the third profile entry, at level -2, is row 3. With several bad rows
    // the first is named, even when it lies above the base, as level 0 does in the first case.
    int ligne;           // the row named, 0 for none
    const char* nomme;   // the words naming it
  };
  const Case cases[] = {
      {"levels 0, -3, -5, every pl* 0", profil(1, -1, {{"0", "0"}, {"-3", "0"}, {"-5", "0"}}), 1, " pl* = 0 (z = 0)"},
      {"a zero under the footing", profil(1, -1, {{"0", "1000"}, {"-1", "0"}, {"-2", "1200"}, {"-3", "1400"}}), 2,
       " pl* = 0 (z = -1)"},
      {"a negative one", profil(1, -1, {{"0", "1000"}, {"-1", "1100"}, {"-2", "-50"}, {"-3", "1400"}}), 3,
       " pl* = -50 (z = -2)"},
  };
  for (const Case& k : cases) {
    ContexteTarvelo c = essais::contexte(k.d);
    CalculPleDe(c);
    EXPECT_EQ(c.res.Erreur_Calcul_Tarvelo, kPressionNonPositive) << k.what;
    ASSERT_EQ(c.messages.size(), 1u) << k.what;
    const auto& morceaux = c.messages[0].morceaux;
    ASSERT_EQ(morceaux.size(), 2u) << k.what;
    EXPECT_EQ(morceaux[0].numero, msg::kPlNonPositive) << k.what;
    EXPECT_EQ(morceaux[1].texte, k.nomme) << k.what;
    // The place is optional, so its presence is required before it is read.
    ASSERT_TRUE(c.lieu) << k.what;
    EXPECT_EQ(*c.lieu, (gelva::LieuSaisie{"Grid1", k.ligne, kColonnePl})) << k.what;
  }
}

TEST(PleDe, LeastSquaresLine) {
  // Index 0 is not a point.
  const auto droite = Droite_Moindres_Carres({{}, {0, 100}, {-1, 300}, {-2, 500}});
  // The slope is pressure per unit of level: from 0 to -2 the pressure rises from 100 to 500,
  // hence -200, and the value at level 0 is 100.
  ASSERT_TRUE(droite);
  EXPECT_DOUBLE_EQ(droite->pente, -200);
  EXPECT_DOUBLE_EQ(droite->ordonnee, 100);
  // Two points at one level have no spread in z, so no slope can be computed and no line is
  // returned.
  EXPECT_FALSE(Droite_Moindres_Carres({{}, {-1, 100}, {-1, 300}}));  // one level only
  EXPECT_FALSE(Droite_Moindres_Carres({{}, {-1, 100}}));
  // Many points: the product would overflow, the mean does not.
  std::vector<PointProfil> p(1);
  // 5000 to the power 400 is about 10 to the 1480, far beyond the largest double, near 1.8e308.
  for (int i = 0; i < 400; ++i) p.push_back({-0.1 * i, 5000});
  EXPECT_NEAR(moyenneGeometrique(p), 5000, 1e-6);
}
