#include <gtest/gtest.h>

#include "fixture_files.h"

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "soildb/base_sols.h"

using namespace gelva;
using namespace gelva::tarvelo;

namespace {

std::string fixture(const std::string& name) { return gelva::testing::fixtureBytes("calc/tarvelo/" + name); }

std::string ecrit(const SectionTarvelo& s, const soildb::BaseSols& base) {
  TextWriter w;
  s.write(w, BlockWriteContext{base});
  return w.bytes();
}

}  // namespace

TEST(SectionTarvelo, PresenceIsTheProfileRowCountAndResetEmptiesIt) {
  SectionTarvelo s;
  EXPECT_EQ(s.module(), ModuleId::Tarvelo);
  EXPECT_EQ(s.headerLine(), "TARVELO");
  EXPECT_EQ(s.presence(), 0);
  s.donnees().Nb_Profil_Tarvelo = 4;
  s.donnees().Cas_Charges[9][kQv] = "500";
  EXPECT_EQ(s.presence(), 4);
  s.reset();
  EXPECT_EQ(s.presence(), 0);
  EXPECT_EQ(s.donnees().Cas_Charges[9][kQv], "500");  // the load cases outlive a reset
}

TEST(SectionTarvelo, ReferencesGoThroughTheDatabaseRow) {
  // The module data file holds references 0, 3 and 2 in its rows.
  const std::string golden = fixture("bloc_complet.tvq");
  soildb::BaseSols base;
  base.Ref_Sols[kRefSolsTarvelo][4] = 9;  // beyond the rows read: left alone
  base.Ref_Sols[kRefSolsTarvelo + 1][2] = 7;
  SectionTarvelo s;
  TextReader r(decodeFileText(golden));
  ASSERT_FALSE(s.read(r, BlockReadContext{base, 1000, BlockSource::ModuleFile}));
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(s.presence(), 3);
  const std::array<int, 5> expected = {0, 0, 3, 2, 9};
  for (size_t row = 1; row < expected.size(); ++row)
    EXPECT_EQ(base.Ref_Sols[kRefSolsTarvelo][row], expected[row]) << row;
  EXPECT_EQ(base.Ref_Sols[kRefSolsTarvelo + 1][2], 7);  // another module's row
  EXPECT_EQ(s.donnees().Profil[2].refSol, 3);
  EXPECT_EQ(ecrit(s, base), golden);

  // The block is written from the database row, whatever the rows hold.
  base.Ref_Sols[kRefSolsTarvelo][2] = 1;
  s.donnees().Profil[3].refSol = 40;
  const std::string after = ecrit(s, base);
  EXPECT_NE(after.find("-2.5 900 11000  1\r\n-6 1500 21000  2\r\n"), std::string::npos) << after;
}

TEST(SectionTarvelo, AReferenceToNoLayerOfTheTableBecomesTheIndependentLayer) {
  const std::string golden = fixture("bloc_complet.tvq");
  struct Case {
    const char* field;
    int16_t ref;
  };
  const Case cases[] = {{"3", 3}, {"50", 50}, {"2.5", 2}, {"3.6", 4}, {"51", 0},
                        {"-1", 0}, {"99999", 0}, {"1E+300", 0}, {"x", 0}};
  for (const auto& c : cases) {
    std::string bytes = golden;
    bytes.replace(bytes.find("11000  3"), 8, std::string("11000 ") + c.field);
    soildb::BaseSols base;
    SectionTarvelo s;
    TextReader r(decodeFileText(bytes));
    ASSERT_FALSE(s.read(r, BlockReadContext{base, 1000, BlockSource::ModuleFile})) << c.field;
    EXPECT_EQ(base.Ref_Sols[kRefSolsTarvelo][2], c.ref) << c.field;
    EXPECT_EQ(s.donnees().Profil[2].refSol, c.ref) << c.field;
  }
}

TEST(SectionTarvelo, AFailedReadChangesNeitherTheDataNorTheDatabase) {
  const std::string golden = fixture("bloc_complet.tvq");
  soildb::BaseSols base;
  base.Ref_Sols[kRefSolsTarvelo][2] = 5;
  SectionTarvelo s;
  s.donnees().Titre_Tarvelo = "avant";
  for (const auto& source : {BlockSource::ModuleFile, BlockSource::ProjectFile}) {
    TextReader r(decodeFileText(golden.substr(0, golden.find("@Gelva1.2@"))));
    const auto error = s.read(r, BlockReadContext{base, 1000, source});
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->skipped);
    EXPECT_EQ(s.donnees().Titre_Tarvelo, "avant");
    EXPECT_EQ(s.presence(), 0);
    EXPECT_EQ(base.Ref_Sols[kRefSolsTarvelo][2], 5);
  }
}

