// A TARVELO footing or a WINDAXEL pile typed and validated without a layer, or a SARTOVINE beam
// without a segment, stays out of the project (its section is written "0") until it has one:
// its Valider says so, in the words of what it lacks, and every save asks before it leaves it
// out, in words that fit every module it lists. A window untouched, or a module emptied, is not
// asked about.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "calc/sartovine/ui/form21.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "calc/windaxel/ui/form49.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/project_commands.h"
#include "message_numbers.h"
#include "widgets/ui/grid_adapter.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& p) { return readFileBytes(p, nullptr).value_or(std::string()); }

// How many times message `n` was shown naming `module` alone, and each time as a question
// (Oui, Non, Non the default) when `question`.
int shown(const ProgramBench& b, int n, const QString& module, bool question = false) {
  int count = 0;
  // A box may say it among other things of the same press (TARVELO's empty profile).
  for (const auto& m : b.dialogs->messages)
    if (m.text.split(QStringLiteral("\n\n")).contains(Session::instance().TabERR(n).arg(module))) {
      if (question && !(m.buttons == MsgButtons::YesNo && m.defaultButton == MsgAnswer::No)) return -1;
      ++count;
    }
  return count;
}

// A module as a user types it: the window with a title, a size and a load or criterion typed but
// no layer (SARTOVINE: layers and loads but no beam segment), its "Valider" button, and the
// layers (the segment) it is given later; the message its Valider says, and the save's question.
struct Module {
  const char* name;
  const char* title;
  std::function<ModuleWindow*(const ProgramBench&)> typed;
  std::function<QPushButton*(ModuleWindow*)> valider;
  std::function<void(ModuleWindow*)> layers;
  int said;
  int asked;
};

tarvelo::FrmTarvelo* footingWindow(ModuleWindow* w) { return qobject_cast<tarvelo::FrmTarvelo*>(w); }
windaxel::Form49* pileWindow(ModuleWindow* w) { return qobject_cast<windaxel::Form49*>(w); }
sartovine::Form21* beamWindow(ModuleWindow* w) { return qobject_cast<sartovine::Form21*>(w); }

void fillRow(QTableWidget* grid, int row, const QStringList& cells) {
  GridAdapter g(grid);
  for (int c = 0; c < cells.size(); ++c) g.setTextMatrix(row, c + 1, cells[c]);
}

const std::vector<Module>& studies() {
  static const std::vector<Module> all = {
      {"TARVELO", "Semelle du mur",
       [](const ProgramBench& b) -> ModuleWindow* {
         auto* w = b.show<tarvelo::FrmTarvelo>("Afficher_TarVelo", "frmTarvelo");
         if (!w) return nullptr;
         w->Text6->setText("Semelle du mur");
         w->Text1->setText("1.5");
         w->Text2->setText("-0.5");
         w->setOngletCas(9);
         w->Text16->setText("300");
         return w;
       },
       [](ModuleWindow* w) { return footingWindow(w)->Command2; },
       [](ModuleWindow* w) {
         GridAdapter g(footingWindow(w)->Grid1);
         const char* rows[][3] = {{"0", "800", "9000"}, {"-2", "1200", "12000"}, {"-4", "1500", "15000"}};
         for (int r = 1; r <= 3; ++r) {
           g.setTextMatrix(r, 1, QString::fromUtf8("Argile limoneuse grise"));
           for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c + 2, rows[r - 1][c]);
         }
       },
       msg::kHorsProjet, msg::kModulesHorsProjet},
      {"WINDAXEL", "Pieu du quai",
       [](const ProgramBench& b) -> ModuleWindow* {
         auto* w = b.show<windaxel::Form49>("Afficher_WindAxel", "Form49");
         if (!w) return nullptr;
         w->Text5->setText("Pieu du quai");
         w->Text1->setText("0.6");
         w->Text4->setText("0");
         w->SSTab2->setCurrentIndex(9);
         w->Option3->click();
         w->Text6->setText("5000");
         return w;
       },
       [](ModuleWindow* w) { return pileWindow(w)->Command1; },
       [](ModuleWindow* w) {
         GridAdapter g(pileWindow(w)->Grid1);
         const char* rows[][5] = {{"Argile limoneuse grise", "-4", "1.2", "40", "1.1"},
                                  {"Sable et graviers", "-15", "2.5", "80", "1.2"}};
         for (int r = 1; r <= 2; ++r)
           for (int c = 0; c < 5; ++c) g.setTextMatrix(r, c + 1, QString::fromUtf8(rows[r - 1][c]));
       },
       msg::kHorsProjet, msg::kModulesHorsProjet},
      {"SARTOVINE", "Poutre du quai",
       [](const ProgramBench& b) -> ModuleWindow* {
         auto* w = b.show<sartovine::Form21>("Afficher_Sartovine", "Form21");
         if (!w) return nullptr;
         w->Text1->setText("Poutre du quai");
         for (QLineEdit* t : {w->Text2, w->Text3, w->Text4, w->Text5}) t->setText("0");
         w->Text6->setText("1.2");
         fillRow(w->Grid1, 1, {"Argile limoneuse grise", "-2", "5000", "0.33"});
         fillRow(w->Grid1, 2, {"Sable et graviers", "-8", "20000", "0.3"});
         fillRow(w->Grid3, 1, {"20", "0", "0", "4", "4", "0", "50"});
         fillRow(w->Grid4, 1, {"2", "100", "0", "0", "0"});
         return w;
       },
       [](ModuleWindow* w) { return beamWindow(w)->findChild<QPushButton*>("Command12"); },
       [](ModuleWindow* w) {
         GridAdapter g(beamWindow(w)->Grid2);
         const char* segment[] = {"10", "0.001", "4"};
         for (int r = 1; r <= 3; ++r) g.setTextMatrix(r, 1, segment[r - 1]);
       },
       msg::kHorsProjetSansTroncon, msg::kModulesHorsProjetSansTroncon},
  };
  return all;
}

