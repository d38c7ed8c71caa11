/*
 * Checks the helper that proposes a qs from a curve number and a pl*. The label test follows the
 * chain from Qs_Choix through Libelle_Qs to Qs_Transferable, so a refused proposal must end as a
 * label that cannot be transferred. The chart test reads single cells of the grid built by
 * GraphQsPl, whose marker must land on the qs it was given.
 */
#include <gtest/gtest.h>

#include "calc/windaxel/assistant_qs.h"

using namespace gelva::windaxel;

namespace {
double nombre(const gelva::charts::Cellule& c) {
  const double* v = std::get_if<double>(&c);
  // A cell without a number gives -12345, which no check expects, so a comparison with 0 fails on
  // a cell left blank.
  return v ? *v : -12345;
}
}  // namespace

TEST(AssistantQs, LabelsOfTheProposals) {
  struct Cas {
    int courbe;
    double pl;
    const char* libelle;
    bool transferable;
  };
  const Cas cases[] = {
      {2, 1000, "60", true},    {3, 1000, "77", true},     {5, 5000, "259", true},
      {2, 200, "***", false},   {5, 200, "***", false},    {2, 5000.1, "***", false},
      {2, 199.9, "***", false}, {0, 1000, "***", false},   {6, 999, "***", false},
      {7, 2000, "240", true},
      // pl* just over 200 gives a qs below 0.5 kPa, which shows no digit and is not a value
      {2, 201, "", false},
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.courbe);
    SCOPED_TRACE(c.pl);
    const std::string l = Libelle_Qs(Qs_Choix(c.courbe, c.pl));
    EXPECT_EQ(l, c.libelle);
    EXPECT_EQ(Qs_Transferable(l), c.transferable);
  }
  EXPECT_FALSE(Qs_Transferable("  "));
  EXPECT_TRUE(Qs_Transferable(" 77 "));
}

TEST(AssistantQs, ChartOfTheTickedCurvesAndTheMarker) {
  const double qs2 = Qs_Choix(3, 1000);
  const GrapheQs g = GraphQsPl(0, 3, 1000, 0, qs2);
  ASSERT_EQ(g.donnees.size(), 51u);
  ASSERT_EQ(g.donnees[0].size(), 7u);
  EXPECT_EQ(g.etiquette1, ".");
  EXPECT_EQ(g.etiquette2, "Q3");
  EXPECT_EQ(g.etiquette3, "X");
  EXPECT_EQ(nombre(g.donnees[50][0]), 0);  // box 1 not ticked: at the origin
  EXPECT_EQ(nombre(g.donnees[50][2]), 5000);
  EXPECT_EQ(nombre(g.donnees[50][3]), 120);
  // Only proposal 2: the marker runs from 0 straight to its qs.
  EXPECT_EQ(nombre(g.donnees[1][4]), 1000);
  EXPECT_EQ(nombre(g.donnees[1][5]), 0);
  EXPECT_EQ(nombre(g.donnees[2][5]), 0);
  // 76.8 is the unrounded qs behind the label "77" that curve 3 gives at 1000 in the test above.
  EXPECT_NEAR(nombre(g.donnees[3][5]), 76.8, 1e-3);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(g.donnees[0][0]));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(g.donnees[7][6]));

  const GrapheQs sans = GraphQsPl(2, 0, 100, 0, 0);
  EXPECT_EQ(sans.etiquette3, "");
  EXPECT_EQ(nombre(sans.donnees[5][4]), 0);
}
