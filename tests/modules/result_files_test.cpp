#include <gtest/gtest.h>

#include <fstream>

#include "modules/result_files.h"
#include "scratch_folder.h"

using namespace gelva::modules;
namespace fs = std::filesystem;

namespace {

void touch(const fs::path& p) { std::ofstream(p) << "x"; }

TEST(ResultFiles, NamesAgainstTheNinePatterns) {
  // Columns: all, A CALVORIN, B HALIKO, C, D, E DORIMA, F, G, H WINDAXEL.
  struct Case {
    const char* name;
    std::array<bool, 9> listed;
  } cases[] = {
      {"x.ALI", {1, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"x.a03", {1, 1, 0, 0, 0, 0, 0, 0, 0}},  // listed although the label shows A01 and A02 only
      {"x.B04", {1, 0, 1, 0, 0, 0, 0, 0, 0}},
      {"x.eli", {1, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"x.H05", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"x.h01", {1, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"x.Zli", {1, 0, 0, 0, 0, 0, 0, 0, 0}},  // any letter has the shape of a result file
      {"a.b.Gli", {1, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"x.Hlii", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Hli", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    for (size_t k = 0; k < kResultFileKinds.size(); ++k)
      EXPECT_EQ(matchesPattern(c.name, kResultFileKinds[k].pattern), c.listed[k]) << c.name << " item " << k;
}

TEST(ResultFiles, ListsMatchingFilesOfTheFolderInNameOrder) {
  gelva::testing::ScratchFolder dir;
  for (const char* n : {"p.Hli", "b.H01", "notes.txt", "p.wdx"}) touch(dir / n);
  fs::create_directory(dir / "sub.H02");
  EXPECT_EQ(matchingFiles(dir / "", kResultFileKinds[8].pattern), (std::vector<std::string>{"b.H01", "p.Hli"}));
  EXPECT_TRUE(matchingFiles(dir / "absent", kResultFileKinds[0].pattern).empty());
}

TEST(ResultFiles, DeletionReportsOnlyTheFilesLeft) {
  gelva::testing::ScratchFolder dir;
  const fs::path gone = dir / "p.Hli";
  touch(gone);
  // A name that cannot be removed, whoever runs the test: a folder that is not empty.
  const fs::path kept = dir / "q.H01";
  fs::create_directory(kept);
  touch(kept / "inside");
  // Listed twice: its second deletion finds nothing, which is no failure.
  const auto left = deleteFiles({gone.string(), gone.string(), kept.string(), kept.string()});
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_EQ(left, (std::vector<std::string>{kept.string()}));
  EXPECT_TRUE(deleteFiles({}).empty());
}

}  // namespace
