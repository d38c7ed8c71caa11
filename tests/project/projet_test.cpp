/*
 * Checks the project object in memory: how paths are split, what a reset clears and how module
 * sections are swapped and listed. No file is written. FakeSection stands in for the calculation
 * modules, and it counts as present once it has a line of text.
 */
#include <gtest/gtest.h>

#include "project/fake_section.h"
#include "project/module_section_placeholder.h"
#include "project/projet.h"

using namespace gelva;
using gelva::testing::FakeSection;

TEST(ProjectPaths, BaseNameAndFolder) {
  struct Case {
    const char* path;
    const char* base;
    const char* folder;
  };
  // The extension is removed in either case of letters, but a name made of nothing else, such as
  // ".gvx", stays whole. A file at the root has "/" as its folder, while a bare name has an empty
  // one.
  const Case cases[] = {
      {"/home/u/pont.gvx", "/home/u/pont", "/home/u"},
      {"/home/u/pont.GVX", "/home/u/pont", "/home/u"},
      {"/home/u/mon pont.gvx", "/home/u/mon pont", "/home/u"},
      {"pont.gvx", "pont", ""},
      {"/pont.gvx", "/pont", "/"},
      // No three-letter extension: the companion files go beside the file, not above it.
      {"/home/u/pont", "/home/u/pont", "/home/u"},
      {"/home/u.d/x", "/home/u.d/x", "/home/u.d"},
      {"/home/u/.gvx", "/home/u/.gvx", "/home/u"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(baseName(c.path), c.base) << c.path;
    EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
  }
  Projet p;
  // One call sets the opening path, the folder and the database path, which is the base name with
  // .gvb added.
  p.setPath("/home/u/pont.gvx");
  EXPECT_EQ(p.Chemin_Ouverture, "/home/u/pont.gvx");
  EXPECT_EQ(p.Repertoire_Projet, "/home/u");
  EXPECT_EQ(p.Fichier_Base, "/home/u/pont.gvb");
}

TEST(Projet, UnitPrefixFollowsTheFactor) {
  Projet p;
  EXPECT_EQ(p.Prefixe_Unite(), "k");
  p.Unites_Projet = 1;
  EXPECT_EQ(p.Prefixe_Unite(), "M");
}

TEST(Projet, NewProjectResetKeepsPathsAndModules) {
  Projet p;
  auto fake = std::make_unique<FakeSection>(ModuleId::Dorima);
  // The line must be set before the section is moved into the project, since fake is null
  // afterwards.
  fake->lines = {"x"};
  p.replaceSection(std::move(fake));
  p.setPath("/tmp/a.gvx");
  p.Numero_Affaire = "12";
  p.Titre_Projet = "T";
  p.Commentaire1 = "c1";
  p.Commentaire2 = "c2";
  p.Unites_Projet = 1;
  p.Base.Noms_Sols[1] = "Argile";
  p.Base.Nb_Sols = 1;
  p.Base.Ref_Sols[2][1] = 1;
  p.partlyRead = true;

  // Clears the titles, units, database and partlyRead, but leaves the path and the sections.
  // Emptying the modules is a separate call, resetModules, tested below.
  p.Efface_Projet();
  EXPECT_EQ(p.Numero_Affaire + p.Titre_Projet + p.Commentaire1 + p.Commentaire2, "");
  EXPECT_EQ(p.Unites_Projet, 1000);
  EXPECT_EQ(p.Base.Nb_Sols, 0);
  EXPECT_EQ(p.Base.Noms_Sols[0], "Couche indépendante");
  EXPECT_EQ(p.Base.Ref_Sols[2][1], 0);
  EXPECT_FALSE(p.partlyRead);
  EXPECT_EQ(p.Chemin_Projet, "/tmp/a.gvx");
  EXPECT_TRUE(p.isPresent(ModuleId::Dorima));

  p.resetModules();
  EXPECT_FALSE(p.isPresent(ModuleId::Dorima));
}

TEST(Projet, SectionsArePlaceholdersUntilReplaced) {
  Projet p;
  for (const auto& m : kModules) {
    EXPECT_NE(p.sectionAs<PlaceholderSection>(m.id), nullptr) << m.name;
    EXPECT_EQ(p.section(m.id).module(), m.id);
    EXPECT_FALSE(p.isPresent(m.id));
  }
  // The slot is chosen by the new section's own module, and the section it replaces is handed back
  // to the caller.
  auto old = p.replaceSection(std::make_unique<FakeSection>(ModuleId::Tarvelo));
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->module(), ModuleId::Tarvelo);
  EXPECT_NE(p.sectionAs<FakeSection>(ModuleId::Tarvelo), nullptr);
  EXPECT_EQ(p.section(ModuleId::Tarvelo).headerLine(), "TARVELO");
  EXPECT_EQ(p.section(ModuleId::Sartovine).headerLine(), "DONNEES SARTOVINE");
}

TEST(Projet, ShowsPresentModulesInTheirDisplayOrder) {
  Projet p;
  for (ModuleId id : {ModuleId::Calvorin, ModuleId::Haliko, ModuleId::Joraven, ModuleId::Windaxel}) {
    auto fake = std::make_unique<FakeSection>(id);
    fake->lines = {"x"};
    p.replaceSection(std::move(fake));
  }
  // Neither the order of insertion nor that of the file: JORAVEN comes first and HALIKO last,
  // although HALIKO was put in second.
  const std::vector<ModuleId> expected = {ModuleId::Joraven, ModuleId::Calvorin, ModuleId::Windaxel, ModuleId::Haliko};
  EXPECT_EQ(p.modulesToShow(), expected);
}
