#include <gtest/gtest.h>

#include <cmath>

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
    EXPECT_NEAR(m.Ed / E, 4 / (1 + 1 / 0.85 + 1 + 2 / 2.5), 1e-9);
    EXPECT_NEAR(m.Ed / E, 1.0059, 5e-5);
    EXPECT_NEAR(m.Ec, E, 1e-6);
  }
  {  // deepest row between Zd - 2 B' and Zd - 2.5 B': no layer 6, the 3.2 formula
    const ModulesTassement m = moduli("-3.2");
    ASSERT_TRUE(m.calcule);
    EXPECT_EQ(m.E[6], 0);
    EXPECT_NEAR(m.Ed / E, 3.2 / (1 + 1 / 0.85 + 1), 1e-9);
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
  const double E = 10000, ed = E * 4 / (1 + 1 / 0.85 + 1 + 2 / 2.5);
  const double q = 300, sigma = 20 * 1;
  EXPECT_FLOAT_EQ(r.Pas_Increment_Tarvelo, 0.05f);
  EXPECT_NEAR(r.Tassement_Sc_Tarvelo, 0.5 * 1.1 * 1 * (q - sigma) / (9 * E), 1e-12);
  EXPECT_NEAR(r.Tassement_Sd_Tarvelo, 2 * 0.6 * (q - sigma) * std::pow(1.12f / 0.6, 0.5) / (9 * ed), 1e-12);
}

TEST(Tassement, WithoutVerticalLoadUsesQElsAndKeepsQvZero) {
  DonneesTarvelo d = essais::profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2", "1000"}, {"-12", "1000"}});
  d.Cas_Charges[9] = {"0", "0", "50", "", "0", "0", "", "0", "0"};
  ContexteTarvelo c = essais::contexte(d);
  tassement(c);
  const ResultatsTarvelo& r = c.res;
  EXPECT_EQ(c.donnees.courant.Charge_Qv_Tarvelo, 0);
  const double qels = static_cast<double>(r.Kp_Tarvelo) * r.Ple_Etoile_Tarvelo / 3 + 20;
  const double qv = std::round(qels * 100) / 100;
  EXPECT_NEAR(r.Tassement_Sc_Tarvelo, 0.5 * 1.1 * (qv - 20) / (9 * 10000), 1e-9);
}

TEST(Tassement, MissingModulusKeepsThePreviousValuesAndSaysSo) {
  DonneesTarvelo d = essais::profil(1, -1, {{"0", "1000"}, {"-1", "1000"}, {"-1.9", "1000"}});
  ContexteTarvelo c = essais::contexte(d);
  c.res.Tassement_Sc_Tarvelo = 0.123;
  tassement(c);
  EXPECT_EQ(c.res.Tassement_Sc_Tarvelo, 0.123);
  bool message889 = false;
  for (const auto& m : c.messages)
    if (m.morceaux[0].source == MorceauMessage::Source::TabTXT && m.morceaux[0].numero == 889) message889 = true;
  EXPECT_TRUE(message889);
}
