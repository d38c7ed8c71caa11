/*
 * Follows a pressure profile from its text to the rows of a grid. Lit_Profil_Pressio reads the
 * announced count and the points, keeping the two values of a point as text; Table_Apercu_Profil
 * turns the result into chart data, and Prepare_Transfert into level, pl and em texts. Most inputs
 * are strings given directly, with one test going through a file on disk. Irregular input is
 * reported in the fields of the profile, so the later steps can still be run on it.
 */
#include <gtest/gtest.h>

#include "modules/import_profil.h"
#include "scratch_folder.h"

using namespace gelva;
using namespace gelva::windaxel;

namespace {

double nombre(const charts::Cellule& c) {
  const double* v = std::get_if<double>(&c);
  // A cell that holds no number gives a value that no expectation uses, so it cannot pass for a 0.
  return v ? *v : -12345;
}

}  // namespace

TEST(ImportProfil, CountItemOfTheFirstLine) {
  struct Cas {
    const char* texte;
    bool invalide;
    double n;
    size_t points;
    bool court;
  };
  const Cas cases[] = {
      {"  12  \r\n", false, 12, 0, true},         // between blanks: 12, and the file ends at once
      {"12 34\r\n1 2 3\r\n", true, 0, 0, false},  // a blank inside: refused, nothing read
      {"\t2\t,junk\r\n1 2 3\r\n2 4 5\r\n9 9 9\r\n", false, 2, 2, false},  // up to the comma
      {"2.7\r\n1 2 3\r\n2 4 5\r\n3 6 7\r\n", false, 2.7, 2, false},  // whole points only
      {"0\r\n1 2 3\r\n", false, 0, 0, false},
      {"-3\r\n1 2 3\r\n", false, -3, 0, false},
      {"abc\r\n1 2 3\r\n", false, 0, 0, false},
      {"", false, 0, 0, false},
      // a count far beyond the file stops at its end, without a row per announced point
      {"1E+300\r\n1 2 3\r\n", false, 1e300, 1, true},
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.texte);
    // The string_view selects the reading of the text itself; the test with a file passes a path
    // instead.
    const ProfilPressio p = Lit_Profil_Pressio(std::string_view(c.texte));
    // True for every row, the refused count and the empty text included: lu tells that there was
    // something to read, and the count's state is in compteInvalide.
    EXPECT_TRUE(p.lu);
    EXPECT_EQ(p.compteInvalide, c.invalide);
    EXPECT_EQ(p.nombreAnnonce, c.n);
    EXPECT_EQ(p.points.size(), c.points);
    EXPECT_EQ(p.fichierCourt, c.court);
  }
}

TEST(ImportProfil, FileOnDiskAndMissingFile) {
  gelva::testing::ScratchFolder dossier;
  // Mixes tabs, runs of blanks, both line endings, a surplus item and a short line; each announced
  // point must still come out.
  gelva::testing::putBytes(dossier / "essai.txt", "3\r\n1.5\t12  0.8\r\n3 15 1.2 extra\n6 20\r\n");
  const ProfilPressio p = Lit_Profil_Pressio(dossier / "essai.txt");
  ASSERT_TRUE(p.lu);
  ASSERT_EQ(p.points.size(), 3u);
  EXPECT_EQ(p.points[1].profondeur, 3);
  EXPECT_EQ(p.points[1].champ2, "15");
  EXPECT_EQ(p.points[1].champ3, "1.2");
  EXPECT_EQ(p.points[2].champ3, "");  // a short line: the missing value is empty
  EXPECT_FALSE(Lit_Profil_Pressio(dossier / "absent.txt").lu);
}

TEST(ImportProfil, ValueTextsKeepTheirFormButTakeAPoint) {
  // The comma becomes a point only where that gives a number: "1,2,3" and "1.5,2" would end up
  // with two points, so they stay as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"0,5", "0.5"}, {"-1,25", "-1.25"}, {"1,2E3", "1.2E3"}, {"1.2E3", "1.2E3"}, {"25", "25"},
      {"", ""},       {"1,2,3", "1,2,3"}, {"1.5,2", "1.5,2"}, {"a,b", "a,b"},
  };
  for (const auto& [champ, attendu] : cases) EXPECT_EQ(Texte_Valeur_Profil(champ), attendu) << champ;
}

