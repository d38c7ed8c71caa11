#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/calculation_window.h"
#include "app/ui/frame_setup.h"
#include "app/ui/main_window.h"
#include "app/ui/project_commands.h"
#include "app/ui/scripted_dialogs.h"
#include "app/ui/session.h"
#include "charts/ui/vue_graphe.h"
#include "modules/ui/grid_adapter.h"
#include "printing/ui/frm_impression.h"
#include "results/listing.h"
#include "results/ui/form10.h"
#include "translation/language_tables.h"
#include "translation/french_tables.h"

using namespace gelva;
using namespace gelva::results;

namespace {

constexpr int kModule = 3;

// Three sections, each naming itself on a tagged line.
const char* const kListing =
    "Titre : section un @Arial@12@1@0@0@\n"
    "ligne 1\n"
    "#zembo###\n"
    "Titre : section deux @Arial@12@1@0@0@\n"
    "#zembo###\n"
    "Titre : section trois @Courier New@10@0@1@0@\n";

void fillFixture(Form10& w) {
  w.listing = parseListing(kListing);
  GridAdapter g(w.Grid1());
  g.setRows(3);
  g.setCols(2);
  g.setTextMatrix(1, 1, "1.5");
  g.setTextMatrix(2, 1, "2.5");
  w.SSTab1()->setTabText(1, "Listing");
  w.Affiche_Increment(0);
}

}  // namespace

