#include <gtest/gtest.h>

#include <filesystem>

#include "project/project_names.h"
#include "project/projet.h"
#include "base/file_io.h"
#include "scratch_folder.h"

using namespace gelva;
namespace fs = std::filesystem;

TEST(ProjectNames, BlanksOfTheFileNameOnly) {
  struct Case {
    const char* path;
    const char* title;
    const char* result;
  } cases[] = {
      {"/home/u/Mes projets/Essai quai nord.gvx", "Essai quai nord.gvx", "/home/u/Mes projets/Essai_quai_nord.gvx"},
      {"/home/u/Mes projets/a.gvx", "", "/home/u/Mes projets/a.gvx"},
      {"/a b/c", "c", "/a b/c"},
  };
  for (const auto& c : cases) EXPECT_EQ(Souligne_Nom_Fichier(c.path, c.title), c.result);
}

// The name written, and whether it is the one typed (the extension aside): a blank of the file
// name changes it, one of the folders does not.
TEST(ProjectNames, ProjectFileNameAddsTheExtension) {
  struct Case {
    const char* chosen;
    const char* written;
    bool changed;
  } const cases[] = {
      {"/p/Mon projet", "/p/Mon_projet.gvx", true},
      {"/p/Mon projet.GVX", "/p/Mon_projet.GVX", true},
      {"/p dir/x.gvx", "/p dir/x.gvx", false},
      {"/p dir/x", "/p dir/x.gvx", false},
      {"/p/Mon_projet.gvx", "/p/Mon_projet.gvx", false},
  };
  for (const Case& c : cases) {
    const NameWritten n = projectFileName(c.chosen);
    EXPECT_EQ(n.path, c.written) << c.chosen;
    EXPECT_EQ(n.changed, c.changed) << c.chosen;
  }
}

TEST(ProjectNames, CompanionsAreFoundInAnyCaseOfLetters) {
  EXPECT_EQ(sideFileName("/etudes/pont", 10, "hlo"), "/etudes/pont_10.hlo");
  EXPECT_EQ(sideFileName("/etudes/pont", 1, "jrv"), "/etudes/pont_1.jrv");
  const gelva::testing::ScratchFolder scratch;
  const fs::path& dir = scratch.path();
  ASSERT_FALSE(writeFileBytes((dir / "QUAI.GVB").string(), "b"));
  ASSERT_FALSE(writeFileBytes((dir / "QUAI_2.HLO").string(), "h"));
  ASSERT_FALSE(writeFileBytes((dir / "quai_3.hlo").string(), "exact"));
  ASSERT_FALSE(writeFileBytes((dir / "QUAI_3.HLO").string(), "other"));
  const std::string base = (dir / "QUAI").string();
  EXPECT_EQ(companionFile(base, ".gvb"), (dir / "QUAI.GVB").string());
  EXPECT_EQ(pileFileOf(base, 2, "hlo"), (dir / "QUAI_2.HLO").string());
  // The name as given when it stands, else the one that stands; none: the name as given.
  EXPECT_EQ(pileFileOf((dir / "quai").string(), 3, "hlo"), (dir / "quai_3.hlo").string());
  EXPECT_EQ(pileFileOf(base, 4, "hlo"), (dir / "QUAI_4.hlo").string());
}

TEST(ProjectNames, ResultFilesOfAProjectAndOfItsPilesOnly) {
  struct Case {
    const char* name;
    bool its;
  } cases[] = {
      {"Quai.Ali", true},        {"QUAI.A01", true},         {"quai.eli", true},        {"Quai_3.B02", true},
      {"Quai_10.Bli", true},     {"Quai_1_charges.D01", true}, {"Quai.H04", true},       {"Quai.I01", false},
      {"Quai.A05", false},       {"Quai.gvx", false},        {"Quai_old.Ali", false},   {"Quai_11.B01", false},
      {"Quai_0.B01", false},     {"Quai_01.B01", false},     {"Quai_1_.D01", false},    {"Quai2.Ali", false},
      {"Qua.Ali", false},        {"Pont.Ali", false},
      // Project Quai_2's own results: only HALIKO and JORAVEN results carry a pile number, and
      // only JORAVEN's a load file.
      {"Quai_2.H01", false},     {"Quai_2.Gli", false},      {"Quai_2.A01", false},     {"Quai_2_1.B01", false},
      {"Quai_2.D02", true},
      // A load file follows the pile only in JORAVEN's table: Quai_2_1.Dli is project Quai_2's
      // pile 1 listing.
      {"Quai_2_1.Dli", false},   {"Quai_2_1.D02", false},    {"Quai_2_1.D01", true},
  };
  for (const Case& c : cases) EXPECT_EQ(isResultFileOf("Quai", c.name), c.its) << c.name;
  // Seen from project Quai_2: a HALIKO or JORAVEN result with nothing after the stem is project
  // Quai's pile 2.
  const Case ofQuai2[] = {
      {"Quai_2.B01", false}, {"Quai_2.Dli", false}, {"Quai_2.D01", false}, {"Quai_2.Bli", false},
      {"Quai_2.H01", true},  {"Quai_2_1.B01", true}, {"Quai_2_1.Dli", true}, {"Quai_2.Gli", true},
  };
  for (const Case& c : ofQuai2) EXPECT_EQ(isResultFileOf("Quai_2", c.name), c.its) << c.name;
}
