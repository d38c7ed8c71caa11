/*
 * Pins how a project's base path, module number, pile number and load file make up the names of
 * its result files. The first test checks the names purely as text. The second puts files in a
 * scratch folder and checks that a lookup returns the spelling found on disk, or the composed name
 * when nothing matches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "results/module_numbers.h"
#include "results/result_names.h"
#include "scratch_folder.h"

using namespace gelva::results;
namespace fs = std::filesystem;

TEST(ResultNames, FollowModuleLetterPileAndLoadFile) {
  // HALIKO and JORAVEN put the pile number in the stem, so pile 10, table 2 gives "_10" and then
  // ".B02"; QUENDRA given 5 leaves it out.
  struct Case {
    ResultFiles files;
    int table;  // 0: the listing
    std::string name;
  } cases[] = {
      {{"/p/projet", kCalvorin}, 1, "/p/projet.A01"},
      {{"/p/projet", kCalvorin}, 0, "/p/projet.Ali"},
      {{"/p/projet", kDorima}, 2, "/p/projet.E02"},
      {{"/p/projet", kDorima}, 0, "/p/projet.eli"},
      {{"/p/projet", kHaliko, 10}, 2, "/p/projet_10.B02"},
      {{"/p/projet", kHaliko, 3}, 0, "/p/projet_3.Bli"},
      {{"/p/projet", kJoraven, 2}, 1, "/p/projet_2.D01"},
      {{"/p/projet", kJoraven, 2, "charges.qnc"}, 1, "/p/projet_2_charges.qnc.D01"},
      // The listing is one for all load files.
      {{"/p/projet", kJoraven, 2, "charges.qnc"}, 0, "/p/projet_2.Dli"},
      {{"/p/projet", kQuendra, 5}, 1, "/p/projet.C01"},
      {{"/p/projet", kSartovine}, 1, "/p/projet.F01"},
      {{"/p/projet", kTarvelo}, 0, "/p/projet.Gli"},
      {{"/p/projet", kWindaxel}, 2, "/p/projet.H02"},
  };
  for (const auto& c : cases) {
    fs::path got = c.table ? c.files.tableName(c.table) : c.files.listingName();
    EXPECT_EQ(got, fs::path(c.name)) << c.name;
  }
  // Numbers outside the modules give a null character, not a letter.
  EXPECT_EQ(resultLetter(0), '\0');
  EXPECT_EQ(resultLetter(9), '\0');
}

TEST(ResultNames, AreFoundWhateverTheirCaseOnDisk) {
  const gelva::testing::ScratchFolder scratch;
  const fs::path& dir = scratch.path();
  // Each temporary stream closes at the end of its statement, so both files exist before the
  // lookups below.
  std::ofstream(dir / "Projet_1.d01") << "x";
  std::ofstream(dir / "projet.ELI") << "x";

  EXPECT_EQ((ResultFiles{dir / "Projet", kJoraven, 1}.table(1)), dir / "Projet_1.d01");
  EXPECT_EQ((ResultFiles{dir / "projet", kDorima}.listing()), dir / "projet.ELI");
  // Nothing on disk: the written name, so the read reports the file missing.
  EXPECT_EQ((ResultFiles{dir / "projet", kCalvorin}.table(3)), dir / "projet.A03");
}
