#include <gtest/gtest.h>

#include "modules/module_file.h"

using namespace gelva;

namespace {

// The file a module's save dialog names: blanks of the file name underlined, and the module's
// extension added unless the name ends with one its save filter lists ("Haliko (*.hlk *.hlo)"),
// whatever the letter case, so that the module's open dialog lists the file.
TEST(ModuleFileName, TheModulesExtensionUnlessTheNameHasOneOfItsFilter) {
  struct Case {
    ModuleId module;
    const char* chosen;
    const char* written;
  } const cases[] = {
      {ModuleId::Windaxel, "/etudes/pieuA", "/etudes/pieuA.wdx"},
      {ModuleId::Windaxel, "/mes etudes/pieu A.WDX", "/mes etudes/pieu_A.WDX"},
      {ModuleId::Windaxel, "/etudes/pieu.v2", "/etudes/pieu.v2.wdx"},
      {ModuleId::Windaxel, "/etudes/pieu.", "/etudes/pieu..wdx"},
      {ModuleId::Haliko, "/etudes/pieu", "/etudes/pieu.hlo"},
      {ModuleId::Haliko, "/etudes/pieu.hlk", "/etudes/pieu.hlk"},
      {ModuleId::Quendra, "/etudes/groupe.QND", "/etudes/groupe.QND"},
      {ModuleId::Sartovine, "/etudes/poutre.szp", "/etudes/poutre.szp"},
      {ModuleId::Calvorin, "/etudes/massif", "/etudes/massif.cvr"},
      // CALVORIN opens its .F02 files but saves only the solver's .cvr.
      {ModuleId::Calvorin, "/etudes/massif.F02", "/etudes/massif.F02.cvr"},
      {ModuleId::Tarvelo, "/etudes/semelle.wdx", "/etudes/semelle.wdx.tvq"},
      {ModuleId::Dorima, "/etudes/frottement negatif", "/etudes/frottement_negatif.drm"},
      {ModuleId::Joraven, "/etudes/tete.jrv", "/etudes/tete.jrv"},
  };
  for (const Case& c : cases) EXPECT_EQ(moduleFileName(c.module, c.chosen).path, c.written) << c.chosen;
}

}  // namespace
