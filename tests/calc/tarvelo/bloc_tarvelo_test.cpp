#include <gtest/gtest.h>

#include <limits>

#include "fixture_files.h"

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/tarvelo/bloc_tarvelo.h"
#include "project/block_reading.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::tarvelo;

namespace {

std::string fixture(const std::string& name) { return gelva::testing::fixtureBytes("calc/tarvelo/" + name); }

// A block with every kind of line: slope line, three rows, two load cases, numbers below 1.
DonneesTarvelo blocComplet() {
  DonneesTarvelo d;
  d.Titre_Tarvelo = "  Semelle S1 - façade nord";
  d.Largeur_B_Tarvelo = 1.5;
  d.Cote_TN_Final_Tarvelo = -0.5;
  d.Cote_Zd_Tarvelo = -1.2;
  d.Longueur_L_Tarvelo = 6;
  d.Poids_Volumique_Tarvelo = 20;
  d.Talus_Tarvelo = 1;
  d.Distance_Talus_Tarvelo = 3;
  d.Pente_Talus_Tarvelo = 30;
  d.Nb_Profil_Tarvelo = 3;
  d.Profil[1] = {"0", "450", "5200", 0};
  d.Profil[2] = {"-2.5", "900", "11000", 3};
  d.Profil[3] = {"-6", "1500", "21000", 2};
  d.Classe_Sol_Tarvelo = 2;
  d.Categorie_Sol_Tarvelo = 1;
  d.Cas_Charges[9] = {"0", "500", "50", "502.5", "0.5", "0", "6", "25", "0"};
  d.Cas_Charges[5] = {"1", "800", "-120", "", "0", "0.25", "-9", "", "200"};
  d.Alpha_Tarvelo = 0.5;
  return d;
}

std::string ecrit(const DonneesTarvelo& d) {
  TextWriter w;
  Ecrit_Tarvelo(d, w);
  return w.bytes();
}

DonneesTarvelo lit(const std::string& bytes, FileError* err = nullptr) {
  TextReader r(decodeFileText(bytes));
  DonneesTarvelo d;
  Efface_Tarvelo(d);
  FileError e = Lit_Tarvelo(r, d);
  if (err) *err = e;
  else EXPECT_FALSE(e) << e.description;
  return d;
}

}  // namespace

TEST(BlocTarvelo, WritesTheGoldenBlockAndReadsItBack) {
  const std::string golden = fixture("bloc_complet.tvq");
  const DonneesTarvelo d = blocComplet();
  EXPECT_EQ(ecrit(d), golden);

  TextReader r(decodeFileText(golden));
  DonneesTarvelo lu;
  ASSERT_FALSE(Lit_Tarvelo(r, lu));
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(lu.Titre_Tarvelo, "  Semelle S1 - façade nord");  // leading blanks kept
  EXPECT_EQ(lu.Cote_TN_Final_Tarvelo, -0.5);                 // written "-.5"
  EXPECT_EQ(lu.Distance_Talus_Tarvelo, 3);
  EXPECT_EQ(lu.Profil[2].cote, "-2.5");
  EXPECT_EQ(lu.Profil[2].refSol, 3);
  EXPECT_EQ(lu.Cas_Charges[9][kDelta], " 6 ");  // the delta line, whole
  EXPECT_EQ(Val(lu.Cas_Charges[9][kE]), 0.5);
  EXPECT_EQ(Val(lu.Cas_Charges[9][kQ]), 502.5);
  EXPECT_EQ(lu.Cas_Charges[5][kDelta], "-9 ");
  EXPECT_EQ(Val(lu.Cas_Charges[5][kQh]), -120);
  EXPECT_EQ(Val(lu.Cas_Charges[5][kE2]), 0.25);
  EXPECT_EQ(Val(lu.Cas_Charges[0][kQv]), 0);
  EXPECT_EQ(lu.Alpha_Tarvelo, 0.5);
  // Written again, line for line.
  EXPECT_EQ(ecrit(lu), golden);
}

