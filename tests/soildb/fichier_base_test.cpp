/*
 * Checks how a soil database is written to a file and read back, both on disk and as text held in
 * memory. threeLayers supplies the base for the write, round-trip and count tests, while readText
 * hands literal text straight to readDatabaseText. The tests on text look at the DatabaseRead
 * report alone; those calling Lit_Base also check what reached the caller's BaseSols and units
 * variable. Tests that touch the disk make their own ScratchFolder, so they share no files and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include "base/text_reader.h"
#include "base/text_writer.h"
#include "soildb/fichier_base.h"
#include "file_size_limit.h"
#include "scratch_folder.h"

using namespace gelva;
using namespace gelva::soildb;
using gelva::testing::fileBytes;
using gelva::testing::fixture;
using gelva::testing::putBytes;
using gelva::testing::ScratchFolder;

namespace {
// Layers count from 1: the counter is raised before it is used, so the first layer lands at index
// 1 and index 0 is left as BaseSols built it. Caract_Sols is indexed by characteristic, then
// layer, both from 1, so values[0] goes to Caract_Sols[1][i].
void addLayer(BaseSols& b, const std::string& name, const std::array<const char*, 12>& values) {
  const int i = ++b.Nb_Sols;
  b.Noms_Sols[i] = name;
  for (int k = 1; k <= 12; ++k) b.Caract_Sols[k][i] = values[k - 1];
}

// One layer with every value, one with gaps and one with a name only. Values are text, so
// spellings such as ".33" and "3E+04" must survive a round trip unchanged.
BaseSols threeLayers() {
  BaseSols b;
  addLayer(b, "Argile grise", {"5000", ".33", "4.5", ".5", ".8", ".02", ".18", "1.2", "19", "40", ".25", "12000"});
  addLayer(b, "Sable compacté", {"3E+04", ".3", "", "", "2.5", "", "", "", "20", "80", "", ""});
  addLayer(b, "Remblai", {"", "", "", "", "", "", "", "", "", "", "", ""});
  return b;
}

DatabaseRead readText(const std::string& text) {
  TextReader r(text);
  return readDatabaseText(r);
}
}  // namespace

TEST(DatabaseFile, WritesTheFileByteForByte) {
  struct Case {
    const char* golden;
    BaseSols base;
    int unites;
  };
  const Case cases[] = {
      {"soildb/base_vide.gvb", BaseSols{}, 1000},
      {"soildb/base_trois_couches.gvb", threeLayers(), 1},
  };
  ScratchFolder dir;
  for (const auto& c : cases) {
    // Both cases use the same path, so the second write must also replace the file left by the
    // first.
    const auto path = dir / "base.gvb";
    // The result tests true on failure; stopping here avoids comparing bytes after a failed write.
    ASSERT_FALSE(Ecrit_Base(path, c.base, c.unites)) << c.golden;
    EXPECT_EQ(fileBytes(path), fixture(c.golden)) << c.golden;
  }
}

TEST(DatabaseFile, ReadsBackWhatItWrote) {
  ScratchFolder dir;
  const BaseSols written = threeLayers();
  ASSERT_FALSE(Ecrit_Base(dir / "b.gvb", written, 1));

  BaseSols read;
  read.Ref_Sols[1][4] = 2;  // references are not the file's business
  // Starts at a factor other than the one written, so the 1 expected below can only come from the
  // file.
  int unites = 1000;
  const DatabaseRead report = Lit_Base(dir / "b.gvb", read, unites);
  EXPECT_TRUE(report.complete);
  EXPECT_EQ(unites, 1);
  EXPECT_EQ(read.Nb_Sols, 3);
  EXPECT_EQ(read.Noms_Sols, written.Noms_Sols);
  EXPECT_EQ(read.Caract_Sols, written.Caract_Sols);
  EXPECT_EQ(read.Ref_Sols[1][4], 2);
}

TEST(DatabaseFile, CountsOnlyTheLayersItWrites) {
  BaseSols b = threeLayers();
  // A name made of blanks drops the layer and its values. The count stated in the text must drop
  // to 2 as well, or the read would end as incomplete; "Remblai" moves up to second place.
  b.Noms_Sols[2] = "   ";
  TextWriter w;
  EXPECT_EQ(writeDatabaseText(w, b, 1000), 2);
  TextReader r(w.content());
  const DatabaseRead read = readDatabaseText(r);
  EXPECT_TRUE(read.complete);
  ASSERT_EQ(read.layers.size(), 2u);
  EXPECT_EQ(read.layers[1].nom, "Remblai");
  EXPECT_EQ(read.layers[1].caract[0], "");
}

TEST(DatabaseFile, ReadsSoundAndDamagedFiles) {
  const std::string head = "BASE DE DONNEES POUR GELVA - KESTOVAN\r\n";
  const std::string values = "1 2 3 4 5 6 7 8 9 10 11 12 \r\n";
  struct Case {
    const char* what;
    std::string text;
    bool unitsRead;
    bool complete;
    int unites;
    std::vector<std::string> names;
  };
  // The second line holds the factor and the layer count, then each layer takes a name line and a
  // values line. A bad second line leaves unitsRead false and the factor at 1000. Once that line
  // is sound, the factor and the layers before the damage are kept: " 1 3 " followed by two layers
  // gives factor 1, names A and B, and complete false. An empty name stops the reading, so the B
  // after it is not returned.
  const std::vector<Case> cases = {
      {"any first line", "something else\r\n 1000   1 \r\nA\r\n" + values, true, true, 1000, {"A"}},
      {"blanks inside and around a name kept", head + " 1   1 \r\n  Argile  grise \r\n" + values, true, true, 1,
       {"  Argile  grise "}},
      {"LF line ends", "x\n 1000 1\nA\n" + values, true, true, 1000, {"A"}},
      {"factor other than 1 read as 1000", head + " 0   1 \r\nA\r\n" + values, true, true, 1000, {"A"}},
      {"no layer", head + " 1000   0 \r\n", true, true, 1000, {}},
      {"empty file", "", false, false, 1000, {}},
      {"no factor line", head, false, false, 1000, {}},
      {"factor line is a name", head + "Argile\r\n" + values, false, false, 1000, {}},
      {"count not whole", head + " 1000 2.5 \r\nA\r\n" + values, false, false, 1000, {}},
      {"negative count", head + " 1000 -1 \r\n", false, false, 1000, {}},
      {"ends before the stated count", head + " 1 3 \r\nA\r\n" + values + "B\r\n" + values, true, false, 1, {"A", "B"}},
      {"name without values", head + " 1000 2 \r\nA\r\n" + values + "B\r\n", true, false, 1000, {"A"}},
      {"empty name line", head + " 1000 2 \r\n\r\n" + values + "B\r\n" + values, true, false, 1000, {}},
  };
  for (const auto& c : cases) {
    const DatabaseRead read = readText(c.text);
    EXPECT_EQ(read.unitsRead, c.unitsRead) << c.what;
    EXPECT_EQ(read.complete, c.complete) << c.what;
    // A problem text is present exactly when the read is incomplete.
    EXPECT_EQ(read.complete, read.problem.empty()) << c.what;
    EXPECT_EQ(read.unites, c.unites) << c.what;
    std::vector<std::string> names;
    for (const auto& l : read.layers) names.push_back(l.nom);
    EXPECT_EQ(names, c.names) << c.what;
  }
}

TEST(DatabaseFile, ReadsTheValuesLineFieldByField) {
  // "#" holds the place of an empty value, so the 3 after it stays third; fields missing at the
  // end of the line read as empty.
  const DatabaseRead read = readText("h\r\n 1000 2 \r\nA\r\n1 # 3\r\nB\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n");
  ASSERT_EQ(read.layers.size(), 2u);
  const std::array<std::string, 12> shortLine = {"1", "", "3", "", "", "", "", "", "", "", "", ""};
  EXPECT_EQ(read.layers[0].caract, shortLine);
  EXPECT_EQ(read.layers[1].caract[11], "12");  // fields after the twelfth are ignored
}

TEST(DatabaseFile, KeepsFiftyLayersOfALargerFile) {
  std::string text = "h\r\n 1000 52 \r\n";
  for (int i = 1; i <= 52; ++i) text += "L" + std::to_string(i) + "\r\n# # # # # # # # # # # # \r\n";
  ScratchFolder dir;
  putBytes(dir / "big.gvb", text);
  BaseSols b;
  int unites = 1;
  const DatabaseRead read = Lit_Base(dir / "big.gvb", b, unites);
  // The file does hold its 52 layers, but two find no room in the base, so the read still counts
  // as incomplete.
  EXPECT_FALSE(read.complete);
  EXPECT_EQ(read.statedCount, 52);
  EXPECT_EQ(b.Nb_Sols, 50);
  EXPECT_EQ(b.Noms_Sols[50], "L50");
  EXPECT_EQ(unites, 1000);
}

TEST(LitBase, AMissingOrUnreadableFileChangesNothing) {
  ScratchFolder dir;
  // The second line gives no factor or count, so the file exists but yields nothing to store.
  putBytes(dir / "garbled.gvb", "h\r\nnot a count\r\n");
  for (const char* name : {"absent.gvb", "garbled.gvb"}) {
    BaseSols b;
    b.Noms_Sols[1] = "Argile";
    b.Nb_Sols = 1;
    int unites = 1000;
    const DatabaseRead read = Lit_Base(dir / name, b, unites);
    EXPECT_FALSE(read.complete) << name;
    EXPECT_FALSE(read.problem.empty()) << name;
    EXPECT_EQ(unites, 1000) << name;
    EXPECT_EQ(b.Nb_Sols, 1) << name;
    EXPECT_EQ(b.Noms_Sols[1], "Argile") << name;
  }
  EXPECT_EQ(readDatabaseFile(dir / "absent.gvb").error.number, 53);
}

TEST(LitBase, AShortFileGivesTheLayersItHoldsAndNoEmptyOnes) {
  ScratchFolder dir;
  // Three layers are stated, but B has no values line, so only A counts.
  putBytes(dir / "short.gvb", "h\r\n 1 3 \r\nA\r\n1 \r\nB\r\n");
  BaseSols b;
  // Names left over from the earlier base, beyond the one layer read, must be emptied and the
  // count must fall from 3 to 1.
  b.Noms_Sols[2] = "old";
  b.Noms_Sols[3] = "old";
  b.Nb_Sols = 3;
  int unites = 1000;
  const DatabaseRead read = Lit_Base(dir / "short.gvb", b, unites);
  EXPECT_FALSE(read.complete);
  EXPECT_EQ(unites, 1);
  EXPECT_EQ(b.Nb_Sols, 1);
  EXPECT_EQ(b.Noms_Sols[1], "A");
  EXPECT_EQ(b.Caract_Sols[1][1], "1");
  EXPECT_EQ(b.Noms_Sols[2], "");
  EXPECT_EQ(b.Noms_Sols[3], "");
}

TEST(EcritBase, AFailedWriteLeavesTheOldFileWhole) {
  ScratchFolder dir;
  const auto path = dir / "b.gvb";
  putBytes(path, "old content");
  {
    // The limit ends with this block, before the old file is read back.
    const gelva::testing::FileSizeLimit limit(20);  // the new file cannot be written whole
    EXPECT_TRUE(Ecrit_Base(path, threeLayers(), 1000));
  }
  EXPECT_EQ(fileBytes(path), "old content");
}
