// The hand-made files of the tests opened and saved again: a project file gives the bytes it
// had, a module file, once in the program's own form, gives its own bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "module_sections.h"
#include "modules/module_file.h"
#include "project/projet.h"
#include "project/projet_fichier.h"
#include "scratch_folder.h"

using namespace gelva;
using gelva::testing::ScratchFolder;

namespace {

const std::filesystem::path kFixtures = GELVA_FIXTURES;

// The module's data file at `path` read into a project and written again.
std::string openedAndSaved(ModuleId module, const std::filesystem::path& path) {
  Projet projet;
  installSections(projet);
  const auto blank = freshSection(module);
  const ModuleFileFault fault = readModuleFile(path, projet, *blank);
  EXPECT_FALSE(fault) << path << ": " << fault.error.description << (fault.refused ? fault.refused->message : "");
  ScratchFolder dir;
  const auto saved = dir / path.filename();
  EXPECT_FALSE(writeModuleFile(saved, projet, module)) << path;
  return gelva::testing::fileBytes(saved);
}

// A data file the program wrote opens and saves to its own bytes. A hand-made one may come
// out in the program's form at its first save, as the file format wants: counts and layer
// references written as numbers, an empty tip displacement as its default, the pile number
// of the pile on screen, the values an elastic model does not use dropped, an older file
// with the load cases of today; from then on it keeps its bytes.
TEST(SameBytes, AModuleFileTheProgramWroteSavesToItsOwnBytes) {
  struct Case {
    ModuleId module;
    const char* file;
  } const cases[] = {
      {ModuleId::Calvorin, "calc/calvorin/elastique_solveur.cvr"},
      {ModuleId::Calvorin, "calc/calvorin/remblai_solveur.cvr"},
      {ModuleId::Calvorin, "calc/calvorin/remblai_projet.cvr"},
      {ModuleId::Dorima, "calc/dorima/deux_couches.drm"},
      {ModuleId::Dorima, "calc/dorima/elastique.drm"},
      {ModuleId::Dorima, "calc/dorima/module_vide.drm"},
      {ModuleId::Dorima, "calc/dorima/uniforme.drm"},
      {ModuleId::Haliko, "calc/haliko/calcul_3.hlo"},
      {ModuleId::Haliko, "calc/haliko/pieu_point.hlo"},
      {ModuleId::Haliko, "calc/haliko/pieu_pressio.hlo"},
      {ModuleId::Haliko, "calc/haliko/pieu_vide.hlo"},
      {ModuleId::Joraven, "calc/joraven/calcul_pieu2.jrv"},
      {ModuleId::Joraven, "calc/joraven/charges_k_donne.jrv"},
      {ModuleId::Joraven, "calc/joraven/sans_options_k_calcule.jrv"},
      {ModuleId::Quendra, "calc/quendra/deux_pieux.qnr"},
      {ModuleId::Quendra, "calc/quendra/deux_pieux_vides.qnr"},
      {ModuleId::Sartovine, "calc/sartovine/axe_vide.szo"},
      {ModuleId::Sartovine, "calc/sartovine/relu.szo"},
      {ModuleId::Sartovine, "calc/sartovine/sans_couche.szo"},
      {ModuleId::Sartovine, "calc/sartovine/valide.szo"},
      {ModuleId::Tarvelo, "calc/tarvelo/bloc_ancien.tvq"},
      {ModuleId::Tarvelo, "calc/tarvelo/bloc_complet.tvq"},
      {ModuleId::Windaxel, "calc/windaxel/bloc_ancien.wdx"},
      {ModuleId::Windaxel, "calc/windaxel/bloc_complet.wdx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string first = openedAndSaved(c.module, kFixtures / c.file);
    ScratchFolder dir;
    const auto written = dir / std::filesystem::path(c.file).filename();
    gelva::testing::putBytes(written, first);
    EXPECT_EQ(openedAndSaved(c.module, written), first);
  }
}

// The project files of the tests open and save to the bytes they had.
TEST(SameBytes, EveryProjectFileSavesAsItWasRead) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kFixtures)) {
    if (entry.path().extension() != ".gvx") continue;
    ++files;
    const std::string name = std::filesystem::relative(entry.path(), kFixtures).string();
    ScratchFolder dir;
    const auto copy = dir / entry.path().filename();
    std::filesystem::copy_file(entry.path(), copy);
    Projet projet;
    installSections(projet);
    const OpeningReport report = iniGenerale(projet, copy.string());
    ASSERT_FALSE(report.error) << name;
    ASSERT_FALSE(Sauvegarde(projet)) << name;
    EXPECT_EQ(gelva::testing::fileBytes(copy), gelva::testing::fixtureBytes(name)) << name;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
