// The pile a HALIKO or JORAVEN project holds in its data: a pile without layer, which the
// project file cannot hold, goes into its side file with the save and comes back with the
// opening; a pile goes into its side file only with what was typed or read for it, never as a
// blank the program started, and never such a blank over a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/text_reader.h"
#include "module_sections.h"
#include "project/current_pile.h"
#include "project/project_names.h"
#include "scratch_folder.h"

using namespace gelva;
using gelva::testing::fileBytes;
using gelva::testing::fixture;
using gelva::testing::putBytes;
using gelva::testing::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// The two pile modules, each with what a user types first (a title, and HALIKO's load or
// JORAVEN's family) and a pile of its own with layers.
struct PileModule {
  ModuleId id;
  std::function<void(Projet&, const std::string&)> type;
  std::string withLayers;  // a side file's bytes
};

const std::vector<PileModule>& pileModules() {
  static const std::vector<PileModule> all = {
      {ModuleId::Haliko,
       [](Projet& p, const std::string& title) {
         auto& d = p.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
         d.Titre_Haliko = title;
         d.Charge_Service_Haliko = "55";
       },
       fixture("calc/haliko/pieu_pressio.hlo")},
      {ModuleId::Joraven,
       [](Projet& p, const std::string& title) {
         auto& d = p.sectionAs<joraven::SectionJoraven>(ModuleId::Joraven)->donnees();
         d.Titre_Joraven = title;
         d.Indice_Famille_Joraven = 1;
       },
       fixture("calc/joraven/charges_k_donne.jrv")},
  };
  return all;
}

std::string extensionOf(ModuleId id) { return std::string(moduleInfo(id).extension); }

// A project named quai.gvx in `folder`, every module absent.
Projet project(const ScratchFolder& folder) {
  Projet p;
  installSections(p);
  p.setPath((folder / "quai.gvx").string());
  return p;
}

// Reads the side file into the module's section as a switch or the opening reads it.
void readPile(Projet& p, ModuleId id, const fs::path& file) {
  auto lines = TextReader::open(file, nullptr);
  ASSERT_TRUE(lines);
  TextReader r = *lines;
  ASSERT_FALSE(p.section(id).read(r, BlockReadContext{p.Base, p.Unites_Projet, BlockSource::ModuleFile, r.lineCount() + 1}));
}

// Empties the section's data as the user does when they clear every field, its origin kept.
void empty(Projet& p, ModuleId id) {
  if (id == ModuleId::Haliko) {
    auto& d = p.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
    d = {};
    haliko::Efface_Haliko(d);
  } else {
    auto& d = p.sectionAs<joraven::SectionJoraven>(ModuleId::Joraven)->donnees();
    d = {};
    joraven::Efface_Joraven(d);
  }
  EXPECT_TRUE(p.section(id).blankPile());
}

}  // namespace

// Whether the pile left, or the pile a save finds without layer, goes into its side file.
TEST(CurrentPile, GoesIntoItsSideFileOnlyWithWhatWasTypedOrRead) {
  struct Case {
    const char* name;
    bool path;                                         // the project has one
    std::function<std::string(const PileModule&)> file;  // the side file's bytes; "" none
    std::function<void(Projet&, const PileModule&, const fs::path&)> pile;
    bool written;
  };
  const auto none = [](const PileModule&) { return std::string(); };
  const auto other = [](const PileModule& m) { return m.withLayers; };
  const auto untouched = [](Projet&, const PileModule&, const fs::path&) {};
  const auto typed = [](Projet& p, const PileModule& m, const fs::path&) { m.type(p, "Pieu culee nord"); };
  const Case cases[] = {
      {"a blank the program started, no file", true, none, untouched, false},
      {"a blank the program started, over a file", true, other, untouched, false},
      {"typed, no file", true, none, typed, true},
      {"typed, over another pile's file", true, other, typed, true},
      {"read, untouched", true, other, [](Projet& p, const PileModule& m, const fs::path& f) { readPile(p, m.id, f); },
       false},
      {"read, every field emptied by the user", true, other,
       [](Projet& p, const PileModule& m, const fs::path& f) {
         readPile(p, m.id, f);
         empty(p, m.id);
       },
       true},
      {"read, then a new calculation", true, other,
       [](Projet& p, const PileModule& m, const fs::path& f) {
         readPile(p, m.id, f);
         p.section(m.id).startNew();
       },
       true},
      {"typed, no project path", false, none, typed, true},
      {"a blank, no project path", false, none, untouched, false},
  };
  for (const PileModule& m : pileModules())
    for (const Case& c : cases) {
      const ScratchFolder folder;
      Projet p = project(folder);
      if (!c.path) p.setPath(std::string());
      const fs::path file = folder / ("quai_1." + extensionOf(m.id));
      if (!c.file(m).empty()) putBytes(file, c.file(m));
      c.pile(p, m, file);
      const std::string context = std::string(moduleInfo(m.id).name) + ": " + c.name;
      EXPECT_EQ(pileToWrite(p, m.id), c.written) << context;
      EXPECT_EQ(currentPileFile(p, m.id), c.path ? file.string() : std::string()) << context;
      if (!c.written || !c.path) continue;
      ASSERT_FALSE(writeCurrentPile(p, m.id)) << context;
      EXPECT_EQ(fileBytes(file), currentPileBytes(p, m.id)) << context;
      EXPECT_FALSE(pileToWrite(p, m.id)) << context << ": once written";
    }
}