// The project saved empty, then the module typed and validated without a layer.
ModuleWindow* validatedWithoutLayer(const ProgramBench& b, const Module& m) {
  b.layers();
  b.saveAs("Quai.gvx");
  ModuleWindow* w = m.typed(b);
  if (!w) return nullptr;
  b.dialogs->messages.clear();
  m.valider(w)->click();
  return w;
}

// What a user types or chooses in a module without a layer, by real keys and clicks, then its
// "Valider": loads and a design code, which the module's reset keeps, and a title, which it
// clears (the control).
struct Choice {
  const char* name;
  const char* module;
  std::function<ModuleWindow*(const ProgramBench&)> made;
  std::function<QPushButton*(ModuleWindow*)> valider;
  int said = msg::kHorsProjet;
  int asked = msg::kModulesHorsProjet;
};

// Module `m`'s window shown from its tool-bar entry, each field made current on its tab and typed
// with the keys.
ModuleWindow* typedFields(const ProgramBench& b, int m, const std::vector<std::pair<const char*, const char*>>& fields) {
  b.main->trigger(q(moduleInfo(*moduleOfNumber(m)).show.name));
  ModuleWindow* w = b.s().moduleWindows().window(m);
  if (!w) return nullptr;
  for (const auto& [name, text] : fields) {
    auto* field = w->findChild<QLineEdit*>(name);
    if (!field) return nullptr;
    for (QWidget* page = field; page && page != w; page = page->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
          tabs && tabs->indexOf(page) >= 0)
        tabs->setCurrentWidget(page);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }
  return w;
}

// A grid row typed cell by cell, as the user does: the cell made current, then the keys.
void typeRow(QTableWidget* grid, int row, const QStringList& cells) {
  GridAdapter g(grid);
  for (int c = 0; c < cells.size(); ++c) {
    g.setRow(row);
    g.setCol(c + 1);
    grid->setFocus();
    QTest::keyClicks(grid, cells[c]);
  }
}