TEST(BlocTarvelo, ReadsTheSingleCaseFormIntoCaseOne) {
  DonneesTarvelo d;
  d.Cas_Charges[3] = {"0", "70", "0", "70", "0", "0", "0", "0", "0"};
  d.Cas_Charges[9] = {"0", "1", "1", "1", "1", "1", "1", "1", "1"};
  TextReader r(decodeFileText(fixture("bloc_ancien.tvq")));
  ASSERT_FALSE(Lit_Tarvelo(r, d));
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(d.Nb_Profil_Tarvelo, 2);
  EXPECT_EQ(d.Talus_Tarvelo, 0);
  EXPECT_EQ(d.Cas_Charges[9][kDelta], " 12 ");  // the line where the marker stands
  EXPECT_EQ(Val(d.Cas_Charges[9][kQv]), 300);
  EXPECT_EQ(Val(d.Cas_Charges[9][kQh]), 65);
  EXPECT_EQ(Val(d.Cas_Charges[9][kMB]), 30);
  EXPECT_EQ(d.Cas_Charges[3][kQv], "70");  // other slots untouched
  EXPECT_EQ(d.Type_Impression_Tarvelo, 2);
}

TEST(BlocTarvelo, RefusesMalformedBlocksAndKeepsTheData) {
  const std::string golden = fixture("bloc_complet.tvq");
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
  };
  std::string tronque = golden.substr(0, golden.find("@Gelva1.2@") + 30);
  std::string trop = golden;
  trop.replace(trop.find(" 3   10   0 "), 12, " 51   10   0 ");
  std::string negatif = golden;
  negatif.replace(negatif.find(" 3   10   0 "), 12, "-2   10   0 ");
  std::string enorme = golden;
  enorme.replace(enorme.find(" 3   10   0 "), 12, " 1e400   10   0 ");
  std::string court = golden;
  court.replace(court.find(" 2   1   0 "), 11, " 2");  // class line without its other fields
  const Case cases[] = {
      {"ends inside the cases", tronque, false},
      {"ends after the title", "Titre\r\n", false},
      {"empty", "", false},
      {"51 rows", trop, false},
      {"negative row count", negatif, false},
      {"row count beyond the doubles", enorme, false},
      {"a number missing from the class line", court, false},
      {"a text where the block holds a number", "Titre\r\nB L\r\n", false},
  };
  for (const Case& c : cases) {
    DonneesTarvelo d;
    d.Titre_Tarvelo = "avant";
    d.Categorie_Sol_Tarvelo = 2;
    TextReader r(decodeFileText(c.bytes));
    const FileError e = Lit_Tarvelo(r, d);
    EXPECT_EQ(!e, c.ok) << c.what;
    if (c.ok) {
      EXPECT_EQ(d.Categorie_Sol_Tarvelo, 0) << c.what;
    } else {
      EXPECT_EQ(d.Titre_Tarvelo, "avant") << c.what;  // nothing half-read
    }
  }
}

TEST(BlocTarvelo, AHugeRowCountIsReportedAsRead) {
  std::string bytes = fixture("bloc_complet.tvq");
  bytes.replace(bytes.find(" 3   10   0 "), 12, " 1e400   10   0 ");
  DonneesTarvelo d;
  TextReader r(decodeFileText(bytes));
  const FileError e = Lit_Tarvelo(r, d);
  ASSERT_TRUE(e);
  EXPECT_EQ(e.message, msg::kBlocCapacite);
  EXPECT_EQ(e.detail, "6 : 1e400 (0-50)") << "the line and the count as written";
}

TEST(BlocTarvelo, SlopeLineFollowsTheReadersRule) {
  // Any flag but 0 makes the reader take a slope line, so the block reads in step; only 1 is
  // the option "Oui", and the block written back says so.
  const std::string golden = fixture("bloc_complet.tvq");
  struct Case {
    const char* flag;
    bool talus;
  } cases[] = {{" 1 ", true}, {" 2 ", false}, {"-1 ", false}, {" .5 ", false},
               // A damaged flag beyond the doubles reads as an infinity: still in step.
               {" 1e400 ", false}, {"-1e400 ", false}};
  for (const Case& c : cases) {
    std::string bytes = golden;
    bytes.replace(bytes.find(" 1 \r\n 3   30 "), 3, c.flag);
    const DonneesTarvelo lu = lit(bytes);
    EXPECT_EQ(lu.Talus_Tarvelo, c.talus) << c.flag;
    EXPECT_EQ(lu.Pente_Talus_Tarvelo, 30) << c.flag;
    EXPECT_EQ(lu.Nb_Profil_Tarvelo, 3) << c.flag;
    EXPECT_EQ(lu.Profil[3].module, "21000") << c.flag;
    const DonneesTarvelo relu = lit(ecrit(lu));
    EXPECT_EQ(relu.Talus_Tarvelo, c.talus) << c.flag;
    EXPECT_EQ(relu.Nb_Profil_Tarvelo, 3) << c.flag;
    EXPECT_EQ(relu.Profil[3].module, "21000") << c.flag;
  }

  DonneesTarvelo d = blocComplet();
  d.Talus_Tarvelo = false;  // no slope line; distance and angle stay in memory only
  const std::string sans = ecrit(d);
  EXPECT_EQ(sans.find(" 3   30 "), std::string::npos);
  const DonneesTarvelo lu2 = lit(sans);
  EXPECT_EQ(lu2.Distance_Talus_Tarvelo, 0);
  EXPECT_EQ(lu2.Nb_Profil_Tarvelo, 3);
}

