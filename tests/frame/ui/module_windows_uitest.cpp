#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "calc/windaxel/section_windaxel.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"
#include "translation/language_tables.h"
#include "translation/french_tables.h"

using namespace gelva;

namespace {

// A module window that counts what the frame asks of it.
class FakeModuleWindow : public ModuleWindow {
 public:
  FakeModuleWindow(ModuleId id, bool hiddenInValidation) : ModuleWindow(id), hidden_(hiddenInValidation) {
    tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");
    tabs->addTab(new QWidget, "0");
    tabs->addTab(new QWidget, "1");
    (new QVBoxLayout(this))->addWidget(tabs);
    setFixedSize(300, 200);
  }
  void affecte() override { ++fills; }
  // Valider stores what the window shows: nothing is pending after it.
  int Valider() override { return ++validations, shows = false, 0; }
  bool pending() const override { return shows; }
  void selectFirstTab() override { tabs->setCurrentIndex(0); }
  bool hiddenInValidationMode() const override { return hidden_; }

  QTabWidget* tabs;
  int fills = 0;
  int validations = 0;
  bool shows = false;  // something typed that Valider has not stored

 private:
  bool hidden_;
};

}  // namespace

class ModuleWindowsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  MDIForm1* main_ = nullptr;
  ScriptedDialogs* dialogs_ = nullptr;
  int refits_ = 0;
  int sceneLoads_ = 0;

  ModuleWindows& windows() { return Session::instance().moduleWindows(); }
  FakeModuleWindow* tarvelo() { return dynamic_cast<FakeModuleWindow*>(windows().window(7)); }
  void registerTarvelo() {
    windows().enregistre(7, [] { return new FakeModuleWindow(ModuleId::Tarvelo, true); });
  }
  bool menuShown(const char* menu) { return main_->menu(menu)->menuAction()->isVisible(); }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    Session& s = Session::instance();
    s.arguments = QStringList{"absent.gvx"};  // no title dialog at start-up
    main_ = createMainWindow();
    refits_ = sceneLoads_ = 0;
    main_->actualise3D = [this](bool refit) { refits_ += refit ? 1 : 0; };
    main_->loadSceneWindow = [this] { ++sceneLoads_; };
    main_->startWithProject = [](const QString&) {};
    main_->resize(1000, 700);
    main_->show();
    main_->MDIForm_Load(1280);
    main_->showNormal();
    main_->resize(1000, 700);
    QCoreApplication::processEvents();
  }

  void cleanup() {
    delete main_;
    Session::reset();
    folder_.reset();
  }

  // The show entry and the tool button load the window docked on its first tab; shown again,
  // either brings it forward where the user left it, on the tab the user chose.
  void showEntryAndToolButtonShowTheRegisteredWindow() {
    registerTarvelo();
    struct Case {
      const char* first;
      const char* again;
    } cases[] = {{"Afficher_TarVelo", "Toolbar2_tarvelo"}, {"Toolbar2_tarvelo", "Afficher_TarVelo"}};
    for (const auto& c : cases) {
      main_->findChild<QAction*>(c.first)->trigger();
      FakeModuleWindow* w = tarvelo();
      QVERIFY2(w, c.first);
      QVERIFY(w->isVisible());
      QCOMPARE(w->tabs->currentIndex(), 0);
      auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
      QCOMPARE(main_->mdiArea()->activeSubWindow(), frame);
      QCOMPARE(frame->geometry().right() + 1, main_->mdiArea()->viewport()->width());
      QCOMPARE(frame->y(), 0);
      QCOMPARE(Session::instance().Module_Courant, 7);
      QVERIFY(menuShown("Menu_TarVelo"));
      QVERIFY(!menuShown("Menu_WindAxel"));
      w->tabs->setCurrentIndex(1);
      frame->move(10, 40);
      main_->mdiArea()->setActiveSubWindow(nullptr);
      main_->findChild<QAction*>(c.again)->trigger();
      QCOMPARE(tarvelo(), w);
      QCOMPARE(w->fills, 1);  // filled once, when it loaded
      QCOMPARE(w->tabs->currentIndex(), 1);
      QCOMPARE(frame->pos(), QPoint(10, 40));
      QCOMPARE(main_->mdiArea()->activeSubWindow(), frame);
      windows().unload(7);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(sceneLoads_ >= 2);
    QVERIFY(refits_ >= 1);
  }

  // A window reloaded by a pile switch or a module file comes back where the user left it, at
  // its size, and an open one shown so stays there; a window loaded anew by the show commands
  // is docked.
  void aReloadedWindowKeepsItsPlace() {
    registerTarvelo();
    auto frameOf = [this] { return qobject_cast<QMdiSubWindow*>(tarvelo()->parentWidget()); };
    windows().affiche(7);
    frameOf()->move(30, 50);
    windows().affiche(7, ModuleWindows::Place::Kept);
    QCOMPARE(frameOf()->pos(), QPoint(30, 50));
    windows().unload(7);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    windows().afficheSurPremierOnglet(7, ModuleWindows::Place::Kept);
    QCOMPARE(frameOf()->pos(), QPoint(30, 50));
    QCOMPARE(main_->mdiArea()->activeSubWindow(), frameOf());
    windows().affiche(7);
    QCOMPARE(frameOf()->pos(), QPoint(30, 50));
    windows().unload(7);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    windows().affiche(7);
    QCOMPARE(frameOf()->geometry().right() + 1, main_->mdiArea()->viewport()->width());
  }

  // Work behind the window in front: the window is loaded, filled and left hidden, the active
  // window and the current module untouched.
  void aWindowLoadedForItsDataStaysBehind() {
    registerTarvelo();
    windows().enregistre(1, [] { return new FakeModuleWindow(ModuleId::Calvorin, false); });
    windows().affiche(1);
    QMdiSubWindow* front = main_->mdiArea()->activeSubWindow();
    QVERIFY(front);
    ModuleWindow* w = windows().charge(7);
    QVERIFY(w && windows().isLoaded(7));
    QCOMPARE(tarvelo()->fills, 1);
    QVERIFY(!w->isVisible());
    QCOMPARE(main_->mdiArea()->activeSubWindow(), front);
    QCOMPARE(Session::instance().Module_Courant, 1);
    QCOMPARE(windows().charge(7), w);
  }

  void validationModeLeavesTheWindowLoadedAndHidden() {
    registerTarvelo();
    Session::instance().Mode_Validation = 1;
    main_->findChild<QAction*>("Afficher_TarVelo")->trigger();
    QVERIFY(windows().isLoaded(7));
    QVERIFY(!tarvelo()->isVisible());
    QVERIFY(!menuShown("Menu_TarVelo"));
  }

  void moduleWithoutWindowIsInert() {
    QVERIFY(windows().enregistre(4, {}));  // JORAVEN's window removed: a module without one
    main_->findChild<QAction*>("Afficher_joraven")->trigger();
    main_->findChild<QAction*>("Toolbar2_joraven")->trigger();
    QVERIFY(!windows().isLoaded(4));
    QVERIFY(main_->mdiArea()->subWindowList().isEmpty());
    QCOMPARE(Session::instance().Module_Courant, 4);  // the tool bar still makes it current
    QVERIFY(!windows().enregistre(0, {}));
    QVERIFY(!windows().enregistre(9, {}));
  }

  // The user's close of a window with something typed asks first, and Oui validates; while a
  // project opens, nothing is asked or stored. A command that empties the module next (unload)
  // asks nothing and validates nothing.
  void closingAsksExceptDuringAnOpening() {
    ScriptedDialogs& dialogs = *dialogs_;
    for (int opening : {0, 1}) {
      windows().enregistre(1, [] { return new FakeModuleWindow(ModuleId::Calvorin, false); });
      auto* w = dynamic_cast<FakeModuleWindow*>(windows().affiche(1));
      QVERIFY(w);
      QCOMPARE(w->objectName(), QString("Form3"));
      w->shows = true;
      dialogs.messages.clear();
      Session::instance().Ouverture_Projet_En_Cours = opening;
      auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
      QVERIFY(frame);
      QVERIFY(frame->close());  // the window is destroyed only once control returns to the loop
      QCOMPARE(w->validations, opening ? 0 : 1);
      QCOMPARE(int(dialogs.messages.size()), opening ? 0 : 1);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!windows().isLoaded(1));
      Session::instance().Ouverture_Projet_En_Cours = 0;
    }
    auto* w = dynamic_cast<FakeModuleWindow*>(windows().affiche(1));
    QVERIFY(w);
    w->shows = true;
    dialogs.messages.clear();
    windows().unload(1);
    QVERIFY(!windows().isLoaded(1));
    QCOMPARE(w->validations, 0);
    QVERIFY(dialogs.messages.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The WINDAXEL scene is drawn from the project's own data, named from its database.
  void windaxelSceneReadsTheProject() {
    Session& s = Session::instance();
    auto* section = s.projet.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel);
    QVERIFY(section);
    windaxel::DonneesWindaxel& d = section->donnees();
    d.Diametre_Pieu = 0.6;
    d.Couches[0] = {"-20", "800", "40", "1.1", 1};
    d.Nb_Couches_Pieu = 1;
    s.projet.Base.Noms_Sols[1] = "Argile";
    scene3d::LegendesScene legendes;
    legendes.couches = true;
    scene3d::construit_scene(s.scene3D(), s.sceneBuilders(), 8, legendes);
    QCOMPARE(s.scene3D().Scene_Nb_Polylignes(), 1 + 8 + 18);
    QCOMPARE(s.scene3D().Scene_Libelle(10), std::string("S1 : Argile"));
  }
};

QTEST_MAIN(ModuleWindowsTest)
#include "module_windows_uitest.moc"
