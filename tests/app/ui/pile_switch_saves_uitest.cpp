// A pile switch writes nothing on disk: the pile left waits in the project for the save. Quit,
// Open and "Nouveau projet complet" answered Non or Annuler leave every file of the project as
// it was; Oui writes each pile into its side file, and the project opened again shows it. A pile
// visited again shows its own edits, a Save As takes the piles left to the new name, and a
// module file saved over the side file of any pile of the project is asked about first.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <map>

#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "base/ui/utf8_text.h"
#include "base/windows1252.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/project_commands.h"
#include "message_numbers.h"
#include "modules/ui/pile_switch.h"
#include "project/project_names.h"
#include "scratch_folder.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

std::string bytesOf(const fs::path& p) { return readFileBytes(p, nullptr).value_or(std::string()); }

// A pile module: the pile of a module file, the field of the pile's title and the "Valider"
// button of its tab.
struct PileCase {
  ModuleId id;
  const char* fixture;
  const char* title;
  const char* valider;
};
const PileCase kPileCases[] = {{ModuleId::Haliko, "haliko/pieu_pressio.hlo", "Text1", "Command2"},
                                   {ModuleId::Joraven, "joraven/charges_k_donne.jrv", "Text9", "Command5"}};

const PileCase& pileCase(int module) {
  for (const PileCase& p : kPileCases)
    if (moduleNumber(p.id) == module) return p;
  return kPileCases[0];
}

ModuleWindow* windowOf(const PileCase& p) {
  return Session::instance().moduleWindows().window(moduleNumber(p.id));
}

// Shows the tab of the window that holds `w`.
void showTabOf(QWidget* window, QWidget* w) {
  auto* tabs = window->findChild<QTabWidget*>("SSTab1");
  for (int i = 0; tabs && i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(w)) tabs->setCurrentIndex(i);
}

QString titleShown(const PileCase& p) { return windowOf(p)->findChild<QLineEdit*>(p.title)->text(); }

// The pile's title typed, then the "Valider" of its tab clicked, as the user does.
void retitle(const PileCase& p, const QString& title) {
  ModuleWindow* w = windowOf(p);
  QVERIFY(w);
  auto* field = w->findChild<QLineEdit*>(p.title);
  showTabOf(w, field);
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, title);
  QCOMPARE(field->text(), title);
  auto* valider = w->findChild<QPushButton*>(p.valider);
  showTabOf(w, valider);
  QTest::mouseClick(valider, Qt::LeftButton);
}

// A mouse button released over pile k's tab of the window's strip.
void choosePile(const PileCase& p, int k) {
  auto* strip = windowOf(p)->findChild<QTabBar*>("SSTab2");
  strip->setCurrentIndex(tabOfPile(k));
  QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->tabRect(tabOfPile(k)).center());
  settle();
  QCOMPARE(Session::instance().projet.section(p.id).currentPile(), k);
}

// Every file of the project's folder and its bytes, but the lock of the copy that holds it open.
std::map<fs::path, std::string> filesOf(const ProgramBench& b) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::directory_iterator(b.project("")))
    if (entry.is_regular_file() && entry.path().extension() != ".lock") files[entry.path()] = bytesOf(entry.path());
  return files;
}

void compareFiles(const std::map<fs::path, std::string>& now, const std::map<fs::path, std::string>& before) {
  QStringList differ;
  for (const auto& [file, bytes] : now)
    if (!before.count(file) || before.at(file) != bytes) differ << QString::fromStdString(file.string());
  for (const auto& [file, bytes] : before)
    if (!now.count(file)) differ << QString::fromStdString(file.string()) + " (gone)";
  QVERIFY2(differ.isEmpty(), qPrintable(differ.join(", ")));
}

fs::path sideFile(const ProgramBench& b, const PileCase& p, int pile, const char* project = "Pont.gvx") {
  return sideFileName(baseName(b.project(project).string()), pile, moduleInfo(p.id).extension);
}

