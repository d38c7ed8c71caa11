#include "calc/tarvelo/graphe_pressio.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>
#include <vector>

using namespace gelva;
using namespace gelva::tarvelo;

namespace {

// Three tests, a gap (blank level) between the second and the third, evaluated.
SaisieGraphePressio evalue() {
  SaisieGraphePressio s;
  s.lignes = {{"0", "600"}, {"-1", "800"}, {" ", "999"}, {"-3", "1100"}, {"", ""}};
  s.tnInitial = "0";
  s.tnFinal = "-0.2";
  s.libelleDe = "0.85";
  s.coteZd = -1.2;
  s.largeurReduite = 1.5;
  s.pleEtoile = 900;
  return s;
}

std::optional<double> cellule(const GraphePressio& g, std::size_t r, std::size_t c) {
  const charts::Cellule& v = (*g.Donnees_Graphe)[r][c];
  if (const double* d = std::get_if<double>(&v)) return *d;
  return std::nullopt;
}

}  // namespace

TEST(GraphePressio, EvaluatedProfileDrawsZoneAndLevels) {
  const GraphePressio g = Donnees_Graphe(evalue());
  ASSERT_TRUE(g.Donnees_Graphe);
  EXPECT_EQ(g.Nb_Lignes_Graphe, 3);
  EXPECT_EQ(g.Donnees_Graphe->size(), 5u);  // rows 0 .. n + 1
  EXPECT_EQ((*g.Donnees_Graphe)[0].size(), 13u);
  EXPECT_DOUBLE_EQ(g.Valeur_Min_Graphe_Tarvelo, 600);
  EXPECT_FLOAT_EQ(g.Valeur_Max_Graphe_Tarvelo, 1100);
  EXPECT_DOUBLE_EQ(g.Cote_TN_Final_Tarvelo, -0.2);
  struct Cas {
    std::size_t ligne, colonne;
    std::optional<double> valeur;
  };
  const Cas cas[] = {
      {1, 0, 600}, {1, 1, 0}, {2, 0, 800}, {3, 0, 1100}, {3, 1, -3},  // the gap is skipped
      {4, 0, std::nullopt},
      {1, 2, 900}, {1, 3, -1.2}, {2, 3, -2.2}, {3, 3, -1.2 - 2.25},  // zone
      {1, 4, 600}, {3, 4, 1100}, {2, 5, -1.2},                        // base
      {1, 6, std::nullopt},
      {1, 8, 600}, {2, 8, 1100}, {1, 9, 0},                           // initial ground
      {1, 10, 600}, {3, 11, -0.2},                                     // final ground
      {0, 0, std::nullopt},
  };
  for (const Cas& c : cas) {
    const auto v = cellule(g, c.ligne, c.colonne);
    ASSERT_EQ(v.has_value(), c.valeur.has_value()) << c.ligne << "," << c.colonne;
    if (v) {
      EXPECT_NEAR(*v, *c.valeur, 1e-12) << c.ligne << "," << c.colonne;
    }
  }
}

TEST(GraphePressio, EmptyGridKeepsTheChartButReadsTheLevels) {
  SaisieGraphePressio s = evalue();
  s.lignes = {{"", "100"}, {"  ", ""}};
  s.tnInitial = "1.5";
  const GraphePressio g = Donnees_Graphe(s);
  EXPECT_FALSE(g.Donnees_Graphe);
  EXPECT_EQ(g.Nb_Lignes_Graphe, 0);
  EXPECT_DOUBLE_EQ(g.Cote_TN_Tarvelo, 1.5);
}

TEST(GraphePressio, BeforeEvaluationAndBlankGroundBoxes) {
  SaisieGraphePressio s = evalue();
  s.libelleDe = "";
  s.tnInitial = " ";
  s.tnFinal = "";
  const GraphePressio g = Donnees_Graphe(s);
  ASSERT_TRUE(g.Donnees_Graphe);
  EXPECT_TRUE(cellule(g, 1, 0));                // profile
  EXPECT_FALSE(cellule(g, 1, 2));               // no zone
  EXPECT_FALSE(cellule(g, 1, 4));               // no base line
  EXPECT_FALSE(cellule(g, 1, 8));               // no initial ground line
  EXPECT_EQ(cellule(g, 2, 11), 0.0);            // final ground drawn at 0
  EXPECT_DOUBLE_EQ(g.Cote_TN_Final_Tarvelo, 0);
}

TEST(GraphePressio, OneRowKeepsTheWholeZone) {
  SaisieGraphePressio s = evalue();
  s.lignes = {{"-2", "700"}};
  const GraphePressio g = Donnees_Graphe(s);
  ASSERT_TRUE(g.Donnees_Graphe);
  EXPECT_EQ(g.Nb_Lignes_Graphe, 1);
  EXPECT_NEAR(*cellule(g, 3, 3), -1.2 - 2.25, 1e-12);
  EXPECT_FALSE(cellule(g, 2, 0));
}

// A profile of one pressure (one row, or every pl* equal) still draws its level lines with a
// length, from 0 to that pressure, so that they show and their names stand apart: every pl* 0
// draws them one unit long, the initial ground's name at one end and the final's at the other.
TEST(GraphePressio, LevelLinesOfOnePressureRunFromZero) {
  struct Cas {
    const char* pression;
    double fin;
  };
  for (const Cas& c : {Cas{"700", 700}, Cas{"0", 1}}) {
    for (std::vector<LigneGrillePressio> lignes : {std::vector<LigneGrillePressio>{{"-2", c.pression}},
                                                   std::vector<LigneGrillePressio>{{"0", c.pression}, {"-3", c.pression}, {"-5", c.pression}}}) {
      SaisieGraphePressio s = evalue();
      s.lignes = lignes;
      s.tnFinal = "0";
      const GraphePressio g = Donnees_Graphe(s);
      ASSERT_TRUE(g.Donnees_Graphe);
      const auto derniere = static_cast<std::size_t>(g.Points_Niveaux);
      EXPECT_GE(derniere, 2u);
      for (std::size_t colonne : {4u, 8u, 10u}) {  // base, initial and final ground
        EXPECT_EQ(cellule(g, 1, colonne), 0.0) << c.pression << " " << colonne;
        EXPECT_EQ(cellule(g, derniere, colonne), c.fin) << c.pression << " " << colonne;
      }
      EXPECT_EQ(cellule(g, derniere, 11), 0.0);
    }
  }
}

TEST(GraphePressio, ExtremesComeFromTheProfileItself) {
  struct Cas {
    const char* a;
    const char* b;
    double mini;
    float maxi;
  };
  const Cas cas[] = {
      {"12000", "15000", 12000, 15000},  // above any preset minimum
      {"-20000", "-15000", -20000, -15000},
      {"abc", "300", 0, 300},  // unreadable reads as 0
  };
  for (const Cas& c : cas) {
    SaisieGraphePressio s = evalue();
    s.lignes = {{"0", c.a}, {"-1", c.b}};
    const GraphePressio g = Donnees_Graphe(s);
    EXPECT_DOUBLE_EQ(g.Valeur_Min_Graphe_Tarvelo, c.mini) << c.a;
    EXPECT_FLOAT_EQ(g.Valeur_Max_Graphe_Tarvelo, c.maxi) << c.a;
    EXPECT_EQ(cellule(g, 1, 8), c.mini) << c.a;
  }
}
