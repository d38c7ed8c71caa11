/*
 * Checks the bearing factor kp, first through the two rule functions, kpFascicule and kpDTU, then
 * through Calcul_KP on a whole context. The rule tables compare both the value and the formula
 * text that goes with it, at points on each side of the limits where the rule changes. The context
 * tests cover what the tables cannot: warnings raised for deep embedment, and the shape ratio of a
 * circle.
 */
#include <gtest/gtest.h>

#include "calc/tarvelo/kp.h"
#include "calc/tarvelo/tarvelo_essais.h"

using namespace gelva::tarvelo;

TEST(Kp, FasciculeRules) {
  struct Case {
    const char* what;
    // r is De/B and q is L/B. For clays 0 with r 2.49 and q 10, the shape term is 0.6 + 0.4 x 0.1
    // = 0.64, giving 0.8 x (1 + 0.25 x 0.64 x 2.49) = 1.119; at r 2.5 the capped value 1.1 takes
    // over. From q 10 the footing counts as a strip, so the sands cap steps from about 2.28 at q
    // 9.99 to 2.2.
    int classe, categorie;
    double r;
    float q;
    double kp;
    const char* formule;
  };
  const Case cases[] = {
      {"sands 1, square, r 1", kSables, 1, 1, 1.0f, 1.5, "Kp=(1+0.50*(0.6+0.4*(B1/L1))*(De/B1))="},
      {"clays 0, r 2.49", kArgiles, 0, 2.49, 10.0f, 0.8 * (1 + 0.25 * 0.64 * 2.49),
       "Kp=0.8(1+0.25*(0.6+0.4*(B1/L1))*(De/B1))="},
      {"clays 0, r 2.5, strip", kArgiles, 0, 2.5, 10.0f, 1.1, "Kp = Kpmax = "},
      {"sands 2, cap, q 9.99", kSables, 2, 2.5, 9.99f, 2.2 + 0.8 / 9.99, "Kp=2.20+0.80*(B1/L1)="},
      {"sands 2, cap, q 10", kSables, 2, 2.5, 10.0f, 2.2, "Kp = Kpmax = "},
      {"clays 2, cap, square", kArgiles, 2, 3, 1.0f, 1.8, "Kp = Kpmax = "},
      {"chalk 0 is the clay rule", kCraies, 0, 1, 1.0f, 0.8 * 1.25, "Kp=0.8(1+0.25*(0.6+0.4*(B1/L1))*(De/B1))="},
      {"chalk 1", kCraies, 1, 1, 1.0f, 1.3 * 1.27, "Kp=(1.3*(1+0.27*(0.6+0.4*(B1/L1))*(De/B1))="},
      {"chalk 2", kCraies, 2, 1, 1.0f, 1.3 * 1.27, "Kp=(1.3*(1+0.27*(0.6+0.4*(B1/L1))*(De/B1))="},
      {"marls 0", kMarnes, 0, 1, 1.0f, 1.27, "Kp=(1+0.27*(0.6+0.4*(B1/L1))*(De/B1))="},
      {"marls 1", kMarnes, 1, 1, 1.0f, 1.27, "Kp=(1+0.27*(0.6+0.4*(B1/L1))*(De/B1))="},
      {"rocks 1", kRoches, 1, 1, 1.0f, 1.27, "Kp=(1+0.27*(0.6+0.4*(B1/L1))*(De/B1))="},
  };
  for (const Case& k : cases) {
    const double bl = 1 / static_cast<double>(k.q);
    const auto v = kpFascicule(k.classe, k.categorie, k.r, k.q, bl);
    ASSERT_TRUE(v) << k.what;
    EXPECT_FLOAT_EQ(v->kp, static_cast<float>(k.kp)) << k.what;
    EXPECT_EQ(v->formule, k.formule) << k.what;
  }
  // Starts false so that the last check shows the call itself set it.
  bool vide = false;
  EXPECT_FALSE(kpFascicule(kArgiles, -1, 1, 1.0f, 1, &vide));  // no category: kp unchanged
  EXPECT_TRUE(vide);
}

