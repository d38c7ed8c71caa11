/*
 * Checks how table columns become chart points: nombreCellule reads one cell's text as a number or
 * nothing, and Graphe_Colonnes_Grille applies a pair of column indexes to each row. The result has
 * one row per table row, in the same order, even where no point can be drawn. That lets the tests
 * compare by row index.
 */
#include "calc/tarvelo/graphe_colonnes.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>

using namespace gelva;
using namespace gelva::tarvelo;

namespace {

using Lignes = std::vector<std::vector<std::string>>;

std::optional<double> valeur(const charts::Cellule& c) {
  if (const double* d = std::get_if<double>(&c)) return *d;
  return std::nullopt;
}

// A row as the table shows it: Zd, ple*, De, kp, IDB, q ELU, q ELS, settlement.
std::vector<std::string> ligne(std::string zd, std::string qelu, std::string tassement) {
  return {zd, "950.5", "0.85", "1.2", "0.9", qelu, "250", tassement};
}

}  // namespace

TEST(GrapheColonnes, CellNumbers) {
  // The number is read from the start of the text after leading blanks, so "12abc" gives 12. Text
  // with no leading number gives no value, not 0, which keeps a starred field from being drawn at
  // the origin.
  const struct {
    const char* texte;
    std::optional<double> attendu;
  } cas[] = {{"-1.5", -1.5}, {"  310", 310},    {"1.23E-02", 0.0123}, {"+2", 2},
             {"12abc", 12},  {"******", {}},    {"", {}},             {"   ", {}},
             {"abc", {}},    {"-", {}}};
  for (const auto& c : cas) EXPECT_EQ(nombreCellule(c.texte), c.attendu) << c.texte;
}

TEST(GrapheColonnes, PointsFromTwoColumns) {
  const struct {
    const char* nom;
    Lignes lignes;
    // v is the column read as the vertical value and h the horizontal one; a point is stored as
    // (x, y), so h comes out in cell 0 and v in cell 1.
    size_t v, h;
    std::vector<std::optional<std::pair<double, double>>> points;  // (x, y) per table row
  } cas[] = {
      {"two levels", {ligne("-1.5", "310", "1.0E-02"), ligne("-2.0", "295", "1.2E-02")}, 0, 5,
       {{{310, -1.5}}, {{295, -2.0}}}},
      {"settlement in scientific form", {ligne("-1.5", "310", "1.0E-02")}, 0, 7, {{{0.01, -1.5}}}},
      // A level whose ple* is negative: no bearing point, neither at 0 nor anywhere.
      {"starred fields", {ligne("-1.5", "******", "2.5E-02"), ligne("-2.0", "295", "1.2E-02")}, 0, 5,
       {std::nullopt, {{295, -2.0}}}},
      {"starred row keeps its settlement", {ligne("-1.5", "******", "2.5E-02")}, 0, 7, {{{0.025, -1.5}}}},
      {"short row", {{"-1.5"}}, 0, 5, {std::nullopt}},
      {"heading only", {}, 0, 5, {}},
  };
  for (const auto& c : cas) {
    const charts::DonneesGraphe t = Graphe_Colonnes_Grille(c.lignes, c.v, c.h);
    // Equal sizes are required before indexing, and they also show that a row without a point is
    // kept as a blank row.
    ASSERT_EQ(t.size(), c.points.size()) << c.nom;
    for (size_t r = 0; r < t.size(); ++r) {
      ASSERT_EQ(t[r].size(), 3u) << c.nom;
      EXPECT_FALSE(valeur(t[r][2])) << c.nom;
      if (c.points[r]) {
        EXPECT_EQ(valeur(t[r][0]), c.points[r]->first) << c.nom << " row " << r;
        EXPECT_EQ(valeur(t[r][1]), c.points[r]->second) << c.nom << " row " << r;
      } else {
        // Both cells must be empty: in the starred row the level -1.5 is readable, yet it is not
        // left behind as half a point.
        EXPECT_FALSE(valeur(t[r][0]) || valeur(t[r][1])) << c.nom << " row " << r;
      }
    }
  }
}

// A complete profile may have far more levels than a thousand: every one is drawn.
TEST(GrapheColonnes, LongProfileKeepsEveryRow) {
  Lignes lignes;
  for (int i = 0; i < 2000; ++i)
    lignes.push_back(ligne("-" + std::to_string(i), std::to_string(1000 + i), "1.0E-02"));
  const charts::DonneesGraphe t = Graphe_Colonnes_Grille(lignes, 0, 5);
  ASSERT_EQ(t.size(), 2000u);
  // The last row, i = 1999, was written as level "-1999" and pressure 1000 + 1999 = 2999, so a
  // profile cut short or shifted would fail here.
  EXPECT_EQ(valeur(t[1999][0]), 2999.0);
  EXPECT_EQ(valeur(t[1999][1]), -1999.0);
}
