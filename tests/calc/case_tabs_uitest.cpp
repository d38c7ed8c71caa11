// The case tabs of WINDAXEL and TARVELO keep the cases typed in the window until its Valider:
// a value typed in case 1, then a click on case 2's tab, is the window's, not the module's.
// Annuler, the close box (its question answered each way), Valider and a mere visit of every
// case are each checked on the module data and on the bytes the project's save writes.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <functional>

#include "app/ui/close_box_click.h"
#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "frame/ui/edits_holder.h"
#include "frame/ui/module_windows.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/windaxel/section_windaxel.h"

using namespace gelva;
using gelva::testing::clickCloseBox;
using gelva::testing::ProgramBench;

namespace {

void typeIn(QLineEdit* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

void clickTab(QTabBar* tabs, int t) {
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(t).center());
  QCOMPARE(tabs->currentIndex(), t);
}

// The button of that caption on the page shown.
QPushButton* pageButton(QTabWidget* pages, const QString& caption) {
  for (QPushButton* b : pages->currentWidget()->findChildren<QPushButton*>())
    if (b->text() == caption && b->isVisible()) return b;
  return nullptr;
}

constexpr int kCase1 = 9, kCase2 = 8;  // the slots of the tabs captioned "1" and "2"

// A module window with two cases stored: where its case tabs and case field are, its Valider and
// Annuler, and what the module data hold for a case.
struct Module {
  const char* name;
  const char* file;
  // Opens the window on its data, cases 1 and 2 holding `stored`, validated and saved.
  std::function<QWidget*(ProgramBench&, const std::array<QString, 2>&)> prepare;
  std::function<QTabBar*(QWidget*)> tabs;
  std::function<QLineEdit*(QWidget*)> field;
  std::function<void(QWidget*)> valider;
  std::function<void(QWidget*)> annuler;
  std::function<std::string(ProgramBench&, int slot)> stored;
  std::array<QString, 2> before, typed;
  bool annulerReverts;  // its Annuler shows the data again
};

windaxel::Form49* axial(QWidget* w) { return static_cast<windaxel::Form49*>(w); }
tarvelo::FrmTarvelo* footing(QWidget* w) { return static_cast<tarvelo::FrmTarvelo*>(w); }

const std::vector<Module>& caseModules() {
  static const std::vector<Module> table = {
      {"WINDAXEL", "Quai.gvx",
       [](ProgramBench& b, const std::array<QString, 2>& v) -> QWidget* {
         b.layers();
         windaxel::Form49* w = b.pile();
         if (!w) return nullptr;
         w->SSTab1->setCurrentIndex(windaxel::Form49::kOngletCalcul);
         for (const auto& [slot, value] : {std::pair{kCase1, v[0]}, std::pair{kCase2, v[1]}}) {
           w->SSTab2->setCurrentIndex(slot);
           w->Option4->click();
           w->Text7->setText(value);
         }
         w->SSTab2->setCurrentIndex(kCase1);
         if (w->Valider() != 0) return nullptr;
         b.saveAs("Quai.gvx");
         return w;
       },
       [](QWidget* w) { return axial(w)->SSTab2; }, [](QWidget* w) { return axial(w)->Text7; },
       [](QWidget* w) { QTest::mouseClick(pageButton(axial(w)->SSTab1, "Valider"), Qt::LeftButton); },
       [](QWidget* w) { QTest::mouseClick(pageButton(axial(w)->SSTab1, "Annuler"), Qt::LeftButton); },
       [](ProgramBench& b, int slot) {
         const auto& d = b.s().projet.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel)->donnees();
         return d.Cas_Pieu[static_cast<size_t>(slot)].Valeur;
       },
       {"1200", "1500"}, {"7777", "8888"}, true},
      {"TARVELO", "Semelle.gvx",
       [](ProgramBench& b, const std::array<QString, 2>& v) -> QWidget* {
         b.layers();
         tarvelo::FrmTarvelo* w = b.footing();
         if (!w) return nullptr;
         w->SSTab1->setCurrentIndex(3);
         for (const auto& [slot, value] : {std::pair{kCase1, v[0]}, std::pair{kCase2, v[1]}}) {
           w->setOngletCas(slot);
           w->Text16->setText(value);
           w->Text24->setText("20");
         }
         w->setOngletCas(kCase1);
         w->Command2->click();
         if (b.s().Code_Erreur_Saisie != 0) return nullptr;
         b.saveAs("Semelle.gvx");
         return w;
       },
       [](QWidget* w) { return footing(w)->SSTab2; }, [](QWidget* w) { return footing(w)->Text16; },
       [](QWidget* w) { QTest::mouseClick(footing(w)->Command2, Qt::LeftButton); },
       // The window's Annuler carries no action.
       [](QWidget* w) { QTest::mouseClick(footing(w)->Command4, Qt::LeftButton); },
       [](ProgramBench& b, int slot) {
         const auto& d = b.s().projet.sectionAs<tarvelo::SectionTarvelo>(ModuleId::Tarvelo)->donnees();
         return d.Cas_Charges[static_cast<size_t>(slot)][tarvelo::kQv];
       },
       {"400", "500"}, {"4444", "5555"}, false},
  };
  return table;
}

