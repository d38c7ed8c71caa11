// The windows of the pile modules (HALIKO, JORAVEN) hold one pile the project stores: no key
// typed ahead clears it, clearing it asks first, and a window cleared of it stores nothing, by
// its Valider, a save, its close or a pile switch.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <map>

#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "calc/haliko/section_haliko.h"
#include "calc/joraven/section_joraven.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/project_commands.h"
#include "modules/module_file.h"
#include "modules/ui/pile_switch.h"
#include "project/project_names.h"
#include "widgets/ui/grid_adapter.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::closeAsTheUser;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {


std::string bytesOf(const fs::path& p) { return readFileBytes(p, nullptr).value_or(std::string()); }

// A pile module: its window, the pile of a module file, the fields that show the pile's title
// and levels, the tab and the "Valider" button of that tab.
struct PileWindow {
  ModuleId id;
  const char* window;
  const char* fixture;
  std::vector<const char*> fields;
  int tab;
  const char* valider;
};

const PileWindow kHaliko{ModuleId::Haliko, "Form16", "haliko/pieu_pressio.hlo", {"Text1", "Text8", "Text2"}, 0,
                         "Command2"};
const PileWindow kJoraven{ModuleId::Joraven, "Form20", "joraven/charges_k_donne.jrv", {"Text9", "Text10", "Text1"}, 1,
                          "Command5"};

ModuleWindow* windowOf(const PileWindow& p) { return Session::instance().moduleWindows().window(moduleNumber(p.id)); }

// What the pile's fields show.
QStringList shown(const PileWindow& p) {
  QStringList texts;
  if (ModuleWindow* w = windowOf(p))
    for (const char* f : p.fields) texts << w->findChild<QLineEdit*>(f)->text();
  return texts;
}

// The pile as the project stores it.
std::string stored(const PileWindow& p) {
  const Projet& projet = Session::instance().projet;
  return projectBytes(projet.section(p.id), projet.Base, projet.Unites_Projet);
}

// Both piles read from their module files, their windows open, in the project Pont.gvx.
void bothPiles(ProgramBench& b) {
  for (const PileWindow* p : {&kHaliko, &kJoraven}) {
    const ModuleDescriptor& m = moduleInfo(p->id);
    b.main->trigger(q(m.show.name));
    b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + p->fixture);
    b.main->trigger(q(m.open.name));
  }
  b.saveAs("Pont.gvx");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The key goes where the keyboard's would: to the widget that has the focus.
void typeEnter(QWidget* window) {
  QWidget* target = QApplication::focusWidget();
  if (!target || !window->isAncestorOf(target)) target = window->focusWidget();
  QVERIFY2(target, qPrintable(window->objectName()));
  QVERIFY2(!qobject_cast<QAbstractButton*>(target), qPrintable(target->objectName()));
  QTest::keyClick(target, Qt::Key_Return);
}

// One row for each pile module, by its number.
void rowsOfPileModules() {
  QTest::addColumn<int>("module");
  for (const PileWindow* p : {&kHaliko, &kJoraven})
    QTest::newRow(std::string(moduleInfo(p->id).name).c_str()) << moduleNumber(p->id);
}

const PileWindow& pileWindowOf(int module) { return module == moduleNumber(kHaliko.id) ? kHaliko : kJoraven; }

