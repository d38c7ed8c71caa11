#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_files.h"
#include "exemple_quendra.h"

#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/quendra/bloc_quendra.h"
#include "calc/quendra/section_quendra.h"
#include "project/block_reading.h"
#include "soildb/base_sols.h"

using namespace gelva;
using namespace gelva::quendra;

namespace {

// Raw bytes, so a comparison with written text covers the line ends too.
std::string fixture(const std::string& name) { return gelva::testing::fixtureBytes("calc/quendra/" + name); }

std::string ecrit(const DonneesQuendra& d) {
  TextWriter w;
  Ecrit_Quendra(d, w);
  return w.bytes();
}

// The block with each pile's Mu in number form, as the program wrote it once read.
std::string muEnNombre(std::string bloc) {
  // The line break in front and the first stiffness behind (10 for pile 1, 11 for pile 2) tie the
  // match to the start of a properties line. Six characters are replaced: the line break, 0.5 and
  // one blank. The new text has a blank before .5 and two after it, and the 10 or 11 stays in
  // place.
  for (const char* mu : {"\r\n0.5 10 ", "\r\n0.5 11 "}) {
    const size_t at = bloc.find(mu);
    if (at != std::string::npos) bloc.replace(at, 6, "\r\n .5  ");
  }
  return bloc;
}

// The last line gets its line break too; an empty list gives an empty text, which is the block
// without a title.
std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// Resets the data first, so what they hold afterwards comes from the block and not from an earlier
// use. A FileError tests true when the read failed.
FileError lit(const std::string& bytes, DonneesQuendra& d) {
  TextReader r(decodeFileText(bytes));
  Efface_Quendra(d);
  return Lit_Quendra(r, d);
}

// For blocks expected to be good: a failed read marks the test as failed and gives the
// description, but the data are still returned, as EXPECT does not stop the test.
DonneesQuendra lit(const std::string& bytes) {
  DonneesQuendra d;
  const FileError e = lit(bytes, d);
  EXPECT_FALSE(e) << e.description;
  return d;
}

}  // namespace

// The example has one load case, so the 1 that remains is its count, while the load values of that
// case are emptied with the rest.
TEST(DonneesQuendra, ResetEmptiesEverythingButTheLoadCaseCount) {
  DonneesQuendra d = essais::deuxPieux();
  d.Reserve_Quendra = 4;
  Efface_Quendra(d);
  EXPECT_EQ(d.Nb_Pieux_Quendra, 0);
  EXPECT_EQ(d.Nb_Cas_Charges_Quendra, 1);
  EXPECT_EQ(d.Reserve_Quendra, 0);
  EXPECT_EQ(d.Titre_Quendra, "");
  EXPECT_EQ(d.Cote_Reference_Quendra, "");
  EXPECT_EQ(d.Pieux[2].X, "");
  EXPECT_EQ(d.Pieux[2].Famille, 0);
  EXPECT_EQ(d.Pieux[2].R[6], "");
  EXPECT_EQ(d.Efforts_Tete_Quendra[1][5], "");
}

// Two piles and one case after a validation: 3 + 4 x 2 + 1 lines, read back and written to
// the same bytes. Each Mu keeps the form it was written in: the text typed, or a number.
TEST(BlocQuendra, WritesTheGoldenFileAndReadsItBack) {
  const std::string golden = fixture("deux_pieux.qnr");
  EXPECT_EQ(ecrit(essais::deuxPieux()), golden);
  EXPECT_EQ(TextReader::splitLines(golden).size(), 12u);
  const DonneesQuendra relu = lit(golden);
  EXPECT_FALSE(relu.Pieux[1].Mu_Nombre);
  EXPECT_EQ(relu.Pieux[1].Mu, "0.5");
  EXPECT_EQ(ecrit(relu), golden);
  const std::string nombres = muEnNombre(golden);
  // Had the replacement found nothing, the checks below would run on the typed form a second time,
  // so the test stops here.
  ASSERT_NE(nombres, golden);
  const DonneesQuendra reluNombres = lit(nombres);
  EXPECT_TRUE(reluNombres.Pieux[1].Mu_Nombre);
  // The text is brought to 0.5 while the flag remembers the form, which lets the writer give back
  // .5 with its blanks.
  EXPECT_EQ(reluNombres.Pieux[1].Mu, "0.5");
  EXPECT_EQ(ecrit(reluNombres), nombres);
  EXPECT_EQ(relu.Pieux[2].Famille, 3);
  EXPECT_EQ(relu.Pieux[2].Liaison, 1);
  EXPECT_EQ(relu.Pieux[2].Y, "-1.25");
  EXPECT_EQ(relu.Efforts_Tete_Quendra[1][5], "2500");
}