// The project Pont: pile 1 read from the module's file, pile 2 titled "Pieu deux", each saved
// into its side file; pile 1 shown, nothing left to save.
void pontWithTwoPiles(ProgramBench& b, const PileCase& p) {
  const ModuleDescriptor& m = moduleInfo(p.id);
  b.main->trigger(q(m.show.name));
  b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + p.fixture);
  b.main->trigger(q(m.open.name));
  settle();
  b.saveAs("Pont.gvx");
  auto* commands = b.main->findChild<ProjectCommands*>();
  choosePile(p, 2);
  retitle(p, "Pieu deux");
  QVERIFY(commands->Enregistrer_Projet_Click());
  choosePile(p, 1);
  QVERIFY(commands->Enregistrer_Projet_Click());
  QVERIFY(fs::exists(sideFile(b, p, 1)) && bytesOf(sideFile(b, p, 2)).find("Pieu deux") != std::string::npos);
  QVERIFY(!b.main->holdsUnsavedWork());
  b.dialogs->messages.clear();
}

enum class Way { Quitter, Ouvrir, Nouveau };

}  // namespace

class PileSwitchSavesTest : public QObject {
  Q_OBJECT

 private slots:
  // Pile 1 retitled, pile 2 clicked, then the project left by Quit, Open or a new project, each
  // answer: Non and Annuler leave every file as it was (Annuler keeps the edit in the program);
  // Oui writes pile 1's side file with the edit, and the project opened again shows it.
  void leavingAfterASwitch_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("answer");
    const std::pair<Way, const char*> ways[] = {
        {Way::Quitter, "Quitter"}, {Way::Ouvrir, "Ouvrir"}, {Way::Nouveau, "Nouveau projet complet"}};
    const std::pair<MsgAnswer, const char*> answers[] = {
        {MsgAnswer::Yes, "Oui"}, {MsgAnswer::No, "Non"}, {MsgAnswer::Cancel, "Annuler"}};
    for (const PileCase& p : kPileCases)
      for (const auto& [way, wayName] : ways)
        for (const auto& [answer, answerName] : answers)
          QTest::newRow((std::string(moduleInfo(p.id).name) + ", " + wayName + ", " + answerName).c_str())
              << moduleNumber(p.id) << int(way) << int(answer);
  }
  void leavingAfterASwitch() {
    QFETCH(int, module);
    QFETCH(int, way);
    QFETCH(int, answer);
    const PileCase& p = pileCase(module);
    ProgramBench b;
    pontWithTwoPiles(b, p);
    const auto before = filesOf(b);
    const QString pont = QString::fromStdString(b.project("Pont.gvx").string());

    retitle(p, "Titre retouche");
    choosePile(p, 2);
    compareFiles(filesOf(b), before);  // the switch wrote nothing
    QVERIFY(b.main->holdsUnsavedWork());

    b.dialogs->messages.clear();
    b.dialogs->answers.push_back(static_cast<MsgAnswer>(answer));
    switch (static_cast<Way>(way)) {
      case Way::Quitter:
        b.main->close();
        break;
      case Way::Ouvrir:
        b.dialogs->files.push_back(pont);
        b.main->trigger("Ouvrir_Projet");
        break;
      case Way::Nouveau:
        b.main->trigger("Nouveau_Projet");
        break;
    }
    settle();
    QVERIFY(!b.dialogs->messages.empty());
    QCOMPARE(b.dialogs->messages[0].buttons, MsgButtons::YesNoCancel);

    if (static_cast<MsgAnswer>(answer) != MsgAnswer::Yes) {
      compareFiles(filesOf(b), before);
      if (static_cast<MsgAnswer>(answer) == MsgAnswer::No) return;
      // Annuler: the program keeps the edit, still to be saved.
      QVERIFY(b.main->holdsUnsavedWork());
      choosePile(p, 1);
      QCOMPARE(titleShown(p), QString("Titre retouche"));
      return;
    }
    const auto after = filesOf(b);
    QVERIFY(after.at(sideFile(b, p, 1)).find(toWindows1252("Titre retouche")) != std::string::npos);
    QVERIFY(after.at(sideFile(b, p, 2)) == before.at(sideFile(b, p, 2)));
    if (static_cast<Way>(way) != Way::Ouvrir)
      QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(pont, QString::fromStdString(b.project("").string())));
    settle();
    QCOMPARE(b.s().projet.Chemin_Projet, b.project("Pont.gvx").string());
    b.main->trigger(q(moduleInfo(p.id).show.name));
    QCOMPARE(b.s().projet.section(p.id).currentPile(), 2);
    QCOMPARE(titleShown(p), QString("Pieu deux"));
    choosePile(p, 1);
    QCOMPARE(titleShown(p), QString("Titre retouche"));
  }

  // Piles switched back and forth without a save: each shows its own edits, and no file changes
  // until the save, which writes each pile into its own side file.
  void eachPileKeepsItsEditsUntilTheSave_data() {
    QTest::addColumn<int>("module");
    for (const PileCase& p : kPileCases) QTest::newRow(std::string(moduleInfo(p.id).name).c_str()) << moduleNumber(p.id);
  }
  void eachPileKeepsItsEditsUntilTheSave() {
    QFETCH(int, module);
    const PileCase& p = pileCase(module);
    ProgramBench b;
    pontWithTwoPiles(b, p);
    const auto before = filesOf(b);
    retitle(p, "Un retouche");
    choosePile(p, 2);
    retitle(p, "Deux retouche");
    choosePile(p, 1);
    QCOMPARE(titleShown(p), QString("Un retouche"));
    choosePile(p, 2);
    QCOMPARE(titleShown(p), QString("Deux retouche"));
    choosePile(p, 3);
    choosePile(p, 1);
    QCOMPARE(titleShown(p), QString("Un retouche"));
    compareFiles(filesOf(b), before);
    QVERIFY(b.main->holdsUnsavedWork());

    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QVERIFY(!b.main->holdsUnsavedWork());
    QVERIFY(bytesOf(sideFile(b, p, 2)).find(toWindows1252("Deux retouche")) != std::string::npos);
    QVERIFY(!fs::exists(sideFile(b, p, 3)));  // a blank pile visited needs no file
  }

  // Save As to a new name while a pile waits: the new name's side file holds the pile as left,
  // the old one is as it was; the piles on disk are copied there.
  void saveAsTakesThePileLeft_data() { eachPileKeepsItsEditsUntilTheSave_data(); }
  void saveAsTakesThePileLeft() {
    QFETCH(int, module);
    const PileCase& p = pileCase(module);
    ProgramBench b;
    pontWithTwoPiles(b, p);
    const auto before = filesOf(b);
    retitle(p, "Titre retouche");
    choosePile(p, 2);
    b.saveAs("Quai.gvx");
    QCOMPARE(b.s().projet.Chemin_Projet, b.project("Quai.gvx").string());
    for (int pile : {1, 2}) QVERIFY(bytesOf(sideFile(b, p, pile)) == before.at(sideFile(b, p, pile)));
    QVERIFY(bytesOf(sideFile(b, p, 1, "Quai.gvx")).find(toWindows1252("Titre retouche")) != std::string::npos);
    QVERIFY(bytesOf(sideFile(b, p, 2, "Quai.gvx")) == before.at(sideFile(b, p, 2)));
    QVERIFY(!b.main->holdsUnsavedWork());
  }

  // The module's own "Enregistrer" under the name of another pile's side file (on disk, or only
  // waiting for the save) asks as it does for the current pile's: Non writes nothing.
  void aModuleFileOverAnotherPilesFileIsAsked_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("pile");
    for (const PileCase& p : kPileCases)
      for (const auto& [pile, name] : {std::pair{2, "pile 2 on disk"}, std::pair{3, "pile 3 waiting"}})
        QTest::newRow((std::string(moduleInfo(p.id).name) + ", " + name).c_str()) << moduleNumber(p.id) << pile;
  }
  void aModuleFileOverAnotherPilesFileIsAsked() {
    QFETCH(int, module);
    QFETCH(int, pile);
    const PileCase& p = pileCase(module);
    ProgramBench b;
    pontWithTwoPiles(b, p);
    if (pile == 3) {
      choosePile(p, 3);
      retitle(p, "Pieu trois");
      choosePile(p, 1);
    }
    const auto before = filesOf(b);
    b.dialogs->messages.clear();
    b.dialogs->files.push_back(QString::fromStdString(sideFile(b, p, pile).string()));
    b.dialogs->answers.push_back(MsgAnswer::No);
    b.main->trigger(q(moduleInfo(p.id).save.name));
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QVERIFY(b.dialogs->messages[0].text.endsWith(b.s().TabERR(msg::kFichierDuCalcul)));
    compareFiles(filesOf(b), before);
  }

  // Save As where the copy of pile 2's side file cannot be made (a folder stands in its place,
  // empty and removed, or holding a file and kept): the save names the file, pile 2 waits with
  // its text under the new name, a click shows it, and the next save writes it there.
  void saveAsAPileThatCannotBeCarriedWaits_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("kept");
    for (const PileCase& p : kPileCases)
      for (const auto& [kept, name] : {std::pair{false, "an empty folder"}, std::pair{true, "a folder kept"}})
        QTest::newRow((std::string(moduleInfo(p.id).name) + ", " + name).c_str()) << moduleNumber(p.id) << kept;
  }
  void saveAsAPileThatCannotBeCarriedWaits() {
    QFETCH(int, module);
    QFETCH(bool, kept);
    const PileCase& p = pileCase(module);
    ProgramBench b;
    pontWithTwoPiles(b, p);
    const std::string pile2 = bytesOf(sideFile(b, p, 2));
    const fs::path target = sideFile(b, p, 2, "Quai.gvx");
    fs::create_directories(target);
    if (kept) gelva::testing::putBytes(target / "autre.txt", "autre");
    b.saveAs("Quai.gvx");
    settle();
    QCOMPARE(b.s().projet.Chemin_Projet, b.project("Quai.gvx").string());
    QStringList critical;
    for (const auto& m : b.dialogs->messages)
      if (m.icon == MsgIcon::Critical) critical << m.text;
    QCOMPARE(critical.size(), 1);
    QVERIFY2(critical[0].contains(QString::fromStdString(target.filename().string())), qPrintable(critical[0]));
    QCOMPARE(fs::is_directory(target), kept);
    QVERIFY(bytesOf(sideFile(b, p, 1, "Quai.gvx")) == bytesOf(sideFile(b, p, 1)));
    QVERIFY(bytesOf(sideFile(b, p, 2)) == pile2);  // the name left keeps its pile
    QVERIFY(b.main->holdsUnsavedWork());

    b.dialogs->messages.clear();
    choosePile(p, 2);
    QCOMPARE(titleShown(p), QString("Pieu deux"));
    QVERIFY(b.dialogs->messages.empty());  // not a pile without a file
    choosePile(p, 1);
    fs::remove_all(target);
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QVERIFY(bytesOf(target).find(toWindows1252("Pieu deux")) != std::string::npos);
    QVERIFY(!b.main->holdsUnsavedWork());
  }

  // "Ouvrir" of the module on the side file of a pile left by a switch (named as it stands, or
  // in capitals) reads the pile as the switch left it, as a click on the pile shows it, not its
  // older file; the file stays as it was.
  void openingAWaitingPilesFileReadsItsText_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("capitals");
    for (const PileCase& p : kPileCases)
      for (const auto& [capitals, name] : {std::pair{false, "its name"}, std::pair{true, "in capitals"}})
        QTest::newRow((std::string(moduleInfo(p.id).name) + ", " + name).c_str()) << moduleNumber(p.id) << capitals;
  }
  void openingAWaitingPilesFileReadsItsText() {
    QFETCH(int, module);
    QFETCH(bool, capitals);
    const PileCase& p = pileCase(module);
    ProgramBench b;
    pontWithTwoPiles(b, p);
    choosePile(p, 2);
    retitle(p, "Pieu deux retouche");
    choosePile(p, 1);
    const auto before = filesOf(b);
    fs::path chosen = sideFile(b, p, 2);
    if (capitals) chosen = chosen.parent_path() / QString::fromStdString(chosen.filename().string()).toUpper().toStdString();
    b.dialogs->messages.clear();
    b.dialogs->answers.push_back(MsgAnswer::No);  // the data replaced are not saved first
    b.dialogs->files.push_back(QString::fromStdString(chosen.string()));
    b.main->trigger(q(moduleInfo(p.id).open.name));
    settle();
    QVERIFY(windowOf(p));
    QCOMPARE(titleShown(p), QString("Pieu deux retouche"));
    compareFiles(filesOf(b), before);
  }
};

QTEST_MAIN(PileSwitchSavesTest)
#include "pile_switch_saves_uitest.moc"
