#include "calc/calvorin/resultats_calvorin.h"

#include <gtest/gtest.h>

#include "scratch_folder.h"

using namespace gelva;
using namespace gelva::calvorin;

namespace {

// Point 1 from 0 down to -4 (its inner level -2 on two rows), point 2 alone.
const char* const kA01 =
    "Dallage\r\nTassements aux points\r\n"
    "1 0 100 0.0125 0.011 0.014 0 0 0\r\n"
    "1 -2 50 0.003 0.0028 0.0031 0 0 0\r\n"
    "1 -2 51 0.003 0.0028 0.0031 1 0 0\r\n"
    "1 -4 20 0.0005 0.0004 -0.0002 0 0 0\r\n"
    "2 -1 10 0.002 0.002 0.002 0 0 0\r\n";

struct Dossier {
  gelva::testing::ScratchFolder f;
  Dossier(const std::string& a02, bool modele2 = true) {
    std::filesystem::create_directories(f / "modeles");
    gelva::testing::putBytes(f / "Etude.A01", kA01);
    gelva::testing::putBytes(f / "Etude.A02", a02);
    gelva::testing::putBytes(f / "modeles" / "cvrres1.txt", "Point\r\nZ\r\nSigma\r\n1D\r\n3D\r\nOedo\r\n");
    if (modele2) gelva::testing::putBytes(f / "modeles" / "cvrres2.txt", "Point\r\nTemps\r\nTassement\r\n");
  }
  FileError lis(ResultatsCalvorin& r, int points = 2, int unites = 1000) {
    return litResultatsCalvorin(f / "Etude", f / "modeles", points, unites, r);
  }
};

}  // namespace

TEST(ResultatsCalvorin, TablesCurvesAndExtremes) {
  Dossier d("entete 1\r\nentete 2\r\n1 30 0.005\r\n2 30 0.001\r\n");
  ResultatsCalvorin r;
  ASSERT_FALSE(d.lis(r));
  EXPECT_EQ(r.grille1.caption, "Dallage - Tassements aux points");
  EXPECT_EQ(r.grille1.headings, (std::vector<std::string>{"Point", "Z", "Sigma", "1D", "3D", "Oedo"}));
  ASSERT_EQ(r.grille1.dataRowCount(), 5U);
  EXPECT_EQ(r.grille1.cell(2, 1), "-2");
  EXPECT_EQ(r.entetes2, (std::array<std::string, 3>{"Point", "Temps", "Tassement"}));
  ASSERT_EQ(r.lignes2.size(), 2U);  // the grid: heading, two rows, one empty
  EXPECT_EQ(r.lignes2[1], (std::array<std::string, 3>{"2", "30", "0.001"}));
  EXPECT_EQ(r.courbes, (std::vector<std::string>{"Point  1", "Point  2"}));
  // Curve of point 1 only, its own extremes (not 0); MSChart8 (entry 0) has no labels.
  const auto premiere = extremesQuantite(r.colonnes, 1);
  ASSERT_TRUE(premiere);
  EXPECT_DOUBLE_EQ(premiere->minimum, 20);
  EXPECT_DOUBLE_EQ(premiere->maximum, 100);
  ASSERT_TRUE(r.extremes[0]);
  EXPECT_DOUBLE_EQ(r.extremes[0]->minimum, 20);
  EXPECT_DOUBLE_EQ(r.extremes[0]->maximum, 100);
  ASSERT_TRUE(r.extremes[1]);
  EXPECT_DOUBLE_EQ(r.extremes[1]->minimum, 0.0005);
  EXPECT_DOUBLE_EQ(r.extremes[1]->maximum, 0.0125);
  ASSERT_TRUE(r.extremes[3]);
  EXPECT_DOUBLE_EQ(r.extremes[3]->minimum, -0.0002);
  EXPECT_DOUBLE_EQ(r.extremes[3]->maximum, 0.014);
  EXPECT_FALSE(r.extremes[4]);
  // Under the charts, one form for the row: a small negative minimum calls for the scientific
  // form, which every chart of the row then takes.
  const auto labels = printing::rowExtremesLabels(r.extremes, printing::kFillRoutineMask);
  ASSERT_TRUE(labels[0] && labels[1] && labels[3]);
  EXPECT_EQ(labels[0]->minimum, "2.00E+01");
  EXPECT_EQ(labels[0]->maximum, "1.00E+02");
  EXPECT_EQ(labels[1]->minimum, "5.00E-04");
  EXPECT_EQ(labels[1]->maximum, "1.25E-02");
  EXPECT_EQ(labels[3]->minimum, "-2.00E-04");
  EXPECT_EQ(labels[3]->maximum, "1.40E-02");
  EXPECT_FALSE(labels[4]);
}

// The headings name the unit the values are held in, the project's, as the printed table and
// the charts' axes do: the shipped templates' "kPa" reads "MPa" in a project in MN and MPa.
TEST(ResultatsCalvorin, HeadingsNameTheProjectsUnit) {
  const std::string modeles = std::string(GELVA_DATA_DIR) + "/modules/Francais/";
  const struct {
    int unites;
    const char* sigma;
  } cases[] = {{1000, "Sigma (kPa)"}, {1, "Sigma (MPa)"}};
  for (const auto& c : cases) {
    Dossier d("entete 1\r\nentete 2\r\n");
    for (const char* nom : {"cvrres1.txt", "cvrres2.txt"})
      std::filesystem::copy_file(modeles + nom, d.f / "modeles" / nom, std::filesystem::copy_options::overwrite_existing);
    ResultatsCalvorin r;
    ASSERT_FALSE(d.lis(r, 2, c.unites));
    ASSERT_GE(r.grille1.headings.size(), 3u);
    EXPECT_EQ(r.grille1.headings[2], c.sigma) << c.unites;
    EXPECT_EQ(r.grille1.headings[1], "Z (m)") << c.unites;
  }
}

TEST(ResultatsCalvorin, EdgesAndErrors) {
  {
    Dossier d("entete 1\r\nentete 2\r\n");  // headers only: heading row and one empty row
    ResultatsCalvorin r;
    ASSERT_FALSE(d.lis(r, 0));
    EXPECT_TRUE(r.lignes2.empty());
    EXPECT_TRUE(r.courbes.empty());
  }
  {
    Dossier d("x\r\n", false);  // no second template
    ResultatsCalvorin r;
    r.courbes = {"kept"};
    EXPECT_TRUE(d.lis(r));
    EXPECT_EQ(r.courbes, std::vector<std::string>{"kept"});
  }
  {
    Dossier d("x\r\n");
    std::filesystem::remove(d.f / "Etude.A02");
    ResultatsCalvorin r;
    EXPECT_TRUE(d.lis(r));
  }
}