// Data the project file leaves out: a footing typed without a profile row. The reset, what a
// new window stores untouched (its footing 1 x 3 at -1, the first category) and a footing with
// its profile hold none.
TEST(SectionTarvelo, DataLeftOutAreWhatAFootingWithoutProfileHolds) {
  struct Case {
    const char* name;
    void (*change)(DonneesTarvelo&);
    bool leftOut;
  };
  const Case cases[] = {
      {"reset", [](DonneesTarvelo&) {}, false},
      {"a new window untouched", [](DonneesTarvelo& d) { Fenetre_Neuve_Tarvelo(d); }, false},
      {"a title", [](DonneesTarvelo& d) { d.Titre_Tarvelo = "Semelle du mur"; }, true},
      {"a width in a new window",
       [](DonneesTarvelo& d) {
         Fenetre_Neuve_Tarvelo(d);
         d.Largeur_B_Tarvelo = 1.5;
       },
       true},
      {"a level", [](DonneesTarvelo& d) { d.Cote_Zd_Tarvelo = -0.5; }, true},
      // Kept by the reset, yet typed or chosen since.
      {"loads", [](DonneesTarvelo& d) { d.Cas_Charges[9] = {"0", "500", "30", "500", "", "", "4", "", ""}; }, true},
      {"the DTU rule", [](DonneesTarvelo& d) { d.Calcul_DTU_Tarvelo = 1; }, true},
      {"a reset over a study",
       [](DonneesTarvelo& d) {
         d.Titre_Tarvelo = "Semelle du mur";
         d.Largeur_B_Tarvelo = 1.5;
         Efface_Tarvelo(d);
       },
       false},
      {"a footing with its profile",
       [](DonneesTarvelo& d) {
         d.Titre_Tarvelo = "Semelle du mur";
         d.Nb_Profil_Tarvelo = 1;
         d.Profil[1] = {"0", "800", "9000", 0};
       },
       false},
  };
  for (const Case& c : cases) {
    SectionTarvelo s;
    c.change(s.donnees());
    EXPECT_EQ(s.holdsDataLeftOut(), c.leftOut) << c.name;
  }
}

// What the reset keeps counts as typed only when it changed since the reset, or since the block
// it came from: the loads of a study the reset emptied, or of a data file without a profile row,
// are no one's typing until one of them is changed.
TEST(SectionTarvelo, KeptLoadsCountFromTheLastResetOrRead) {
  DonneesTarvelo sansProfil;
  Efface_Tarvelo(sansProfil);
  sansProfil.Cas_Charges[9] = {"", "400", "20", "400", "", "", "2", "", ""};
  TextWriter w;
  Ecrit_Tarvelo(sansProfil, w);
  const std::string bloc = w.bytes();
  struct Case {
    const char* name;
    void (*from)(SectionTarvelo&, const std::string&);
  } cases[] = {
      {"reset", [](SectionTarvelo& s, const std::string&) { s.reset(); }},
      {"read", [](SectionTarvelo& s, const std::string& bytes) {
         soildb::BaseSols b;
         TextReader r(decodeFileText(bytes));
         ASSERT_FALSE(s.read(r, BlockReadContext{b, 1000, BlockSource::ModuleFile}));
       }},
  };
  for (const Case& c : cases) {
    SectionTarvelo s;
    s.donnees().Cas_Charges[9] = {"0", "500", "30", "500", "", "", "4", "", ""};
    EXPECT_TRUE(s.holdsDataLeftOut()) << c.name;
    c.from(s, bloc);
    EXPECT_FALSE(s.holdsDataLeftOut()) << c.name;
    s.donnees().Cas_Charges[8][kQv] = "700";
    EXPECT_TRUE(s.holdsDataLeftOut()) << c.name;
  }
}

// A footing read with its profile, whose profile rows are all deleted since: what it read beyond
// a fresh module (loads, footing, options) is left out of the project, whoever typed it, until a
// new calculation empties it. A footing read as a fresh window holds it is none.
TEST(SectionTarvelo, DataReadThenLeftOutAreNamedUntilANewCalculation) {
  // B, TN, final TN, Zd, L / kind, unit weight; soil class, category, manual choice; case 1's
  // delta, eccentricity, e e' MB ML and Qv Qh Q lines; alpha, DTU, listing kind.
  const char* const kNewFooting = " 1   0   0  -1   3 \r\n 0   20 \r\n";
  const char* const kNoCase = " 0 \r\n 0 \r\n 0   0   0   0 \r\n 0   0   0 \r\n";
  struct Case {
    const char* name;
    const char *footing, *soil, *case1, *options;
    bool leftOut;
  };
  const Case cases[] = {
      {"loads read", kNewFooting, " 1   0   0 ", " 3 \r\n 0 \r\n 0   0   0   0 \r\n 500   30   0 \r\n", " 0   0   1 ", true},
      {"footing read", " 1   .5   .4   0   5 \r\n 0   18 \r\n", " 1   1   0 ", kNoCase, " 0   0   1 ", true},
      {"options read", kNewFooting, " 1   0   0 ", kNoCase, " 0   1   2 ", true},
      {"a fresh window's footing read", kNewFooting, " 1   0   0 ", kNoCase, " 0   0   1 ", false},
  };
  for (const Case& c : cases) {
    std::string bloc = std::string("\r\n") + c.footing + " 0 \r\n 2   10   0 \r\n0 800 9000  1\r\n-3 1500 15000  2\r\n" +
                       c.soil + "\r\n@Gelva1.2@\r\n" + c.case1;
    for (int k = 1; k < kNbCas; ++k) bloc += kNoCase;
    bloc += std::string(c.options) + "\r\n";
    SectionTarvelo s;
    soildb::BaseSols base;
    TextReader r(decodeFileText(bloc));
    ASSERT_FALSE(s.read(r, BlockReadContext{base, 1000, BlockSource::ProjectFile})) << c.name;
    ASSERT_EQ(s.presence(), 2) << c.name;
    EXPECT_FALSE(s.holdsDataLeftOut()) << c.name;
    s.donnees().Nb_Profil_Tarvelo = 0;
    EXPECT_EQ(s.holdsDataLeftOut(), c.leftOut) << c.name;
    s.startNew();
    EXPECT_FALSE(s.holdsDataLeftOut()) << c.name << ", new calculation";
    s.donnees().Cas_Charges[8][kQv] = "700";
    EXPECT_TRUE(s.holdsDataLeftOut()) << c.name << ", typed after the new calculation";
  }
}