class Form10Test : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  MDIForm1* main_ = nullptr;
  RoutinesResultats routines_;
  std::vector<size_t> steps_;

  ScriptedDialogs& dialogs() { return static_cast<ScriptedDialogs&>(Session::instance().dialogs()); }
  int reloads_ = 0;
  std::vector<int> increments_;
  QStringList drawn(Form10* w) {
    QStringList items;
    for (int i = 0; i < w->Combo16()->count(); ++i) items << w->Combo16()->itemText(i);
    return items;
  }
  Form10* open(std::function<void(Form10&)> fill = fillFixture) {
    routines_.enregistre(kModule, {std::move(fill), [this](Form10&, size_t k) { steps_.push_back(k); },
                                   [this](Form10&) { ++reloads_; },
                                   [this](Form10&, int k) { increments_.push_back(k); }});
    Form10* w = afficheResultats(routines_, kModule, nullptr);
    QCoreApplication::processEvents();
    return w;
  }
  bool entryEnabled(const char* name) { return main_->action(name)->isEnabled(); }
  void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    Session::reset();
    Session& s = Session::instance();
    s.setProgramFolder(folder_->program());
    s.setLanguage(gelva::testing::frenchTables());
    s.setDialogs(std::make_unique<ScriptedDialogs>());
    s.arguments = QStringList{"absent.gvx"};
    main_ = createMainWindow();
    main_->actualise3D = [](bool) {};
    main_->startWithProject = [](const QString&) {};
    main_->show();
    main_->MDIForm_Load(1280);
    main_->resize(1000, 700);
    QCoreApplication::processEvents();
    routines_ = RoutinesResultats{};
    steps_.clear();
    reloads_ = 0;
    increments_.clear();
  }

  void cleanup() {
    Form10::unload();
    settle();
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void openingShowsTheListingAndClosingRestoresTheMainWindow() {
    QVERIFY(main_->toolbar1()->isVisibleTo(main_));
    Form10* w = open();
    QVERIFY(w);
    QCOMPARE(w->SSTab1()->currentIndex(), 1);
    QCOMPARE(w->Text1()->text(), QString("1"));
    QCOMPARE(Session::instance().Module_Courant, kModule);
    QVERIFY(w->RichTextBox1()->toPlainText().contains("section un"));
    QCOMPARE(w->Label2()->text(), QString(" section un"));
    QCOMPARE(w->Command2()->text(), Session::instance().TabTXT(6));
    for (int t = 3; t < Form10::kTabs; ++t) QVERIFY(!w->SSTab1()->isTabVisible(t));
    QVERIFY(!main_->toolbar1()->isVisibleTo(main_));
    QVERIFY(main_->action("Imprim")->isVisible());
    QVERIFY(!entryEnabled("Copier"));
    QVERIFY(!entryEnabled("Coller"));
    QVERIFY(w->isVisible());

    w->Command2_Click();
    settle();
    QVERIFY(!Form10::loaded());
    QCOMPARE(routines_.Resultats_Fermes, 1);
    QVERIFY(main_->toolbar1()->isVisibleTo(main_));
    QVERIFY(!main_->action("Imprim")->isVisible());
    QVERIFY(entryEnabled("Copier"));
    QVERIFY(entryEnabled("Coller"));
  }

  void steppingWrapsBothWays() {
    Form10* w = open();
    QVERIFY(w);
    struct Case {
      QPushButton* button;
      const char* text;
      const char* shows;
    } cases[] = {
        {w->Command6(), "2", "section deux"},
        {w->Command6(), "3", "section trois"},
        {w->Command6(), "1", "section un"},
        {w->Command7(), "3", "section trois"},
        {w->Command7(), "2", "section deux"},
    };
    for (const auto& c : cases) {
      QTest::mouseClick(c.button, Qt::LeftButton);
      QCOMPARE(w->Text1()->text(), QString(c.text));
      QVERIFY2(w->RichTextBox1()->toPlainText().contains(c.shows), c.shows);
      QVERIFY2(w->Label2()->text().contains(c.shows), c.shows);
      QVERIFY(w->Command6()->isEnabled() && w->Command7()->isEnabled());
    }
    QCOMPARE(steps_, (std::vector<size_t>{1, 2, 0, 2, 1}));
  }

  void emptyListingMakesTheButtonsHarmless() {
    Form10* w = open([](Form10&) {});
    QVERIFY(w);
    for (QPushButton* b : {w->Command6(), w->Command7()}) {
      QTest::mouseClick(b, Qt::LeftButton);
      QCOMPARE(w->Text1()->text(), QString("1"));
      QVERIFY(b->isEnabled());
    }
    QVERIFY(steps_.empty());
  }

  void validationModeLeavesTheWindowVisibleButNotActive() {
    Session::instance().Mode_Validation = 1;
    Form10* w = open();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(main_->mdiArea()->activeSubWindow() != w->parentWidget());
  }

  void failingFillGivesTheBoxAndLeavesNoWindow() {
    FrmAttend::load();
    Form10* w = open([](Form10&) { throw ErreurResultats(53, "Fichier introuvable"); });
    settle();
    QVERIFY(!w);
    QVERIFY(!Form10::loaded());
    QVERIFY(!Session::instance().isLoaded("frmAttend"));
    QCOMPARE(dialogs().messages.size(), size_t{1});
    const auto& m = dialogs().messages.front();
    QCOMPARE(m.icon, MsgIcon::Critical);
    QCOMPARE(m.text, Session::instance().TabERR(1) + "53" + Session::instance().TabERR(2) + "Fichier introuvable");
    QCOMPARE(m.title, Session::instance().messageTitle());
    QVERIFY(entryEnabled("Copier"));
    QVERIFY(main_->toolbar1()->isVisibleTo(main_));
  }

  void quitWhileFillingClosesAtTheEndOfTheOpening() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.Command2_Click();  // the caption still says the window is being filled
      QVERIFY(Form10::loaded());
    });
    settle();
    QVERIFY(!w);
    QVERIFY(!Form10::loaded());
    QVERIFY(entryEnabled("Copier"));
  }

  void openingAProjectClosesTheWindow() {
    const QString saved = QString::fromStdString((folder_->root() / "essai.gvx").string());
    dialogs().files.push_back(saved);
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    QVERIFY(open());
    dialogs().answers.push_back(MsgAnswer::No);  // no save of the project left
    dialogs().files.push_back(saved);
    main_->findChild<QAction*>("Ouvrir_Projet")->trigger();
    settle();
    QVERIFY(!Form10::loaded());
    QVERIFY(entryEnabled("Copier"));
  }

  void axisLabelsFollowTheCurrentTabsCharts() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.SSTab1()->setTabVisible(6, true);
      f.SSTab1()->setTabVisible(8, true);
    });
    QVERIFY(w);
    struct Case {
      const char* chart;
      int tab;
      double min, max;
      const char* format;
      bool automatic;
      double minimumAfter;
    } cases[] = {
        {"MSChart1", 8, 2, 10, "0.###", false, 0},
        {"MSChart7", 6, 2000, 5000, "0.0##e#", false, 0},
        {"MSChart8", 6, 2000, 5000, "0.0##e#", false, 2000},
        {"MSChart8", 6, 2, 10, "0.###", false, 0},
    };
    for (const auto& c : cases) {
      w->SSTab1()->setCurrentIndex(0);
      charts::ModeleGraphe& g = w->graphe(c.chart)->modele();
      g.setDonnees({{c.min, 1.0}, {c.max, 2.0}});
      g.axes[charts::kAxeX].echelle = charts::Echelle{false, c.min, c.max};
      w->SSTab1()->setCurrentIndex(c.tab);
      QCOMPARE(g.axes[charts::kAxeX].format, std::string(c.format));
      QCOMPARE(g.axes[charts::kAxeX].echelle.automatique, c.automatic);
      QCOMPARE(g.axes[charts::kAxeX].echelle.minimum, c.minimumAfter);
    }
  }

  void curveListsEditTheDrawnCurvesAndReload() {
    Form10* w = open([](Form10& f) {
      f.Combo15()->addItems({"Pieu 1", " ", "Pieu 2"});
      f.Combo16()->addItem("Pieu 1");
    });
    QVERIFY(w);
    auto press = [w](const char* name) { QTest::mouseClick(w->findChild<QPushButton*>(name), Qt::LeftButton); };
    struct Case {
      const char* typed;  // nullptr: leave Combo15 as it is
      const char* button;
      QStringList after;
      bool reloads;
    } cases[] = {
        {"Pieu 1", "Command9", {"Pieu 1"}, false},
        {"PIEU 1", "Command9", {"Pieu 1", "PIEU 1"}, true},
        {"  ", "Command9", {"Pieu 1", "PIEU 1"}, false},
        {nullptr, "Command10", {"PIEU 1"}, true},  // the first item is selected after an edit
        {nullptr, "Command10", {"PIEU 1"}, false},
        {nullptr, "Command11", {"Pieu 1", "Pieu 2"}, true},
        {nullptr, "Command11", {"Pieu 1", "Pieu 2"}, true},
    };
    for (const auto& c : cases) {
      if (c.typed) w->Combo15()->setEditText(c.typed);
      const int before = reloads_;
      press(c.button);
      QCOMPARE(drawn(w), c.after);
      QCOMPARE(reloads_ > before, c.reloads);
    }
  }

  void incrementChooserDrawsOnlyWhatItsTextNames() {
    Form10* w = open();
    QVERIFY(w);
    QVERIFY(!w->Combo17()->isVisibleTo(w));
    const std::string& title = w->graphe("MSChart10")->modele().titre.texte;
    for (const char* text : {"2.5", "3.5", "abc", "70000", ""}) w->Combo17()->setEditText(text);
    QCOMPARE(increments_, (std::vector<int>{2, 4}));
    const std::string blanks(17, ' ');
    QCOMPARE(title, "-" + blanks + Session::instance().TabTXT(619).toStdString() + "3.5)" + blanks + "-");
  }

  void printButtonOpensThePrintDialogOverTheWindow() {
    Form10* w = open();
    QVERIFY(w);
    QTest::mouseClick(w->findChild<QPushButton*>("Command5"), Qt::LeftButton);
    QVERIFY(Session::instance().isLoaded("frmImpression"));
    QCOMPARE(w->gridTexts(1).at(2).at(1), std::string("2.5"));
    QCOMPARE(w->tabCaption(1), QString("Listing"));
    Session::instance().unload("frmImpression");
  }
};

QTEST_MAIN(Form10Test)
#include "form10_uitest.moc"