const std::vector<Choice>& choices() {
  static const std::vector<Choice> all = {
      {"TARVELO loads", "TARVELO",
       [](const ProgramBench& b) -> ModuleWindow* {
         auto* w = b.show<tarvelo::FrmTarvelo>("Afficher_TarVelo", "frmTarvelo");
         if (!w) return nullptr;
         w->SSTab1->setCurrentIndex(3);
         w->SSTab2->setCurrentIndex(9);  // case 1
         QTest::keyClicks(w->Text16, "500");
         QTest::keyClicks(w->Text24, "30");
         w->SSTab2->setCurrentIndex(8);  // case 2
         QTest::keyClicks(w->Text16, "700");
         return w;
       },
       [](ModuleWindow* w) { return footingWindow(w)->Command2; }},
      {"WINDAXEL design code", "WINDAXEL",
       [](const ProgramBench& b) -> ModuleWindow* {
         auto* w = b.show<windaxel::Form49>("Afficher_WindAxel", "Form49");
         if (!w) return nullptr;
         // The pile's size and head and a criterion, which its Valider needs, then the code.
         w->SSTab1->setCurrentIndex(0);
         QTest::keyClicks(w->Text1, "0,6");
         QTest::keyClicks(w->Text4, "0");
         w->SSTab1->setCurrentIndex(3);
         QTest::mouseClick(w->Option3, Qt::LeftButton, {}, QPoint(6, w->Option3->height() / 2));
         QTest::keyClicks(w->Text6, "5000");
         w->SSTab1->setCurrentIndex(2);
         // On its mark: the option takes clicks on its mark and text only.
         QTest::mouseClick(w->Option15, Qt::LeftButton, {}, QPoint(6, w->Option15->height() / 2));
         return w->Option15->isChecked() ? w : nullptr;
       },
       [](ModuleWindow* w) { return pileWindow(w)->Command1; }},
      {"TARVELO title", "TARVELO",
       [](const ProgramBench& b) -> ModuleWindow* {
         auto* w = b.show<tarvelo::FrmTarvelo>("Afficher_TarVelo", "frmTarvelo");
         if (!w) return nullptr;
         w->SSTab1->setCurrentIndex(0);
         QTest::keyClicks(w->Text6, "Semelle du mur");
         return w;
       },
       [](ModuleWindow* w) { return footingWindow(w)->Command2; }},
      {"SARTOVINE axis and nodal load", "SARTOVINE",
       [](const ProgramBench& b) -> ModuleWindow* {
         auto* w = b.show<sartovine::Form21>("Afficher_Sartovine", "Form21");
         if (!w) return nullptr;
         w->SSTab1->setCurrentIndex(3);
         for (QLineEdit* t : {w->Text2, w->Text3, w->Text4, w->Text5, w->Text6}) QTest::keyClicks(t, "0");
         w->SSTab1->setCurrentIndex(4);
         typeRow(w->Grid4, 1, {"2", "100", "0", "0", "0"});
         return GridAdapter(w->Grid4).TextMatrix(1, 5) == "0" ? w : nullptr;
       },
       [](ModuleWindow* w) { return beamWindow(w)->findChild<QPushButton*>("Command17"); },
       msg::kHorsProjetSansTroncon, msg::kModulesHorsProjetSansTroncon},
      // A ground level above the level 0 that stands for the missing first layer's base.
      {"CALVORIN title and ground level", "CALVORIN",
       [](const ProgramBench& b) { return typedFields(b, 1, {{"Text1", "Remblai du quai"}, {"Text3", "5"}}); },
       [](ModuleWindow* w) { return w->findChild<QPushButton*>("Command2"); }},
      {"DORIMA title and reference level", "DORIMA",
       [](const ProgramBench& b) { return typedFields(b, 2, {{"Text1", "Frottement du quai"}, {"Text5", "5"}}); },
       [](ModuleWindow* w) { return w->findChild<QPushButton*>("Command2"); }},
  };
  return all;
}

// A TARVELO footing as a project file holds it, with a profile of two rows on the database's two
// layers and no title: what distinguishes it from a fresh module is one kind of data, read.
struct Read {
  const char* name;
  const char* footing;  // B, TN, final TN, Zd, L / footing kind, unit weight
  const char* profile;  // rows, increments, discretisation
  const char* soil;     // class, category, manual choice
  const char* case1;    // its delta, eccentricity, e e' MB ML, Qv Qh Q lines
  const char* options;  // alpha, DTU, listing kind
};

