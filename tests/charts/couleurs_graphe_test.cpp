#include <gtest/gtest.h>

#include <set>

#include "charts/couleurs_graphe.h"
#include "charts/curve_colours.h"
#include "charts/services_graphe.h"

using namespace gelva::charts;

namespace {

// A chart of `n` curves of one point each.
ModeleGraphe courbes(int n) {
  ModeleGraphe g;
  g.setDonnees(DonneesGraphe(1, std::vector<Cellule>(static_cast<size_t>(2 * n), Cellule(1.0))));
  return g;
}

// The program's colour file: twenty colours, then the same again and again.
gelva::CouleursCourbes tableLivree() {
  const gelva::CouleursCourbes lue = gelva::readCurveColours(std::filesystem::path(GELVA_DATA_DIR) / "couleurs.dat");
  EXPECT_EQ(lue[21], lue[1]);
  return lue;
}

}  // namespace

// The combination charts draw as many curves as the user lists: with the program's colour file,
// whose colours come round again every twenty curves, curves 5 and 25 are not drawn alike, nor
// any two others, up to the hundreds the charts may hold; the first curves keep colours far
// apart from one another.
TEST(CurveColoursOfAChart, NoTwoCurvesShareAColour) {
  const gelva::CouleursCourbes table = tableLivree();
  for (int n : {30, 45, 600}) {
    const std::vector<Couleur> c = couleursDesCourbes(courbes(n), table);
    ASSERT_EQ(c.size(), static_cast<size_t>(n));
    EXPECT_EQ(std::set<Couleur>(c.begin(), c.end()).size(), c.size()) << n << " curves";
    for (size_t i = 0; i < 20; ++i)
      for (size_t j = i + 1; j < 20; ++j) EXPECT_FALSE(couleursVoisines(c[i], c[j])) << i + 1 << " and " << j + 1;
  }
}

// Past the table (500 colours), and with a table of one colour only, every curve still has a
// colour of its own; a curve given its own colour keeps it.
TEST(CurveColoursOfAChart, PastTheTableAndWithOneColour) {
  gelva::CouleursCourbes une{};
  une.fill(255);
  ModeleGraphe g = courbes(520);
  g.serie(3)->couleurPoints = RGB(255, 0, 0);
  for (const gelva::CouleursCourbes& table : {tableLivree(), une}) {
    const std::vector<Couleur> c = couleursDesCourbes(g, table);
    EXPECT_EQ(c[1], RGB(255, 0, 0));
    EXPECT_EQ(std::set<Couleur>(c.begin(), c.end()).size(), c.size());
  }
}
