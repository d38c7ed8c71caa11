#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QTabWidget>
#include <QTimer>
#include <QTextEdit>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/text_reader.h"
#include "calc/calvorin/exemple_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/affiche_resultats_calvorin.h"
#include "calc/calvorin/ui/calcul_calvorin.h"
#include "calc/calvorin/ui/form46.h"
#include "calc/calvorin/ui/messages_calvorin.h"
#include "calc/dorima/section_dorima.h"
#include "printing/ui/printer_choice.h"
#include "widgets/ui/grid_adapter.h"
#include "charts/ui/vue_graphe.h"
#include "results/ui/form10.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::calvorin;
namespace fs = std::filesystem;

// The run from the CALVORIN window's "Calculer" to the stand-in solver's result files, in a
// project folder whose name holds a blank.
class CalculCalvorinTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  std::unique_ptr<QMainWindow> main_;
  std::vector<bool> buttons_;  // every state the result buttons were given

  ScriptedDialogs& dialogs() { return static_cast<ScriptedDialogs&>(Session::instance().dialogs()); }
  fs::path projectFolder() const { return folder_->root() / "Etudes 2026"; }
  fs::path file(const std::string& name) const { return projectFolder() / name; }

  void solver(const char* standin) {
    const QString link = QString::fromStdString((folder_->program() / "calvorin").string());
    QFile::remove(link);
    QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, link));
  }

  DonneesCalvorin& donnees() {
    return Session::instance().projet.sectionAs<SectionCalvorin>(ModuleId::Calvorin)->donnees();
  }

  IssueCalcul calcule(int erreurSaisie = 0, std::function<bool()> sauvegarde = {}) {
    CalculCalvorin c;
    c.fenetre = main_.get();
    c.erreurSaisie = erreurSaisie;
    c.boutonsResultats = [this](bool on) { buttons_.push_back(on); };
    c.sauvegardeProjet = std::move(sauvegarde);
    return Calcul_Calvorin(c, donnees());
  }

  QList<int> messageNumbers() {
    QList<int> numbers;
    for (const auto& m : dialogs().messages)
      for (int n : {msg::kProjetNonEnregistre, msg::kCalculRefuseCalvorin, msg::kCalculEnCours})
        if (m.text == Session::instance().TabERR(n)) numbers << n;
    return numbers;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    fs::create_directories(folder_->program() / "modules" / "Francais");
    for (const char* modele : {"cvrres1.txt", "cvrres2.txt"})
      fs::copy_file(fs::path(GELVA_DATA_DIR) / "modules" / "Francais" / modele,
                    folder_->program() / "modules" / "Francais" / modele);
    main_ = std::make_unique<QMainWindow>();
    main_->show();
    s.mainWindow = main_.get();
    fs::create_directories(projectFolder());
    s.projet.setPath(file("Etude_1.gvx").string());
    donnees() = gelva::testing::exempleCalvorin();
    buttons_.clear();
    solver("standin_calvorin");
  }

  void cleanup() {
    main_.reset();
    Session::reset();
    folder_.reset();
  }

  void runWritesInputSavesAndEnablesResults() {
    QCOMPARE(calcule(), IssueCalcul::Reussi);
    QVERIFY(messageNumbers().isEmpty());
    QCOMPARE(buttons_, (std::vector<bool>{false, true}));
    for (const char* name : {"Etude_1.cvr", "Etude_1.gvx", "Etude_1.A01", "Etude_1.A02", "Etude_1.Ali"})
      QVERIFY2(fs::exists(file(name)), name);
    QCOMPARE(Session::instance().Module_Courant, 1);
    QCOMPARE(fs::canonical(fs::current_path()), fs::canonical(projectFolder()));

    // The input is the solver form (three sub-layers), the project keeps its two layers.
    auto cvr = TextReader::open(file("Etude_1.cvr"), nullptr);
    QVERIFY(cvr);
    QCOMPARE(QString::fromStdString(cvr->lines().at(3)).trimmed().section(' ', 0, 0), QString("3"));
    const std::string projet = gelva::testing::ScratchProgramFolder::read(file("Etude_1.gvx"));
    QVERIFY(projet.find("-4 5000 0.3 /") != std::string::npos);

    auto listing = TextReader::open(file("Etude_1.Ali"), nullptr);
    QVERIFY(listing);
    QVERIFY(QString::fromStdString(listing->lines().at(0)).contains("substitution"));
  }

  // The stand-in's files in the results window and in the settlement plan.
  void resultsWindowAndPlanShowTheRun() {
    QCOMPARE(calcule(), IssueCalcul::Reussi);
    results::RoutinesResultats routines;
    enregistreResultatsCalvorin(routines);
    results::Form10* w = results::afficheResultats(routines, 1, nullptr);
    QVERIFY(w);
    QVERIFY(dialogs().messages.empty());
    // Point 1 from 0 down through -2, -4 (each on two rows) to -10; point 2 from -1.
    GridAdapter g1(w->ongletTableau().Grid1());
    QCOMPARE(g1.Cols(), 6);
    QCOMPARE(g1.Rows(), 1 + 6 + 6);
    QCOMPARE(g1.TextMatrix(0, 1), QString("Z (m)"));
    QCOMPARE(g1.TextMatrix(2, 1), QString("-2"));
    QCOMPARE(g1.TextMatrix(3, 1), QString("-2"));
    QCOMPARE(g1.TextMatrix(7, 0), QString("2"));
    QCOMPARE(g1.TextMatrix(7, 1), QString("-1"));
    GridAdapter g2(w->ongletTransfert().Grid2());
    QCOMPARE(g2.Rows(), 4);  // headings, one row per point, one empty row
    QCOMPARE(g2.TextMatrix(0, 2), QString("Tassement (m)"));
    QCOMPARE(g2.TextMatrix(2, 0), QString("2"));
    QCOMPARE(g2.TextMatrix(3, 0), QString());
    QCOMPARE(w->quantites().Combo15()->count(), 2);
    QCOMPARE(w->quantites().Combo15()->itemText(0), QString("Point  1"));
    QCOMPARE(w->quantites().Combo16()->count(), 1);
    QCOMPARE(w->SSTab1()->tabText(0), Session::instance().TabTXT(943));
    // Quantity charts at their first choices; the extremes of point 1 under the shown ones.
    const int choix[] = {1, 2, 3, 4, 0};
    for (size_t g = 0; g < 5; ++g) {
      QCOMPARE(w->quantites().chooser(g)->count(), 5);
      QCOMPARE(w->quantites().chooser(g)->currentIndex(), choix[g]);
    }
    QCOMPARE(w->quantites().chooser(0)->itemText(1), Session::instance().TabTXT(1022));
    auto* maxSigma = w->findChild<QLabel*>("Label8");
    QVERIFY(maxSigma && !maxSigma->isHidden());
    // The stand-in's stress at the point's level, in the one form of the row, which the small
    // settlements under the other charts make scientific.
    QCOMPARE(maxSigma->text(), QString("1.00E+02"));
    QVERIFY(w->findChild<QLabel*>("Label23")->isHidden());
    QVERIFY(w->graphe("MSChart8")->isHidden());
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("substitution") ||
            w->ongletListing().RichTextBox1()->toPlainText().contains("CALVORIN"));

    // The plan at level -4: the inner level of both points, each drawn on its two rows.
    Form46* plan = Form46::load();
    QVERIFY(plan);
    QCOMPARE(plan->Combo1()->count(), 4);
    QCOMPARE(plan->Combo1()->itemText(2), QString("-4"));
    plan->Combo1()->setCurrentIndex(2);
    plan->PlanTassement();
    const auto& points = plan->Graph1()->plan().points;
    QCOMPARE(points.size(), size_t(4));
    QCOMPARE(points[0].x, 5.0);
    QCOMPARE(points[3].y, -3.0);
    QVERIFY(QString::fromStdString(points[0].libelle).startsWith("-"));
    QVERIFY(QString::fromStdString(plan->Graph1()->plan().titre).endsWith("-4"));

    // Printed after another module's window was activated: the page still names CALVORIN's study.
    Session& s = Session::instance();
    s.projet.sectionAs<dorima::SectionDorima>(ModuleId::Dorima)->donnees().Titre_Dorima = "Frottement negatif";
    s.Module_Courant = moduleNumber(ModuleId::Dorima);
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    const fs::path pdf = file("plan.pdf");
    dialogs().files = {QString::fromStdString(pdf.string())};
    plan->findChild<QPushButton*>("Command2")->click();
    QProcess text;
    text.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    QVERIFY(text.waitForFinished(60000) && text.exitCode() == 0);
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(page.contains("Dallage atelier") && !page.contains("Frottement negatif"), qPrintable(page));

    // "Quitter" unloads the plan, frame and all.
    plan->findChild<QPushButton*>("Command1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Session::instance().isLoaded("Form46"));
    QVERIFY(!Form46::loaded());
  }

  // No result file, or no level at point 1: said once, and the window stays with an empty plan.
  void planWithoutLevels() {
    struct Case {
      const char* a01;  // nothing: no file
      MsgIcon icon;
    } const cases[] = {{nullptr, MsgIcon::Critical}, {"titre\r\ntitre\r\n2 -1 5 0.01 0.01 0.01\r\n", MsgIcon::Exclamation}};
    for (const Case& c : cases) {
      dialogs().messages.clear();
      fs::remove(file("Etude_1.A01"));
      if (c.a01) gelva::testing::ScratchProgramFolder::writeAt(file("Etude_1.A01"), c.a01);
      Form46* plan = Form46::load();
      QVERIFY(plan && plan->isVisible());
      QCOMPARE(dialogs().messages.size(), size_t(1));
      QVERIFY(dialogs().messages[0].icon == c.icon);
      if (c.a01) QCOMPARE(dialogs().messages[0].text, Session::instance().TabERR(msg::kAucuneCote));
      QCOMPARE(plan->Combo1()->count(), 0);
      QVERIFY(plan->Graph1()->plan().points.empty());
      Session::instance().unload("Form46");
    }
  }

  void refusedRunsWriteAndStartNothing() {
    struct Case {
      const char* name;
      int erreurSaisie;
      bool saved;
      bool busy;
      int message;
    } const cases[] = {
        {"input error", 7, true, false, msg::kCalculRefuseCalvorin},
        {"never saved", 0, false, false, msg::kProjetNonEnregistre},
        {"input error before never saved", 3, false, false, msg::kCalculRefuseCalvorin},
        {"run under way", 0, true, true, msg::kCalculEnCours},
    };
    for (const Case& c : cases) {
      Session& s = Session::instance();
      dialogs().messages.clear();
      buttons_.clear();
      s.Module_Courant = 0;
      s.projet.Chemin_Projet = c.saved ? file("Etude_1.gvx").string() : "  ";
      s.Calcul_En_Cours = c.busy;
      QCOMPARE(calcule(c.erreurSaisie), IssueCalcul::Refuse);
      s.Calcul_En_Cours = false;
      QCOMPARE(messageNumbers(), QList<int>{c.message});
      QVERIFY2(dialogs().messages.back().icon == MsgIcon::Critical, c.name);
      QVERIFY2(buttons_.empty(), c.name);
      QCOMPARE(s.Module_Courant, 0);
      QVERIFY2(!fs::exists(file("Etude_1.cvr")) && !fs::exists(file("Etude_1.gvx")), c.name);
    }
  }

  // A solver that fails, a solver that rejects its input, and saves that fail: reported, and
  // the result buttons stay off.
  void failuresLeaveResultsDisabled() {
    solver("standin_fail");
    QCOMPARE(calcule(), IssueCalcul::Echec);
    QCOMPARE(buttons_, (std::vector<bool>{false, false}));
    QVERIFY(!dialogs().messages.empty());

    // The emergency stop ends a solver that does not end by itself: no results either.
    solver("standin_sleep");
    buttons_.clear();
    QTimer::singleShot(300, [] {
      if (auto* w = Session::instance().windowAs<Form40>("Form40"))
        QTest::mouseClick(w->findChild<QLabel*>("Label2"), Qt::LeftButton);
    });
    QCOMPARE(calcule(), IssueCalcul::Echec);
    QCOMPARE(buttons_, (std::vector<bool>{false, false}));
    QVERIFY(!Session::instance().Calcul_En_Cours);

    // The real stand-in refuses a block without a calculation point and writes nothing.
    solver("standin_calvorin");
    buttons_.clear();
    donnees().Nb_Points_Calvorin = 0;
    QCOMPARE(calcule(), IssueCalcul::Echec);
    QCOMPARE(buttons_, (std::vector<bool>{false, false}));
    QVERIFY(!fs::exists(file("Etude_1.A01")));

    // A project save that fails starts nothing.
    donnees() = gelva::testing::exempleCalvorin();
    buttons_.clear();
    QCOMPARE(calcule(0, [] { return false; }), IssueCalcul::Echec);
    QCOMPARE(buttons_, std::vector<bool>{false});
    QVERIFY(!fs::exists(file("Etude_1.A01")));

    // An input file that cannot be written: reported, no save, no run.
    dialogs().messages.clear();
    buttons_.clear();
    Session::instance().projet.setPath((folder_->root() / "absent" / "Etude_1.gvx").string());
    bool saved = false;
    QCOMPARE(calcule(0, [&] { return saved = true; }), IssueCalcul::Echec);
    QVERIFY(!saved);
    QCOMPARE(dialogs().messages.size(), size_t(1));
    QVERIFY(dialogs().messages[0].icon == MsgIcon::Critical);
  }

  // The stand-in itself refuses a block whose counts do not match its lines.
  void standinRefusesMalformedInput() {
    const std::string tronque = "Titre\r\n0\r\n0 /\r\n3 0.0001\r\n-1 5000 0.3 /\r\n";
    gelva::testing::ScratchProgramFolder::writeAt(file("Tronque.cvr"), tronque);
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(projectFolder().string()));
    p.start(QString::fromStdString((folder_->program() / "calvorin").string()), {"Tronque.cvr"});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(!fs::exists(file("Tronque.A01")) && !fs::exists(file("Tronque.Ali")));
  }
};

QTEST_MAIN(CalculCalvorinTest)
#include "calcul_calvorin_uitest.moc"