const std::vector<Read>& readFootings() {
  // A fresh window's footing: B 1, L 3, Zd -1, ground 0, 20 kN/m3, first category, 10 increments.
  static const char* const kNewFooting = " 1   0   0  -1   3 \r\n 0   20 \r\n";
  static const char* const kNoCase = " 0 \r\n 0 \r\n 0   0   0   0 \r\n 0   0   0 \r\n";
  static const std::vector<Read> all = {
      {"loads read", kNewFooting, " 2   10   0 ", " 1   0   0 ",
       " 3 \r\n 0 \r\n 0   0   0   0 \r\n 500   30   0 \r\n", " 0   0   1 "},
      // The footing's levels and unit weight, its size as the module's reset leaves it.
      {"footing read", " 1   .5   .4   0   5 \r\n 0   18 \r\n", " 2   20   0 ", " 1   1   0 ", kNoCase, " 0   0   1 "},
      {"options read", kNewFooting, " 2   10   0 ", " 1   0   0 ", kNoCase, " 0   0   2 "},
  };
  return all;
}

std::string footingBlock(const Read& r) {
  std::string b = std::string("TARVELO\r\n1\r\n\r\n") + r.footing + " 0 \r\n" + r.profile + "\r\n";
  b += "0 800 9000  1\r\n-3 1500 15000  2\r\n";
  b += std::string(r.soil) + "\r\n@Gelva1.2@\r\n" + r.case1;
  for (int k = 1; k < 10; ++k) b += " 0 \r\n 0 \r\n 0   0   0   0 \r\n 0   0   0 \r\n";
  return b + r.options + "\r\n";
}

// The project saved with its database, its file then holding the footing, opened: the footing's
// window as the opening shows it.
tarvelo::FrmTarvelo* openedFooting(const ProgramBench& b, const Read& r) {
  b.layers();
  b.saveAs("Quai.gvx");
  const fs::path path = b.project("Quai.gvx");
  std::string bytes = bytesOf(path);
  const size_t at = bytes.find("TARVELO\r\n0\r\n");
  if (at == std::string::npos) return nullptr;
  bytes.replace(at, std::string("TARVELO\r\n0\r\n").size(), footingBlock(r));
  gelva::testing::ScratchProgramFolder::writeAt(path, bytes);
  if (!b.main->findChild<ProjectCommands*>()->openProject(QString::fromStdString(path.string()),
                                                          QString::fromStdString(b.project("").string()), false))
    return nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (b.s().projet.section(ModuleId::Tarvelo).presence() != 2) return nullptr;
  b.dialogs->messages.clear();
  return b.s().windowAs<tarvelo::FrmTarvelo>("frmTarvelo");
}

}  // namespace

class ModuleDataLeftOutTest : public QObject {
  Q_OBJECT