// A reference level left blank (empty or blanks only) is written "0", the level a read gives
// it, so the solver's line 3 always holds its second field.
TEST(BlocQuendra, ABlankReferenceLevelIsWrittenAndReadAsZero) {
  const std::string golden = fixture("deux_pieux_cote_vide.qnr");
  for (const char* blanc : {"", "   "}) {
    DonneesQuendra d = essais::deuxPieux();
    d.Cote_Reference_Quendra = blanc;
    EXPECT_EQ(ecrit(d), golden) << '"' << blanc << '"';
  }
  // One write settles the value: the blank has become 0, and a further read and write changes
  // nothing.
  const DonneesQuendra relu = lit(golden);
  EXPECT_EQ(relu.Cote_Reference_Quendra, "0");
  EXPECT_EQ(ecrit(relu), golden);
}

// The automatic assistant saves the project before it fills the pile properties: empty
// values keep their place as "/" and read back empty.
TEST(BlocQuendra, EmptyPileValuesAreWrittenAsPlaceholdersAndReadBackEmpty) {
  DonneesQuendra d = essais::deuxPieux();
  // A reference into d, so the edits below reach the data that are written.
  Pieu& p = d.Pieux[1];
  p.Mu = "";
  p.R = {};
  p.Colonne8 = "";
  p.Famille = 0;
  const std::string golden = fixture("deux_pieux_vides.qnr");
  EXPECT_EQ(ecrit(d), golden);
  const DonneesQuendra relu = lit(golden);
  EXPECT_EQ(relu.Pieux[1].Mu, "");
  EXPECT_EQ(relu.Pieux[1].R[3], "");
  EXPECT_EQ(relu.Pieux[1].Colonne8, "");
  EXPECT_EQ(relu.Pieux[1].Famille, 0);
  EXPECT_FALSE(relu.Pieux[1].Mu_Nombre);
  // The placeholders of pile 1 hold their places on the line, so the reader still finds the values
  // of pile 2 where they belong.
  EXPECT_EQ(relu.Pieux[2].Mu, "0.5");
  EXPECT_EQ(ecrit(relu), golden);
}

// A short line of values at the origin reads empty values, written back as the zeros the
// window shows, never as "/" (which, first on the line, stands for the whole line).
TEST(BlocQuendra, EmptyValuesAtTheOriginAreWrittenAsZeros) {
  DonneesQuendra d = essais::deuxPieux();
  d.Pieux[1].Deplacements_Origine = {};
  d.Pieux[2].Efforts_Origine[1] = "";
  const auto lignes = TextReader::splitLines(ecrit(d));
  EXPECT_EQ(lignes[6], "0 0 0 0 0 0");
  EXPECT_EQ(lignes[9], "0 -2 0 0 150 0");
  // The bytes are compared and not the data, which do differ: empty before the first write, 0 once
  // read back.
  EXPECT_EQ(ecrit(lit(ecrit(d))), ecrit(d));
}

// A number form has a blank or a minus in front of the digits and a blank behind. With the blank
// that separates the fields, 0 and 3 come out three blanks apart.
TEST(BlocQuendra, LineTwoIsTheReserveThenTheCaseCountInNumberForm) {
  DonneesQuendra d;
  d.Nb_Cas_Charges_Quendra = 3;
  EXPECT_EQ(TextReader::splitLines(ecrit(d))[1], " 0   3 ");
  d.Reserve_Quendra = -2.5;
  const DonneesQuendra relu = lit(ecrit(d));
  EXPECT_EQ(relu.Reserve_Quendra, -2.5);
}