TEST(BlocTarvelo, EmptyCaseWritesZerosAndResetKeepsTheCases) {
  DonneesTarvelo d = blocComplet();
  const std::string bytes = ecrit(d);
  // Slot 8 (case 2) is empty: delta and flag " 0 ", zeros on the two value lines.
  EXPECT_NE(bytes.find("\r\n 0 \r\n 0 \r\n 0   0   0   0 \r\n 0   0   0 \r\n"), std::string::npos);
  // Read back, a case left empty between two filled ones is empty again, not zeros.
  TextReader r(decodeFileText(bytes));
  DonneesTarvelo lu;
  ASSERT_FALSE(Lit_Tarvelo(r, lu));
  EXPECT_EQ(lu.Cas_Charges[8], CasCharges{});
  EXPECT_EQ(lu.Cas_Charges[9][kQv], "500");
  EXPECT_EQ(lu.Cas_Charges[5][kQv], "800");
  EXPECT_EQ(ecrit(lu), bytes);

  // A new calculation keeps the DTU rule and the listing kind alone.
  DonneesTarvelo nouveau = d;
  nouveau.Calcul_DTU_Tarvelo = true;
  nouveau.Type_Impression_Tarvelo = 2;
  Nouveau_Calcul_Tarvelo(nouveau);
  DonneesTarvelo attendu;
  Efface_Tarvelo(attendu);
  attendu.Calcul_DTU_Tarvelo = true;
  attendu.Type_Impression_Tarvelo = 2;
  EXPECT_EQ(ecrit(nouveau), ecrit(attendu));
  for (const CasCharges& c : nouveau.Cas_Charges) EXPECT_EQ(c, CasCharges{});
  EXPECT_EQ(nouveau.Profil[2].cote, "");

  Efface_Tarvelo(d);
  EXPECT_EQ(d.Nb_Profil_Tarvelo, 0);
  EXPECT_FALSE(modulePresent(d));
  EXPECT_EQ(d.Largeur_B_Tarvelo, 1);
  EXPECT_EQ(d.Longueur_L_Tarvelo, 5);
  EXPECT_EQ(d.Talus_Tarvelo, 0);
  EXPECT_EQ(d.Classe_Sol_Tarvelo, 1);
  EXPECT_EQ(d.Poids_Volumique_Tarvelo, 20);      // kept
  EXPECT_EQ(d.Cote_TN_Final_Tarvelo, -0.5);      // kept
  EXPECT_EQ(d.Cas_Charges[9][kQv], "500");       // kept
  EXPECT_EQ(d.Profil[2].cote, "-2.5");           // kept
}

TEST(BlocTarvelo, EmptyProfileCellsKeepTheirPlaceThroughASave) {
  // A row saved with cells not yet typed: the values after an empty cell must not move into
  // it when the block is read back.
  struct Case {
    LigneProfil row;
  };
  const Case cases[] = {
      {{"-1", "", "", 2}},
      {{"", "900", "", 3}},
      {{"-4", "", "12000", 0}},
      {{"", "", "", 1}},
  };
  for (const auto& c : cases) {
    DonneesTarvelo d = blocComplet();
    d.Profil[2] = c.row;
    const DonneesTarvelo lu = lit(ecrit(d));
    EXPECT_EQ(lu.Profil[2].cote, c.row.cote) << c.row.refSol;
    EXPECT_EQ(lu.Profil[2].pressionLimite, c.row.pressionLimite) << c.row.refSol;
    EXPECT_EQ(lu.Profil[2].module, c.row.module) << c.row.refSol;
    EXPECT_EQ(lu.Profil[2].refSol, c.row.refSol);
    EXPECT_EQ(lu.Profil[3].module, "21000");
  }
}
