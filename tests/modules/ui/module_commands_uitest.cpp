#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <map>
#include <random>

#include "module_sections.h"
#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/frm_about.h"
#include "frame/ui/help_commands.h"
#include "frame/ui/main_window.h"
#include "frame/ui/module_display.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "frame/ui/title_dialog.h"
#include "base/file_io.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/calvorin/exemple_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/haliko/section_haliko.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/tarvelo/tarvelo_essais.h"
#include "calc/windaxel/section_windaxel.h"
#include "modules/module_file.h"
#include "modules/ui/module_commands.h"
#include "project/block_reading.h"
#include "modules/ui/form55.h"
#include "modules/ui/form6.h"
#include "modules/ui/form9.h"
#include "printing/ui/figure_number.h"
#include "scene3d/ui/scene_refresh.h"
#include "scene3d/ui/scene_shows_data.h"
#include "project/fake_section.h"
#include "project/module_section_placeholder.h"
#include "project/projet_fichier.h"
#include "soildb/ui/form22.h"
#include "translation/language_tables.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;
using gelva::testing::Message;

using namespace gelva;
namespace fs = std::filesystem;

namespace {

windaxel::SectionWindaxel& section() {
  return *Session::instance().projet.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel);
}

// A WINDAXEL window over the real section: the pile title in Text1; "refus" is refused.
class PileWindow : public ModuleWindow {
 public:
  PileWindow() : ModuleWindow(ModuleId::Windaxel) {
    tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");
    tabs->addTab(new QWidget, "0");
    tabs->addTab(new QWidget, "1");
    title = new QLineEdit(this);
    title->setObjectName("Text1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(title);
    setFixedSize(300, 200);
  }
  void affecte() override { title->setText(QString::fromStdString(section().donnees().Titre_Pieu)); }
  // A title typed and not validated is pending, once the test says the window tells it.
  bool pending() const override {
    return showsEdits && title->text().toStdString() != section().donnees().Titre_Pieu;
  }
  int Valider() override {
    if (title->text() == "refus") return 1;
    section().donnees().Titre_Pieu = title->text().toStdString();
    return 0;
  }
  void selectFirstTab() override { tabs->setCurrentIndex(0); }

  QTabWidget* tabs;
  QLineEdit* title;
  bool showsEdits = false;
};

std::string bytesOf(const fs::path& p) {
  FileError e;
  return readFileBytes(p, &e).value_or(std::string());
}

// Whether the module is present in the project file, read back into a fresh project.
bool presentInFile(const fs::path& project, ModuleId id) {
  Projet p;
  installSections(p);
  return !iniGenerale(p, project.string(), "").error && p.isPresent(id);
}

const fs::path kFixtureSource = fs::path(GELVA_FIXTURES) / "calc/windaxel/bloc_complet.wdx";

}  // namespace

class ModuleCommandsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  MDIForm1* main_ = nullptr;
  // A copy of the data file the tests open: no command may write over the test's fixture.
  fs::path fixture_;

  ScriptedDialogs& dialogs() { return static_cast<ScriptedDialogs&>(Session::instance().dialogs()); }
  PileWindow* window() { return dynamic_cast<PileWindow*>(Session::instance().moduleWindows().window(8)); }
  void trigger(const char* name) {
    auto* a = main_->findChild<QAction*>(name);
    QVERIFY2(a, name);
    a->trigger();
    QCoreApplication::processEvents();
  }
  QString scratch(const char* name) { return QString::fromStdString((folder_->root() / name).string()); }
  bool saveEnabled() { return main_->action("Enregistrer_Projet")->isEnabled(); }
  ProjectCommands& project() { return *main_->findChild<ProjectCommands*>(); }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "fixture");
    fixture_ = folder_->root() / "fixture" / kFixtureSource.filename();
    fs::copy_file(kFixtureSource, fixture_);
    gelva::testing::freshSession(*folder_);
    main_ = gelva::testing::startedMainWindow();
    main_->showNormal();
    main_->resize(1000, 700);
    Session::instance().moduleWindows().enregistre(8, [] { return new PileWindow; });
    main_->action("Enregistrer_Projet")->setEnabled(true);
    QCoreApplication::processEvents();
  }

  void cleanup() {
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void showDocksRightWithoutReloading() {
    trigger("Afficher_WindAxel");
    PileWindow* w = window();
    QVERIFY(w);
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    QCOMPARE(frame->geometry().right() + 1, main_->mdiArea()->viewport()->width());
    QCOMPARE(frame->y(), 0);
    w->title->setText("en cours");
    w->tabs->setCurrentIndex(1);
    frame->move(20, 30);
    trigger("Afficher_WindAxel");
    QCOMPARE(window(), w);
    QCOMPARE(w->title->text(), QString("en cours"));  // not filled again
    QCOMPARE(w->tabs->currentIndex(), 1);             // nor moved, nor turned to its first tab
    QCOMPARE(frame->pos(), QPoint(20, 30));
    // The named display routine chooses no tab.
    w->tabs->setCurrentIndex(1);
    QCOMPARE(Affiche_Fenetre_Windaxel(), w);
    QCOMPARE(w->tabs->currentIndex(), 1);
  }

  void openFillsTheWindowAndRecordsTheFolder() {
    trigger("Afficher_WindAxel");
    dialogs().files.push_back(QString::fromStdString(fixture_.string()));
    trigger("Ouvrir_WindAxel");
    QVERIFY(window());
    QCOMPARE(window()->title->text(), QString::fromUtf8("Étude pieux \u2013 bâtiment B"));
    QVERIFY(section().presence() > 0);
    QCOMPARE(Session::instance().Module_Importe, 8);
    QVERIFY(!saveEnabled());
    QCOMPARE(Session::instance().projet.Repertoire_Courant, fixture_.parent_path().string());
    QCOMPARE(dialogs().fileFilters.last(), QString("WindAxel (*.wdx)|*.wdx|"));
  }

  // A file that does not read, or a Cancel, leaves the module and its window as they were. The
  // title typed without a layer is on no disk: the question about replacing it comes first, No.
  void openThatFailsChangesNothing() {
    const fs::path damaged = folder_->root() / "abime.wdx";
    QVERIFY(!writeFileBytes(damaged, "Pieu\r\n 1 x\r\n"));
    struct Case {
      const char* name;
      std::optional<QString> file;
      int messages;
    } cases[] = {{"damaged", QString::fromStdString(damaged.string()), 1},
                 {"missing", scratch("absent.wdx"), 1},
                 {"cancelled", std::nullopt, 0}};
    for (const Case& c : cases) {
      Session& s = Session::instance();
      s.Module_Importe = 0;
      section().donnees().Titre_Pieu = "avant";
      section().donnees().Nb_Couches_Pieu = 0;
      s.projet.Repertoire_Courant = "ici";
      trigger("Afficher_WindAxel");
      PileWindow* w = window();
      const size_t shown = dialogs().messages.size();
      dialogs().answers.push_back(MsgAnswer::No);
      dialogs().files.push_back(c.file);
      trigger("Ouvrir_WindAxel");
      QCOMPARE(window(), w);
      QCOMPARE(section().donnees().Titre_Pieu, std::string("avant"));
      QCOMPARE(int(dialogs().messages.size() - shown), 1 + c.messages);
      QCOMPARE(dialogs().messages[shown].text, s.TabERR(msg::kRemplacerModule).arg("WINDAXEL"));
      QCOMPARE(s.Module_Importe, 8);
      QVERIFY2(saveEnabled(), c.name);
      QCOMPARE(s.projet.Repertoire_Courant, std::string("ici"));
    }
  }

  // Opening or importing a file replaces the module's data: where the module is in the project,
  // or its window shows a title typed, the question of a new calculation comes first (Yes saves
  // WINDAXEL's own data file); Cancel, or a save that was not written, keeps everything.
  void openAndImportAskBeforeReplacingTheModulesData() {
    Session& s = Session::instance();
    const QString target = scratch("garde.wdx");
    enum class State { Held, Typed, Empty };
    struct Case {
      const char* name;
      State state;
      std::optional<MsgAnswer> answer;  // none: no question
      std::optional<QString> saved;     // Yes: the file the save dialog chooses
      bool replaced;
    } const cases[] = {
        {"held, Cancel", State::Held, MsgAnswer::Cancel, {}, false},
        {"held, No", State::Held, MsgAnswer::No, {}, true},
        {"held, Yes, save cancelled", State::Held, MsgAnswer::Yes, std::nullopt, false},
        {"held, Yes, saved", State::Held, MsgAnswer::Yes, target, true},
        {"typed, Cancel", State::Typed, MsgAnswer::Cancel, {}, false},
        {"typed, No", State::Typed, MsgAnswer::No, {}, true},
        {"empty", State::Empty, std::nullopt, {}, true},
    };
    const std::string fromFile = "Étude pieux – bâtiment B";
    for (const bool import : {false, true})
      for (const Case& c : cases) {
        const QString name = QString("%1 %2").arg(import ? "import" : "open", c.name);
        s.projet.section(ModuleId::Windaxel).reset();
        fs::remove(target.toStdString());
        trigger("Afficher_WindAxel");
        if (c.state == State::Held) {
          QVERIFY(openModuleFile(*main_, 8, QString::fromStdString(fixture_.string()), true));
          section().donnees().Titre_Pieu = "avant";
        }
        window()->showsEdits = c.state == State::Typed;
        window()->affecte();
        if (c.state == State::Typed) window()->title->setText("tapé");
        dialogs().messages.clear();
        dialogs().fileTitles.clear();
        if (c.answer) dialogs().answers.push_back(*c.answer);
        if (c.answer == MsgAnswer::Yes) dialogs().files.push_back(c.saved);
        dialogs().files.push_back(QString::fromStdString(fixture_.string()));
        if (import) {
          trigger("Importer");
          s.windowAs<Form6>("Form6")->Option(8)->setChecked(true);
          s.windowAs<Form6>("Form6")->findChild<QPushButton*>("Command1")->click();
          QCoreApplication::processEvents();
          QVERIFY2(!s.isLoaded("Form6"), qPrintable(name));
        } else {
          trigger("Ouvrir_WindAxel");
        }
        QCOMPARE(s.Module_Importe, 8);
        // The fixture's links to the layers of the project it came from are named at its reading.
        std::erase_if(dialogs().messages, [](const auto& m) { return nommeLiensLus(m.text.toStdString()); });
        QVERIFY2(dialogs().messages.empty() == !c.answer, qPrintable(name));
        if (c.answer) {
          const auto& question = dialogs().messages[0];
          QCOMPARE(question.text, s.TabERR(msg::kRemplacerModule).arg("WINDAXEL"));
          QCOMPARE(question.title, s.messageTitle());
          QVERIFY(question.buttons == MsgButtons::YesNoCancel);
        }
        QVERIFY2(fs::exists(target.toStdString()) == bool(c.saved), qPrintable(name));
        // The open dialog comes only once the data may go.
        QVERIFY2(dialogs().fileTitles.size() == (c.replaced ? 1 : 0) + (c.answer == MsgAnswer::Yes ? 1 : 0),
                 qPrintable(name));
        const std::string before = c.state == State::Held ? "avant" : "";
        QVERIFY2(section().donnees().Titre_Pieu == (c.replaced ? fromFile : before), qPrintable(name));
        if (!c.replaced)
          QCOMPARE(window()->title->text(), QString::fromUtf8(c.state == State::Typed ? "tapé" : "avant"));
        dialogs().files.clear();
        dialogs().answers.clear();
      }
  }

  // Saving a module file: a name typed without an extension takes the module's, so that the
  // module's open dialog lists it; an existing file is replaced only on Yes to the question
  // about the file really written (No the default).
  void saveAddsTheExtensionAndAsksBeforeReplacing() {
    struct Case {
      const char* name;
      const char* typed;
      const char* standing;  // the file of that name on disk before the save, or none
      MsgAnswer answer;
      const char* written;  // the file that holds the module's block afterwards, or none
    } const cases[] = {
        {"a new name without extension", "pieuA", nullptr, MsgAnswer::Yes, "pieuA.wdx"},
        {"an existing file, No", "garde.wdx", "garde.wdx", MsgAnswer::No, nullptr},
        {"an existing file named without extension, No", "garde", "garde.wdx", MsgAnswer::No, nullptr},
        {"an existing file, Yes", "garde.wdx", "garde.wdx", MsgAnswer::Yes, "garde.wdx"},
        // A file copied from another system, its name in capitals: the one replaced, never a
        // second one written beside it.
        {"a file in capitals, No", "garde.wdx", "GARDE.WDX", MsgAnswer::No, nullptr},
        {"a file in capitals named without extension, Yes", "garde", "GARDE.WDX", MsgAnswer::Yes, "GARDE.WDX"},
        {"a file in mixed case, Yes", "GARDE.wdx", "Garde.Wdx", MsgAnswer::Yes, "Garde.Wdx"},
    };
    const std::string old = "Ancien fichier\r\n";
    dialogs().files.push_back(QString::fromStdString(fixture_.string()));
    trigger("Afficher_WindAxel");
    trigger("Ouvrir_WindAxel");
    for (const Case& c : cases) {
      for (const char* name : {"garde.wdx", "GARDE.WDX", "Garde.Wdx", "pieuA.wdx"}) fs::remove(folder_->root() / name);
      const fs::path kept = folder_->root() / (c.standing ? c.standing : "garde.wdx");
      if (c.standing) QVERIFY(!writeFileBytes(kept, old));
      dialogs().messages.clear();
      dialogs().answers.push_back(c.answer);
      dialogs().files.push_back(scratch(c.typed));
      trigger("Enregistrer_WindAxel");
      QVERIFY2(dialogs().messages.size() == (c.standing ? 1u : 0u), c.name);
      if (c.standing) {
        const auto& question = dialogs().messages[0];
        QCOMPARE(question.text, QString::fromStdString(kept.string()) + "\n\n" +
                                    Session::instance().TabERR(msg::kFichierExiste));
        QVERIFY(question.buttons == MsgButtons::YesNo);
        QVERIFY(question.defaultButton == MsgAnswer::No);
      }
      if (c.written)
        QVERIFY2(bytesOf(folder_->root() / c.written) == bytesOf(fixture_), c.name);
      else
        QVERIFY2(bytesOf(kept) == old, c.name);
      // Only the file written stands under that name, in any case of letters.
      int named = 0;
      for (const auto& e : fs::directory_iterator(folder_->root())) {
        std::string n = e.path().filename().string();
        std::transform(n.begin(), n.end(), n.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        named += n == "garde.wdx" || n == "garde" || n == "pieua" || n == "pieua.wdx";
      }
      QVERIFY2(named == (c.standing || c.written ? 1 : 0), c.name);
      dialogs().answers.clear();
    }
  }

  // A file that is no data file of the module, opened or imported, is refused with its name
  // and changes nothing, in memory or on disk.
  void filesWithoutTheBlocksFormAreRefused() {
    Session& s = Session::instance();
    Projet& p = s.projet;
    const auto block = [&p](ModuleId id) {
      TextWriter w;
      p.section(id).write(w, BlockWriteContext{p.Base, p.Unites_Projet, moduleFileForm(id)});
      return w.bytes();
    };
    p.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees() = gelva::testing::exempleCalvorin();
    p.sectionAs<tarvelo::SectionTarvelo>(ModuleId::Tarvelo)->donnees() = tarvelo::essais::calculZd().donnees;
    section().donnees() = windaxel::DonneesWindaxel{};
    {
      TextReader r(decodeFileText(bytesOf(fixture_)));
      QVERIFY(!windaxel::Lit_Windaxel(r, section().donnees()));
    }
    const std::map<ModuleId, std::string> sound = {
        {ModuleId::Calvorin, block(ModuleId::Calvorin)}, {ModuleId::Tarvelo, block(ModuleId::Tarvelo)},
        {ModuleId::Windaxel, block(ModuleId::Windaxel)}};
    std::string random;
    std::mt19937 draw(32);
    for (int k = 0; k < 600; ++k) random += static_cast<char>(draw() & 0xFF);
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20) + random.substr(0, 200);
    struct Case {
      const char* what;
      std::function<std::string(ModuleId)> bytes;
    };
    const Case cases[] = {
        {"random bytes", [&](ModuleId) { return random; }},
        {"a picture", [&](ModuleId) { return png; }},
        {"a block cut in half", [&](ModuleId id) { return sound.at(id).substr(0, sound.at(id).size() / 2); }},
        {"another module's block",
         [&](ModuleId id) {
           return sound.at(id == ModuleId::Calvorin ? ModuleId::Tarvelo
                          : id == ModuleId::Tarvelo ? ModuleId::Windaxel
                                                    : ModuleId::Calvorin);
         }},
        {"a sound block with lines after it", [&](ModuleId id) { return sound.at(id) + "reste\r\n"; }},
    };
    for (const Case& c : cases)
      for (const auto& [id, avant] : sound) {
        const std::string name = std::string(c.what) + " " + std::string(moduleInfo(id).name);
        const fs::path f = folder_->root() / ("fichier." + std::string(moduleInfo(id).extension));
        const std::string content = c.bytes(id);
        QVERIFY(!writeFileBytes(f, content));
        dialogs().messages.clear();
        const QString path = QString::fromStdString(f.string());
        QVERIFY2(!openModuleFile(*main_, moduleNumber(id), path, true), name.c_str());
        QCOMPARE(dialogs().messages.size(), size_t(1));
        const QString text = dialogs().messages[0].text;
        QVERIFY2(text.startsWith(path) && text.contains(s.TabERR(msg::kFichierModuleRefuse)), qPrintable(text));
        QVERIFY2(!text.contains("Type incompatible"), qPrintable(text));
        QVERIFY2(block(id) == avant, name.c_str());
        QVERIFY2(bytesOf(f) == content, name.c_str());
      }
  }

  // A module that reads no data file yet says so, naming the file.
  void aModuleWithoutReaderSaysSo() {
    // A module whose section stands in for the one to come.
    std::optional<ModuleId> sansLecteur;
    for (const ModuleDescriptor& m : kModules)
      if (!sansLecteur && dynamic_cast<PlaceholderSection*>(&Session::instance().projet.section(m.id))) sansLecteur = m.id;
    if (!sansLecteur) QSKIP("every module reads its data files");
    const fs::path f = folder_->root() / ("donnees." + std::string(moduleInfo(*sansLecteur).extension));
    QVERIFY(!writeFileBytes(f, "Donnees\r\n 1 \r\n"));
    const QString path = QString::fromStdString(f.string());
    QVERIFY(!openModuleFile(*main_, moduleNumber(*sansLecteur), path, true));
    QCOMPARE(dialogs().messages.size(), size_t(1));
    Session& s = Session::instance();
    QCOMPARE(dialogs().messages[0].text, path + "\n\n" + s.TabERR(msg::kFichierModuleRefuse) + "\n" + s.TabERR(msg::kBlocNonLu));
  }

  void saveWritesTheBlockUnderTheUnderlinedName() {
    fs::create_directories(folder_->root() / "x y");
    dialogs().files.push_back(QString::fromStdString(fixture_.string()));
    trigger("Afficher_WindAxel");
    trigger("Ouvrir_WindAxel");
    dialogs().files.push_back(QString::fromStdString((folder_->root() / "x y" / "a b.wdx").string()));
    trigger("Enregistrer_WindAxel");
    QCOMPARE(bytesOf(folder_->root() / "x y" / "a_b.wdx"), bytesOf(fixture_));
    QVERIFY(!fs::exists(folder_->root() / "x y" / "a b.wdx"));
    QCOMPARE(dialogs().saveExisting.back(), ExistingFile::LeaveToCaller);
  }

  void saveProposesTheProjectBaseName() {
    Session::instance().projet.setPath((folder_->root() / "projet.gvx").string());
    trigger("Afficher_WindAxel");
    trigger("Enregistrer_WindAxel");  // cancelled
    QCOMPARE(dialogs().initialPaths.last(), QString::fromStdString((folder_->root() / "projet.wdx").string()));
    // The project's module file as it stands, copied from another system in capitals.
    QVERIFY(!writeFileBytes(folder_->root() / "PROJET.WDX", "Ancien fichier\r\n"));
    trigger("Enregistrer_WindAxel");  // cancelled
    QCOMPARE(dialogs().initialPaths.last(), QString::fromStdString((folder_->root() / "PROJET.WDX").string()));
  }

  // The module's calculation writes its input under the project's name, the name the save
  // proposes: a file saved there is named as the one the next calculation replaces.
  void saveUnderTheRunsInputNamesItFirst() {
    struct Case {
      const char* name;
      const char* typed;
      const char* standing;                // on disk before the save, or none
      std::vector<MsgAnswer> answers;      // to the run's question, then to the replace question
      std::vector<Message> asked;
      const char* written;                 // holds the module's block afterwards, or none
    } const cases[] = {
        {"the proposed name, Oui", "projet", nullptr, {MsgAnswer::Yes}, {msg::kFichierDuCalcul}, "projet.wdx"},
        {"the proposed name, Non", "projet.wdx", nullptr, {MsgAnswer::No}, {msg::kFichierDuCalcul}, nullptr},
        {"in capitals over the run's file, Oui Oui", "PROJET", "projet.wdx", {MsgAnswer::Yes, MsgAnswer::Yes},
         {msg::kFichierDuCalcul, msg::kFichierExiste}, "projet.wdx"},
        {"over the run's file, Oui Non", "projet", "projet.wdx", {MsgAnswer::Yes, MsgAnswer::No},
         {msg::kFichierDuCalcul, msg::kFichierExiste}, nullptr},
        {"another name", "variante", nullptr, {}, {}, "variante.wdx"},
    };
    const std::string old = "Ancien fichier\r\n";
    Session::instance().projet.setPath((folder_->root() / "projet.gvx").string());
    dialogs().files.push_back(QString::fromStdString(fixture_.string()));
    trigger("Afficher_WindAxel");
    trigger("Ouvrir_WindAxel");
    for (const Case& c : cases) {
      for (const char* name : {"projet.wdx", "variante.wdx"}) fs::remove(folder_->root() / name);
      if (c.standing) QVERIFY(!writeFileBytes(folder_->root() / c.standing, old));
      dialogs().messages.clear();
      dialogs().answers.assign(c.answers.begin(), c.answers.end());
      dialogs().files.push_back(scratch(c.typed));
      trigger("Enregistrer_WindAxel");
      QVERIFY2(dialogs().messages.size() == c.asked.size(), c.name);
      for (size_t i = 0; i < c.asked.size(); ++i)
        QVERIFY2(dialogs().messages[int(i)].text.contains(Session::instance().TabERR(c.asked[i])), c.name);
      if (!c.asked.empty()) QVERIFY2(dialogs().messages[0].defaultButton == MsgAnswer::No, c.name);
      if (c.written)
        QVERIFY2(bytesOf(folder_->root() / c.written) == bytesOf(fixture_), c.name);
      else if (c.standing)
        QVERIFY2(bytesOf(folder_->root() / c.standing) == old, c.name);
      else
        QVERIFY2(!fs::exists(folder_->root() / "projet.wdx"), c.name);
      QVERIFY2(dialogs().answers.empty(), c.name);
    }
  }

  void refusedDataAreNotWritten() {
    trigger("Afficher_WindAxel");
    window()->title->setText("refus");
    const QString target = scratch("refus.wdx");
    dialogs().files.push_back(target);
    const int opened = int(dialogs().fileTitles.size());
    trigger("Enregistrer_WindAxel");
    QVERIFY(!fs::exists(target.toStdString()));
    QCOMPARE(int(dialogs().fileTitles.size()), opened);  // no dialog either
  }

  // A new calculation, or the module chooser, goes on only after No or a save that was
  // written: Cancel, in the question or in the save dialog, keeps the module's data.
  void newCommandsGoOnOnlyAfterNoOrASave() {
    Session& s = Session::instance();
    struct Case {
      const char* name;
      const char* command;
      MsgAnswer answer;
      bool chooseFile;  // the save dialog chooses a file (else it is cancelled)
      bool goesOn;
    } cases[] = {
        {"new: Cancel", "Nouveau_WindAxel", MsgAnswer::Cancel, false, false},
        {"new: Yes, dialog cancelled", "Nouveau_WindAxel", MsgAnswer::Yes, false, false},
        {"new: Yes, saved", "Nouveau_WindAxel", MsgAnswer::Yes, true, true},
        {"new: No", "Nouveau_WindAxel", MsgAnswer::No, false, true},
        {"chooser: Cancel", "Nouveau_Module", MsgAnswer::Cancel, false, false},
        {"chooser: Yes, dialog cancelled", "Nouveau_Module", MsgAnswer::Yes, false, false},
        {"chooser: Yes, saved", "Nouveau_Module", MsgAnswer::Yes, true, true},
        {"chooser: No", "Nouveau_Module", MsgAnswer::No, false, true},
    };
    int n = 0;
    for (const auto& c : cases) {
      s.unload("Form9");
      // Read into an empty module: nothing to save first.
      s.projet.section(ModuleId::Windaxel).reset();
      dialogs().files.push_back(QString::fromStdString(fixture_.string()));
      trigger("Afficher_WindAxel");
      trigger("Ouvrir_WindAxel");
      window()->title->setText("en cours");
      main_->action("Enregistrer_Projet")->setEnabled(true);
      const bool isNew = QString(c.command) == "Nouveau_WindAxel";
      // WINDAXEL's own data file, or the project.
      const QString target = scratch(qPrintable(QString(isNew ? "copie%1.wdx" : "copie%1.gvx").arg(++n)));
      dialogs().messages.clear();
      dialogs().answers.push_back(c.answer);
      if (c.chooseFile) dialogs().files.push_back(target);
      trigger(c.command);
      QVERIFY2(dialogs().messages.size() >= 1, c.name);
      QVERIFY2(dialogs().messages[0].buttons == MsgButtons::YesNoCancel, c.name);
      if (isNew) QVERIFY2(dialogs().messages[0].text.contains("WINDAXEL"), c.name);
      // A message of the table carries the messages' title; the project's question its own.
      QCOMPARE(dialogs().messages[0].title, isNew ? s.messageTitle() : s.TabTXT(903));
      const bool wentOn = isNew ? section().presence() == 0 : s.isLoaded("Form9");
      QVERIFY2(wentOn == c.goesOn, c.name);
      QVERIFY2(saveEnabled() == !c.goesOn, c.name);
      if (!c.goesOn) {
        QVERIFY2(section().presence() > 0, c.name);
        QCOMPARE(window()->title->text(), QString("en cours"));
      } else if (isNew) {
        QCOMPARE(window()->title->text(), QString());
      }
      // What Yes saves: the WINDAXEL data file, or the project.
      QVERIFY2(fs::exists(target.toStdString()) == c.chooseFile, c.name);
      dialogs().files.clear();
    }
  }

  // Removing a module asks first (No is the default): No changes nothing, Yes empties the
  // module without touching any file.
  void removeAsksThenResetsWithoutTouchingTheDisk() {
    const fs::path copy = folder_->root() / "garde.wdx";
    fs::copy_file(fixture_, copy);
    dialogs().files.push_back(QString::fromStdString(copy.string()));
    trigger("Afficher_WindAxel");
    trigger("Ouvrir_WindAxel");
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
      dialogs().messages.clear();
      dialogs().answers.push_back(answer);
      trigger("Supprimer_WindAxel");
      QCOMPARE(dialogs().messages.size(), size_t(1));
      const auto& question = dialogs().messages[0];
      QVERIFY(question.text.contains("WINDAXEL"));
      QVERIFY(question.buttons == MsgButtons::YesNo);
      QVERIFY(question.defaultButton == MsgAnswer::No);
      const bool removed = answer == MsgAnswer::Yes;
      QCOMPARE(window() == nullptr, removed);
      QCOMPARE(section().presence() == 0, removed);
    }
    QVERIFY(saveEnabled() == false);
    QVERIFY(fs::exists(copy));
  }

  // A new calculation and a removal redraw the 3D view from what the data then hold, whichever
  // window the unloading brings forward: the pile goes with the data, and stays with them.
  void newAndRemoveRedrawThe3DView() {
    Session& s = Session::instance();
    main_->actualise3D = [](bool refit) { actualise_3D(refit); };
    struct Case {
      const char* command;
      MsgAnswer answer;
      bool chooseFile;  // Yes to the save first: the save dialog chooses a file
      bool emptied;
    } cases[] = {
        {"Nouveau_WindAxel", MsgAnswer::Cancel, false, false}, {"Nouveau_WindAxel", MsgAnswer::Yes, true, true},
        {"Nouveau_WindAxel", MsgAnswer::No, false, true},      {"Supprimer_WindAxel", MsgAnswer::No, false, false},
        {"Supprimer_WindAxel", MsgAnswer::Yes, false, true},
    };
    const std::string fixture = bytesOf(fixture_);
    int n = 0;
    for (const auto& c : cases) {
      const QString label = QString("%1, answer %2").arg(c.command).arg(int(c.answer));
      s.projet.section(ModuleId::Windaxel).reset();
      dialogs().files.push_back(QString::fromStdString(fixture_.string()));
      trigger("Afficher_WindAxel");
      trigger("Ouvrir_WindAxel");
      s.Module_Courant = 8;
      actualise_3D(true);
      const int pile = s.scene3D().Scene_Dernier_Point();
      QVERIFY2(pile > 0, qPrintable(label));
      const fs::path target = folder_->root() / ("nouveau" + std::to_string(++n) + ".wdx");
      dialogs().answers.push_back(c.answer);
      if (c.chooseFile) dialogs().files.push_back(QString::fromStdString(target.string()));
      trigger(c.command);
      QCOMPARE(section().presence() == 0, c.emptied);
      QVERIFY2(gelva::testing::sceneDiffersFromTheData().empty(),
               qPrintable(label + ": " + QString::fromStdString(gelva::testing::sceneDiffersFromTheData())));
      QVERIFY2((s.scene3D().Scene_Dernier_Point() < pile) == c.emptied, qPrintable(label));
      // Only Yes to the save first writes, where the user chose; the file read stays as it was.
      QVERIFY2(fs::exists(target) == c.chooseFile, qPrintable(label));
      QVERIFY2(bytesOf(fixture_) == fixture, qPrintable(label));
      dialogs().files.clear();
    }
  }

  // A module file opened while its module is the one drawn: the 3D view draws the file's data,
  // not those it replaced, whether the module's window stood open or not.
  void aModuleFileOpenedRedrawsThe3DView() {
    Session& s = Session::instance();
    main_->actualise3D = [](bool refit) { actualise_3D(refit); };
    struct Case {
      const char* name;
      ModuleId module;
      QString file;
      bool windowOpen;
    };
    const Case cases[] = {
        {"CALVORIN, window closed", ModuleId::Calvorin, QString(GELVA_FIXTURES) + "/calc/calvorin/remblai_projet.cvr",
         false},
        {"CALVORIN, window open", ModuleId::Calvorin, QString(GELVA_FIXTURES) + "/calc/calvorin/elastique_projet.cvr",
         true},
        {"WINDAXEL, window closed", ModuleId::Windaxel, QString::fromStdString(fixture_.string()), false},
    };
    for (const Case& c : cases) {
      const ModuleDescriptor& m = moduleInfo(c.module);
      s.projet.section(c.module).reset();
      if (c.windowOpen) trigger(std::string(m.show.name).c_str());
      s.Module_Courant = static_cast<int>(c.module);
      actualise_3D(true);
      const int before = s.scene3D().Scene_Dernier_Point();
      dialogs().files.push_back(c.file);
      trigger(std::string(m.open.name).c_str());
      QVERIFY2(s.projet.section(c.module).presence() != 0, c.name);
      s.Module_Courant = static_cast<int>(c.module);
      QVERIFY2(gelva::testing::sceneDiffersFromTheData().empty(),
               qPrintable(QString(c.name) + ": " + QString::fromStdString(gelva::testing::sceneDiffersFromTheData())));
      QVERIFY2(s.scene3D().Scene_Dernier_Point() > before, c.name);
      s.moduleWindows().unload(static_cast<int>(c.module));
      dialogs().files.clear();
    }
  }

  void importPreselectsTheLastModuleStarted() {
    Session& s = Session::instance();
    trigger("Importer");
    auto* dialog = s.windowAs<Form6>("Form6");
    QVERIFY(dialog);
    QVERIFY(dialog->Option(1)->isChecked());
    QCOMPARE(dialog->windowTitle(), s.TabTXT(180));
    QCOMPARE(dialog->Option(7)->text(), s.TabTXT(29));
    dialog->findChild<QPushButton*>("Command2")->click();
    QVERIFY(!s.isLoaded("Form6"));
    trigger("Afficher_WindAxel");
    trigger("Ouvrir_WindAxel");  // cancelled in its dialog
    trigger("Importer");
    QVERIFY(s.windowAs<Form6>("Form6")->Option(8)->isChecked());
    s.unload("Form6");
    trigger("Ouvrir_Haliko");  // cancelled: only the module to preselect changes
    trigger("Importer");
    QVERIFY(s.windowAs<Form6>("Form6")->Option(3)->isChecked());
  }

  // While the import dialog waits, a project opened reads its sections as a project's, so the
  // HALIKO block goes to the pile it names, not to the pile shown.
  void projectOpenedWhileImportWaitsReadsAsAProject() {
    Session& s = Session::instance();
    auto pieu = [&s]() -> haliko::DonneesHaliko& {
      return s.projet.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
    };
    pieu().Nb_Couches_Haliko = 1;
    pieu().Pieu_Courant_Haliko = 2;
    const fs::path file = folder_->root() / "projet.gvx";
    s.projet.setPath(file.string());
    QVERIFY(!Sauvegarde(s.projet));
    pieu().Pieu_Courant_Haliko = 5;
    trigger("Importer");
    QVERIFY(s.isLoaded("Form6"));
    QVERIFY(project().openProject(QString::fromStdString(file.string()), QString::fromStdString(folder_->root().string())));
    QCOMPARE(pieu().Pieu_Courant_Haliko, 2);
    QCOMPARE(pieu().Nb_Couches_Haliko, 1);
  }

  // A module's file dialogs open in the project's folder, else the working folder, and offer
  // no name another module or the project left (the dialog would list that file under the
  // module's filter); the project dialogs keep their own name.
  void moduleDialogsOpenInTheProjectFolder() {
    Session& s = Session::instance();
    const QString fixture = QString::fromStdString(fixture_.string());
    fs::create_directories(folder_->root() / "travail");
    fs::create_directories(folder_->root() / "chantier");
    s.settings.Repertoire_Travail = (folder_->root() / "travail").string();
    auto lastStart = [this] { return dialogs().starts.back(); };
    auto check = [&](const char* command, const QString& folder, const QString& name) {
      trigger(command);
      QCOMPARE(lastStart().folder, folder);
      QCOMPARE(lastStart().name, name);
    };
    // Once the module holds the file's data, an open asks first: not saved.
    const auto notSaved = [this] { dialogs().answers.push_back(MsgAnswer::No); };

    trigger("Afficher_WindAxel");
    dialogs().files.push_back(fixture);
    check("Ouvrir_WindAxel", scratch("travail"), QString());
    notSaved();
    check("Ouvrir_WindAxel", scratch("travail"), QString());  // not the folder of the file read
    check("Enregistrer_WindAxel", scratch("travail"), QString());
    dialogs().files.push_back(scratch("chantier/projet.gvx"));
    trigger("Enregistrer_sous");
    QCOMPARE(QString::fromStdString(s.projet.Chemin_Projet), scratch("chantier/projet.gvx"));
    notSaved();
    check("Ouvrir_WindAxel", scratch("chantier"), QString());
    check("Enregistrer_WindAxel", scratch("chantier"), "projet.wdx");
    // The import dialog opens in the same folder, whatever folder the last file came from.
    dialogs().files.push_back(fixture);
    notSaved();
    trigger("Ouvrir_WindAxel");
    trigger("Importer");
    auto* import = s.windowAs<Form6>("Form6");
    QVERIFY(import);
    notSaved();
    import->findChild<QPushButton*>("Command1")->click();
    QCOMPARE(lastStart().folder, scratch("chantier"));
    QCOMPARE(lastStart().name, QString());
    // The project's own dialogs offer the project, never the module file read last.
    dialogs().answers.push_back(MsgAnswer::No);  // no save first
    check("Ouvrir_Projet", scratch("chantier"), "projet.gvx");
    QCOMPARE(dialogs().fileFilters.last(), QString("GELVA (*.gvx)|*.gvx|"));
  }

  void removeThenSaveWritesTheModuleAbsent() {
    const fs::path file = folder_->root() / "projet.gvx";
    Session::instance().projet.setPath(file.string());
    dialogs().files.push_back(QString::fromStdString(fixture_.string()));
    trigger("Afficher_WindAxel");
    trigger("Ouvrir_WindAxel");
    QVERIFY(project().Enregistrer_Projet_Click());
    QVERIFY(presentInFile(file, ModuleId::Windaxel));
    trigger("Supprimer_WindAxel");
    QVERIFY(project().Enregistrer_Projet_Click());
    QVERIFY(!presentInFile(file, ModuleId::Windaxel));
  }

  void chooserStartsTheChosenModuleAnewOnItsFirstTab() {
    Session& s = Session::instance();
    dialogs().files.push_back(QString::fromStdString(fixture_.string()));
    trigger("Afficher_WindAxel");
    trigger("Ouvrir_WindAxel");
    window()->title->setText("en cours");
    window()->tabs->setCurrentIndex(1);
    main_->action("Enregistrer_Projet")->setEnabled(true);
    dialogs().answers.push_back(MsgAnswer::No);  // no save first
    trigger("Nouveau_Module");
    QVERIFY(!saveEnabled());
    auto* chooser = s.windowAs<Form9>("Form9");
    QVERIFY(chooser);
    QCOMPARE(chooser->windowTitle(), s.TabTXT(202));
    auto* frame = qobject_cast<QMdiSubWindow*>(chooser->parentWidget());
    QVERIFY(frame && frame->isVisible());
    const QSize difference = main_->frameGeometry().size() - frame->frameGeometry().size();
    QCOMPARE(frame->pos(), QPoint(qRound(0.5 * difference.width()), qRound(0.2 * difference.height())));

    // The pictures are not in this program folder: named tiles stand for them.
    const auto hintOver = [&](QWidget* w) {
      QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QCoreApplication::sendEvent(w, &move);
      return main_->panel(2)->text();
    };
    QCOMPARE(hintOver(chooser), s.TabTXT(827).trimmed());
    for (int k = 1; k <= 8; ++k) {
      QVERIFY(!chooser->Image(k)->pixmap().isNull());
      QCOMPARE(hintOver(chooser->Image(k)), s.TabTXT(827 + k).trimmed());
    }

    dialogs().answers.push_back(MsgAnswer::No);  // no save of the module's data either
    QTest::mouseClick(chooser->Image(8), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!s.isLoaded("Form9"));
    QCOMPARE(main_->panel(2)->text(), QString());  // its hint goes with it
    QVERIFY(window());
    QCOMPARE(window()->title->text(), QString());  // reloaded from the reset data
    QCOMPARE(window()->tabs->currentIndex(), 0);
    QCOMPARE(section().presence(), 0);
  }

  void importReadsIntoTheChosenModuleAndClosesTheOtherDialogs() {
    Session& s = Session::instance();
    Form30::load(false);
    Form22::load();
    dialogs().answers.push_back(MsgAnswer::No);  // no save first
    trigger("Nouveau_Module");
    trigger("Importer");
    auto* dialog = s.windowAs<Form6>("Form6");
    dialog->Option(8)->setChecked(true);
    dialogs().files.push_back(QString::fromStdString(fixture_.string()));
    dialog->findChild<QPushButton*>("Command1")->click();
    QCoreApplication::processEvents();
    QCOMPARE(dialogs().fileFilters.last(), QString("WindAxel (*.wdx)|*.wdx|"));
    for (const char* closed : {"Form6", "Form9", "Form22", "Form30"}) QVERIFY2(!s.isLoaded(closed), closed);
    QVERIFY(window());
    QVERIFY(section().presence() > 0);
    QVERIFY(!saveEnabled());
    QCOMPARE(s.Module_Importe, 8);
  }

  void importThatFailsClosesTheDialogAndChangesNothing() {
    Session& s = Session::instance();
    Form30::load(false);
    section().donnees().Titre_Pieu = "avant";
    trigger("Importer");
    s.windowAs<Form6>("Form6")->Option(8)->setChecked(true);
    dialogs().files.push_back(scratch("absent.wdx"));
    s.windowAs<Form6>("Form6")->findChild<QPushButton*>("Command1")->click();
    QCoreApplication::processEvents();
    QCOMPARE(dialogs().messages.size(), size_t(1));
    QVERIFY(!s.isLoaded("Form6"));
    QVERIFY(s.isLoaded("Form30"));
    QCOMPARE(section().donnees().Titre_Pieu, std::string("avant"));
    QVERIFY(saveEnabled());
  }

  void figureNumberDialogStoresTheRoundedNumberAndRefusesOverflow() {
    Session& s = Session::instance();
    const auto enter = [&](const char* text) {
      trigger("Num_Fig");
      auto* dialog = s.windowAs<Form55>("Form55");
      QVERIFY(dialog);
      dialog->Text1()->setText(text);
      dialog->findChild<QPushButton*>("Command1")->click();
      QCoreApplication::processEvents();
    };
    enter("12.5");
    QCOMPARE(s.figure().Numero_Figure, int16_t(12));
    QVERIFY(!s.isLoaded("Form55"));
    trigger("Num_Fig");
    QCOMPARE(s.windowAs<Form55>("Form55")->Text1()->text(), QString("12"));
    QCOMPARE(s.windowAs<Form55>("Form55")->windowTitle(), s.TabTXT(1043));
    // Its field's label ends with a colon, as every label does.
    QCOMPARE(s.windowAs<Form55>("Form55")->findChild<QLabel*>("Label1")->text(), QString::fromUtf8("Numéro de la figure :"));
    s.windowAs<Form55>("Form55")->Text1()->setText("9e99");
    s.windowAs<Form55>("Form55")->findChild<QPushButton*>("Command1")->click();
    QCOMPARE(dialogs().messages.size(), size_t(1));
    QCOMPARE(dialogs().messages[0].text, s.TabERR(msg::kFigureHorsLimites));
    QVERIFY(s.isLoaded("Form55"));
    QCOMPARE(s.figure().Numero_Figure, int16_t(12));
    s.windowAs<Form55>("Form55")->Text1()->setText("");
    s.windowAs<Form55>("Form55")->findChild<QPushButton*>("Command1")->click();
    QCoreApplication::processEvents();
    QCOMPARE(s.figure().Numero_Figure, int16_t(0));
    trigger("Num_Fig");
    QCOMPARE(s.windowAs<Form55>("Form55")->Text1()->text(), QString());  // 0 shows as an empty box
  }

  void helpAndWebOpenInTheDesktopViewerOrSaySoWhenTheyCannot() {
    Session& s = Session::instance();
    auto* help = main_->findChild<HelpCommands*>();
    QVERIFY(help);
    QList<QUrl> opened;
    bool accepts = true;
    help->opener = [&](const QUrl& url) { return opened.push_back(url), accepts; };
    trigger("Aide");  // no help file in the program folder
    QVERIFY(opened.isEmpty());
    QCOMPARE(dialogs().messages.back().text, s.TabERR(msg::kAideIntrouvable));
    const fs::path file = folder_->program() / "AIDE_GELVA.hlp";
    QVERIFY(!writeFileBytes(file, "x"));
    trigger("Aide");
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.back(), QUrl::fromLocalFile(QString::fromStdString(file.string())));
    trigger("KESTOVAN");
    QCOMPARE(opened.back().scheme(), QString("https"));
    const size_t shown = dialogs().messages.size();
    accepts = false;
    trigger("KESTOVAN");
    QCOMPARE(dialogs().messages.size(), shown + 1);
    QVERIFY(dialogs().messages.back().text.startsWith(s.TabERR(msg::kOuvertureImpossible)));
  }

  void aboutBoxShowsTheVersionAndFallsBackForSystemInformation() {
    Session& s = Session::instance();
    trigger("A_propos");
    auto* about = s.windowAs<frmAbout>("frmAbout");
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QString::fromUtf8("À propos de GELVA"));
    QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QString("Version 2.0.2"));
    about->findChild<QPushButton*>("cmdSysInfo")->click();
    QCOMPARE(dialogs().messages.back().text, s.TabERR(msg::kInfosSysteme));
    QCOMPARE(dialogs().messages.back().buttons, MsgButtons::Ok);
    about->findChild<QPushButton*>("cmdOK")->click();
    QVERIFY(!s.isLoaded("frmAbout"));
  }
};

QTEST_MAIN(ModuleCommandsTest)
#include "module_commands_uitest.moc"
