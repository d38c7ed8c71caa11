#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/tarvelo/tassement.h"
#include "calc/tarvelo/tarvelo_essais.h"

using namespace gelva::tarvelo;

TEST(Tassement, ShapeFactors) {
  struct Case {
    bool cercle;
    double lp;  // B' = 1
    double lambdaC;
    float lambdaD;
  } cases[] = {
      {false, 1, 1.1, 1.12f},
      {false, 1.005, 1.1 + 0.1 * (1.005f - 1), static_cast<float>(1.12 + 0.41 * (1.005f - 1))},
      {false, 2, 1.2, 1.53f},
      {false, 4, 1.35, static_cast<float>(1.78 + 0.18)},
      {false, 20, 1.499999999, 2.65f},
      {false, 25, 1.5, 2.65f},
      {true, 1, 1, 1.0f},
  };
  for (const Case& k : cases) {
    const FacteursForme f = CalcLcLd(k.cercle, 1, k.lp);
    EXPECT_NEAR(f.lambdaC, k.lambdaC, 1e-12) << k.lp;
    EXPECT_FLOAT_EQ(f.lambdaD, k.lambdaD) << k.lp;
  }
}

TEST(Tassement, ModuliUnderTheBase) {
  // Rows of EM 10000 from the ground down to `fond`; B' = 1 and Zd = -1.
  auto moduli = [](const char* fond) {
    DonneesTarvelo d = essais::profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2", "1000"}, {fond, "1000"}});
    return modulesTassement(d, 1, 0.05f);
  };
  const double E = 10000;
  {  // more than 8 B' of profile: every layer E
    const ModulesTassement m = moduli("-12");
    ASSERT_TRUE(m.calcule);
    for (int i = 1; i <= 16; ++i) EXPECT_NEAR(m.E[i], E, 1e-6) << i;
    EXPECT_NEAR(m.Ed / E, 1.00591716, 1e-8);
    EXPECT_NEAR(m.Ec, E, 1e-6);
  }
  {  // deepest row between Zd - 2 B' and Zd - 2.5 B': no layer 6, the 3.2 formula
    const ModulesTassement m = moduli("-3.2");
    ASSERT_TRUE(m.calcule);
    EXPECT_EQ(m.E[6], 0);
    EXPECT_NEAR(m.Ed / E, 1.00740741, 1e-8);
  }
  {  // deepest row inside layer 10: layers 11 to 16 take layer 10's modulus
    const ModulesTassement m = moduli("-5.8");
    ASSERT_TRUE(m.calcule);
    EXPECT_GT(m.E[10], 0);
    for (int i = 11; i <= 16; ++i) EXPECT_EQ(m.E[i], m.E[10]) << i;
  }
  {  // nothing below Zd - B': no layer 3, no settlement
    const ModulesTassement m = moduli("-1.9");
    EXPECT_FALSE(m.calcule);
    EXPECT_TRUE(m.e3Manquant);
  }
}

TEST(Tassement, SettlementsOfACase) {
  DonneesTarvelo d = essais::profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2", "1000"}, {"-12", "1000"}});
  d.Cas_Charges[9][kQv] = "300";
  ContexteTarvelo c = essais::contexte(d);
  tassement(c);
  const ResultatsTarvelo& r = c.res;
  // q - sigma = 300 - 20; Ec = 10000, Ed = 10059.17; lambda c = 1.1, lambda d = 1.12.
  EXPECT_FLOAT_EQ(r.Pas_Increment_Tarvelo, 0.05f);
  EXPECT_NEAR(r.Tassement_Sc_Tarvelo, 0.00171111111111111, 1e-15);
  EXPECT_NEAR(r.Tassement_Sd_Tarvelo, 0.00507070025, 1e-11);
}

TEST(Tassement, WithoutVerticalLoadUsesQElsAndKeepsQvZero) {
  DonneesTarvelo d = essais::profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2", "1000"}, {"-12", "1000"}});
  d.Cas_Charges[9] = {"0", "0", "50", "", "0", "0", "", "0", "0"};
  ContexteTarvelo c = essais::contexte(d);
  tassement(c);
  const ResultatsTarvelo& r = c.res;
  EXPECT_EQ(c.donnees.courant.Charge_Qv_Tarvelo, 0);
  // Uniform pl* 1000: ple* = 1000, De = 1, kp = 0.8 (1 + 0.25) = 1; q ELS = 1000/3 + 20,
  // so Qv = 353.33 on the 1 m2 base.
  EXPECT_NEAR(r.Q_ELS_Tarvelo, 353.333333333, 1e-8);
  EXPECT_NEAR(r.Tassement_Sc_Tarvelo, 0.00203701666666667, 1e-15);
}

TEST(Tassement, MissingModulusKeepsThePreviousValuesAndSaysWhy) {
  struct Case {
    const char* what;
    DonneesTarvelo d;
    int texte;
  };
  // EM 0 on the rows right under the base: E1 and E2 are 0.
  DonneesTarvelo nul = essais::profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2", "1000"}, {"-12", "1000"}});
  nul.Profil[2].module = "0";
  nul.Profil[3].module = "0";
  const Case cases[] = {
      {"profile ends above Zd - B'", essais::profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-1.9", "1000"}}), 889},
      {"zero modulus under the base", nul, kTexteModuleNulTassement},
  };
  for (const Case& k : cases) {
    ContexteTarvelo c = essais::contexte(k.d);
    c.res.Tassement_Sc_Tarvelo = 0.123;
    c.res.Tassement_Sd_Tarvelo = 0.456;
    tassement(c);
    EXPECT_EQ(c.res.Tassement_Sc_Tarvelo, 0.123) << k.what;
    EXPECT_EQ(c.res.Tassement_Sd_Tarvelo, 0.456) << k.what;
    std::vector<int> textes;
    for (const auto& m : c.messages)
      if (m.morceaux[0].source == MorceauMessage::Source::TabTXT) textes.push_back(m.morceaux[0].numero);
    EXPECT_EQ(textes, std::vector<int>{k.texte}) << k.what;
  }
}
