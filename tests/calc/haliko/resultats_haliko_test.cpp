#include "calc/haliko/resultats_haliko.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace gelva;
using namespace gelva::haliko;

namespace {

std::optional<double> valeur(const charts::DonneesGraphe& d, size_t r, size_t c) {
  if (r >= d.size() || c >= d[r].size()) return std::nullopt;
  if (const double* v = std::get_if<double>(&d[r][c])) return *v;
  return std::nullopt;
}

}  // namespace

TEST(ResultatsHaliko, PileHeadLabelsAndRows) {
  struct Cas {
    const char* champ3;
    const char* champ4;
    const char* libelle;
  } cas[] = {{"Q1", "", "Q1"}, {"R", "Qlim", "\"Qlim"}, {"", "x", ""}, {"Qs", "Qlim", "Qs"}};
  for (const Cas& c : cas) EXPECT_EQ(libelleTetePieu(c.champ3, c.champ4), c.libelle) << c.champ3;

  const TetePieu t = tetePieu({"Titre", "Courbe", " 300  0.003 Q1", "600\t0.0065  R  Qlim", ""});
  ASSERT_EQ(t.lignes.size(), 3u);
  EXPECT_EQ(t.lignes[0], (std::array<std::string, 3>{"Q1", "300", "0.003"}));
  EXPECT_EQ(t.lignes[1], (std::array<std::string, 3>{"\"Qlim", "600", "0.0065"}));
  // The curve: point i in row i, y the displacement negated; row 0, the last row and
  // column 2 empty; an empty line, no number, gives no point.
  ASSERT_EQ(t.courbe.size(), 5u);
  EXPECT_EQ(valeur(t.courbe, 2, 0), 600);
  EXPECT_EQ(valeur(t.courbe, 2, 1), -0.0065);
  EXPECT_FALSE(valeur(t.courbe, 3, 0));
  EXPECT_FALSE(valeur(t.courbe, 3, 1));
  // Fields that are no number ("nan", "-inf") give none either, where they read as 0.
  const TetePieu pasUnNombre = tetePieu({"Titre", "Courbe", "nan 0.003 Q1", "600 -inf R Qlim"});
  EXPECT_FALSE(valeur(pasUnNombre.courbe, 1, 0));
  EXPECT_EQ(valeur(pasUnNombre.courbe, 1, 1), -0.003);
  EXPECT_EQ(valeur(pasUnNombre.courbe, 2, 0), 600);
  EXPECT_FALSE(valeur(pasUnNombre.courbe, 2, 1));
  for (size_t c = 0; c < 3; ++c) {
    EXPECT_FALSE(valeur(t.courbe, 0, c));
    EXPECT_FALSE(valeur(t.courbe, 4, c));
  }
  EXPECT_FALSE(valeur(t.courbe, 1, 2));

  // Titles alone, or less: no point, a table of two empty rows.
  for (const std::vector<std::string>& lignes : {std::vector<std::string>{"T", "C"}, std::vector<std::string>{"T"}}) {
    const TetePieu vide = tetePieu(lignes);
    EXPECT_TRUE(vide.lignes.empty());
    EXPECT_EQ(vide.courbe.size(), 2u);
  }
  TetePieu absent;
  EXPECT_TRUE(litTetePieu("/nonexistent/x_1.B01", absent));
}

TEST(ResultatsHaliko, IncrementProfilesUseTheLevelBelowTheHead) {
  // Head 2.5; increment 2 at depths 0 and 3 (level -0.5), in both sections; lines of other
  // increments and the title lines are left out.
  const results::ResultTable b02 = results::parseResultTable(
      "\"T\", pieu 1\r\n2 2 2 2 2\r\n1 0 0.004 0.002 0 0 100 2.5\r\n2 0 0.008 0.004 0 0 200 2.5\r\n"
      "1 3 0.002 0.001 30 15 90 -0.5\r\n2 3 0.006 0.003 60 30 180 -0.5\r\n#zembo###\r\nTete 2 300 0.008\r\n"
      "2 5 0.001 0.0005\r\n");
  const charts::DonneesGraphe d = profilsIncrement(b02, 2, "2.5");
  ASSERT_EQ(d.size(), 4u);
  ASSERT_EQ(d[0].size(), 5u);
  EXPECT_EQ(valeur(d, 0, 0), 0.008);
  EXPECT_EQ(valeur(d, 0, 1), 2.5);
  EXPECT_EQ(valeur(d, 1, 0), 0.006);
  EXPECT_EQ(valeur(d, 1, 1), -0.5);
  EXPECT_EQ(valeur(d, 1, 2), 0.003);
  EXPECT_EQ(valeur(d, 1, 3), -0.5);
  EXPECT_EQ(valeur(d, 2, 1), -2.5);
  for (size_t c = 0; c < 5; ++c) EXPECT_FALSE(valeur(d, 3, c));
  EXPECT_FALSE(valeur(d, 0, 4));
  // An empty head level reads as 0; an increment without rows leaves one empty row.
  EXPECT_EQ(valeur(profilsIncrement(b02, 1, ""), 1, 1), -3);
  const charts::DonneesGraphe aucun = profilsIncrement(b02, 9, "2.5");
  ASSERT_EQ(aucun.size(), 1u);
  EXPECT_FALSE(valeur(aucun, 0, 0));
  // Increment 0 meets what a reader of the whole file meets whose field 1 reads 0: the
  // separator line, which holds no number and gives no point, and the title line after it.
  const charts::DonneesGraphe zero = profilsIncrement(b02, 0, "2.5");
  ASSERT_EQ(zero.size(), 3u);
  EXPECT_FALSE(valeur(zero, 0, 1));
  EXPECT_EQ(valeur(zero, 1, 0), 300);
  EXPECT_EQ(valeur(zero, 1, 1), 0.5);
}

TEST(ResultatsHaliko, IncrementCountFollowsTheStepCount) {
  struct Cas {
    const char* npas;
    int increments;
  } cas[] = {{"50", 51}, {"-20", 21}, {"0", 1}, {"", 1}, {"7.9", 8}, {"1e9", 10000}};
  for (const Cas& c : cas) EXPECT_EQ(nombreIncrements(c.npas), c.increments) << c.npas;
}