// A mouse button released over pile k's tab of the window's strip.
void choosePile(QWidget* w, int k) {
  auto* strip = w->findChild<QTabBar*>("SSTab2");
  strip->setCurrentIndex(tabOfPile(k));
  QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->tabRect(tabOfPile(k)).center());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class PileWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // However the project was opened, an Enter typed into a pile window as it comes on screen (the
  // key that closed the window before, one typed ahead) leaves the pile shown.
  void anEnterLeavesThePileShown_data() {
    QTest::addColumn<QString>("route");
    for (const char* route : {"command line", "Ouvrir", "history entry", "module tool bar"}) QTest::newRow(route) << route;
  }
  void anEnterLeavesThePileShown() {
    QFETCH(QString, route);
    ProgramBench b;
    bothPiles(b);
    const QString path = QString::fromStdString(b.project("Pont.gvx").string());
    auto* commands = b.main->findChild<ProjectCommands*>();
    const QPointer<ModuleWindow> halikoBefore = windowOf(kHaliko), joravenBefore = windowOf(kJoraven);
    if (route == "command line") {
      QVERIFY(commands->openProject(path, QString::fromStdString(b.project("").string())));
    } else if (route == "Ouvrir") {
      b.dialogs->files.push_back(path);
      b.main->trigger("Ouvrir_Projet");
    } else if (route == "history entry") {
      b.main->trigger("hist1");
    } else {
      for (const PileWindow* p : {&kHaliko, &kJoraven}) {
        QVERIFY(closeAsTheUser(windowOf(*p)));
        b.main->findChild<QAction*>("Toolbar2_" + q(moduleInfo(p->id).toolKey))->trigger();
      }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!halikoBefore && !joravenBefore);  // both loaded anew
    b.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.main));
    for (const PileWindow* p : {&kHaliko, &kJoraven}) {
      b.main->trigger(q(moduleInfo(p->id).show.name));
      ModuleWindow* w = windowOf(*p);
      QVERIFY(w);
      const QStringList before = shown(*p);
      QVERIFY2(!before.contains(QString()), qPrintable(before.join("|")));
      b.dialogs->messages.clear();
      typeEnter(w);
      QCOMPARE(shown(*p), before);
      QVERIFY(b.dialogs->messages.empty());
      QVERIFY(!w->pending());
    }
  }

  // The button over the pile strip asks before it clears the window (Non, the default, keeps
  // everything); a window cleared of a stored pile is refused by its Valider, so no way out
  // stores it: the tool-bar save stops, the close keeps the window open, Non closes it.
  void aClearedPileIsNeverStored_data() { rowsOfPileModules(); }
  void aClearedPileIsNeverStored() {
    QFETCH(int, module);
    const PileWindow& p = pileWindowOf(module);
    ProgramBench b;
    bothPiles(b);
    ModuleWindow* w = windowOf(p);
    QVERIFY(w);
    const std::string pile = stored(p);
    const std::string onDisk = bytesOf(b.project("Pont.gvx"));
    const QStringList before = shown(p);
    auto* effacer = w->findChild<QPushButton*>("Command46");

    b.dialogs->messages.clear();
    b.dialogs->answers.push_back(MsgAnswer::No);
    QTest::mouseClick(effacer, Qt::LeftButton);
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    const auto& question = b.dialogs->messages[0];
    QCOMPARE(question.text, b.s().TabERR(msg::kEffacerPieu));
    QVERIFY(question.buttons == MsgButtons::YesNo && question.defaultButton == MsgAnswer::No);
    QCOMPARE(shown(p), before);

    b.dialogs->answers.push_back(MsgAnswer::Yes);
    QTest::mouseClick(effacer, Qt::LeftButton);
    QCOMPARE(shown(p).join(""), QString());
    QVERIFY(GridAdapter(w->findChild<QTableWidget*>("Grid1")).TextMatrix(1, 1).isEmpty());

    b.dialogs->messages.clear();
    w->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(p.tab);
    QTest::mouseClick(w->findChild<QPushButton*>(p.valider), Qt::LeftButton);
    QVERIFY(!b.dialogs->messages.empty());
    QVERIFY(stored(p) == pile);

    b.dialogs->answers.push_back(MsgAnswer::Yes);  // validate first: refused, nothing saved
    b.main->trigger("Enregistrer_Projet");
    QVERIFY(bytesOf(b.project("Pont.gvx")) == onDisk);
    b.dialogs->answers.push_back(MsgAnswer::Yes);  // validate first: refused, the window stays
    QVERIFY(!closeAsTheUser(w));
    QVERIFY(windowOf(p));
    b.dialogs->answers.push_back(MsgAnswer::No);  // close without storing
    QVERIFY(closeAsTheUser(windowOf(p)));
    QVERIFY(stored(p) == pile);
  }

  // A pile switch stores nothing of a cleared window: both validate what it shows, are refused
  // (message 13 last, in the box of the faults) and write nothing; the window keeps the pile.
  void aSwitchAfterAClearKeepsThePileStored() {
    ProgramBench b;
    bothPiles(b);
    const std::string base = baseName(b.project("Pont.gvx").string());
    for (const PileWindow* p : {&kHaliko, &kJoraven}) {
      ModuleWindow* w = windowOf(*p);
      const std::string pile = stored(*p);
      b.dialogs->answers.push_back(MsgAnswer::Yes);
      QTest::mouseClick(w->findChild<QPushButton*>("Command46"), Qt::LeftButton);
      b.dialogs->messages.clear();
      choosePile(w, 2);
      const std::string extension(moduleInfo(p->id).extension);
      QVERIFY2(!fs::exists(sideFileName(base, 1, extension)), p->window);
      QCOMPARE(b.s().projet.section(p->id).currentPile(), 1);
      QCOMPARE(windowOf(*p), w);
      QVERIFY(stored(*p) == pile);
      // One box: the faults of the cleared window, then the switch refused for them.
      QCOMPARE(b.dialogs->messages.size(), size_t(1));
      QVERIFY(b.dialogs->messages.back().text.endsWith("\n\n" + b.s().TabERR(msg::kPieuxErreurSaisie)));
    }
  }

  // A HALIKO pile whose yPMAX is blank (Valider does not ask for it) switches as any other: what
  // the window shows beyond its data is validated and goes into the pile left, a refusal stops
  // the switch with its message and message 13; a window that shows nothing new switches
  // without a word, its pile written as stored.
  void aHalikoSwitchKeepsWhatTheWindowShows_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");  // a piece of the validation's message; none: it switches
    QTest::newRow("nothing typed") << "" << "" << "";
    QTest::newRow("NPAS typed") << "Text13" << "60" << "";
    QTest::newRow("an inclination Valider refuses") << "Text9" << "100"
                                                    << "L'inclinaison du pieu doit être comprise entre -90° et 90°.";
  }
  void aHalikoSwitchKeepsWhatTheWindowShows() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    ProgramBench b;
    bothPiles(b);
    ModuleWindow* w = windowOf(kHaliko);
    auto* ypmax = w->findChild<QLineEdit*>("Text11");
    ypmax->clear();
    w->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(kHaliko.tab);
    QTest::mouseClick(w->findChild<QPushButton*>(kHaliko.valider), Qt::LeftButton);
    b.main->Toolbar1_ButtonClick("Enregistrer");
    QVERIFY(ypmax->text().isEmpty());
    QVERIFY(!w->pending());
    const fs::path left = sideFileName(baseName(b.project("Pont.gvx").string()), 1, "hlo");
    const fs::path unchanged = b.project("attendu.hlo");
    QVERIFY(!writeModuleFile(unchanged.string(), b.s().projet, kHaliko.id));
    const std::string pile = stored(kHaliko);

    if (!field.isEmpty()) {
      auto* e = w->findChild<QLineEdit*>(field);
      e->setFocus();
      e->selectAll();
      QTest::keyClicks(e, typed);
      QCOMPARE(e->text(), typed);
    }
    b.dialogs->messages.clear();
    choosePile(w, 2);
    if (!refusal.isEmpty()) {
      QCOMPARE(b.s().projet.section(kHaliko.id).currentPile(), 1);
      QCOMPARE(windowOf(kHaliko), w);
      QStringList said;
      for (const auto& m : b.dialogs->messages) said << m.text;
      const QString refused = b.s().TabERR(gelva::testing::messageNumber(refusal.toStdString()));
      QCOMPARE(said, QStringList({refused + "\n\n" + b.s().TabERR(msg::kPieuxErreurSaisie)}));
      QCOMPARE(w->findChild<QLineEdit*>(field)->text(), typed);
      QVERIFY(stored(kHaliko) == pile);
      QVERIFY(!fs::exists(left));
      return;
    }
    QCOMPARE(b.s().projet.section(kHaliko.id).currentPile(), 2);
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QCOMPARE(b.dialogs->messages[0].text, b.s().TabERR(msg::kPieuSansFichier));
    // The pile left waits for the save, as its file would hold it; nothing is written yet.
    QVERIFY(!fs::exists(left));
    const std::string* waiting = b.s().projet.pendingPiles.text(kHaliko.id, 1);
    QVERIFY(waiting);
    if (field.isEmpty()) QVERIFY(*waiting == bytesOf(unchanged));
    // Back on pile 1: the window shows what it showed.
    choosePile(windowOf(kHaliko), 1);
    ModuleWindow* back = windowOf(kHaliko);
    QVERIFY(back);
    if (!field.isEmpty()) QCOMPARE(back->findChild<QLineEdit*>(field)->text(), typed);
    QVERIFY(!back->pending());
    QVERIFY((stored(kHaliko) == pile) == field.isEmpty());
  }

  // A pile given values before any layer (HALIKO's load, its number of steps or family,
  // JORAVEN's family) comes back through a switch with each of them, the next switch leaves it
  // to the save as the first did, and the save writes its side file so.
  void aLayerlessPileComesBackWhole_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");  // none: the next entry of a list, by the Down key
    QTest::newRow("HALIKO load") << moduleNumber(kHaliko.id) << "Text10" << "55";
    QTest::newRow("HALIKO steps") << moduleNumber(kHaliko.id) << "Text13" << "60";
    QTest::newRow("HALIKO family") << moduleNumber(kHaliko.id) << "Combo1" << "";
    QTest::newRow("JORAVEN family") << moduleNumber(kJoraven.id) << "Combo1" << "";
  }
  void aLayerlessPileComesBackWhole() {
    QFETCH(int, module);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    const PileWindow& p = pileWindowOf(module);
    ProgramBench b;
    bothPiles(b);
    choosePile(windowOf(p), 2);
    ModuleWindow* w = windowOf(p);
    QWidget* control = w->findChild<QWidget*>(field);
    QVERIFY(control);
    auto* tabs = w->findChild<QTabWidget*>("SSTab1");
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->isAncestorOf(control)) tabs->setCurrentIndex(i);
    control->setFocus();
    const auto shownIn = [field](QWidget* window) {
      QWidget* c = window->findChild<QWidget*>(field);
      if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
      return qobject_cast<QComboBox*>(c)->currentText();
    };
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
      e->selectAll();
      QTest::keyClicks(e, typed);
    } else {
      QTest::keyClick(control, Qt::Key_Down);
    }
    const QString shown = shownIn(w);
    QVERIFY(!shown.isEmpty() && shown != "0");

    const fs::path deux = sideFileName(baseName(b.project("Pont.gvx").string()), 2, moduleInfo(p.id).extension);
    b.dialogs->messages.clear();
    choosePile(windowOf(p), 3);
    const std::string* left = b.s().projet.pendingPiles.text(p.id, 2);
    QVERIFY(left && !left->empty());
    const std::string written = *left;
    QVERIFY(!fs::exists(deux));  // the save writes it
    choosePile(windowOf(p), 2);
    QCOMPARE(shownIn(windowOf(p)), shown);
    QVERIFY(!windowOf(p)->pending());
    choosePile(windowOf(p), 3);
    left = b.s().projet.pendingPiles.text(p.id, 2);
    QVERIFY(left && *left == written);
    // Two visits of the blank pile 3, two messages that it has no file: none was written.
    QCOMPARE(b.dialogs->messages.size(), size_t(2));
    for (const auto& m : b.dialogs->messages) QCOMPARE(m.text, b.s().TabERR(msg::kPieuSansFichier));
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QVERIFY(bytesOf(deux) == written);
  }

  // Leaving a pile that holds nothing and never had a side file writes none: a pile only
  // visited has no file, and is said to have none at the next visit.
  void aVisitedBlankPileGetsNoFile_data() { rowsOfPileModules(); }
  void aVisitedBlankPileGetsNoFile() {
    QFETCH(int, module);
    const PileWindow& p = pileWindowOf(module);
    ProgramBench b;
    bothPiles(b);
    const std::string base = baseName(b.project("Pont.gvx").string());
    const std::string extension(moduleInfo(p.id).extension);
    const QStringList pile1 = shown(p);
    for (int visit = 1; visit <= 2; ++visit) {
      b.dialogs->messages.clear();
      choosePile(windowOf(p), 5);
      QCOMPARE(b.s().projet.section(p.id).currentPile(), 5);
      QCOMPARE(b.dialogs->messages.size(), size_t(1));
      QCOMPARE(b.dialogs->messages[0].text, b.s().TabERR(msg::kPieuSansFichier));
      choosePile(windowOf(p), 1);
      QVERIFY2(!fs::exists(sideFileName(base, 5, extension)), p.window);
      QVERIFY(!b.s().projet.pendingPiles.text(p.id, 5));  // nothing waits for a file either
      QCOMPARE(shown(p), pile1);
    }
  }

  // A pile module removed and added again, a pile read and retitled, then left for another pile:
  // the removed piles' files are no longer the project's (the pile chosen starts empty) and the
  // pile left waits for the save. A project then left with "Non" keeps every file as it was;
  // one saved writes the pile left over its removed file and loses the other, as the removal said.
  void aSwitchWaitsForTheSaveAfterARemoval_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("saved");  // after the switches: Enregistrer, or Nouveau projet and "Non"
    for (const PileWindow* p : {&kHaliko, &kJoraven})
      for (const bool saved : {false, true})
        QTest::newRow((std::string(moduleInfo(p->id).name) + (saved ? ", Enregistrer" : ", Nouveau projet Non")).c_str())
            << moduleNumber(p->id) << saved;
  }
  void aSwitchWaitsForTheSaveAfterARemoval() {
    QFETCH(int, module);
    QFETCH(bool, saved);
    const PileWindow& p = pileWindowOf(module);
    const ModuleDescriptor& m = moduleInfo(p.id);
    ProgramBench b;
    const auto retitle = [&p](const QString& title) {
      auto* field = windowOf(p)->findChild<QLineEdit*>(p.fields[0]);
      field->selectAll();
      QTest::keyClicks(field, title);
    };
    const auto readPile = [&] {
      b.main->trigger(q(m.show.name));
      b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + p.fixture);
      b.main->trigger(q(m.open.name));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Pile 1 read, pile 2 titled: both in their side files once saved.
    readPile();
    b.saveAs("R.gvx");
    choosePile(windowOf(p), 2);
    retitle("Pieu deux");
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    const std::string base = baseName(b.project("R.gvx").string());
    const fs::path un = sideFileName(base, 1, m.extension), deux = sideFileName(base, 2, m.extension);
    const std::map<fs::path, std::string> before = {{b.project("R.gvx"), bytesOf(b.project("R.gvx"))},
                                                    {un, bytesOf(un)}, {deux, bytesOf(deux)}};
    QVERIFY(!before.at(un).empty() && before.at(deux).find("Pieu deux") != std::string::npos);

    b.dialogs->answers.push_back(MsgAnswer::Yes);
    b.main->trigger(q(m.remove.name));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!windowOf(p));
    readPile();
    retitle("Pieu nouveau");
    QCOMPARE(b.s().projet.section(p.id).currentPile(), 1);
    // Pile 2's file is no longer the project's: pile 2 starts empty, and is said so; pile 1 waits
    // for the save, its removed file untouched.
    b.dialogs->messages.clear();
    choosePile(windowOf(p), 2);
    QCOMPARE(b.s().projet.section(p.id).currentPile(), 2);
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QCOMPARE(b.dialogs->messages[0].text, b.s().TabERR(msg::kPieuSansFichier));
    QVERIFY(shown(p).first().isEmpty());
    for (const auto& [file, bytes] : before) QVERIFY2(bytesOf(file) == bytes, file.c_str());
    choosePile(windowOf(p), 1);
    QCOMPARE(shown(p).first(), QString("Pieu nouveau"));
    choosePile(windowOf(p), 2);
    for (const auto& [file, bytes] : before) QVERIFY2(bytesOf(file) == bytes, file.c_str());

    if (!saved) {
      b.dialogs->answers.push_back(MsgAnswer::No);
      b.main->trigger("Nouveau_Projet");
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(b.s().projet.Chemin_Projet.empty());
      for (const auto& [file, bytes] : before) QVERIFY2(bytesOf(file) == bytes, file.c_str());
      return;
    }
    // The save writes the pile waiting over the removed file and removes the other.
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QVERIFY(bytesOf(un).find("Pieu nouveau") != std::string::npos);
    QVERIFY(bytesOf(un).find("Pieu deux") == std::string::npos);
    QVERIFY(!fs::exists(deux));
    choosePile(windowOf(p), 1);
    QCOMPARE(shown(p).first(), QString("Pieu nouveau"));
  }
};

QTEST_MAIN(PileWindowsTest)
#include "pile_windows_uitest.moc"
