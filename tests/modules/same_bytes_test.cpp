// The hand-made files of the tests opened and saved again: a project file gives the bytes it
// had, a module file, once in the program's own form, gives its own bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/quendra/saisie_quendra.h"
#include "calc/sartovine/saisie_sartovine.h"
#include "module_sections.h"
#include "modules/module_file.h"
#include "project/projet.h"
#include "project/projet_fichier.h"
#include "scratch_folder.h"
#include "widgets/grid_texts.h"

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

// The QUENDRA window's grids, holding what a user typed, read back as its Valider stores them.
struct FenetreQuendra {
  modules::TextGrid g1{quendra::kLignesGrille, 7}, g2{quendra::kLignesGrille, 10}, g3{quendra::kLignesGrille, 7},
      g4{quendra::kLignesGrille, 7}, g5{quendra::kLignesGrille, 7};
  quendra::GrillesQuendra g{g1, g2, g3, g4, g5};
  quendra::EcranQuendra e;

  static void ligne(modules::GridTexts& grid, int r, const std::vector<std::string>& v) {
    for (size_t k = 0; k < v.size(); ++k) grid.setTextMatrix(r, static_cast<int>(k) + 1, v[k]);
  }
  // The window filled from the data, as it shows them.
  explicit FenetreQuendra(const quendra::DonneesQuendra* d = nullptr) {
    if (d) quendra::affecte(*d, e, g);
  }
  void valide(quendra::DonneesQuendra& d) {
    const quendra::ResultatVerifier v = quendra::Verifier(g, false);
    ASSERT_EQ(v.code, quendra::kSaisieOk);
    quendra::litEcran(d, e, g, v.comptes);
  }
};

quendra::DonneesQuendra& quendraDe(Projet& p) {
  return p.sectionAs<quendra::SectionQuendra>(ModuleId::Quendra)->donnees();
}

// Two piles typed whole: a Mu of 45000, R1 of 1000, loads at the head, the reference level
// `cote`.
void quendraTape(Projet& p, const char* cote = "-1.5") {
  FenetreQuendra f;
  f.e.Text1 = "Culee nord";
  f.e.Text2 = cote;
  FenetreQuendra::ligne(f.g1, 1, {"0", "0", "12", "0", "0", "0"});
  FenetreQuendra::ligne(f.g1, 2, {"3", "-1.25", "12", "10", "90", "1"});
  FenetreQuendra::ligne(f.g2, 1, {"45000", "1000", "0", "0", "0", "0", "0", "1", "A"});
  FenetreQuendra::ligne(f.g2, 2, {"0.5", "11", "21", "31", "41", "51", "61", "1", "0"});
  FenetreQuendra::ligne(f.g5, 1, {"100", "20", "0", "0", "2500", "0"});
  f.valide(quendraDe(p));
}

// Two layers typed, the first taken from the database, and one segment.
void sartovineTapee(Projet& p) {
  using modules::TextGrid;
  p.Base.Nb_Sols = 1;
  p.Base.Noms_Sols[1] = "Argile";
  p.Base.Caract_Sols[1][1] = "5000";
  p.Base.Caract_Sols[2][1] = "0.33";
  TextGrid g1{51, 5}, g2{4, 51}, g3{101, 8}, g4{52, 6}, g5{51, 4}, g6{2, 251};
  sartovine::GrillesSartovine g{g1, g2, g3, g4, g5, g6};
  for (int c = 1; const char* v : {"Argile", "-3", "5000", "0.33"}) g1.setTextMatrix(1, c++, v);
  for (int c = 1; const char* v : {"", "-8", "50000", "0.35"}) g1.setTextMatrix(2, c++, v);
  g1.setTextMatrix(2, 1, p.Base.Noms_Sols[0]);
  for (int r = 1; const char* v : {"10", "0.001", "4"}) g2.setTextMatrix(r++, 1, v);
  sartovine::EcranSartovine e;
  e.Text1 = "Longrine";
  e.Text2 = e.Text3 = e.Text4 = e.Text5 = "0";
  e.Text6 = e.Text7 = "1";
  const sartovine::ResultatVerifier v = sartovine::Verifier(g, e);
  ASSERT_EQ(v.code, sartovine::kSaisieOk);
  sartovine::litEcran(p.sectionAs<sartovine::SectionSartovine>(ModuleId::Sartovine)->donnees(), e, g, v.comptes,
                      p.Base);
}

