/*
 * Checks that one module registration reaches all the places the frame uses it: the project's
 * section, the module window, the results routine and the scene builder. A small module is put in
 * HALIKO's place through a ModuleInstaller, and its hooks record their calls in counters at file
 * scope, which the tests then read. The registration must be installed in a fresh session before
 * the main window starts. Saving, opening, menu actions and drawing then go through the program's
 * usual entry points, with scripted dialogs giving the answers.
 */
#include <QAction>
#include <QtTest>
#include <array>
#include <memory>
#include <string>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "frame/ui/main_window.h"
#include "frame/ui/module_installer.h"
#include "frame/ui/module_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "project/projet.h"
#include "project/projet_fichier.h"
#include "project/record_section.h"
#include "results/ui/form10.h"
#include "results/ui/results_routines.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"
#include "scene3d/ui/scene_install.h"

using namespace gelva;

namespace {

// A small module in HALIKO's place: a count of piles and a title, one value a line.
struct Essai {
  int pieux = 0;
  std::string titre;
};

// What RecordSection needs to hold an Essai as a project block. The lines written by ecrit must be
// read back by lit in the same order: {2, "Pieux d'essai"} gives a line for 2, then the title
// line.
struct ModuleEssai {
  using Donnees = Essai;
  static constexpr ModuleId kModule = ModuleId::Haliko;
  static int presence(const Donnees& d) { return d.pieux; }
  static void efface(Donnees& d) { d = Essai{}; }
  static void ecrit(const Donnees& d, TextWriter& w) { w.number(d.pieux).endLine().line(d.titre); }
  static FileError lit(TextReader& r, Donnees& d) {
    std::string pieux;
    // The count is stored only after both lines were read, so a block cut short returns the error
    // with pieux unchanged.
    if (!r.readLine(pieux) || !r.readLine(d.titre)) return FileError::readPastEnd("essai");
    d.pieux = static_cast<int>(Val(pieux));
    return {};
  }
};
using SectionEssai = RecordSection<ModuleEssai>;

class FenetreEssai : public ModuleWindow {
 public:
  FenetreEssai() : ModuleWindow(ModuleId::Haliko) { resize(200, 100); }
  void affecte() override { ++remplissages; }
  int Valider() override { return 0; }
  // Static, so the count outlives any one window: the frame can destroy and recreate the window
  // between two checks.
  static inline int remplissages = 0;
};

// What the module's hooks were asked for.
struct Appels {
  int resultats = 0;
  int scenes = 0;
  int pieuxVus = -1;  // the pile count the scene builder read from the session's project
};
// At file scope because kEssai holds a plain function, which cannot carry a pointer to the test
// object.
Appels appels;

// The test module's one registration, as a module folder holds it.
void installEssai(ModuleInstaller& m) {
  m.section(ModuleId::Haliko, [] { return std::make_unique<SectionEssai>(); });
  m.window(ModuleId::Haliko, [] { return new FenetreEssai; });
  results::RoutinesModule r;
  r.remplit = [](results::Form10&) { ++appels.resultats; };
  results::install(m, ModuleId::Haliko, r);
  // The scene builder runs long after installEssai has returned. It captures the project itself
  // through this reference, not the installer, so the project must outlive the builder.
  Projet& p = m.projet();
  scene3d::install(m, ModuleId::Haliko, [&p](scene3d::Scene3D&, const scene3d::LegendesScene&) {
    ++appels.scenes;
    appels.pieuxVus = p.section(ModuleId::Haliko).presence();
  });
}
constexpr std::array<ModuleRegistration, 1> kEssai = {installEssai};

}  // namespace

class ModuleInstallerTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;

  Session& s() { return Session::instance(); }
  Essai& essai() { return s().projet.sectionAs<SectionEssai>(ModuleId::Haliko)->donnees(); }
  void trigger(const char* name) { main_->findChild<QAction*>(name)->trigger(); }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    s().installModules(kEssai);
    main_ = gelva::testing::startedMainWindow();
    // Cleared after the main window has started, so calls made during start-up are not counted in
    // a test.
    appels = {};
    FenetreEssai::remplissages = 0;
  }

  // The window is deleted while its session still exists, and the folder goes last.
  void cleanup() {
    delete main_;
    Session::reset();
    folder_.reset();
  }

  // The program's own modules are there beside it, each installed once: the frame set-up
  // installs the list again without replacing what the sections hold.
  void theProgramsModulesStayBesideIt() {
    QVERIFY(s().sections().has(ModuleId::Calvorin));
    QVERIFY(s().sections().has(ModuleId::Windaxel));
    QVERIFY(s().sections().has(ModuleId::Quendra));
    QVERIFY(s().sections().has(ModuleId::Joraven));
    QVERIFY(s().moduleWindows().hasWindow(moduleNumber(ModuleId::Tarvelo)));
    // A marker value: a section created anew by the second installation would hold 0 piles, not 4.
    essai().pieux = 4;
    s().installModules(kEssai);
    delete main_;
    main_ = gelva::testing::startedMainWindow();
    QCOMPARE(essai().pieux, 4);
  }

  void itsBlockIsSavedAndOpenedAndItsWindowShown() {
    essai() = {2, "Pieux d'essai"};
    const std::string path = (folder_->root() / "essai.gvx").string();
    s().projet.setPath(path);
    QVERIFY(!Sauvegarde(s().projet));
    const std::string saved = *readFileBytes(path, nullptr);
    QVERIFY(saved.find("DONNEES HALIKO") != std::string::npos);
    QVERIFY(saved.find("Pieux d'essai") != std::string::npos);

    // Emptied so that the 2 piles and the title checked below can only come from the file.
    s().projet.section(ModuleId::Haliko).reset();
    dialogs_->answers.push_back(MsgAnswer::No);  // the emptied module is not saved first
    dialogs_->files.push_back(QString::fromStdString(path));
    trigger("Ouvrir_Projet");
    QCOMPARE(essai().pieux, 2);
    QCOMPARE(essai().titre, std::string("Pieux d'essai"));
    QVERIFY(!s().projet.partlyRead);
    // The opening shows the window of the module it holds.
    QVERIFY(s().moduleWindows().isLoaded(moduleNumber(ModuleId::Haliko)));
    QVERIFY(FenetreEssai::remplissages >= 1);

    QVERIFY(!Sauvegarde(s().projet));
    // Writing, reading and writing again must give the same bytes.
    QCOMPARE(*readFileBytes(path, nullptr), saved);
  }

  void itsWindowShowsFromTheMenuAndTheToolBar() {
    const int module = moduleNumber(ModuleId::Haliko);
    for (const char* action : {"Afficher_Haliko", "Toolbar2_haliko"}) {
      s().moduleWindows().unload(module);
      // No event loop runs here to destroy the unloaded window, so its deferred deletion is
      // carried out now. Each action then has to load a window of its own.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      trigger(action);
      QVERIFY2(s().moduleWindows().isLoaded(module), action);
      QVERIFY2(s().moduleWindows().window(module)->isVisible(), action);
      QCOMPARE(s().Module_Courant, module);
    }
  }

  void itsResultsRoutineAndSceneBuilderAreCalled() {
    const int module = moduleNumber(ModuleId::Haliko);
    results::afficheResultats(module, nullptr);
    QCOMPARE(appels.resultats, 1);
    essai().pieux = 3;
    scene3d::construit_scene(s().scene3D(), s().sceneBuilders(), module, {});
    QCOMPARE(appels.scenes, 1);
    // The 3 set above comes back through the section's presence(); -1 would mean the builder never
    // ran.
    QCOMPARE(appels.pieuxVus, 3);
    // Keeps the results form from staying loaded into the next test.
    results::Form10::unload();
  }
};

QTEST_MAIN(ModuleInstallerTest)
#include "module_installer_uitest.moc"
