#include <gtest/gtest.h>

#include <filesystem>

#include "project/project_names.h"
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

TEST(ProjectNames, ProjectFileNameAddsTheExtension) {
  EXPECT_EQ(projectFileName("/p/Mon projet"), "/p/Mon_projet.gvx");
  EXPECT_EQ(projectFileName("/p/Mon projet.GVX"), "/p/Mon_projet.GVX");
  EXPECT_EQ(projectFileName("/p dir/x.gvx"), "/p dir/x.gvx");
}

TEST(ProjectNames, SideFilesAreCopiedToTheNewBaseOnly) {
  EXPECT_EQ(sideFileName("/etudes/pont", 10, "hlo"), "/etudes/pont_10.hlo");
  EXPECT_EQ(sideFileName("/etudes/pont", 1, "jrv"), "/etudes/pont_1.jrv");
  const gelva::testing::ScratchFolder scratch;
  const fs::path& dir = scratch.path();
  const std::string oldBase = (dir / "B").string(), newBase = (dir / "N").string();
  ASSERT_FALSE(writeFileBytes(oldBase + "_1.jrv", "j1"));
  ASSERT_FALSE(writeFileBytes(oldBase + "_10.hlo", "h10"));
  // The piles of a project that stood under the new name: one the copy replaces, one the
  // project lacks.
  ASSERT_FALSE(writeFileBytes(newBase + "_1.jrv", "stale"));
  ASSERT_FALSE(writeFileBytes(newBase + "_3.hlo", "N-TROIS"));
  EXPECT_EQ(copySideFiles(oldBase, newBase), 2);
  EXPECT_EQ(*readFileBytes(newBase + "_1.jrv", nullptr), "j1");
  EXPECT_EQ(*readFileBytes(newBase + "_10.hlo", nullptr), "h10");
  EXPECT_FALSE(fs::exists(newBase + "_2.jrv"));
  EXPECT_FALSE(fs::exists(newBase + "_3.hlo"));
  // The same base: nothing copied onto itself, the files stay whole.
  EXPECT_EQ(copySideFiles(oldBase, oldBase), 0);
  EXPECT_EQ(copySideFiles(oldBase, (dir / "." / "B").string()), 0);
  EXPECT_EQ(*readFileBytes(oldBase + "_1.jrv", nullptr), "j1");
  // A project never saved has no pile files: those under its new name are not its.
  EXPECT_EQ(copySideFiles("", newBase), 0);
  EXPECT_FALSE(fs::exists(newBase + "_1.jrv"));
  EXPECT_FALSE(fs::exists(newBase + "_10.hlo"));
  EXPECT_TRUE(fs::exists(oldBase + "_10.hlo"));
}
