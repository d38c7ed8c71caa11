/*
 * Checks the result labels made from calculated values: fixed decimals for pressures and factors,
 * scientific form for settlements, stars for what is not known. The two sufficiency flags are
 * checked beside the texts because they come from comparing the numbers with q'ref.
 */
#include "calc/tarvelo/libelles_resultats.h"

#include <gtest/gtest.h>

using namespace gelva::tarvelo;

namespace {

// q'ref 500 lies between the ELS value 481.2 and the ELU value 712.345, so one flag comes out true
// and the other false. The settlements add up to 0.0168, the total shown as "1.68E-02".
ResultatsTarvelo calcule() {
  ResultatsTarvelo r;
  r.Ple_Etoile_Tarvelo = 850.404;
  r.Encastrement_De_Tarvelo = 0.845;
  r.Kp_Tarvelo = 1.125f;
  r.Q_Ref_Tarvelo = 500;
  r.Q_ELU_Tarvelo = 712.345;
  r.Q_ELS_Tarvelo = 481.2;
  r.Tassement_Sc_Tarvelo = 0.0123;
  r.Tassement_Sd_Tarvelo = 0.0045;
  return r;
}

}  // namespace

TEST(LibellesResultats, CalculatedCase) {
  const LibellesResultats l = libellesResultats(calcule(), true, true);
  EXPECT_EQ(l.ple, "850.40");
  EXPECT_EQ(l.De, "0.85");  // halves away from zero
  EXPECT_EQ(l.kp, "1.13");
  EXPECT_EQ(l.qRef, "500.00");
  EXPECT_EQ(l.qELU, "712.35");
  EXPECT_EQ(l.qELS, "481.20");
  EXPECT_TRUE(l.qELUSuffisant);
  EXPECT_FALSE(l.qELSSuffisant);
  EXPECT_EQ(l.sc, "1.23E-02");
  EXPECT_EQ(l.sd, "4.50E-03");
  EXPECT_EQ(l.s, "1.68E-02");
}

TEST(LibellesResultats, UnknownAndNegativeValuesShowStars) {
  ResultatsTarvelo r = calcule();
  r.Q_ELU_Tarvelo = -1;
  r.Q_ELS_Tarvelo = 500;  // equal to q'ref counts as enough
  r.Tassement_Sc_Tarvelo = 0;
  r.Tassement_Sd_Tarvelo = -0.001;
  const LibellesResultats l = libellesResultats(r, false, false);
  EXPECT_EQ(l.ple, "********");
  EXPECT_EQ(l.De, "********");
  EXPECT_EQ(l.kp, "*******");
  EXPECT_EQ(l.qELU, "******");
  EXPECT_FALSE(l.qELUSuffisant);
  EXPECT_TRUE(l.qELSSuffisant);
  // No settlement is written in the form of the others, as the listing writes it.
  EXPECT_EQ(l.sc, "0.00E+00");
  EXPECT_EQ(l.sd, "0.00E+00");
  EXPECT_EQ(l.s, "0.00E+00");
  // A zero first part must not hide a positive second one.
  r.Tassement_Sd_Tarvelo = 2.37e-3;
  const LibellesResultats deviatorique = libellesResultats(r, true, true);
  EXPECT_EQ(deviatorique.sc, "0.00E+00");
  EXPECT_EQ(deviatorique.sd, "2.37E-03");
}
