/*
 * Checks the WINDAXEL block of a study file: reading, writing, presence and reset. Soil references
 * live in two places, the layers of the section and a row of Ref_Sols in the soil database.
 * Reading fills both, but writing takes them from the database row. The tests start from one
 * reference block, read it whole or with one field replaced, and compare the data, the database
 * and the bytes written back.
 */
#include <gtest/gtest.h>

#include "fixture_files.h"

#include "base/file_io.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/windaxel/section_windaxel.h"
#include "soildb/base_sols.h"

using namespace gelva;
using namespace gelva::windaxel;

namespace {

std::string fixture(const std::string& name) { return gelva::testing::fixtureBytes("calc/windaxel/" + name); }

// The section needs the database to write itself, because the soil references come from base and
// not from the layers.
std::string ecrit(const SectionWindaxel& s, const soildb::BaseSols& base) {
  TextWriter w;
  s.write(w, BlockWriteContext{base});
  return w.bytes();
}

}  // namespace

TEST(SectionWindaxel, PresenceIsTheLayerCountAndResetEmptiesIt) {
  SectionWindaxel s;
  EXPECT_EQ(s.module(), ModuleId::Windaxel);
  EXPECT_EQ(s.headerLine(), "WINDAXEL");
  EXPECT_EQ(s.presence(), 0);
  EXPECT_EQ(s.donnees().Nb_Pas, 100);
  s.donnees().Nb_Couches_Pieu = 2;
  s.donnees().Nb_Pas = 20;
  EXPECT_EQ(s.presence(), 2);
  // Reset restores the defaults and does not simply clear: the number of steps goes back to 100.
  s.reset();
  EXPECT_EQ(s.presence(), 0);
  EXPECT_EQ(s.donnees().Nb_Pas, 100);
}

TEST(SectionWindaxel, ReferencesGoThroughTheDatabaseRow) {
  // The module data file holds references 3, 0 and 12 in its layers.
  const std::string golden = fixture("bloc_complet.wdx");
  soildb::BaseSols base;
  base.Ref_Sols[kRefSolsWindaxel][4] = 9;  // beyond the layers read: left alone
  base.Ref_Sols[kRefSolsWindaxel - 1][1] = 7;
  SectionWindaxel s;
  TextReader r(decodeFileText(golden));
  // The read returns an error only on failure, so an empty result means success.
  ASSERT_FALSE(s.read(r, BlockReadContext{base, 1000, BlockSource::ModuleFile}));
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(s.presence(), 3);
  // Database rows count layers from 1 and Couches from 0, so row 3 and Couches[2] both hold 12.
  // Index 0 is not a layer, and row 4 keeps its 9 because the block has only three layers.
  const std::array<int, 5> expected = {0, 3, 0, 12, 9};
  for (size_t row = 1; row < expected.size(); ++row)
    EXPECT_EQ(base.Ref_Sols[kRefSolsWindaxel][row], expected[row]) << row;
  EXPECT_EQ(base.Ref_Sols[kRefSolsWindaxel - 1][1], 7);  // another module's row
  EXPECT_EQ(s.donnees().Couches[2].Ref_Sol, 12);
  EXPECT_EQ(ecrit(s, base), golden);

  // The block is written from the database row, whatever the layers hold.
  base.Ref_Sols[kRefSolsWindaxel][1] = 1;
  s.donnees().Couches[1].Ref_Sol = 40;
  const std::string after = ecrit(s, base);
  EXPECT_NE(after.find("-2.50 1.2 40 1.1  1 \r\n-7 / 55 1.6  0 \r\n"), std::string::npos) << after;
}

