#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "base/number_forms.h"
#include "calc/tarvelo/tassement.h"
#include "calc/tarvelo/tarvelo_essais.h"

using namespace gelva::tarvelo;
using gelva::CStr;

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

// The moduli of the 16 layers, increment by increment as the method states it: each
// increment takes the modulus of the first row below its level (or the one before it when
// that row has none) and the layer's modulus is the count over the sum of inverses.
std::array<double, 17> modulesParIncrement(const DonneesTarvelo& d, double bp, float pas) {
  const ProfilNumerique p = lireProfil(d);
  std::array<double, 17> E{};
  for (int i = 1; i <= 16; ++i) {
    double somme = 0;
    bool unModule = false;
    float precedent = 0;
    for (int k = 0; k <= d.Nb_Increments_Tarvelo - 1 && k <= kMaxIncrements; ++k) {
      const double z = d.Cote_Zd_Tarvelo - (i - 1) * bp / 2 - k * static_cast<double>(pas);
      // Row 0 is the base with row 1's modulus; a row counts once every row above it is
      // at or above z.
      double plusBas = d.Cote_Zd_Tarvelo;
      int r = 0;
      while (r <= p.n && !(plusBas < z)) {
        ++r;
        if (r <= p.n) plusBas = std::min(plusBas, p.lignes[r].cote);
      }
      float e = r <= p.n ? static_cast<float>(p.lignes[r == 0 ? 1 : r].em) : 0.0f;
      if (e == 0) e = k > 0 ? precedent : 0.0f;
      precedent = e;
      if (e != 0) {
        somme += 1 / static_cast<double>(e);
        unModule = true;
      }
    }
    E[static_cast<size_t>(i)] = unModule ? d.Nb_Increments_Tarvelo / somme : 0;
  }
  return E;
}

TEST(Tassement, LayerModuliAreTheIncrementsHarmonicMean) {
  std::mt19937 random(78);
  auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
  for (int essai = 0; essai < 3000; ++essai) {
    DonneesTarvelo d;
    d.Cote_Zd_Tarvelo = std::round(U(-3, 0) * 100) / 100;
    d.Nb_Profil_Tarvelo = I(1, kMaxLignesProfil);
    double z = 0;
    for (int r = 1; r <= d.Nb_Profil_Tarvelo; ++r) {
      // Rows without a modulus, rows out of order and rows at one level all occur.
      const double em = I(0, 6) == 0 ? 0 : std::round(U(1000, 90000));
      d.Profil[r] = {CStr(z), "1000", CStr(em), 0};
      z = std::round((z - (I(0, 8) == 0 ? U(-0.5, 0) : U(0, 1.5))) * 100) / 100;
    }
    d.Nb_Increments_Tarvelo = I(0, 5) == 0 ? U(0, 120) : I(1, 100);
    const double bp = I(0, 9) == 0 ? U(0, 0.01) : std::round(U(0.3, 5) * 100) / 100;
    const float pas = I(0, 19) == 0 ? static_cast<float>(U(-0.1, 0)) : static_cast<float>(bp / 2 / d.Nb_Increments_Tarvelo);
    const ModulesTassement m = modulesTassement(d, bp, pas);
    const std::array<double, 17> attendu = modulesParIncrement(d, bp, pas);
    // The layers past the first missing one are filled in by their groups: compare the
    // layers as summed.
    for (int i = 1; i <= 16; ++i) {
      if (attendu[static_cast<size_t>(i)] == 0) continue;
      ASSERT_EQ(m.E[static_cast<size_t>(i)], attendu[static_cast<size_t>(i)]) << "essai " << essai << " couche " << i;
    }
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

// The moduli a context keeps from one level to the next serve only the same level, width
// and profile: every settlement is the one a fresh context gives.
TEST(Tassement, KeptModuliServeOnlyTheirLevelWidthAndProfile) {
  DonneesTarvelo d = essais::profil(2, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2.5", "1000"}, {"-14", "1000"}});
  d.Profil[2].module = "4000";
  d.Profil[3].module = "25000";
  d.Cas_Charges[9] = {"0", "500", "0", "500", "0.1", "0", "", "0", "0"};
  d.Cas_Charges[8] = {"0", "500", "0", "500", "0.25", "0", "", "0", "0"};
  ContexteTarvelo c = essais::contexte(d);
  auto tassementDe = [](ContexteTarvelo& k) {
    tassement(k);
    return std::pair{k.res.Tassement_Sc_Tarvelo, k.res.Tassement_Sd_Tarvelo};
  };
  auto frais = [&](int slot, double zd) {
    ContexteTarvelo k = essais::contexte(c.donnees, slot);
    k.donnees.Cote_Zd_Tarvelo = zd;
    return tassementDe(k);
  };
  std::set<std::pair<double, double>> vus;
  for (int tour = 0; tour < 2; ++tour) {
    for (int slot : {9, 8}) {
      c.donnees.courant = CasAffiche(c.donnees, slot);
      for (double zd : {-1.0, -1.5, -0.5}) {
        c.donnees.Cote_Zd_Tarvelo = zd;
        const auto s = tassementDe(c);
        EXPECT_EQ(s, frais(slot, zd)) << "cas " << slot << " Zd " << zd;
        vus.insert(s);
      }
    }
    // New rows, then the same levels and widths again.
    c.donnees.Profil[3].module = "9000";
    c.profilModifie();
  }
  EXPECT_EQ(vus.size(), 12u);  // each level, width and profile settles differently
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
