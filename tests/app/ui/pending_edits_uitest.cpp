// What a module window shows that its Valider has not stored: asked about before every save of
// the project and before the user closes the window; never asked where nothing is pending.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "module_sections.h"
#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "calc/haliko/ui/form47.h"
#include "calc/sartovine/ui/form21.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "calc/windaxel/ui/form49.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/project_commands.h"
#include "modules/ui/form53.h"
#include "widgets/ui/grid_adapter.h"
#include "project/module_section.h"
#include "soildb/ui/form22.h"
#include "soildb/ui/form39.h"

using namespace gelva;
using gelva::testing::closeAsTheUser;
using gelva::testing::ProgramBench;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

constexpr int kMessageNonValide = 233;
const char* const kTitre = "Poutre du quai nord";

std::string bytesOf(const fs::path& p) { return readFileBytes(p, nullptr).value_or(std::string()); }

// How many times the question about what windows show was asked.
int asked(const ProgramBench& b) {
  const QString question = Session::instance().TabERR(kMessageNonValide);
  const QString before = question.left(question.indexOf("%1"));
  int n = 0;
  for (const auto& m : b.dialogs->messages) n += m.text.startsWith(before) ? 1 : 0;
  return n;
}

ModuleWindow* moduleWindow(int module) { return Session::instance().moduleWindows().window(module); }

const QString kSartovine = QString(GELVA_FIXTURES) + "/calc/sartovine/valide.szo";

// A beam read from its file and saved in the project Quai.gvx, its window open.
sartovine::Form21* beamSaved(const ProgramBench& b) {
  b.layers();
  b.show<sartovine::Form21>("Afficher_Sartovine", "Form21");
  b.dialogs->files.push_back(kSartovine);
  b.main->trigger("Ouvrir_Sartovine");
  b.saveAs("Quai.gvx");
  return b.s().windowAs<sartovine::Form21>("Form21");
}

// The saved beam; then a new title typed in its window, not validated, and a comment given to
// the project.
sartovine::Form21* titleTyped(const ProgramBench& b) {
  auto* w = beamSaved(b);
  if (!w) return nullptr;
  w->Text1->clear();
  w->Text1->setFocus();
  QTest::keyClicks(w->Text1, kTitre);
  b.s().projet.Commentaire2 = "marque";
  return w;
}

// A save path: it runs with the answer given to the pending question (the questions before it
// answered Oui), and names the project file it writes.
struct SavePath {
  const char* name;
  std::function<void(const ProgramBench&, MsgAnswer)> run;
  const char* file;
};

void answerThen(const ProgramBench& b, MsgAnswer pending, std::initializer_list<MsgAnswer> after) {
  b.dialogs->answers.push_back(pending);
  if (pending != MsgAnswer::Cancel) b.dialogs->answers.insert(b.dialogs->answers.end(), after);
}

// A command that replaces the project: Oui to saving it first, `a` to the pending question, Oui
// to replacing the project's own file, then `files` for the dialogs that follow the save.
void replacing(const ProgramBench& b, MsgAnswer a, const char* action, std::initializer_list<const char*> files) {
  b.dialogs->answers.push_back(MsgAnswer::Yes);
  answerThen(b, a, {MsgAnswer::Yes});
  b.dialogs->files.push_back(QString::fromStdString(b.project("Quai.gvx").string()));
  for (const char* f : files) b.dialogs->files.push_back(QString::fromStdString(b.project(f).string()));
  b.main->trigger(action);
}

