/*
 * Checks the curves Q1 to Q7, which give qs from pl, and the table that proposes curves for a pile
 * type and a soil class. Rechqs is compared with listed values first, then QsPl is checked to
 * sample the same curves into 50 rows. The table tests feed short texts through litTypesPieux and
 * litCourbesQs and query the result with IdentCourb. The last test loads the data folder itself,
 * so it depends on the contents of those files as well as on the code.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_io.h"
#include "base/text_reader.h"
#include "base/windows1252.h"
#include "calc/windaxel/courbes_qs.h"
#include "calc/windaxel/table_courbes_qs.h"

using namespace gelva;
using namespace gelva::windaxel;

namespace {

// Builds a table from strings instead of files. Both readers fill the same object, the type names
// first and the curve lines second.
TableCourbesQs table(const std::string& types, const std::string& courbes) {
  TableCourbesQs t;
  TextReader rt(types);
  litTypesPieux(rt, t);
  TextReader rc(courbes);
  litCourbesQs(rc, t);
  return t;
}

}  // namespace

// Rechqs takes pl in kPa and returns MPa, hence the factor 1000 before the comparison in kPa. Q5
// at 2000 kPa, for example, is (2 + 3.3) / 32 = 0.165625 MPa, listed as 165.625.
TEST(CourbesQs, ValuesOfTheSevenCurves) {
  struct Cas {
    double pl;
    std::array<double, 7> qs;  // kPa, Q1 to Q7
  };
  const Cas cases[] = {
      {200, {0, 0, 0, 0, 0, 0, 0}},
      {500, {22.222, 33.333, 33.333, 33.333, 33.333, 0, 0}},
      {1000, {35.556, 60, 76.8, 88.889, 88.889, 140, 0}},
      {2000, {40, 80, 115.2, 142.222, 165.625, 200, 240}},
      {5000, {40, 80, 120, 160, 259.375, 300, 540}},
      // each of Q1 to Q4 reaches its plateau at its own pressure
      {1500, {40, 75, 100.8, 120, 144.444, 183.333, 0}},
      {3000, {40, 80, 120, 160, 196.875, 233.333, 340}},
  };
  for (const auto& c : cases)
    for (int n = 1; n <= 7; ++n)
      EXPECT_NEAR(1000.0 * Rechqs(c.pl, n), c.qs[static_cast<size_t>(n - 1)], 0.001) << "Q" << n << " at " << c.pl;
  // Q6 and Q7 begin with a jump: Q6 is 0 just below 1000 kPa and 140 at 1000, Q7 is 0 just below
  // 2000 and 240 at 2000. A curve number outside 1 to 7 gives 0.
  EXPECT_EQ(Rechqs(999.9, 6), 0.0f);
  EXPECT_EQ(Rechqs(1999.9, 7), 0.0f);
  EXPECT_EQ(Rechqs(1000, 0), 0.0f);
  EXPECT_EQ(Rechqs(1000, 8), 0.0f);
}

TEST(CourbesQs, SampledCurvesFillFiftyRows) {
  struct Cas {
    int n;
    PointQs premier;
    PointQs avantDernier;
    PointQs dernier;
  };
  // Q5 to Q7 advance by a fiftieth of the range up to 5000: 96 for Q5 from 200, 80 for Q6 from
  // 1000, 60 for Q7 from 2000. Row 50 is therefore one step short of the end, at 200 + 49 x 96 =
  // 4904 for Q5.
  const Cas cases[] = {
      {2, {200, 1000 * Rechqs(200, 2)}, {5000, 80}, {5000, 80}},
      {3, {200, 0}, {2500, 120}, {5000, 120}},
      {5, {200, 0}, {4904, 1000 * (4.904 + 3.3) / 32}, {5000 - 96, 0}},
      {6, {1000, 140}, {4920, 1000 * (4.92 + 4) / 30}, {5000 - 80, 0}},
      {7, {2000, 240}, {4940, 1000 * (4.94 + 0.4) / 10}, {5000 - 60, 0}},
  };
  for (const auto& c : cases) {
    const auto pts = QsPl(c.n);
    EXPECT_NEAR(pts[0].pl, c.premier.pl, 1e-6) << c.n;
    EXPECT_NEAR(pts[0].qs, c.premier.qs, 1e-3) << c.n;
    // Equal neighbours are allowed, because Q2 has both of its last rows at 5000.
    for (size_t k = 1; k < pts.size(); ++k) EXPECT_GE(pts[k].pl, pts[k - 1].pl) << c.n << " row " << k + 1;
    if (c.n <= 4) {
      EXPECT_NEAR(pts[48].pl, c.avantDernier.pl, 1e-6) << c.n;
      EXPECT_NEAR(pts[48].qs, c.avantDernier.qs, 1e-3) << c.n;
      // The closing row sits at 5000 exactly and prolongs the plateau: Q3 goes from (2500, 120) to
      // (5000, 120).
      EXPECT_EQ(pts[49].pl, c.dernier.pl) << c.n;
      EXPECT_EQ(pts[49].qs, c.dernier.qs) << c.n;
    } else {
      // 51 steps run; the last one is not stored
      EXPECT_NEAR(pts[49].pl, c.avantDernier.pl, 1e-6) << c.n;
      EXPECT_NEAR(pts[49].qs, c.avantDernier.qs, 1e-3) << c.n;
    }
  }
  // Q1 to Q4 never rise above Q5.
  for (int n = 1; n <= 4; ++n)
    for (const auto& p : QsPl(n)) EXPECT_LE(p.qs, 1000 * Rechqs(p.pl, 5) + 1e-3) << n << " at " << p.pl;
}

TEST(CourbesQs, ProposalsForAPileTypeAndSoilClass) {
  // The seven lines are classes 1 to 7 of type 1. A short line is completed with 0 and numbers
  // after the third are dropped. The values 3.5, 8 and -1 read as 0, since only whole numbers from
  // 1 to 7 name a curve.
  const TableCourbesQs t = table("A\r\nB\r\n",
                                 "3 4 0\r\n0 0 6\r\n2 2 0\r\n3.5 8 -1\r\n1\r\n5 6 7 9 9\r\n"
                                 "1 2 1\r\n");
  struct Cas {
    int type, classe;
    PropositionsQs attendu;
  };
  const Cas cases[] = {
      {1, 1, {3, 4, 0}},  {1, 2, {0, 0, 6}}, {1, 3, {2, 2, 0}}, {1, 4, {0, 0, 0}},
      {1, 5, {1, 0, 0}},  {1, 6, {5, 6, 7}}, {1, 7, {1, 2, 1}},
      {2, 1, {0, 0, 0}},  // beyond the end of the file
      {3, 1, {0, 0, 0}},  // a type never loaded
      {0, 1, {0, 0, 0}},  {1, 13, {0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(IdentCourb(t, c.type, c.classe), c.attendu) << c.type << "," << c.classe;
  EXPECT_EQ(libelleCourbe(3), "Q3");
  EXPECT_EQ(libelleCadreQs(3), "qs-Q3");
}

TEST(CourbesQs, PileTypeItems) {
  struct Cas {
    const char* nom;
    std::string texte;
    std::vector<std::string> types;
  };
  // A line end or a comma outside quotes ends an item, and blanks around it are dropped. The last
  // item counts even without a line end, as C shows.
  const Cas cases[] = {
      {"one per line", "Foré simple\r\nPuits\r\n", {"Foré simple", "Puits"}},
      {"quoted with a comma", "\"Battu, enrobé\"\r\n  Puits  \r\n", {"Battu, enrobé", "Puits"}},
      {"two on a line", "A,B\r\nC", {"A", "B", "C"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    TableCourbesQs t;
    TextReader r(c.texte);
    litTypesPieux(r, t);
    EXPECT_EQ(t.typesPieux, c.types) << c.nom;
  }
  // Of 23 types the first 20 are kept in order, and the other 3 are only counted in typesIgnores.
  std::string beaucoup;
  for (int i = 1; i <= 23; ++i) beaucoup += "Type " + std::to_string(i) + "\r\n";
  TableCourbesQs t;
  TextReader r(beaucoup);
  litTypesPieux(r, t);
  EXPECT_EQ(t.typesPieux.size(), 20u);
  EXPECT_EQ(t.typesPieux.back(), "Type 20");
  EXPECT_EQ(t.typesIgnores, 3);
}

TEST(CourbesQs, ShippedFilesReadAsTheTable) {
  const std::filesystem::path dossier = std::filesystem::path(GELVA_DATA_DIR) / "modules" / "Francais";
  for (const char* nom : {"TypPieu.txt", "qs.txt"}) {
    FileError e;
    const auto octets = readFileBytes(dossier / nom, &e);
    ASSERT_TRUE(octets) << nom;
    for (size_t i = 0; i < octets->size(); ++i)
      if ((*octets)[i] == '\n') {
        EXPECT_TRUE(i > 0 && (*octets)[i - 1] == '\r') << nom << " byte " << i;
      }
  }
  FileError e;
  // The accented letter of the first type is one byte in Windows-1252, which is not valid UTF-8
  // before a space. The comparison of typesPieux[0] below therefore also shows that loading
  // decodes the text.
  EXPECT_FALSE(isValidUtf8(readFileBytes(dossier / "TypPieu.txt", &e).value_or("")));  // Windows-1252
  const TableCourbesQs t = chargeTableCourbesQs(dossier);
  ASSERT_EQ(t.typesPieux.size(), 11u);
  EXPECT_EQ(t.typesPieux[0], "Foré simple");
  EXPECT_EQ(t.typesIgnores, 0);
  EXPECT_EQ(IdentCourb(t, 1, 2), (PropositionsQs{1, 2, 1}));   // bored, clay B
  EXPECT_EQ(IdentCourb(t, 4, 7), (PropositionsQs{0, 0, 4}));   // lost casing, chalk A: the note only
  EXPECT_EQ(IdentCourb(t, 11, 12), (PropositionsQs{7, 0, 7})); // high-pressure grouted, weathered rock
  for (int ty = 1; ty <= 11; ++ty)
    for (int c = 1; c <= kNbClassesSol; ++c)
      for (int k = 1; k <= 3; ++k) {
        // Zero is accepted because it marks a place without a proposal.
        const double n = t.courbe(ty, c, k);
        EXPECT_TRUE(n >= 0 && n <= 7 && n == static_cast<int>(n)) << ty << "," << c << "," << k;
      }
  // A folder that does not exist gives an empty table, not an exception.
  const TableCourbesQs absent = chargeTableCourbesQs(dossier / "absent");
  EXPECT_TRUE(absent.typesPieux.empty());
  EXPECT_TRUE(absent.courbes.empty());
}