// The project saved at `chemin`, its file's bytes.
std::string saved(Projet& projet, const std::filesystem::path& chemin) {
  projet.setPath(chemin.string());
  EXPECT_FALSE(Sauvegarde(projet)) << chemin;
  return gelva::testing::fileBytes(chemin);
}

// The project at `chemin` opened afresh.
std::unique_ptr<Projet> opened(const std::filesystem::path& chemin) {
  auto projet = std::make_unique<Projet>();
  installSections(*projet);
  const OpeningReport report = iniGenerale(*projet, chemin.string());
  EXPECT_FALSE(report.error) << chemin;
  return projet;
}

// A project made in the windows, saved, opened and saved again, keeps the bytes of its first
// save: its values keep one form, whether typed or read.
TEST(SameBytes, AProjectTypedInTheWindowsSavesToItsOwnBytesOnceReopened) {
  struct Case {
    const char* what;
    ModuleId module;
    std::function<void(Projet&)> tape;
  } const cases[] = {
      {"QUENDRA", ModuleId::Quendra, [](Projet& p) { quendraTape(p); }},
      {"QUENDRA, the level typed between blanks", ModuleId::Quendra, [](Projet& p) { quendraTape(p, " -1.5 "); }},
      {"QUENDRA, the level left blank", ModuleId::Quendra, [](Projet& p) { quendraTape(p, ""); }},
      {"SARTOVINE", ModuleId::Sartovine, sartovineTapee},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    Projet projet;
    installSections(projet);
    c.tape(projet);
    ASSERT_TRUE(projet.isPresent(c.module));
    const auto chemin = dir / "tape.gvx";
    const std::string first = saved(projet, chemin);
    const auto reopened = opened(chemin);
    EXPECT_EQ(saved(*reopened, chemin), first);
  }
}

// A pile's Mu keeps the form it was saved in when another pile is edited and validated: read
// in number form, it stays so until its own cell is typed again; typed, it stays as typed.
TEST(SameBytes, AMuKeepsItsFormWhateverIsEditedAroundIt) {
  ScratchFolder dir;
  Projet typed;
  installSections(typed);
  quendraTape(typed);
  const auto chemin = dir / "piles.gvx";
  const std::string first = saved(typed, chemin);
  const std::string numberForm = [&] {
    std::string b = first;
    const size_t at = b.find("\r\n0.5 11 ");
    EXPECT_NE(at, std::string::npos);
    return b.replace(at, 6, "\r\n .5  ");
  }();
  struct Case {
    const char* what;
    const std::string* file;
    const char* retyped;  // pile 2's Mu typed again, or nothing
    const std::string* expected;
  };
  const std::string retypedForm = [&] {
    std::string b = first;
    return b.replace(b.find("\r\n0.5 11 "), 6, "\r\n0.50 ");
  }();
  const Case cases[] = {
      {"typed, pile 1 edited", &first, nullptr, &first},
      {"read in number form, pile 1 edited", &numberForm, nullptr, &numberForm},
      {"read in number form, its own cell typed again", &numberForm, "0.50", &retypedForm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gelva::testing::putBytes(chemin, *c.file);
    const auto projet = opened(chemin);
    quendra::DonneesQuendra& d = quendraDe(*projet);
    FenetreQuendra f(&d);
    // Pile 1's y edited there and back: the data validated again, nothing else changed.
    f.g1.setTextMatrix(1, 2, "1");
    f.valide(d);
    f.g1.setTextMatrix(1, 2, "0");
    if (c.retyped) f.g2.setTextMatrix(2, 1, c.retyped);
    f.valide(d);
    EXPECT_EQ(saved(*projet, chemin), *c.expected);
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