const std::vector<SavePath>& savePaths() {
  static const std::vector<SavePath> paths = {
      {"menu", [](const ProgramBench& b, MsgAnswer a) { answerThen(b, a, {}); b.main->trigger("Enregistrer_Projet"); },
       "Quai.gvx"},
      {"tool bar",
       [](const ProgramBench& b, MsgAnswer a) {
         answerThen(b, a, {});
         b.main->Toolbar1_ButtonClick("Enregistrer");
       },
       "Quai.gvx"},
      {"save as",
       [](const ProgramBench& b, MsgAnswer a) {
         answerThen(b, a, {});
         b.dialogs->files.push_back(QString::fromStdString(b.project("Copie.gvx").string()));
         b.main->trigger("Enregistrer_sous");
       },
       "Copie.gvx"},
      {"quit",
       [](const ProgramBench& b, MsgAnswer a) {
         b.dialogs->answers.push_back(MsgAnswer::Yes);
         answerThen(b, a, {});
         b.main->close();
       },
       "Quai.gvx"},
      {"new project", [](const ProgramBench& b, MsgAnswer a) { replacing(b, a, "Nouveau_Projet", {}); }, "Quai.gvx"},
      {"open", [](const ProgramBench& b, MsgAnswer a) { replacing(b, a, "Ouvrir_Projet", {"Autre.gvx"}); },
       "Quai.gvx"},
      {"history", [](const ProgramBench& b, MsgAnswer a) { replacing(b, a, "hist1", {}); }, "Quai.gvx"},
      {"calculation",
       [](const ProgramBench& b, MsgAnswer a) {
         tarvelo::FrmTarvelo* w = b.footing();
         answerThen(b, a, {});
         w->Command10->click();
       },
       "Quai.gvx"},
  };
  return paths;
}

// Something another window brings into a module window, the project saved before with nothing
// pending: the window that received it.
struct BroughtIn {
  const char* name;
  std::function<ModuleWindow*(const ProgramBench&)> bring;
};

void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

const std::vector<BroughtIn>& broughtIn() {
  static const std::vector<BroughtIn> ways = {
      {"WINDAXEL rows from the profile import",
       [](const ProgramBench& b) -> ModuleWindow* {
         b.layers();
         windaxel::Form49* w = b.pile();
         if (!w || w->Valider() != 0) return nullptr;
         b.saveAs("Quai.gvx");
         const fs::path profils = b.folder().root() / "profils";
         ScratchProgramFolder::writeAt(profils / "p.txt", "4\r\n1 0.9 12\r\n3 1.4 20\r\n6 1.9 28\r\n9 2.6 35\r\n");
         w->Command22->click();
         Form53* import = Form53::loaded();
         if (!import) return nullptr;
         import->setDossier(QString::fromStdString(profils.string()));
         import->File1->setCurrentRow(0);
         import->Combo1->setCurrentIndex(1);
         import->Text1->setText("0");
         import->Command1->click();
         flush();
         // The profile gives no qs nor kp: the user types them in the rows it added.
         GridAdapter g(w->Grid1);
         for (int r = 3; r <= 4; ++r) {
           g.setTextMatrix(r, 4, "60");
           g.setTextMatrix(r, 5, "1.3");
         }
         return w;
       }},
      {"a SARTOVINE layer from the layer chooser",
       [](const ProgramBench& b) -> ModuleWindow* {
         auto* w = beamSaved(b);
         if (!w) return nullptr;
         w->SSTab1->setCurrentIndex(1);
         emit w->Grid1->cellDoubleClicked(1, 1);
         Form39* chooser = Form39::loaded();
         if (!chooser) return nullptr;
         chooser->Combo1->setCurrentIndex(chooser->Combo1->findText("Sable et graviers"));
         chooser->Command1_Click();
         flush();
         return w;
       }},
      {"HALIKO settlements imported from DORIMA",
       [](const ProgramBench& b) -> ModuleWindow* {
         b.layers();
         b.show<Form16>("Afficher_Haliko", "Form16");
         b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/haliko/pieu_pressio.hlo");
         b.main->trigger("Ouvrir_Haliko");
         b.saveAs("Quai.gvx");
         auto* w = b.s().windowAs<Form16>("Form16");
         if (!w || !w->Check2->isChecked()) return nullptr;
         // A settlement at the head and at each layer's base, from a DORIMA study beside it.
         const haliko::DonneesHaliko& d = b.s().projet.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
         std::string e02 = "Pont nord\r\nz s\r\n2 " + d.Cote_Tete_Haliko + " 0.012\r\n";
         for (int k = 1; k <= d.Nb_Couches_Haliko; ++k)
           e02 += "2 " + d.Couches[size_t(k)].Cote_Base_Haliko + " 0.00" + std::to_string(k) + "\r\n";
         const fs::path etudes = b.folder().root() / "etudes";
         ScratchProgramFolder::writeAt(etudes / "pont.drm", "x\r\n");
         ScratchProgramFolder::writeAt(etudes / "pont.E02", e02);
         w->Check2->click();  // settlements imposed
         w->Combo2->setCurrentIndex(1);
         w->Command30->click();
         auto* import = haliko::Form47::loaded();
         if (!import) return nullptr;
         import->setDossier(QString::fromStdString(etudes.string()));
         const auto items = import->File1->findItems("pont.drm", Qt::MatchExactly);
         if (items.isEmpty()) return nullptr;
         import->File1->setCurrentItem(items.first());
         import->Command1->click();
         flush();
         return w;
       }},
  };
  return ways;
}

}  // namespace

class PendingEditsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each module window shown empty, then holding a module file's data, then reopened with the
  // project: nothing is pending, closing asks nothing, and a save writes the same bytes.
  void freshWindowsHoldNothingPending_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("fixture");
    const char* rows[][2] = {{"calvorin/remblai_solveur.cvr", "CALVORIN"}, {"dorima/deux_couches.drm", "DORIMA"},
                             {"haliko/pieu_pressio.hlo", "HALIKO"},      {"joraven/charges_k_donne.jrv", "JORAVEN"},
                             {"quendra/deux_pieux.qnr", "QUENDRA"},      {"sartovine/valide.szo", "SARTOVINE"},
                             {"tarvelo/bloc_complet.tvq", "TARVELO"},    {"windaxel/bloc_complet.wdx", "WINDAXEL"}};
    for (int k = 0; k < kModuleCount; ++k)
      QTest::newRow(rows[k][1]) << k + 1 << QString(GELVA_FIXTURES) + "/calc/" + rows[k][0];
  }
  void freshWindowsHoldNothingPending() {
    QFETCH(int, module);
    QFETCH(QString, fixture);
    ProgramBench b;
    b.layers();
    b.saveAs("Etude.gvx");
    const ModuleDescriptor& m = moduleInfo(*moduleOfNumber(module));

    b.main->trigger(q(m.show.name));
    QVERIFY(moduleWindow(module));
    QVERIFY(!moduleWindow(module)->pending());

    b.dialogs->files.push_back(fixture);
    b.main->trigger(q(m.open.name));
    ModuleWindow* w = moduleWindow(module);
    QVERIFY(w);
    QVERIFY(b.s().projet.section(m.id).presence() > 0);
    QVERIFY2(!w->pending(), qPrintable(fixture));
    b.dialogs->files.push_back(QString::fromStdString(b.project("Etude.gvx").string()));
    b.main->trigger("Enregistrer_sous");
    const std::string saved = bytesOf(b.project("Etude.gvx"));
    QVERIFY(saved.find(std::string(m.header)) != std::string::npos);

    // The project reopened shows the window again: closed by the user, then saved.
    b.dialogs->answers.push_back(MsgAnswer::No);  // no save before opening
    b.dialogs->files.push_back(QString::fromStdString(b.project("Etude.gvx").string()));
    b.main->trigger("Ouvrir_Projet");
    w = moduleWindow(module);
    QVERIFY(w);
    QVERIFY(!w->pending());
    b.dialogs->messages.clear();
    QVERIFY(closeAsTheUser(w));
    QVERIFY(!moduleWindow(module));
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QCOMPARE(asked(b), 0);
    QVERIFY(bytesOf(b.project("Etude.gvx")) == saved);
  }

  // Every save asks once about the title typed: Oui saves it, Non saves without it, Annuler
  // leaves the file as it was.
  void everySaveAsksFirst_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("answer");
    const std::pair<const char*, MsgAnswer> answers[] = {
        {"Oui", MsgAnswer::Yes}, {"Non", MsgAnswer::No}, {"Annuler", MsgAnswer::Cancel}};
    for (size_t k = 0; k < savePaths().size(); ++k)
      for (const auto& [word, answer] : answers)
        QTest::newRow((std::string(savePaths()[k].name) + ", " + word).c_str()) << int(k) << int(answer);
  }
  void everySaveAsksFirst() {
    QFETCH(int, path);
    QFETCH(int, answer);
    const SavePath& p = savePaths()[size_t(path)];
    ProgramBench b;
    QVERIFY(titleTyped(b));
    // Another project to open.
    ScratchProgramFolder::writeAt(b.project("Autre.gvx"), bytesOf(b.project("Quai.gvx")));
    const std::string before = bytesOf(b.project(p.file));
    b.dialogs->messages.clear();
    p.run(b, MsgAnswer(answer));
    QCOMPARE(asked(b), 1);
    const std::string after = bytesOf(b.project(p.file));
    switch (MsgAnswer(answer)) {
      case MsgAnswer::Yes:
        QVERIFY(after.find(kTitre) != std::string::npos);
        QVERIFY(after.find("marque") != std::string::npos);
        break;
      case MsgAnswer::No:
        QVERIFY(after.find(kTitre) == std::string::npos);
        QVERIFY(after.find("marque") != std::string::npos);
        break;
      default:
        QVERIFY(after == before);
        QCOMPARE(b.s().projet.Commentaire2, std::string("marque"));  // the command gave up
        QVERIFY(b.s().windowAs<sartovine::Form21>("Form21"));
    }
  }

  // Oui with a value the window refuses: its message, its cell selected, nothing written.
  void aRefusalStopsTheSave() {
    ProgramBench b;
    b.layers();
    b.saveAs("Quai.gvx");
    auto* w = b.show<Form3>("Afficher_Calvorin", "Form3");
    QVERIFY(w);
    GridAdapter g(w->Grid1);
    g.setTextMatrix(1, 1, QString::fromUtf8("Argile limoneuse grise"));
    g.setTextMatrix(1, 2, "-5");
    g.setTextMatrix(1, 3, "1e");
    QVERIFY(w->pending());
    const std::string before = bytesOf(b.project("Quai.gvx"));
    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer::Yes};
    QVERIFY(!b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QCOMPARE(asked(b), 1);
    QCOMPARE(int(b.dialogs->messages.size()), 2);  // the question, then the refusal
    QCOMPARE(b.dialogs->messages.back().icon, MsgIcon::Critical);
    QCOMPARE(w->SSTab1->currentIndex(), 1);
    QCOMPARE(g.Row(), 1);
    QCOMPARE(g.Col(), 3);
    QVERIFY(bytesOf(b.project("Quai.gvx")) == before);
    QVERIFY(w->pending());
  }

  // The user closes a window with rows typed: Oui stores them, Non closes without them,
  // Annuler keeps the window; a refusal keeps it open with one message.
  void closingAsksAboutPendingEdits_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("stored");
    const int windaxel = moduleNumber(ModuleId::Windaxel), tarvelo = moduleNumber(ModuleId::Tarvelo);
    QTest::newRow("WINDAXEL, Oui") << windaxel << int(MsgAnswer::Yes) << true << true;
    QTest::newRow("WINDAXEL, Non") << windaxel << int(MsgAnswer::No) << true << false;
    QTest::newRow("WINDAXEL, Annuler") << windaxel << int(MsgAnswer::Cancel) << false << false;
    QTest::newRow("TARVELO, Oui") << tarvelo << int(MsgAnswer::Yes) << true << true;
    QTest::newRow("TARVELO, Non") << tarvelo << int(MsgAnswer::No) << true << false;
    QTest::newRow("TARVELO, Annuler") << tarvelo << int(MsgAnswer::Cancel) << false << false;
    QTest::newRow("CALVORIN refused") << moduleNumber(ModuleId::Calvorin) << int(MsgAnswer::Yes) << false << false;
  }
  void closingAsksAboutPendingEdits() {
    QFETCH(int, module);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, stored);
    ProgramBench b;
    b.layers();
    QWidget* w = nullptr;
    if (module == moduleNumber(ModuleId::Windaxel)) w = b.pile();
    if (module == moduleNumber(ModuleId::Tarvelo)) w = b.footing();
    if (module == moduleNumber(ModuleId::Calvorin)) {
      auto* f = b.show<Form3>("Afficher_Calvorin", "Form3");
      GridAdapter(f->Grid1).setTextMatrix(2, 1, QString::fromUtf8("Argile limoneuse grise"));  // row 1 left empty
      w = f;
    }
    QVERIFY(w);
    const ModuleId id = *moduleOfNumber(module);
    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer(answer)};
    QCOMPARE(closeAsTheUser(w), closes);
    QCOMPARE(asked(b), 1);
    QCOMPARE(moduleWindow(module) == nullptr, closes);
    QCOMPARE(b.s().projet.section(id).presence() > 0, stored);
    if (!closes && MsgAnswer(answer) == MsgAnswer::Yes) QCOMPARE(int(b.dialogs->messages.size()), 2);
    if (!closes) QVERIFY(moduleWindow(module)->pending());
  }

  // What another window brought in is pending like what was typed: the save asks, and Oui
  // saves it with the rest of the module's data.
  void whatOtherWindowsBringIsAsked_data() {
    QTest::addColumn<int>("way");
    for (size_t k = 0; k < broughtIn().size(); ++k) QTest::newRow(broughtIn()[k].name) << int(k);
  }
  void whatOtherWindowsBringIsAsked() {
    QFETCH(int, way);
    ProgramBench b;
    ModuleWindow* w = broughtIn()[size_t(way)].bring(b);
    QVERIFY(w);
    QVERIFY(w->pending());
    const ModuleSection& section = b.s().projet.section(w->module());
    const std::string stored = projectBytes(section, b.s().projet.Base, b.s().projet.Unites_Projet);
    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer::Yes};
    b.main->trigger("Enregistrer_Projet");
    QCOMPARE(asked(b), 1);
    QVERIFY(!w->pending());
    const std::string now = projectBytes(section, b.s().projet.Base, b.s().projet.Unites_Projet);
    QVERIFY(now != stored);
    QVERIFY(bytesOf(b.project("Quai.gvx")).find(now) != std::string::npos);
  }

  // A database value changed in its window, no button pressed, then a save or quit: Oui to the
  // question does what the window's "Valider et Mettre à jour" does, so the WINDAXEL layer linked
  // to it is saved with the new value, beside the database; a pile title typed and not validated
  // is saved with it. Non saves neither, Annuler writes nothing.
  void theDatabasesOuiReachesTheLinkedLayers_data() {
    QTest::addColumn<bool>("quit");
    QTest::addColumn<bool>("titleTyped");
    QTest::addColumn<int>("answer");
    const std::pair<const char*, MsgAnswer> answers[] = {
        {"Oui", MsgAnswer::Yes}, {"Non", MsgAnswer::No}, {"Annuler", MsgAnswer::Cancel}};
    for (bool quit : {false, true})
      for (bool title : {false, true})
        for (const auto& [word, answer] : answers)
          QTest::newRow(QString("%1%2, %3").arg(quit ? "quit" : "save", title ? ", pile title typed" : "", word).toUtf8().constData())
              << quit << title << int(answer);
  }
  void theDatabasesOuiReachesTheLinkedLayers() {
    QFETCH(bool, quit);
    QFETCH(bool, titleTyped);
    QFETCH(int, answer);
    ProgramBench b;
    b.layers();
    windaxel::Form49* w = b.pile();
    QVERIFY(w && w->Valider() == 0);
    b.saveAs("Quai.gvx");
    QCOMPARE(b.s().projet.Base.Ref_Sols[moduleNumber(ModuleId::Windaxel)][1], int16_t{1});
    const std::string gvx = bytesOf(b.project("Quai.gvx")), gvb = bytesOf(b.project("Quai.gvb"));
    const std::string oldLayer = "-4 1.2 40 1.1 ", newLayer = "-4 1.3 40 1.1 ";
    QVERIFY(gvx.find(oldLayer) != std::string::npos);

    b.main->trigger("Base_caract");
    Form22* base = Form22::loaded();
    QVERIFY(base);
    GridAdapter(base->Grid1).setTextMatrix(1, 6, "1.3");  // pl* of "Argile limoneuse grise"
    QVERIFY(base->pending());
    if (titleTyped) w->Text5->setText(kTitre);
    b.dialogs->messages.clear();
    b.dialogs->answers.clear();
    if (quit) b.dialogs->answers.push_back(MsgAnswer::Yes);
    b.dialogs->answers.push_back(MsgAnswer(answer));
    if (quit)
      b.main->close();
    else
      b.main->trigger("Enregistrer_Projet");
    QCOMPARE(asked(b), 1);
    const std::string savedGvx = bytesOf(b.project("Quai.gvx")), savedGvb = bytesOf(b.project("Quai.gvb"));
    switch (MsgAnswer(answer)) {
      case MsgAnswer::Yes:
        QVERIFY(savedGvx.find(newLayer) != std::string::npos);
        QVERIFY(savedGvx.find(oldLayer) == std::string::npos);
        QCOMPARE(savedGvx.find(kTitre) != std::string::npos, titleTyped);
        QVERIFY(savedGvb != gvb && savedGvb.find("1.3") != std::string::npos);
        QVERIFY(!base->pending() && !w->pending());
        break;
      case MsgAnswer::No:
        QVERIFY(savedGvx == gvx);
        QVERIFY(savedGvb == gvb);
        break;
      default:
        QVERIFY(savedGvx == gvx && savedGvb == gvb);
        QVERIFY(Form22::loaded() && Form22::loaded()->pending());
        QCOMPARE(GridAdapter(w->Grid1).TextMatrix(1, 3), QString("1.2"));
    }
  }

  // Opening a module file right after a new calculation replaces the emptied window without
  // validating it: no message but the new calculation's question.
  void aModuleFileAfterANewCalculation_data() { freshWindowsHoldNothingPending_data(); }
  void aModuleFileAfterANewCalculation() {
    QFETCH(int, module);
    QFETCH(QString, fixture);
    ProgramBench b;
    const ModuleDescriptor& m = moduleInfo(*moduleOfNumber(module));
    b.main->trigger(q(m.show.name));
    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer::No};  // no save first
    b.main->trigger(q(m.fresh.name));
    b.dialogs->files.push_back(fixture);
    b.main->trigger(q(m.open.name));
    QVERIFY(b.s().projet.section(m.id).presence() > 0);
    // The file's rows link to layers this project's empty database lacks: that is said too.
    std::erase_if(b.dialogs->messages, [](const auto& message) { return nommeLiensLus(message.text.toStdString()); });
    QCOMPARE(int(b.dialogs->messages.size()), 1);
    QCOMPARE(b.dialogs->messages.front().buttons, MsgButtons::YesNoCancel);
  }
};

QTEST_MAIN(PendingEditsTest)
#include "pending_edits_uitest.moc"