 private slots:
  // Valider says once that the data stay out of the project. The save asks: Oui writes the
  // project without them, Non writes nothing (and quitting stays); the layers given, nothing is
  // said or asked and the data are saved.
  void validatedDataWithoutALayerAreNamed_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("quit");
    QTest::addColumn<int>("answer");
    for (size_t k = 0; k < studies().size(); ++k)
      for (bool quit : {false, true})
        for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No})
          QTest::newRow(QString("%1, %2, %3")
                            .arg(studies()[k].name, quit ? "quit" : "save", a == MsgAnswer::Yes ? "Oui" : "Non")
                            .toUtf8()
                            .constData())
              << int(k) << quit << int(a);
  }
  void validatedDataWithoutALayerAreNamed() {
    QFETCH(int, module);
    QFETCH(bool, quit);
    QFETCH(int, answer);
    const Module& m = studies()[size_t(module)];
    ProgramBench b;
    ModuleWindow* w = validatedWithoutLayer(b, m);
    QVERIFY(w);
    const ModuleId id = w->module();
    QCOMPARE(shown(b, m.said, m.name), 1);
    QCOMPARE(b.s().projet.section(id).presence(), 0);
    QCOMPARE(b.s().projet.section(id).studyTitle(), std::string(m.title));
    QVERIFY(!w->pending());

    const std::string before = bytesOf(b.project("Quai.gvx"));
    const std::string absent = std::string(m.name) + "\r\n0\r\n";
    QVERIFY(before.find(absent) != std::string::npos);
    b.dialogs->messages.clear();
    if (quit) {
      // Nothing else changed: the data left out are what quitting would lose, so it asks.
      b.dialogs->answers = {MsgAnswer::Yes, MsgAnswer(answer)};
      QCOMPARE(b.main->close(), MsgAnswer(answer) == MsgAnswer::Yes);
    } else {
      b.s().projet.Commentaire2 = "marque";
      b.dialogs->answers = {MsgAnswer(answer)};
      b.main->trigger("Enregistrer_Projet");
    }
    QCOMPARE(shown(b, m.asked, m.name, true), 1);
    const std::string after = bytesOf(b.project("Quai.gvx"));
    QCOMPARE(after.find("marque") != std::string::npos, !quit && MsgAnswer(answer) == MsgAnswer::Yes);
    QVERIFY(after.find(absent) != std::string::npos);
    QVERIFY(after.find(m.title) == std::string::npos);
    if (MsgAnswer(answer) == MsgAnswer::No) QVERIFY(after == before);
    if (quit) return;

    // With its layers the module is in the project: nothing said, nothing asked.
    m.layers(w);
    b.dialogs->messages.clear();
    m.valider(w)->click();
    QCOMPARE(shown(b, m.said, m.name), 0);
    QVERIFY(b.s().projet.section(id).presence() > 0);
    b.main->trigger("Enregistrer_Projet");
    QCOMPARE(shown(b, m.asked, m.name), 0);
    QVERIFY(bytesOf(b.project("Quai.gvx")).find(m.title) != std::string::npos);
  }

  // What was typed or chosen in a module that the file leaves out is named at Valider, asked
  // about at the save and at quitting, whether the module's reset keeps it or not. Oui saves
  // the project without it; Non and Annuler write nothing.
  void typedOrChosenDataLeftOutAreNamed_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("answer");
    for (size_t k = 0; k < choices().size(); ++k) {
      QTest::newRow(QString("%1, Valider").arg(choices()[k].name).toUtf8().constData()) << int(k) << QString() << 0;
      for (const char* then : {"Enregistrer", "Quitter"})
        for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}) {
          if (a == MsgAnswer::Cancel && QString(then) == "Enregistrer") continue;  // a question of Oui and Non
          const char* said = a == MsgAnswer::Yes ? "Oui" : a == MsgAnswer::No ? "Non" : "Annuler";
          QTest::newRow(QString("%1, %2 %3").arg(choices()[k].name, then, said).toUtf8().constData())
              << int(k) << QString(then) << int(a);
        }
    }
  }
  void typedOrChosenDataLeftOutAreNamed() {
    QFETCH(int, choice);
    QFETCH(QString, then);
    QFETCH(int, answer);
    const Choice& c = choices()[size_t(choice)];
    ProgramBench b;
    b.layers();
    b.saveAs("Quai.gvx");
    const std::string before = bytesOf(b.project("Quai.gvx"));
    const std::string absent = std::string(c.module) + "\r\n0\r\n";
    QVERIFY(before.find(absent) != std::string::npos);
    ModuleWindow* w = c.made(b);
    QVERIFY(w);
    b.dialogs->messages.clear();
    QTest::mouseClick(c.valider(w), Qt::LeftButton);
    QCOMPARE(shown(b, c.said, c.module), 1);
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QVERIFY(b.s().projet.modulesLeftOut() == std::vector<ModuleId>{w->module()});
    QCOMPARE(b.s().projet.section(w->module()).presence(), 0);
    if (then.isEmpty()) return;

    b.dialogs->messages.clear();
    const MsgAnswer a = MsgAnswer(answer);
    if (then == "Quitter") {
      // The quit question (Oui, Non, Annuler), then with Oui the save's question, answered Oui.
      b.dialogs->answers = {a, MsgAnswer::Yes};
      QCOMPARE(b.main->close(), a != MsgAnswer::Cancel);
      QVERIFY(!b.dialogs->messages.empty());
      QCOMPARE(b.dialogs->messages.front().buttons, MsgButtons::YesNoCancel);
      QCOMPARE(shown(b, c.asked, c.module, true), a == MsgAnswer::Yes ? 1 : 0);
    } else {
      b.s().projet.Commentaire2 = "marque";
      b.dialogs->answers = {a};
      b.main->trigger("Enregistrer_Projet");
      QCOMPARE(shown(b, c.asked, c.module, true), 1);
    }
    const std::string after = bytesOf(b.project("Quai.gvx"));
    QVERIFY(after.find(absent) != std::string::npos);
    QVERIFY(after.find("Semelle du mur") == std::string::npos);
    QCOMPARE(after.find("marque") != std::string::npos, then == "Enregistrer" && a == MsgAnswer::Yes);
    if (a != MsgAnswer::Yes) QVERIFY(after == before);
  }

  // A SARTOVINE beam without a segment and a TARVELO footing without a layer, both validated:
  // one question names both, in words that fit what each lacks. Oui saves the project without
  // either; Non writes nothing.
  void modulesLackingDifferentThingsAreAskedAboutTogether_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Oui") << int(MsgAnswer::Yes);
    QTest::newRow("Non") << int(MsgAnswer::No);
  }
  void modulesLackingDifferentThingsAreAskedAboutTogether() {
    QFETCH(int, answer);
    const Module& footing = studies()[0];
    const Module& beam = studies()[2];
    ProgramBench b;
    QVERIFY(validatedWithoutLayer(b, footing));
    ModuleWindow* w = beam.typed(b);
    QVERIFY(w);
    b.dialogs->messages.clear();
    beam.valider(w)->click();
    QCOMPARE(shown(b, msg::kHorsProjetSansTroncon, "SARTOVINE"), 1);
    QCOMPARE(shown(b, msg::kHorsProjet, "SARTOVINE"), 0);
    const std::string before = bytesOf(b.project("Quai.gvx"));
    b.s().projet.Commentaire2 = "marque";
    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer(answer)};
    b.main->trigger("Enregistrer_Projet");
    QCOMPARE(shown(b, msg::kModulesHorsProjetSansTroncon, "SARTOVINE, TARVELO", true), 1);
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    const std::string after = bytesOf(b.project("Quai.gvx"));
    if (MsgAnswer(answer) == MsgAnswer::No) {
      QVERIFY(after == before);
      return;
    }
    QVERIFY(after.find("marque") != std::string::npos);
    for (const char* absent : {"DONNEES SARTOVINE\r\n0\r\n", "TARVELO\r\n0\r\n"}) QVERIFY(after.find(absent) != std::string::npos);
    for (const Module* m : {&footing, &beam}) QVERIFY(after.find(m->title) == std::string::npos);
  }

  // A footing read from its file whose profile rows are all deleted stays out of the project: what
  // it read beyond a fresh module's data (loads, footing, options) is named at Valider and asked
  // about at the save and at quitting, as typed data are. Oui saves the project without it; Non
  // and Annuler write nothing.
  void readDataLeftOutAreNamed_data() {
    QTest::addColumn<int>("read");
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("answer");
    for (size_t k = 0; k < readFootings().size(); ++k) {
      const char* name = readFootings()[k].name;
      QTest::newRow(QString("%1, Valider").arg(name).toUtf8().constData()) << int(k) << QString() << 0;
      for (const char* then : {"Enregistrer", "Quitter"})
        for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}) {
          if (a == MsgAnswer::Cancel && QString(then) == "Enregistrer") continue;  // a question of Oui and Non
          const char* said = a == MsgAnswer::Yes ? "Oui" : a == MsgAnswer::No ? "Non" : "Annuler";
          QTest::newRow(QString("%1, %2 %3").arg(name, then, said).toUtf8().constData()) << int(k) << QString(then)
                                                                                       << int(a);
        }
    }
  }
  void readDataLeftOutAreNamed() {
    QFETCH(int, read);
    QFETCH(QString, then);
    QFETCH(int, answer);
    const Read& r = readFootings()[size_t(read)];
    ProgramBench b;
    tarvelo::FrmTarvelo* w = openedFooting(b, r);
    QVERIFY(w);
    const std::string before = bytesOf(b.project("Quai.gvx"));
    const std::string present = footingBlock(r);
    QVERIFY(before.find(present) != std::string::npos);
    GridAdapter g(w->Grid1);
    for (int row = 1; row <= 2; ++row)
      for (int c = 1; c <= 4; ++c) g.setTextMatrix(row, c, QString());
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QCOMPARE(b.s().projet.section(ModuleId::Tarvelo).presence(), 0);
    QCOMPARE(shown(b, msg::kHorsProjet, "TARVELO"), 1);
    QVERIFY(b.s().projet.modulesLeftOut() == std::vector<ModuleId>{ModuleId::Tarvelo});
    if (then.isEmpty()) return;

    b.dialogs->messages.clear();
    const MsgAnswer a = MsgAnswer(answer);
    if (then == "Quitter") {
      // The quit question (Oui, Non, Annuler), then with Oui the save's question, answered Oui.
      b.dialogs->answers = {a, MsgAnswer::Yes};
      QCOMPARE(b.main->close(), a != MsgAnswer::Cancel);
      QVERIFY(!b.dialogs->messages.empty());
      QCOMPARE(b.dialogs->messages.front().buttons, MsgButtons::YesNoCancel);
      QCOMPARE(shown(b, msg::kModulesHorsProjet, "TARVELO", true), a == MsgAnswer::Yes ? 1 : 0);
    } else {
      b.s().projet.Commentaire2 = "marque";
      b.dialogs->answers = {a};
      b.main->trigger("Enregistrer_Projet");
      QCOMPARE(shown(b, msg::kModulesHorsProjet, "TARVELO", true), 1);
    }
    const std::string after = bytesOf(b.project("Quai.gvx"));
    QCOMPARE(after.find("marque") != std::string::npos, then == "Enregistrer" && a == MsgAnswer::Yes);
    if (a == MsgAnswer::Yes)
      QVERIFY(after.find("TARVELO\r\n0\r\nWINDAXEL") != std::string::npos);
    else
      QVERIFY(after == before);
  }

  // A footing read from its file, then emptied by its new calculation, holds nothing of the
  // user's: saving and quitting ask nothing about it.
  void aReadFootingEmptiedIsNotNamed() {
    ProgramBench b;
    QVERIFY(openedFooting(b, readFootings()[0]));
    b.dialogs->answers = {MsgAnswer::No};  // no save before the new calculation
    b.main->trigger(q(moduleInfo(ModuleId::Tarvelo).fresh.name));
    QCOMPARE(b.s().projet.section(ModuleId::Tarvelo).presence(), 0);
    QVERIFY(b.s().projet.modulesLeftOut().empty());
    b.dialogs->messages.clear();
    b.main->trigger("Enregistrer_Projet");
    QCOMPARE(shown(b, msg::kModulesHorsProjet, "TARVELO"), 0);
    QVERIFY(bytesOf(b.project("Quai.gvx")).find("TARVELO\r\n0\r\nWINDAXEL") != std::string::npos);
    QVERIFY(b.main->close());
    QVERIFY(b.dialogs->messages.empty());
  }

  // A new TARVELO window validated untouched, and a module emptied by its new calculation, hold
  // nothing of the user's: nothing is said, saving and quitting ask nothing about them.
  void untouchedOrEmptiedModulesAreNotNamed() {
    ProgramBench b;
    b.layers();
    b.saveAs("Quai.gvx");
    auto* footing = b.show<tarvelo::FrmTarvelo>("Afficher_TarVelo", "frmTarvelo");
    QVERIFY(footing);
    b.dialogs->messages.clear();
    footing->Command2->click();
    QCOMPARE(shown(b, msg::kHorsProjet, "TARVELO"), 0);
    QVERIFY(b.s().projet.modulesLeftOut().empty());

    const Module& pile = studies()[1];
    ModuleWindow* w = pile.typed(b);
    QVERIFY(w);
    pile.valider(w)->click();
    QVERIFY(b.s().projet.modulesLeftOut() == std::vector<ModuleId>{ModuleId::Windaxel});
    b.dialogs->answers = {MsgAnswer::No};  // no save before the new calculation
    b.main->trigger(q(moduleInfo(ModuleId::Windaxel).fresh.name));
    QVERIFY(b.s().projet.modulesLeftOut().empty());
    b.dialogs->messages.clear();
    b.main->trigger("Enregistrer_Projet");
    QCOMPARE(shown(b, msg::kModulesHorsProjet, "WINDAXEL"), 0);
    QVERIFY(b.main->close());
    QVERIFY(b.dialogs->messages.empty());
  }
};

QTEST_MAIN(ModuleDataLeftOutTest)
#include "module_data_left_out_uitest.moc"