enum class Step { Annuler, CloseYes, CloseNo, CloseCancel, Valider, Visit };

// What a step leaves: the typed values in the module data, the window still open, and whether
// the close box or the save asked about pending edits (the save's question answered Non).
struct Outcome {
  const char* name;
  Step step;
  bool stored;
  bool kept;
  bool askedAtClose;
};

const std::vector<Outcome>& outcomes() {
  static const std::vector<Outcome> table = {
      {"Annuler", Step::Annuler, false, true, false},
      {"close box, Oui", Step::CloseYes, true, false, true},
      {"close box, Non", Step::CloseNo, false, false, true},
      {"close box, Annuler", Step::CloseCancel, false, true, true},
      {"Valider", Step::Valider, true, true, false},
      {"visit of every case", Step::Visit, false, true, false},
  };
  return table;
}

size_t questions(const ProgramBench& b) {
  size_t n = 0;
  for (const auto& m : b.dialogs->messages) n += m.text.contains(QString::fromUtf8("n'ont pas été validées"));
  return n;
}

}  // namespace

class CaseTabsTest : public QObject {
  Q_OBJECT

 private slots:
  void theCasesTypedAreTheWindowsUntilValider_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("outcome");
    for (size_t m = 0; m < caseModules().size(); ++m)
      for (size_t o = 0; o < outcomes().size(); ++o)
        QTest::newRow((std::string(caseModules()[m].name) + ", " + outcomes()[o].name).c_str()) << int(m) << int(o);
  }
  void theCasesTypedAreTheWindowsUntilValider() {
    QFETCH(int, module);
    QFETCH(int, outcome);
    const Module& m = caseModules()[static_cast<size_t>(module)];
    const Outcome& o = outcomes()[static_cast<size_t>(outcome)];
    ProgramBench b;
    QWidget* w = m.prepare(b, m.before);
    QVERIFY(w);
    const std::filesystem::path gvx = b.project(m.file);
    const std::string saved = *readFileBytes(gvx, nullptr);
    QCOMPARE(m.stored(b, kCase1), m.before[0].toStdString());
    QCOMPARE(m.stored(b, kCase2), m.before[1].toStdString());
    auto* holder = dynamic_cast<EditsHolder*>(w);
    QVERIFY(holder && !holder->pending());
    b.dialogs->messages.clear();

    QTabBar* tabs = m.tabs(w);
    if (o.step == Step::Visit) {
      for (int t = 0; t < tabs->count(); ++t) clickTab(tabs, t);
      clickTab(tabs, kCase1);
    } else {
      // Case 1 typed, case 2's tab clicked, case 2 typed.
      typeIn(m.field(w), m.typed[0]);
      clickTab(tabs, kCase2);
      QCOMPARE(m.field(w)->text(), m.before[1]);
      typeIn(m.field(w), m.typed[1]);
    }
    // A case tab stores nothing into the module data.
    QCOMPARE(m.stored(b, kCase1), m.before[0].toStdString());
    QCOMPARE(m.stored(b, kCase2), m.before[1].toStdString());
    QCOMPARE(holder->pending(), o.step != Step::Visit);

    const QPointer<QWidget> window(w);
    switch (o.step) {
      case Step::Annuler: m.annuler(w); break;
      case Step::Valider: m.valider(w); break;
      case Step::Visit: break;
      default: {
        const MsgAnswer answer = o.step == Step::CloseYes  ? MsgAnswer::Yes
                                 : o.step == Step::CloseNo ? MsgAnswer::No
                                                           : MsgAnswer::Cancel;
        b.dialogs->answers = {answer};
        clickCloseBox(w);
      }
    }
    QCOMPARE(questions(b), size_t(o.askedAtClose ? 1 : 0));
    QCOMPARE(!window.isNull(), o.kept);
    for (size_t k = 0; k < 2; ++k)
      QCOMPARE(m.stored(b, k == 0 ? kCase1 : kCase2), (o.stored ? m.typed[k] : m.before[k]).toStdString());
    if (o.step == Step::Annuler) {
      QCOMPARE(holder->pending(), !m.annulerReverts);
      QCOMPARE(m.field(w)->text(), m.annulerReverts ? m.before[1] : m.typed[1]);
    }
    // Nothing written but by the save.
    QCOMPARE(*readFileBytes(gvx, nullptr), saved);

    // A window still holding what was typed is asked about at the save, answered Non; one that
    // holds nothing pending asks nothing.
    const bool stillPending = window && dynamic_cast<EditsHolder*>(window.data())->pending();
    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer::No};
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QCOMPARE(questions(b), size_t(stillPending ? 1 : 0));
    const std::string after = *readFileBytes(gvx, nullptr);
    if (!o.stored) {
      QCOMPARE(after, saved);
      return;
    }
    for (const QString& v : m.typed)
      QVERIFY2(after.find(v.toStdString()) != std::string::npos, qPrintable(v));
  }

  // A project as another session saved it, whose stored values are not what the windows work
  // out for each case (TARVELO's soil category with "Choix manuel" off, delta in Qv,Qh mode):
  // every case tab of both windows clicked, the project saved again keeps its bytes.
  void aVisitOfEveryCaseKeepsTheProjectsBytes() {
    namespace fs = std::filesystem;
    ProgramBench b;
    const fs::path gvx = b.project("Visite.gvx");
    fs::copy_file(fs::path(GELVA_FIXTURES) / "project" / "projet_tarvelo_windaxel.gvx", gvx);
    const std::string before = *readFileBytes(gvx, nullptr);
    QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(QString::fromStdString(gvx.string()), QString()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const ModuleId id : {ModuleId::Tarvelo, ModuleId::Windaxel}) {
      ModuleWindow* w = b.s().moduleWindows().affiche(moduleNumber(id));
      QVERIFY(w);
      auto* pages = w->findChild<QTabWidget*>("SSTab1");
      auto* tabs = w->findChild<QTabBar*>("SSTab2");
      QVERIFY(pages && tabs);
      pages->setCurrentIndex(3);  // the page of the case tabs, in both windows
      QVERIFY(tabs->isVisible());
      const int shown = tabs->currentIndex();
      for (int t = 0; t < tabs->count(); ++t) clickTab(tabs, t);
      clickTab(tabs, shown);
      QVERIFY2(!w->pending(), std::string(moduleInfo(id).name).c_str());
    }
    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer::No};
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QCOMPARE(questions(b), size_t(0));
    QCOMPARE(*readFileBytes(gvx, nullptr), before);
  }
};

QTEST_MAIN(CaseTabsTest)
#include "case_tabs_uitest.moc"