TEST(Kp, DtuRules) {
  struct Case {
    const char* what;
    int classe;
    double rho;
    float q;
    double kp;
    const char* formule;
  };
  // For a square on clays, kp follows a polynomial in rho up to 1.5, where it gives 1.0985, then
  // stays at 1.1. Between square and strip the two values are weighted by B/L: with q 2 the sands
  // case is 1.3 x 0.5 + 1.16 x 0.5 = 1.23.
  const Case cases[] = {
      {"clays, square, rho 1.5", kArgiles, 1.5, 1.0f, 0.7986 + 0.5571 - 0.257175 + 3e-14 * 3.375, "Kp = Kp1 ="},
      {"clays, square, rho 1.51", kArgiles, 1.51, 1.0f, 1.1, "879"},
      {"clays, strip, rho 1.51", kArgiles, 1.51, 10.0f, 1.0, "879"},
      {"chalk, strip, rho 1", kCraies, 1, 10.0f, 0.7988 + 1.1048 - 0.541 + 0.1067, "Kp = Kp0 ="},
      {"sands, q 2, beyond 1.5", kSables, 2, 2.0f, 1.3 * 0.5 + 1.16 * 0.5, "Kp = Kp1*(B1/L1) + Kp0*(1-B1/L1) ="},
  };
  for (const Case& k : cases) {
    // The last argument is the text returned beyond rho 1.5 for a square or a strip; the sands
    // case at q 2 keeps the interpolation formula instead.
    const auto v = kpDTU(k.classe, k.rho, k.q, 1 / static_cast<double>(k.q), "879");
    ASSERT_TRUE(v) << k.what;
    EXPECT_FLOAT_EQ(v->kp, static_cast<float>(k.kp)) << k.what;
    EXPECT_EQ(v->formule, k.formule) << k.what;
  }
}

TEST(Kp, EmbedmentWarningsComeOncePerCalculation) {
  // Uniform profile: De = -Zd, B' = 1.
  auto donnees = [](double zd, bool dtu) {
    DonneesTarvelo d = essais::profil(1, zd, {{"0", "1000"}, {"-2", "1000"}, {"-5", "1000"}, {"-9", "1000"}});
    d.Calcul_DTU_Tarvelo = dtu ? 1 : 0;
    return d;
  };
  struct Case {
    double zd;
    bool dtu;
    int message;  // 0: none
  } cases[] = {{-3, false, 0}, {-3.01, false, 153}, {-1.5, true, 0}, {-1.51, true, 154}};
  // With B' = 1 the ratio De/B' equals -Zd, so the cases sit on each limit and just past it: 3 for
  // one rule, 1.5 for the DTU. The limit itself gives no warning.
  for (const Case& k : cases) {
    ContexteTarvelo c = essais::contexte(donnees(k.zd, k.dtu));
    Calcul_KP(c);
    Calcul_KP(c);
    EXPECT_EQ(c.res.Erreur_Calcul_Tarvelo, 0);
    ASSERT_EQ(c.messages.size(), k.message ? 1u : 0u) << k.zd;
    if (k.message) {
      EXPECT_EQ(c.messages[0].morceaux[0].numero, k.message);
      EXPECT_EQ(c.messages[0].titre, TitreMessage::Avertissement);
    }
    debutCalcul(c.alertes);  // a new calculation shows it again
    Calcul_KP(c);
    EXPECT_EQ(c.messages.size(), k.message ? 1u : 0u);  // collected once per case
  }
}

TEST(Kp, CircleUsesTheSquareValues) {
  DonneesTarvelo d = essais::profil(1.2, -1, {{"0", "1000"}, {"-1", "1000"}, {"-2", "1200"}, {"-4", "1400"}});
  d.Type_Fondation_Tarvelo = kTypeCirculaire;
  // A length of 7 would give a ratio of about 5.83 if it were read; the ratio must still be 1 for
  // a circle.
  d.Longueur_L_Tarvelo = 7;
  ContexteTarvelo c = essais::contexte(d);
  Calcul_KP(c);
  EXPECT_EQ(c.res.Rapport_LB_Tarvelo, 1.0f);
  const double r = c.res.Encastrement_De_Tarvelo / 1.2;
  EXPECT_FLOAT_EQ(c.res.Kp_Tarvelo, static_cast<float>(0.8 * (1 + 0.25 * 1.0 * r)));
}
