/*
 * Checks what is drawn from the result files of a JORAVEN run: the number of loads in a table, the
 * curve names, the names of the table and listing files, and the head coefficients. Some tests
 * write small files into a scratch folder first, the others work on text or names alone. An absent
 * file gives an empty result, not a failure.
 */
#include "calc/joraven/resultats_joraven.h"

#include <gtest/gtest.h>

#include "scratch_folder.h"

using namespace gelva;
using namespace gelva::joraven;

TEST(ResultatsJoraven, LoadCountIsTheLargestLoadNumber) {
  // The count is the largest first field outside the titles, not the number of lines: loads 1, 2
  // and 4 give 4. It is rounded and held within 16 bits, so 2.5 gives 2 and 1E9 gives 32767.
  const struct {
    const char* nom;
    std::vector<std::string> lignes;
    int16_t attendu;
  } cas[] = {
      {"gaps count up to the largest", {"t1", "t2", "1 0 1", "1 5 2", "2 0 1", "4 0 1"}, 4},
      {"titles only", {"Pieu", "Efforts"}, 0},
      {"title lines never count", {"9 a", "8 b", "1 0 1"}, 1},
      {"a field that is not a number counts 0", {"t1", "t2", "2abc 0 1", "1 0 1"}, 1},
      {"every section counts", {"t1", "t2", "1 0 1", "#zembo###", "t3", "3 0 1"}, 3},
      {"halves to even", {"t1", "t2", "2.5 0 1"}, 2},
      {"no positive number", {"t1", "t2", "-3 0 1", "", "0 1"}, 0},
      {"saturates", {"t1", "t2", "1E9 0 1"}, 32767},
  };
  for (const auto& c : cas) {
    std::string texte;
    for (const std::string& l : c.lignes) texte += l + "\r\n";
    EXPECT_EQ(nombreCharges(results::parseResultTable(texte)), c.attendu) << c.nom;
  }
}

TEST(ResultatsJoraven, LoadCountFromFile) {
  gelva::testing::ScratchFolder f;
  gelva::testing::putBytes(f / "quai_2.D01", "Pieu 2\r\nEfforts\r\n1 0 1 2 3 4 5 6 0\r\n2 0 1 2 3 4 5 6 0\r\n");
  // An absent file returns 0, just like a table without loads, so only the error tells the two
  // apart.
  FileError e;
  EXPECT_EQ(nombreCharges(f / "quai_2.D01", &e), 2);
  EXPECT_FALSE(e);
  EXPECT_EQ(nombreCharges(f / "absent.D01", &e), 0);
  EXPECT_TRUE(e);
}

// Two spaces stand before the number, the separator and the place of a sign, so a lookup by name
// must use both.
TEST(ResultatsJoraven, CurveNamesCarryTheSignPosition) {
  EXPECT_EQ(nomsCharges(2, "Charge"), (std::vector<std::string>{"Charge  1", "Charge  2"}));
  EXPECT_EQ(nomsCharges(1, "Load"), (std::vector<std::string>{"Load  1"}));
  EXPECT_TRUE(nomsCharges(0, "Charge").empty());
}

TEST(ResultatsJoraven, TableChosenByEntryAndLoadFileBox) {
  const std::string fixe = "Chargements manuels";
  const struct {
    std::string entree;
    bool fichiers;
    const char* attendu;
  } cas[] = {
      {fixe, true, "quai_2.D01"},
      {"quai_a_xx", true, "quai_2_quai_a_xx.D01"},
      {"quai_a_xx", false, "quai_2.D01"},  // the box unticked: the pile's own table
      {fixe, false, "quai_2.D01"},
  };
  for (const auto& c : cas) {
    const auto f = fichiersJoraven("quai", 2, fichierChargesChoisi(c.entree, fixe, c.fichiers));
    EXPECT_EQ(f.tableName(1).string(), c.attendu) << c.entree << " " << c.fichiers;
    EXPECT_EQ(f.listingName().string(), "quai_2.Dli") << "the listing is always the pile's";
  }
}

TEST(ResultatsJoraven, PileTenNames) {
  const auto f = fichiersJoraven("/etudes/quai", 10);
  EXPECT_EQ(f.tableName(1).string(), "/etudes/quai_10.D01");
  EXPECT_EQ(f.tableName(2).string(), "/etudes/quai_10.D02");
  EXPECT_EQ(f.listingName().string(), "/etudes/quai_10.Dli");
  EXPECT_EQ(fichiersJoraven("/etudes/quai", 10, "quai_b_yy").tableName(1).string(), "/etudes/quai_10_quai_b_yy.D01");
}

TEST(ResultatsJoraven, HeadCoefficients) {
  using Ligne = std::array<std::string, 5>;
  const struct {
    const char* nom;
    const char* contenu;
    Ligne xz, yz;
  } cas[] = {
      {"whole", "titre\r\n13/12/2026\r\n1.5E4 -200 3 0.25 12\r\n\t4  5 6 7 8 9\r\n",
       {"1.5E4", "-200", "3", "0.25", "12"}, {"4", "5", "6", "7", "8"}},
      {"three lines", "titre\r\ndate\r\n1 2 3 4 5\r\n", {"1", "2", "3", "4", "5"}, {}},
      {"short line", "titre\r\ndate\r\n1 2\r\nx\r\n", {"1", "2", "", "", ""}, {"x", "", "", "", ""}},
      {"titles only", "titre\r\ndate\r\n", {}, {}},
  };
  gelva::testing::ScratchFolder f;
  for (const auto& c : cas) {
    gelva::testing::putBytes(f / "p_1.D02", c.contenu);
    const CoefficientsTete t = lisCoefficients(f / "p_1.D02");
    EXPECT_EQ(t.valeurs[0], c.xz) << c.nom;
    EXPECT_EQ(t.valeurs[1], c.yz) << c.nom;
  }
  const CoefficientsTete absent = lisCoefficients(f / "absent.D02");
  EXPECT_EQ(absent.valeurs[0], Ligne{});
}
