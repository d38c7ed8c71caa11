/*
 * Checks how stresses from the results of two other calculations reach the dorima layers. A reader
 * first extracts the rows of one point or case, each a level and a stress held as text. A transfer
 * function then matches these rows to the reference level and the layer bases, giving an optional
 * Q1 and one row per base. transfertCalvorin averages pairs of rows, while transfertHaliko takes
 * the stress of a single row. basesSansContrainte finally names the bases that received nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/dorima/import_contraintes.h"

using namespace gelva;
using namespace gelva::dorima;

namespace {

// Gives a path, not the bytes, because the import functions open the files themselves.
std::filesystem::path fixture(const std::string& name) {
  return std::filesystem::path(GELVA_FIXTURES) / "calc/dorima" / name;
}

// The reference level 0, where Q1 is looked for, then the layer bases from top to bottom.
const NiveauxDorima kTroisCouches{0, {"-1", "-2", "-3"}};

// Levels and stresses stay text, so comparisons are exact: "0.000" and "0" are different rows.
std::vector<LigneContrainte> lignes(std::initializer_list<std::pair<const char*, const char*>> l) {
  std::vector<LigneContrainte> v;
  for (const auto& [z, s] : l) v.push_back({z, s});
  return v;
}

}  // namespace

TEST(ImportCalvorin, ReadsTheDataFileAndThePointRowsBesideIt) {
  calvorin::DonneesCalvorin d;
  ASSERT_FALSE(litDonneesCalvorin(fixture("remblai.cvr"), d));
  EXPECT_EQ(d.Titre_Calvorin, "Remblai d'accès");
  EXPECT_EQ(d.Nb_Points_Calvorin, 2);
  EXPECT_EQ(d.Points_Calvorin[2][1], "-2.5");

  const auto a01 = tableCalvorin(fixture("remblai.cvr"));
  EXPECT_EQ(a01.filename(), "remblai.A01");
  std::vector<LigneContrainte> l;
  ASSERT_FALSE(lignesPoint(a01, 1, l));
  // Inner levels come twice, and the reader keeps both rows; the transfer relies on this when it
  // picks rows by position.
  EXPECT_EQ(l, lignes({{"0", "100"}, {"-1", "90"}, {"-1", "90"}, {"-2", "70"}, {"-2", "70"}, {"-3", "60"}}));
  // Point numbers compare as numbers: point 2 finds its row written "2.0".
  ASSERT_FALSE(lignesPoint(a01, 2, l));
  EXPECT_EQ(l, lignes({{"0", "50"}, {"-1.5", "40"}}));
  // A point that is not in the table is no error. The list is emptied, so the two rows of point 2
  // do not remain.
  ASSERT_FALSE(lignesPoint(a01, 7, l));
  EXPECT_TRUE(l.empty());
}

TEST(ImportCalvorin, ReportsWhatItCannotRead) {
  calvorin::DonneesCalvorin d;
  d.Titre_Calvorin = "Projet";
  EXPECT_TRUE(litDonneesCalvorin(fixture("absent.cvr"), d));
  // A file that is not a CALVORIN block.
  EXPECT_TRUE(litDonneesCalvorin(fixture("pieu.B02"), d));
  // Neither failure, a missing file or a wrong kind of file, may alter the data already there.
  EXPECT_EQ(d.Titre_Calvorin, "Projet");
  std::vector<LigneContrainte> l = lignes({{"1", "2"}});
  EXPECT_TRUE(lignesPoint(fixture("absent.A01"), 1, l));
  // An unreadable file leaves the list as it was, unlike an unknown point, which empties it.
  EXPECT_EQ(l.size(), 1u);
}

TEST(ImportCalvorin, TransfersMeansOfPairsToTheLayersTheyMeet) {
  struct Cas {
    const char* nom;
    std::vector<LigneContrainte> lignes;
    NiveauxDorima niveaux;
    std::optional<std::string> q1;
    std::vector<LigneContrainte> attendu;
  };
  // Row 1 and the even rows are used: 100, 90, 70, 60 at 0, -1, -2, -3. A base takes the mean of
  // the row at its level and the next one used: (90 + 70) / 2 = 80 at -1, (70 + 60) / 2 = 65 at
  // -2. The last row has no successor and gives its own 60 at -3. Q1 is the plain 100 at the
  // reference, not a mean.
  const auto exemple =
      lignes({{"0", "100"}, {"-1", "90"}, {"-1", "90"}, {"-2", "70"}, {"-2", "70"}, {"-3", "60"}});
  // A match needs a gap strictly below 0.01, and nothing is interpolated: base -1.5 stays empty
  // between rows at -1 and -2. In the last case the unreadable third row does no harm, since odd
  // rows after the first are not used: -1 gets (90 + 80) / 2 = 85.
  const Cas cases[] = {
      {"rows 1 and the even rows, a closing row", exemple, kTroisCouches, "100",
       lignes({{"-1", "80"}, {"-2", "65"}, {"-3", "60"}})},
      {"a base no pair meets keeps its row empty; the closing row at -3 meets no base", exemple,
       NiveauxDorima{0, {"-1", "-1.5", "-2"}}, "100", lignes({{"-1", "80"}, {"-1.5", ""}, {"-2", "65"}})},
      {"a profile ending at -1.5 gives base -2 nothing",
       lignes({{"0", "100"}, {"-1", "90"}, {"-1", "90"}, {"-1.5", "80"}}), NiveauxDorima{0, {"-1", "-2"}}, "100",
       lignes({{"-1", "85"}, {"-2", ""}})},
      {"rows that meet no base give no layer the deepest stress",
       lignes({{"0", "100"}, {"-0.5", "90"}, {"-0.5", "90"}, {"-0.7", "80"}}), NiveauxDorima{0, {"-1", "-2"}}, "100",
       lignes({{"-1", ""}, {"-2", ""}})},
      {"a level exactly 0.01 away meets nothing", lignes({{"0.01", "100"}, {"-1.01", "90"}}), kTroisCouches,
       std::nullopt, lignes({{"-1", ""}, {"-2", ""}, {"-3", ""}})},
      {"just inside 0.01", lignes({{"0.0099", "100"}, {"-0.9901", "90"}, {"x", "x"}, {"-2", "80"}}),
       kTroisCouches, "100", lignes({{"-1", "85"}, {"-2", "80"}, {"-3", ""}})},
  };
  for (const Cas& c : cases) {
    const auto t = transfertCalvorin(c.lignes, c.niveaux);
    ASSERT_TRUE(t) << c.nom;
    EXPECT_EQ(t->q1, c.q1) << c.nom;
    EXPECT_EQ(t->lignes, c.attendu) << c.nom;
  }
  // Without rows there is no transfer at all, which differs from a transfer whose stresses are all
  // empty.
  EXPECT_FALSE(transfertCalvorin({}, kTroisCouches));
}

TEST(ImportHaliko, ReadsTheTitleTheCasesAndTheRowsOfACase) {
  TableHaliko t;
  ASSERT_FALSE(litTableHaliko(fixture("pieu.B02"), t));
  EXPECT_EQ(t.titre, "Pieu isolé, essai");
  EXPECT_EQ(t.nbCas, 3);  // a case number beyond any table is no case

  std::vector<LigneContrainte> l;
  ASSERT_FALSE(lignesCas(fixture("pieu.B02"), 1, l));
  EXPECT_EQ(l, lignes({{"0.000", "100"}, {"-1.000", "90"}, {"-1.000", "88"}, {"-2.000", "70"}, {"-2.000", "69"},
                       {"-3.000", "60"}}));
  ASSERT_FALSE(lignesCas(fixture("pieu.B02"), 2, l));
  EXPECT_EQ(l, lignes({{"-1.500", "55"}}));
  // Asking for an absent case succeeds with an empty list, as for an absent point.
  ASSERT_FALSE(lignesCas(fixture("pieu.B02"), 5, l));
  EXPECT_TRUE(l.empty());

  EXPECT_TRUE(litTableHaliko(fixture("absent.B02"), t));
  // A failed reading keeps the previous title.
  EXPECT_EQ(t.titre, "Pieu isolé, essai");
}

TEST(ImportHaliko, ATableWithoutACaseNumberOffersCase1) {
  TableHaliko t;
  // This file holds dorima data, yet it is read without error: litTableHaliko does not refuse a
  // text that has no case number, whereas litDonneesCalvorin refuses a file of another kind.
  ASSERT_FALSE(litTableHaliko(fixture("module_vide.drm"), t));
  EXPECT_EQ(t.nbCas, 1);
}

TEST(ImportHaliko, TransfersEachRowsOwnStressToTheLayerItMeets) {
  struct Cas {
    const char* nom;
    std::vector<LigneContrainte> lignes;
    std::optional<std::string> q1;
    std::vector<LigneContrainte> attendu;
  };
  // When several rows stand at one base, the first counts: 90 is kept at -1 and 88 is ignored. At
  // the reference the last counts: 0.000 and -0.005 are both within 0.01 of 0, so Q1 is 98.5 and
  // not 100. An empty level must not be taken as 0, or the stress "1" would become Q1.
  const Cas cases[] = {
      {"the example: the row after a base is passed over",
       lignes({{"0.000", "100"}, {"-1.000", "90"}, {"-1.000", "88"}, {"-2.000", "70"}, {"-2.000", "69"},
               {"-3.000", "60"}}),
       "100", lignes({{"-1", "90"}, {"-2", "70"}, {"-3", "60"}})},
      {"a base met by no row, the last row at the reference gives Q1",
       lignes({{"0.000", "100"}, {"-0.005", "98.5"}, {"-3.000", "60"}}), "98.5",
       lignes({{"-1", ""}, {"-2", ""}, {"-3", "60"}})},
      {"exactly 0.01 away", lignes({{"-1.010", "90"}, {"0.010", "5"}}), std::nullopt,
       lignes({{"-1", ""}, {"-2", ""}, {"-3", ""}})},
      {"one row a base: the next base's row is not passed over",
       lignes({{"0.000", "100"}, {"-1.000", "90"}, {"-2.000", "70"}, {"-3.000", "60"}}), "100",
       lignes({{"-1", "90"}, {"-2", "70"}, {"-3", "60"}})},
      {"a row without its level stands at no base nor at the reference",
       lignes({{"", "1"}, {"-1.000", "90"}, {"", "2"}, {"-2.000", "70"}}), std::nullopt,
       lignes({{"-1", "90"}, {"-2", "70"}, {"-3", ""}})},
  };
  for (const Cas& c : cases) {
    const auto t = transfertHaliko(c.lignes, kTroisCouches);
    ASSERT_TRUE(t) << c.nom;
    EXPECT_EQ(t->q1, c.q1) << c.nom;
    EXPECT_EQ(t->lignes, c.attendu) << c.nom;
  }
  EXPECT_FALSE(transfertHaliko({}, kTroisCouches));
}

// The pile head at 1.5 and bases at -3, -10 and -18, each written once: every base gets its row.
TEST(ImportHaliko, EveryBaseWrittenOnceGetsItsStress) {
  const auto t = transfertHaliko(lignes({{"1.500", "20"}, {"-3.000", "45"}, {"-10.000", "120"}, {"-18.000", "210"}}),
                                 NiveauxDorima{1.5, {"-3", "-10", "-18"}});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->q1, "20");
  EXPECT_EQ(t->lignes, lignes({{"-3", "45"}, {"-10", "120"}, {"-18", "210"}}));
  EXPECT_TRUE(basesSansContrainte(*t).empty());
}

// Every imported stress keeps the digits the results give, as Q1 does and as the window keeps
// what is typed: a HALIKO stress to 15 digits, a CALVORIN one (single precision) to 7.
TEST(ImportContraintes, StressesKeepTheirDigits) {
  const NiveauxDorima niveaux{0, {"-2", "-8"}};
  const auto h = transfertHaliko(lignes({{"0.000", "109.090909090909"}, {"-2.000", "97.86"}, {"-8.000", "1.23456E-3"}}),
                                 niveaux);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->q1, "109.090909090909");
  // The stress is rewritten as a plain decimal, so 1.23456E-3 becomes 0.00123456 without losing a
  // digit.
  EXPECT_EQ(h->lignes, lignes({{"-2", "97.86"}, {"-8", "0.00123456"}}));
  // Means of the pairs (-2, -8) and (-8, -9).
  const auto c = transfertCalvorin(lignes({{"-2", "97.86"}, {"-8", "95.3"}, {"-8", "95.3"}, {"-9", "80.12345"}}), niveaux);
  ASSERT_TRUE(c);
  // (97.86 + 95.3) / 2 = 96.58, and (95.3 + 80.12345) / 2 = 87.711725, which becomes 87.71173 at
  // seven digits.
  EXPECT_EQ(c->lignes, lignes({{"-2", "96.58"}, {"-8", "87.71173"}}));
}

TEST(ImportContraintes, TheBasesLeftEmptyAreNamed) {
  const auto t = transfertCalvorin(lignes({{"0", "100"}, {"-1", "90"}, {"-1", "90"}, {"-1.5", "80"}}),
                                   NiveauxDorima{0, {"-1", " -2 ", "-3"}});
  ASSERT_TRUE(t);
  // The profile stops at -1.5, so only base -1 meets a row. The level typed as " -2 " is named
  // without its blanks.
  EXPECT_EQ(basesSansContrainte(*t), (std::vector<std::string>{"-2", "-3"}));
}