TEST(BlocQuendra, ReaderCases) {
  const std::vector<std::string> pile = {"1 2 3 4 5 0", "0.5 1 2 3 4 5 6 1 2"};
  // Builds a block with one pile: index 3 is its position line and index 4 its properties line,
  // which later cases replace. A load case count above 0 also needs its load lines, pushed on by
  // the caller; without them the block is refused, as the case with a missing load line shows.
  auto bloc = [&](std::string ligne3, std::string origine, std::string charges = "0") {
    std::vector<std::string> l = {"Titre  avec  blancs", " 0  " + charges, ligne3};
    l.insert(l.end(), pile.begin(), pile.end());
    l.push_back(origine);
    l.push_back("1 2 3 4 5 6");
    return l;
  };
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool ok;
    // Null for the refused blocks, whose data are checked in the loop.
    std::function<void(const DonneesQuendra&)> check;
  };
  const Case cases[] = {
      {"count alone on line 3: the level reads 0", {"T", "0 0", " 0  "}, true,
       [](const DonneesQuendra& d) {
         EXPECT_EQ(d.Nb_Pieux_Quendra, 0);
         EXPECT_EQ(d.Cote_Reference_Quendra, "0");
         // The count is in number form and the level is text: the blank closing the number and the
         // separating one put two blanks between the zeros.
         EXPECT_EQ(TextReader::splitLines(ecrit(d))[2], " 0  0");
       }},
      {"slash alone", bloc("1 -2", "/"), true,
       [](const DonneesQuendra& d) {
         EXPECT_EQ(d.Titre_Quendra, "Titre  avec  blancs");
         EXPECT_EQ(d.Cote_Reference_Quendra, "-2");
         // A slash in the first field gives six zeros and uses up its own line alone: the 6
         // checked below comes from the next line.
         for (int k = 1; k <= 6; ++k) EXPECT_EQ(d.Pieux[1].Efforts_Origine[k], "0") << k;
         EXPECT_EQ(d.Pieux[1].Deplacements_Origine[6], "6");
         EXPECT_EQ(d.Pieux[1].Famille, 2);
       }},
      {"slash in field 2", bloc("1 0", "7 / 9 10 11 12"), true,
       [](const DonneesQuendra& d) {
         // Past the first field a slash is ordinary text, and the fields after it are still read.
         EXPECT_EQ(d.Pieux[1].Efforts_Origine[1], "7");
         EXPECT_EQ(d.Pieux[1].Efforts_Origine[2], "/");
         EXPECT_EQ(d.Pieux[1].Efforts_Origine[6], "12");
       }},
      {"a load case", [&] {
         auto l = bloc("1 0", "/", "1");
         l.push_back("10 20 30 40 50 60");
         return l;
       }(), true,
       [](const DonneesQuendra& d) {
         EXPECT_EQ(d.Nb_Cas_Charges_Quendra, 1);
         EXPECT_EQ(d.Efforts_Tete_Quendra[1][6], "60");
       }},
      {"Mu in number form, written so again", [&] {
         auto l = bloc("1 0", "/");
         // The blank in front and the two behind mark the number form: one of those two closes the
         // number, the other separates the fields.
         l[4] = " 1.5  1 2 3 4 5 6 1  2 ";
         return l;
       }(), true,
       [](const DonneesQuendra& d) {
         EXPECT_EQ(d.Pieux[1].Mu, "1.5");
         EXPECT_TRUE(d.Pieux[1].Mu_Nombre);
         EXPECT_EQ(TextReader::splitLines(ecrit(d))[4], " 1.5  1 2 3 4 5 6 1  2 ");
       }},
      {"a negative Mu in number form", [&] {
         auto l = bloc("1 0", "/");
         // The minus takes the place of the front blank, so the two blanks behind are what is left
         // to show a number form.
         l[4] = "-.5  1 2 3 4 5 6 1  2 ";
         return l;
       }(), true,
       [](const DonneesQuendra& d) {
         EXPECT_EQ(d.Pieux[1].Mu, "-0.5");
         EXPECT_EQ(TextReader::splitLines(ecrit(d))[4], "-.5  1 2 3 4 5 6 1  2 ");
       }},
      {"Mu typed, kept as typed", [&] {
         auto l = bloc("1 0", "/");
         l[4] = "1.50 1 2 3 4 5 6 1  2 ";
         return l;
       }(), true,
       [](const DonneesQuendra& d) {
         EXPECT_EQ(d.Pieux[1].Mu, "1.50");
         EXPECT_FALSE(d.Pieux[1].Mu_Nombre);
         EXPECT_EQ(TextReader::splitLines(ecrit(d))[4], "1.50 1 2 3 4 5 6 1  2 ");
       }},
      {"Mu typed as the digits of a number form", [&] {
         auto l = bloc("1 0", "/");
         // Same digits as in the negative number form, but a single blank behind: that alone makes
         // it typed text, and the Mu must not gain a blank or a 0 when written.
         l[4] = "-.5 1 2 3 4 5 6 1  2 ";
         return l;
       }(), true,
       [](const DonneesQuendra& d) {
         EXPECT_FALSE(d.Pieux[1].Mu_Nombre);
         EXPECT_EQ(TextReader::splitLines(ecrit(d))[4], "-.5 1 2 3 4 5 6 1  2 ");
       }},
      {"a Mu that is no number is kept as its text", [&] {
         auto l = bloc("1 0", "/");
         l[4] = "mu 1 2 3 4 5 6 1 2";
         return l;
       }(), true,
       [](const DonneesQuendra& d) {
         EXPECT_EQ(d.Pieux[1].Mu, "mu");
         EXPECT_FALSE(d.Pieux[1].Mu_Nombre);
         // The line read ended in 1 2 with one blank between; the family is written in number form
         // whatever its spacing was, hence two blanks here and one at the end.
         EXPECT_EQ(TextReader::splitLines(ecrit(d))[4], "mu 1 2 3 4 5 6 1  2 ");
       }},
      {"short block", {"T", "0 0", "2 0", "1 2 3 4 5 0"}, false, nullptr},
      {"load case missing", bloc("1 0", "/", "1"), false, nullptr},
      {"51 piles", {"T", "0 0", "51 0"}, false, nullptr},
      {"51 cases", {"T", "0 51", "0 0"}, false, nullptr},
      {"a word for the count", {"T", "0 0", "deux 0"}, false, nullptr},
      {"a word for the connection", [&] {
         auto l = bloc("1 0", "/");
         // The sixth field of the position line is the connection, which has to be a number.
         l[3] = "1 2 3 4 5 fixe";
         return l;
       }(), false, nullptr},
      {"no title", {}, false, nullptr},
  };
  for (const auto& c : cases) {
    DonneesQuendra d;
    // A value to recognise afterwards. Lit_Quendra is called directly below because the helper lit
    // resets the data first, which would hide what a refused block did to them.
    d.Titre_Quendra = "avant";
    TextReader r(decodeFileText(crlf(c.lines)));
    const FileError e = Lit_Quendra(r, d);
    EXPECT_EQ(!e, c.ok) << c.what << ": " << e.description;
    if (!c.ok) {
      EXPECT_EQ(d.Titre_Quendra, "avant") << c.what << ": a refused block changed the data";
    } else if (c.check) {
      c.check(d);
    }
  }
}