TEST(ImportProfil, PreviewTablePlotsBothValuesAgainstMinusTheDepth) {
  const ProfilPressio p = Lit_Profil_Pressio(std::string_view("2\r\n2.5 0,5 1.8\r\n4 7\r\n"));
  const charts::DonneesGraphe t = Table_Apercu_Profil(p);
  // One leading row plus one per point. The columns go in pairs, a value and then its negated
  // depth, so the point at 2.5 gives 0.5, -2.5, 1.8, -2.5.
  ASSERT_EQ(t.size(), 3u);
  ASSERT_EQ(t[0].size(), 5u);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(t[0][0]));
  EXPECT_EQ(nombre(t[1][0]), 0.5);
  EXPECT_EQ(nombre(t[1][1]), -2.5);
  EXPECT_EQ(nombre(t[1][2]), 1.8);
  EXPECT_EQ(nombre(t[1][3]), -2.5);
  EXPECT_EQ(nombre(t[2][2]), 0);  // missing value
  EXPECT_TRUE(std::holds_alternative<std::monostate>(t[2][4]));
  // Nothing read: the empty table of two rows that clears the chart.
  const charts::DonneesGraphe vide = Table_Apercu_Profil(ProfilPressio{});
  ASSERT_EQ(vide.size(), 2u);
  for (const auto& ligne : vide)
    for (const auto& c : ligne) EXPECT_TRUE(std::holds_alternative<std::monostate>(c));
}

TEST(ImportProfil, TransferRows) {
  // The second point has a decimal comma and an exponent; the third has a depth and no values, yet
  // still yields a row.
  const ProfilPressio p = Lit_Profil_Pressio(std::string_view("3\r\n2.5 3.5 1.8 25\r\n0.2 1.2E3 0,5\r\n10.1\r\n"));
  struct Cas {
    OrdreProfil ordre;
    std::optional<double> z0;
    std::array<const char*, 3> cotes;
    std::array<const char*, 3> pl;
    std::array<const char*, 3> em;
  };
  // With z0 = 10 the level is z0 minus the depth: 10 - 2.5 gives " 7.5", with a blank in the
  // sign's place, and 10 - 10.1 gives "-.1", without a leading zero. No z0 and z0 = 0 give the
  // same levels. The order decides which of the two values is pl: for the first point 1.8 under
  // EmPuisPl, 3.5 under PlPuisEm.
  const Cas cases[] = {
      {OrdreProfil::EmPuisPl, 10, {" 7.5", " 9.8", "-.1"}, {"1.8", "0.5", ""}, {"3.5", "1.2E3", ""}},
      {OrdreProfil::PlPuisEm, std::nullopt, {"-2.5", "-.2", "-10.1"}, {"3.5", "1.2E3", ""}, {"1.8", "0.5", ""}},
      {OrdreProfil::PlPuisEm, 0, {"-2.5", "-.2", "-10.1"}, {"3.5", "1.2E3", ""}, {"1.8", "0.5", ""}},
  };
  for (const Cas& c : cases) {
    const TransfertProfil t = Prepare_Transfert(p, c.ordre, c.z0, "Couche indépendante");
    ASSERT_EQ(t.lignes.size(), 3u);
    EXPECT_EQ(t.pointsIgnores, 0);
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(t.lignes[i].nom, "Couche indépendante");
      EXPECT_EQ(t.lignes[i].cote, c.cotes[i]);
      EXPECT_EQ(t.lignes[i].pl, c.pl[i]);
      EXPECT_EQ(t.lignes[i].em, c.em[i]);
    }
  }
}

TEST(ImportProfil, TransferKeepsToTheGridAndRefusesABadCount) {
  std::string texte = "60\r\n";
  for (int i = 1; i <= 60; ++i) texte += std::to_string(i) + " 1 2\r\n";
  const TransfertProfil t = Prepare_Transfert(Lit_Profil_Pressio(std::string_view(texte)), OrdreProfil::EmPuisPl,
                                              std::nullopt, "I");
  // 50 rows are kept and the other 10 points are counted as ignored, so the last level is that of
  // depth 50.
  ASSERT_EQ(t.lignes.size(), 50u);
  EXPECT_EQ(t.lignes.back().cote, "-50");
  EXPECT_EQ(t.pointsIgnores, 10);

  // Five points are announced and two are present: the profile is marked short, but its two points
  // are still transferred.
  const ProfilPressio court = Lit_Profil_Pressio(std::string_view("5\r\n1 2 3\r\n2 3 4\r\n"));
  EXPECT_TRUE(court.fichierCourt);
  EXPECT_EQ(Prepare_Transfert(court, OrdreProfil::EmPuisPl, 10, "I").lignes.size(), 2u);

  EXPECT_TRUE(Prepare_Transfert(Lit_Profil_Pressio(std::string_view("12 34\r\n1 2 3\r\n")), OrdreProfil::EmPuisPl,
                                std::nullopt, "I")
                  .lignes.empty());
}