// A pile without layer typed, saved and opened again: the project file holds no pile, its side
// file holds it, and the opening shows it as the side file holds it, with nothing to save.
TEST(CurrentPile, WithoutLayerIsSavedInItsSideFileAndComesBack) {
  for (const PileModule& m : pileModules()) {
    const ScratchFolder folder;
    Projet p = project(folder);
    markSaved(p);
    m.type(p, "Pieu perdu");
    const std::string name(moduleInfo(m.id).name);
    EXPECT_TRUE(hasUnsavedChanges(p)) << name;
    EXPECT_EQ(pilesOutsideProject(p), std::vector<ModuleId>{m.id}) << name;
    EXPECT_TRUE(p.modulesLeftOut().empty()) << name << ": kept, not left out";
    ASSERT_FALSE(Sauvegarde(p)) << name;
    ASSERT_FALSE(writePilesOutsideProject(p)) << name;
    EXPECT_FALSE(hasUnsavedChanges(p)) << name;
    const std::string gvx = fileBytes(folder / "quai.gvx");
    EXPECT_NE(gvx.find(std::string(moduleInfo(m.id).header) + "\r\n0\r\n"), std::string::npos) << name;
    const fs::path side = folder / ("quai_1." + extensionOf(m.id));
    EXPECT_EQ(fileBytes(side), currentPileBytes(p, m.id)) << name;
    EXPECT_NE(fileBytes(side).find("Pieu perdu"), std::string::npos) << name;

    Projet q;
    installSections(q);
    const OpeningReport report = iniGenerale(q, (folder / "quai.gvx").string());
    ASSERT_FALSE(report.error) << name;
    EXPECT_TRUE(notesLues(report).empty()) << name;
    EXPECT_EQ(currentPileBytes(q, m.id), currentPileBytes(p, m.id)) << name;
    EXPECT_EQ(q.modulesToShow(), std::vector<ModuleId>{m.id}) << name;
    EXPECT_FALSE(hasUnsavedChanges(q)) << name;
    EXPECT_FALSE(pileToWrite(q, m.id)) << name;
  }
}

// Another pile current without layer at the save, a pile with layers in pile 1's file: the
// project file says which pile was current, and the opening shows it as the disk holds it;
// pile 1's file is left as it was.
TEST(CurrentPile, AProjectSavedOnAnotherPileWithoutLayerOpensOnThatPile) {
  for (const PileModule& m : pileModules()) {
    const ScratchFolder folder;
    const std::string name(moduleInfo(m.id).name);
    const fs::path one = folder / ("quai_1." + extensionOf(m.id)), two = folder / ("quai_2." + extensionOf(m.id));
    putBytes(one, m.withLayers);
    Projet p = project(folder);
    p.section(m.id).setCurrentPile(2);
    m.type(p, "Pieu deux");
    ASSERT_FALSE(Sauvegarde(p)) << name;
    ASSERT_FALSE(writePilesOutsideProject(p)) << name;
    EXPECT_EQ(fileBytes(one), m.withLayers) << name;
    EXPECT_NE(fileBytes(two).find("Pieu deux"), std::string::npos) << name;

    Projet q;
    installSections(q);
    const OpeningReport report = iniGenerale(q, (folder / "quai.gvx").string());
    ASSERT_FALSE(report.error) << name;
    EXPECT_TRUE(notesLues(report).empty()) << name;
    EXPECT_EQ(q.section(m.id).currentPile(), 2) << name;
    EXPECT_FALSE(q.isPresent(m.id)) << name;
    EXPECT_EQ(currentPileBytes(q, m.id), currentPileBytes(p, m.id)) << name;
    EXPECT_EQ(q.modulesToShow(), std::vector<ModuleId>{m.id}) << name;
    EXPECT_EQ(fileBytes(one), m.withLayers) << name;
    EXPECT_FALSE(hasUnsavedChanges(q)) << name;
    // Left again with nothing typed: its file stays as it is.
    EXPECT_FALSE(pileToWrite(q, m.id)) << name;
  }
}

// A side file the opening cannot read: said, and the pile a blank that is written nowhere.
TEST(CurrentPile, ASideFileThatCannotBeReadIsNamedAndKept) {
  for (const PileModule& m : pileModules()) {
    const ScratchFolder folder;
    const std::string name(moduleInfo(m.id).name);
    Projet p = project(folder);
    ASSERT_FALSE(Sauvegarde(p)) << name;
    const fs::path side = folder / ("quai_1." + extensionOf(m.id));
    const std::string damaged = "Pieu abime\r\nzz zz zz\r\n 999 \r\n";
    putBytes(side, damaged);

    Projet q;
    installSections(q);
    const OpeningReport report = iniGenerale(q, (folder / "quai.gvx").string());
    ASSERT_FALSE(report.error) << name;
    ASSERT_EQ(report.notes.size(), 1u) << name;
    EXPECT_EQ(report.notes[0].kind, ReadNote::Kind::PileNotRead) << name;
    EXPECT_EQ(report.notes[0].module, m.id) << name;
    EXPECT_NE(report.notes[0].text.find(side.string()), std::string::npos) << name;
    EXPECT_FALSE(report.partial) << name;
    EXPECT_TRUE(q.section(m.id).untouchedPile()) << name;
    EXPECT_FALSE(pileToWrite(q, m.id)) << name;
    EXPECT_TRUE(q.modulesToShow().empty()) << name;
    EXPECT_EQ(fileBytes(side), damaged) << name;
  }
}