// The module has no soil layers: its reads leave the database's reference rows alone.
TEST(SectionQuendra, PresenceIsThePileCountAndTheDatabaseIsLeftAlone) {
  SectionQuendra s;
  EXPECT_EQ(s.presence(), 0);
  soildb::BaseSols base;
  // A marker in one reference row, to be found unchanged after the read.
  base.Ref_Sols[SectionQuendra::kRefSols][5] = 7;
  TextReader r(decodeFileText(fixture("deux_pieux.qnr")));
  EXPECT_FALSE(s.read(r, BlockReadContext{base, 1000, BlockSource::ModuleFile}));
  EXPECT_EQ(s.presence(), 2);
  EXPECT_EQ(s.studyTitle(), "Pile de pont");
  EXPECT_EQ(base.Ref_Sols[SectionQuendra::kRefSols][5], 7);
  s.reset();
  EXPECT_EQ(s.presence(), 0);
}

// Data the project file leaves out: a study typed without a pile. The reset and a window
// opened untouched (its reference level "0") hold none, nor a study with its piles.
TEST(SectionQuendra, DataLeftOutAreWhatAStudyWithoutPileHolds) {
  struct Case {
    const char* name;
    void (*change)(DonneesQuendra&);
    bool leftOut;
  };
  const Case cases[] = {
      {"reset", [](DonneesQuendra&) {}, false},
      {"a window opened untouched", [](DonneesQuendra& d) { d.Cote_Reference_Quendra = "0"; }, false},
      {"a title", [](DonneesQuendra& d) { d.Titre_Quendra = "Semelle sur pieux"; }, true},
      {"a reference level", [](DonneesQuendra& d) { d.Cote_Reference_Quendra = "-1.5"; }, true},
      {"a load case",
       [](DonneesQuendra& d) {
         d.Nb_Cas_Charges_Quendra = 1;
         d.Efforts_Tete_Quendra[1][5] = "3000";
       },
       true},
      {"a study with its piles",
       [](DonneesQuendra& d) {
         // Same title as in an earlier case, but with one pile the section is present and nothing
         // counts as left out.
         d.Titre_Quendra = "Semelle sur pieux";
         d.Nb_Pieux_Quendra = 1;
       },
       false},
  };
  for (const Case& c : cases) {
    SectionQuendra s;
    c.change(s.donnees());
    EXPECT_EQ(s.holdsDataLeftOut(), c.leftOut) << c.name;
    // Presence goes by the piles whatever the data hold, with a pile or without.
    EXPECT_EQ(s.presentBy(), ModuleSection::Presence::Pieu) << c.name;
  }
}
