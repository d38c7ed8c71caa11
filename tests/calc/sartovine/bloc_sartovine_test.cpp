/*
 * These tests hold the text block of the sartovine calculation to a fixed form, in both
 * directions. Builders fill a data structure by hand, which is written and compared with golden
 * files, and the golden files are read back and checked field by field. Small blocks made in place
 * cover optional lines, spacing and refusals. The last tests go through the section object, where
 * the soil reference of each layer passes by way of the shared soil database. Reading leaves a
 * record of the count lines that writing uses again, so a change to the reader can show up as a
 * failure in the writer tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture_files.h"

#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/sartovine/bloc_sartovine.h"
#include "calc/sartovine/section_sartovine.h"
#include "project/block_reading.h"
#include "soildb/base_sols.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::sartovine;

namespace {

std::string fixture(const std::string& name) { return gelva::testing::fixtureBytes("calc/sartovine/" + name); }

// Each line gets its ending, the last one included, so {"T", "0"} gives "T\r\n0\r\n" and an empty
// list gives an empty text.
std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// A foundation beam as a validation leaves it: two layers, one segment of four elements, no
// other surface, no detached node, no nodal load and one trapezoidal load.
DonneesSartovine poutre() {
  DonneesSartovine d;
  d.Titre_Sartovine = "Poutre de fondation";
  d.Nb_Couches_Sartovine = 2;
  // Slot 0 is a filler, because the columns are numbered from 1: here base level -1, modulus 20000
  // and Poisson's ratio 0.3. The grid rows below follow the same rule.
  d.Couches[1].col = {"", "-1", "20000", "0.3"};
  d.Couches[1].refSol = 1;
  d.Couches[2].col = {"", "-6", "50000", "0.35"};
  d.Donnee_Generale_Sartovine = 4;
  d.Nb_Lignes_Grille2_Sartovine = 1;
  d.XP_Sartovine = d.YP_Sartovine = d.ZP_Sartovine = d.Theta_Sartovine = "0";
  d.DLY_Sartovine = "1";
  d.Grille_A_Sartovine[1] = {"", "10", "0.001", "4"};
  d.Nb_Charges_Trapezoidales_Sartovine = 1;
  // Element 2 carries a load going from 10 to 20; the element must lie within the four declared in
  // Grille_A_Sartovine.
  d.Grille_D_Sartovine[1] = {"", "2", "10", "20"};
  return d;
}

// No layer, one segment, one surface, one nodal load, detailed print in two subdivisions.
DonneesSartovine sansCouche() {
  DonneesSartovine d;
  d.Titre_Sartovine = "Sans couche";
  d.Nb_Subdivisions_Sartovine = 2;
  d.Type_Impression_Sartovine = 1;
  d.Donnee_Generale_Sartovine = 2;
  d.Nb_Lignes_Grille2_Sartovine = 1;
  d.XP_Sartovine = d.YP_Sartovine = "5";
  d.ZP_Sartovine = "0";
  d.Theta_Sartovine = "90";
  d.DLY_Sartovine = "0.5";
  d.Grille_A_Sartovine[1] = {"", "8", "0.002", "2"};
  d.Nb_Lignes_Grille3_Sartovine = 1;
  d.Grille_B_Sartovine[1] = {"", "0", "0", "0", "4", "4", "0", "30"};
  // Nodes kept in the list while there is no layer are not part of the block.
  d.Nb_Noeuds_Decolles_Sartovine = 1;
  d.Noeuds_Decolles_Sartovine[1] = "3";
  d.Nb_Lignes_Grille4_Sartovine = 1;
  d.Grille_C_Sartovine[1] = {"", "1", "100", "0", "0", "0"};
  return d;
}

// One layer, an empty YP, two detached nodes.
DonneesSartovine axeVide() {
  DonneesSartovine d;
  d.Titre_Sartovine = "Axe incomplet";
  d.Nb_Couches_Sartovine = 1;
  d.Couches[1].col = {"", "-5", "20000", "0.3"};
  d.Couches[1].refSol = 1;
  d.Donnee_Generale_Sartovine = 1;
  d.Nb_Lignes_Grille2_Sartovine = 1;
  // YP is missing from this chain on purpose: it stays empty, which is the case this beam exists
  // for.
  d.XP_Sartovine = d.ZP_Sartovine = d.Theta_Sartovine = "0";
  d.DLY_Sartovine = "1";
  d.Grille_A_Sartovine[1] = {"", "6", "0.002", "1"};
  d.Nb_Noeuds_Decolles_Sartovine = 2;
  d.Noeuds_Decolles_Sartovine[1] = "3";
  d.Noeuds_Decolles_Sartovine[2] = "4";
  return d;
}

// A new writer for each call keeps the bytes of one block apart from those of another, so two
// results can be compared directly.
std::string ecrit(const DonneesSartovine& d) {
  TextWriter w;
  Ecrit_Sartovine(d, w);
  return w.bytes();
}

// The reset comes first, so nothing held by d before the call can pass for something read. The
// refusal test calls Lit_Sartovine directly instead, since it needs the earlier data still in
// place.
FileError lit(const std::string& bytes, DonneesSartovine& d) {
  TextReader r(decodeFileText(bytes));
  Efface_Sartovine(d);
  return Lit_Sartovine(r, d);
}

// The check is an EXPECT because a fatal ASSERT can only be used in a function returning void.
// After a failed read the test goes on with whatever d holds, so the first message is the one to
// look at.
DonneesSartovine lit(const std::string& bytes) {
  DonneesSartovine d;
  const FileError e = lit(bytes, d);
  EXPECT_FALSE(e) << e.description;
  return d;
}

}  // namespace

TEST(DonneesSartovine, ResetRestoresTheDefaultsAndKeepsReferencesAndNodes) {
  DonneesSartovine d = axeVide();
  // Filled by hand, since a built beam has no count lines from a reading and the reset would
  // otherwise have nothing to forget.
  d.Lignes_Lues = LignesComptes{"1", "0", "2", "0"};
  Efface_Sartovine(d);
  EXPECT_EQ(d.Titre_Sartovine, "");
  EXPECT_EQ(d.Nb_Subdivisions_Sartovine, 1);
  EXPECT_EQ(d.Nb_Couches_Sartovine, 0);
  EXPECT_EQ(d.Nb_Lignes_Grille2_Sartovine, 0);
  EXPECT_EQ(d.Nb_Noeuds_Decolles_Sartovine, 0);
  EXPECT_EQ(d.XP_Sartovine, "");
  EXPECT_EQ(d.Couches[1].col[kCoteBase], "");
  EXPECT_EQ(d.Grille_A_Sartovine[1][kLongueur], "");
  EXPECT_FALSE(d.Lignes_Lues);
  // The counts are back to 0 but these two values survive: a reference or a node number may
  // therefore remain beyond its count, and only the count tells whether it is in use.
  EXPECT_EQ(d.Couches[1].refSol, 1);
  EXPECT_EQ(d.Noeuds_Decolles_Sartovine[2], "4");
}

TEST(BlocSartovine, WritesTheGoldenFiles) {
  struct Case {
    const char* fichier;
    DonneesSartovine (*donnees)();
  };
  const Case cases[] = {
      {"valide.szo", poutre},          // thirteen lines
      {"sans_couche.szo", sansCouche},  // no detached-node line
      {"axe_vide.szo", axeVide},        // the empty YP marked "/"
  };
  for (const auto& c : cases) EXPECT_EQ(ecrit(c.donnees()), fixture(c.fichier)) << c.fichier;
  // Title, print line, layer count, two layers, segment line, axes, one segment, three zero counts
  // (surfaces, detached nodes, nodal loads), the trapezoidal count and its load: 13 lines.
  EXPECT_EQ(TextReader::splitLines(fixture("valide.szo")).size(), 13u);
}

// Read and written again: the count lines as they were, each database index in the form it was
// written in (a number after a validation, plain digits in older blocks).
TEST(BlocSartovine, ABlockReadIsWrittenAgainWithItsCountLines) {
  for (const char* f : {"valide.szo", "relu.szo"}) EXPECT_EQ(ecrit(lit(fixture(f))), fixture(f)) << f;
  // The spacing is uneven on purpose. The counts of layers, surfaces, detached nodes and nodal
  // loads must come back exactly as typed, for example "0  " and "  0", while the print line, the
  // segment line and the trapezoidal count take the standard form: "1 0" becomes " 1   0 ".
  const std::string inegal = crlf({"T", "1 0", "1", "-2 100 0.3 2", "1 1", "0 0 0 0 1", "1 1 1", "0  ", " 1",
                                   "7", "  0", "0"});
  EXPECT_EQ(ecrit(lit(inegal)), crlf({"T", " 1   0 ", "1", "-2 100 0.3 2", " 1   1 ", "0 0 0 0 1", "1 1 1", "0  ",
                                      " 1", "7", "  0", " 0 "}));
}

TEST(BlocSartovine, ReadsWhatTheGoldenFilesHold) {
  const DonneesSartovine d = lit(fixture("valide.szo"));
  EXPECT_EQ(d.Titre_Sartovine, "Poutre de fondation");
  EXPECT_EQ(d.Nb_Couches_Sartovine, 2);
  EXPECT_EQ(d.Couches[2].col[kPoisson], "0.35");
  EXPECT_EQ(d.Couches[1].refSol, 1);
  EXPECT_EQ(d.Donnee_Generale_Sartovine, 4);
  EXPECT_EQ(d.Grille_A_Sartovine[1][kNbElements], "4");
  EXPECT_EQ(d.Nb_Charges_Trapezoidales_Sartovine, 1);
  EXPECT_EQ(d.Grille_D_Sartovine[1][3], "20");
  // Fatal, because the next line dereferences the optional record. The stored text keeps its
  // spaces, which is what allows the line to be written back unchanged.
  ASSERT_TRUE(d.Lignes_Lues);
  EXPECT_EQ(d.Lignes_Lues->couches, " 2 ");

  const DonneesSartovine s = lit(fixture("sans_couche.szo"));
  EXPECT_EQ(s.Nb_Subdivisions_Sartovine, 2);
  EXPECT_EQ(s.Type_Impression_Sartovine, 1);
  // The builder of this file held one node in its list, but without a layer the block has no line
  // for it, so the count comes back as 0.
  EXPECT_EQ(s.Nb_Noeuds_Decolles_Sartovine, 0);
  EXPECT_EQ(s.Nb_Lignes_Grille4_Sartovine, 1);
  EXPECT_EQ(s.Grille_C_Sartovine[1][2], "100");

  const DonneesSartovine a = lit(fixture("axe_vide.szo"));
  EXPECT_EQ(a.XP_Sartovine, "0");
  // The "/" of the file is turned back into an empty text and does not reach the data as a
  // character.
  EXPECT_EQ(a.YP_Sartovine, "");
  EXPECT_EQ(a.ZP_Sartovine, "0");
  EXPECT_EQ(a.DLY_Sartovine, "1");
  EXPECT_EQ(a.Nb_Noeuds_Decolles_Sartovine, 2);
  EXPECT_EQ(a.Noeuds_Decolles_Sartovine[2], "4");
}

TEST(BlocSartovine, ReaderCases) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    double subdivisions;
    int impression;
    int noeuds, chargesNoeuds, trapezes;
  };
  // A block with no layer has three count lines after its segments, and one with layers has four,
  // the detached nodes coming second. The lines of each case must respect this, or a count would
  // be taken for its neighbour.
  const Case cases[] = {
      {"a print type \"/\" is the normal print", {"T", " 2  /", " 0 ", " 0   1 ", "0 0 0 0 1", "1 1 1", " 0 ", " 0 ", " 0 "},
       2, 0, 0, 0, 0},
      {"the subdivisions alone", {"T", " 3 ", " 0 ", " 0   1 ", "0 0 0 0 1", "1 1 1", " 0 ", " 0 ", " 0 "}, 3, 0, 0, 0, 0},
      {"without layer the nodal loads follow the surfaces",
       {"T", " 1   1 ", " 0 ", " 0   1 ", "0 0 0 0 1", "1 1 1", " 0 ", " 1 ", "1 2 3 4 5", " 0 "}, 1, 1, 0, 1, 0},
      {"detached nodes read whole",
       {"T", " 1   0 ", "1", "-9 1 0.3 0", " 0   1 ", "0 0 0 0 1", "1 1 1", " 0 ", " 2 ", " 5 ", "6", " 0 ", " 0 "},
       1, 0, 2, 0, 0},
      {"the trapezoidal count is the line's first number",
       {"T", " 1   0 ", " 0 ", " 0   1 ", "0 0 0 0 1", "1 1 1", " 0 ", " 0 ", "  2 charges", "1 2 3", "2 3 4"},
       1, 0, 0, 0, 2},
  };
  for (const auto& c : cases) {
    const DonneesSartovine d = lit(crlf(c.lines));
    EXPECT_EQ(d.Nb_Subdivisions_Sartovine, c.subdivisions) << c.what;
    EXPECT_EQ(d.Type_Impression_Sartovine, c.impression) << c.what;
    EXPECT_EQ(d.Nb_Noeuds_Decolles_Sartovine, c.noeuds) << c.what;
    EXPECT_EQ(d.Nb_Lignes_Grille4_Sartovine, c.chargesNoeuds) << c.what;
    EXPECT_EQ(d.Nb_Charges_Trapezoidales_Sartovine, c.trapezes) << c.what;
  }
  // Taken by position: a case inserted before the detached nodes would shift this index. The node
  // texts are kept whole, spaces included, where the counts are turned into numbers.
  const DonneesSartovine n = lit(crlf(cases[3].lines));
  EXPECT_EQ(n.Noeuds_Decolles_Sartovine[1], " 5 ");
  EXPECT_EQ(n.Noeuds_Decolles_Sartovine[2], "6");
}

TEST(BlocSartovine, CountsAboveCapacityAndTruncatedBlocksAreRefused) {
  const std::vector<std::string> good = TextReader::splitLines(fixture("axe_vide.szo"));
  auto with = [&](size_t line, const std::string& text) {
    auto l = good;
    l[line] = text;
    return crlf(l);
  };
  struct Case {
    const char* what;
    std::string bytes;
    int message;
    const char* detail;
  };
  // Each count is one above its capacity, which the detail repeats as a range; the nodal loads
  // alone accept 51, so their case needs 52. The first cut keeps six lines and stops just before
  // the segment that the fifth line announces.
  const Case cases[] = {
      {"51 layers", with(2, " 51 "), msg::kBlocCapacite, "3 : 51 (0-50)"},
      {"51 segments", with(4, " 1   51 "), msg::kBlocCapacite, "5 : 51 (0-50)"},
      {"101 surfaces", with(7, " 101 "), msg::kBlocCapacite, "8 : 101 (0-100)"},
      {"251 detached nodes", with(8, " 251 "), msg::kBlocCapacite, "9 : 251 (0-250)"},
      {"52 nodal loads", with(11, " 52 "), msg::kBlocCapacite, "12 : 52 (0-51)"},
      {"51 trapezoidal loads", with(12, " 51 "), msg::kBlocCapacite, "13 : 51 (0-50)"},
      {"a text for the subdivisions", with(1, "deux 0"), msg::kBlocPasUnNombre, "2 : « deux »"},
      {"cut in the segments", crlf({good.begin(), good.begin() + 6}), msg::kBlocFinDeFichier, ""},
      {"cut before the trapezoidal count", crlf({good.begin(), good.end() - 1}), msg::kBlocFinDeFichier, ""},
      {"empty", "", msg::kBlocFinDeFichier, ""},
  };
  for (const auto& c : cases) {
    DonneesSartovine d = poutre();
    // The reader is dereferenced from a temporary pointer that lives until the end of this
    // statement, long enough for the call. There is no reset before it, so d still holds the beam.
    const FileError e = Lit_Sartovine(*std::make_unique<TextReader>(decodeFileText(c.bytes)), d);
    ASSERT_TRUE(e) << c.what;
    EXPECT_EQ(e.message, c.message) << c.what;
    EXPECT_EQ(e.detail, c.detail) << c.what;
    // A refused block must leave the old data whole, even when the fault comes on the last line
    // after everything else was read. The comparison covers what the writer puts out.
    EXPECT_EQ(ecrit(d), ecrit(poutre())) << c.what << ": data kept";
  }
}

// The layer references follow the layers, not the segments the module's presence counts.
TEST(SectionSartovine, LayerReferencesFollowTheLayersAndTheBlockRoundTrips) {
  // Three layers but one segment: a loop over the references that used the segment count would
  // stop after the first layer. The last number of each layer line is its reference, here 2, 0 and
  // 4.
  const std::string bloc = crlf({"Trois couches", " 1   0 ", " 3 ", "-1 1 0.3  2 ", "-2 1 0.3  0 ", "-3 1 0.3  4 ",
                                 " 1   1 ", "0 0 0 0 1", "5 1 1", " 0 ", " 0 ", " 0 ", " 0 "});
  SectionSartovine section;
  soildb::BaseSols base;
  TextReader r(decodeFileText(bloc));
  ASSERT_FALSE(section.read(r, BlockReadContext{base}));
  EXPECT_EQ(section.presence(), 1);
  EXPECT_EQ(base.Ref_Sols[kRefSolsSartovine][1], 2);
  EXPECT_EQ(base.Ref_Sols[kRefSolsSartovine][3], 4);

  // Changed in the database only, so the 5 expected below proves that writing takes the reference
  // from there and not from the value read with the layer.
  base.Ref_Sols[kRefSolsSartovine][3] = 5;
  TextWriter w;
  section.write(w, BlockWriteContext{base});
  EXPECT_EQ(w.bytes(), crlf({"Trois couches", " 1   0 ", " 3 ", "-1 1 0.3  2 ", "-2 1 0.3  0 ", "-3 1 0.3  5 ",
                             " 1   1 ", "0 0 0 0 1", "5 1 1", " 0 ", " 0 ", " 0 ", " 0 "}));
}

TEST(SectionSartovine, TheResetForgetsTheAdvancedResultTable) {
  SectionSartovine section;
  section.Fichier_Resultat_Avance = "/autre/calcul.F01";
  // Gives the section a presence other than 0 beforehand, so that the 0 checked after the reset
  // means something.
  section.donnees().Nb_Lignes_Grille2_Sartovine = 2;
  section.reset();
  EXPECT_EQ(section.Fichier_Resultat_Avance, "");
  EXPECT_EQ(section.presence(), 0);
}