TEST(SectionWindaxel, AReferenceToNoLayerOfTheTableBecomesTheIndependentLayer) {
  const std::string golden = fixture("bloc_complet.wdx");
  struct Case {
    const char* field;
    int ref;
  };
  // References 0 to 50 are kept, and anything else becomes 0 without failing the read. Converting
  // 1E+30 to int is undefined in C++, so the range has to be tested on the floating value. The
  // field 2.5 is accepted as 2.
  const Case cases[] = {{"50", 50}, {"2.5", 2}, {"51", 0}, {"-3", 0}, {"1E+30", 0}, {"x", 0}};
  for (const auto& c : cases) {
    std::string bytes = golden;
    // Replaces the 8 characters that end with the reference of the third layer. The new field may
    // be shorter or longer, as fields are not read at fixed columns.
    bytes.replace(bytes.find("80 /  12"), 8, std::string("80 / ") + c.field);
    soildb::BaseSols base;
    SectionWindaxel s;
    TextReader r(decodeFileText(bytes));
    ASSERT_FALSE(s.read(r, BlockReadContext{base, 1000, BlockSource::ModuleFile})) << c.field;
    EXPECT_EQ(base.Ref_Sols[kRefSolsWindaxel][3], c.ref) << c.field;
    EXPECT_EQ(s.donnees().Couches[2].Ref_Sol, c.ref) << c.field;
  }
}

TEST(SectionWindaxel, AFailedReadChangesNeitherTheDataNorTheDatabase) {
  const std::string golden = fixture("bloc_complet.wdx");
  std::string tooMany = golden;
  tooMany.replace(tooMany.find(" 3             120"), 2, " 51");
  std::string huge = golden;
  huge.replace(huge.find(" 3             120"), 2, " 1E+30");
  // Three ways to fail: a block cut before its version mark, a count of 51 layers where 50 is the
  // most, and a count too large for an int.
  for (const auto& bytes : {golden.substr(0, golden.find("@Gelva1.2@")), tooMany, huge}) {
    soildb::BaseSols base;
    base.Ref_Sols[kRefSolsWindaxel][1] = 5;
    // The title and database row 1 hold values the block would replace, since its first reference
    // is 3 and not 5. A read that stored values before it had checked everything would therefore
    // show up here.
    SectionWindaxel s;
    s.donnees().Titre_Pieu = "avant";
    TextReader r(decodeFileText(bytes));
    const auto error = s.read(r, BlockReadContext{base, 1000, BlockSource::ModuleFile});
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->skipped);
    EXPECT_EQ(s.donnees().Titre_Pieu, "avant");
    EXPECT_EQ(s.presence(), 0);
    EXPECT_EQ(base.Ref_Sols[kRefSolsWindaxel][1], 5);
  }
}

// Data the project file leaves out: a pile typed without a layer. The reset, a new calculation
// over a study and a pile with its layers hold none.
TEST(SectionWindaxel, DataLeftOutAreWhatAPileWithoutLayerHolds) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything and work only on the
    // data they are given.
    void (*change)(DonneesWindaxel&);
    bool leftOut;
  };
  const Case cases[] = {
      {"reset", [](DonneesWindaxel&) {}, false},
      {"a title", [](DonneesWindaxel& d) { d.Titre_Pieu = "Pieu du quai"; }, true},
      {"a diameter", [](DonneesWindaxel& d) { d.Diametre_Pieu = 0.6; }, true},
      {"a head level", [](DonneesWindaxel& d) { d.Cote_Tete = -1; }, true},
      // Kept by the reset, yet chosen or typed since.
      {"a design code", [](DonneesWindaxel& d) { d.Code_Calcul = 1; }, true},
      {"a criterion", [](DonneesWindaxel& d) { d.Cas_Pieu[9] = {"0", "1", "5000"}; }, true},
      {"a new calculation over a study",
       [](DonneesWindaxel& d) {
         d.Titre_Pieu = "Pieu du quai";
         d.Diametre_Pieu = 0.6;
         // The case above shows that this criterion alone counts as data left out. Here the new
         // calculation comes after the three changes, and none of them may count any longer.
         d.Cas_Pieu[9] = {"0", "1", "5000"};
         Nouveau_Calcul_Windaxel(d);
       },
       false},
      {"a pile with its layers",
       [](DonneesWindaxel& d) {
         d.Titre_Pieu = "Pieu du quai";
         // One layer makes presence() 1, so the pile has a layer to be saved with and the title is
         // not left out.
         d.Nb_Couches_Pieu = 1;
         d.Couches[0] = {"-4", "1.2", "40", "1.1", 0};
       },
       false},
  };
  for (const Case& c : cases) {
    SectionWindaxel s;
    c.change(s.donnees());
    EXPECT_EQ(s.holdsDataLeftOut(), c.leftOut) << c.name;
  }
}
