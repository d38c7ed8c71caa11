#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "base/text_reader.h"
#include "base/ui/twips.h"
#include "calc/dorima/section_dorima.h"
#include "calc/dorima/ui/form18.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "results/ui/form10.h"
#include "message_numbers.h"

using namespace gelva;
using namespace gelva::dorima;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

// The run from the DORIMA window's "Calculer le frottement négatif" to the stand-in solver's
// result files and the results window, in a project folder whose name holds a blank.
class CalculDorimaTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;
  Form18* f_ = nullptr;

  fs::path projectFolder() const { return folder_->root() / "Etudes 2026"; }
  fs::path file(const std::string& name) const { return projectFolder() / name; }

  void solver(const char* standin) {
    const QString link = QString::fromStdString((folder_->program() / "dorima").string());
    QFile::remove(link);
    QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, link));
  }
  DonneesDorima& donnees() {
    return Session::instance().projet.sectionAs<SectionDorima>(ModuleId::Dorima)->donnees();
  }
  QStringList messages() const {
    QStringList t;
    for (const auto& m : dialogs_->messages) t << m.text;
    return t;
  }
  QString err(int n) const { return Session::instance().TabERR(n); }
  static void ligne(QTableWidget* grid, int row, const QStringList& cells) {
    GridAdapter a(grid);
    for (int k = 0; k < cells.size(); ++k) a.setTextMatrix(row, k + 1, cells[k]);
  }
  static QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }
  bool calcule() {
    f_->SSTab1->setCurrentIndex(kOngletCalcul);
    return f_->Command19_Click();
  }

  // The results after the files `deleted` went since the run: the results button says they are
  // no longer the run's, and opens nothing. The fill, which may still meet a file gone, names
  // each in one box of its error, in the language's words, over the window shown all the same.
  results::Form10* resultsWithout(std::initializer_list<const char*> deleted) {
    if (!calcule()) return nullptr;
    for (const char* d : deleted) fs::remove(file(d));
    dialogs_->messages.clear();
    f_->Command27_Click();
    const QStringList perimes{err(gelva::testing::msg::kResultatsPerimes).arg("DORIMA")};
    if (results::Form10::loaded() || messages() != perimes) return nullptr;
    dialogs_->messages.clear();
    bool overTheWindow = true;
    dialogs_->onMessage = [&overTheWindow] {
      const results::Form10* shown = results::Form10::loaded();
      overTheWindow = overTheWindow && shown && shown->isVisible();
    };
    results::afficheResultats(2, f_);
    dialogs_->onMessage = nullptr;
    results::Form10* w = results::Form10::loaded();
    if (!w || !w->isVisible() || !overTheWindow || dialogs_->messages.size() != deleted.size()) return nullptr;
    size_t k = 0;
    for (const char* d : deleted) {
      const auto& box = dialogs_->messages[k++];
      if (!box.text.startsWith(err(1)) || !box.text.contains(d) || box.icon != MsgIcon::Critical) return nullptr;
    }
    return !Session::instance().isLoaded("frmAttend") && f_->isEnabled() ? w : nullptr;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    gelva::testing::shipModuleFiles(*folder_, {"drmgrid1.txt", "drmgrid2.txt", "drmres1.txt"});
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    main_ = gelva::testing::startedMainWindow();
    fs::create_directories(projectFolder());
    s.projet.setPath(file("Pont 1.gvx").string());
    s.moduleWindows().affiche(2);
    f_ = Form18::loaded();
    QVERIFY(f_);
    f_->Text1->setText("Pont");
    f_->Text2->setText("2");
    f_->Text5->setText("0");
    f_->Text6->setText("-1");
    ligne(f_->Grid1, 1, {"Argile", "-4", "0.3", "18", "0.6"});
    ligne(f_->Grid1, 2, {"Sable", "-10", "0.25", "19", "0.8"});
    f_->Text4->setText("20");
    f_->Text8->setText("0");
    solver("standin_dorima");
  }

  void cleanup() {
    Session::instance().unload("Form10");
    Session::instance().moduleWindows().unload(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void runWritesTheInputSavesAndShowsTheResults() {
    QVERIFY(!f_->Command27->isEnabled());
    QVERIFY(calcule());
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
    QVERIFY(f_->Command27->isEnabled());
    for (const char* name : {"Pont 1.drm", "Pont 1.gvx", "Pont 1.E01", "Pont 1.E02", "Pont 1.eli"})
      QVERIFY2(fs::exists(file(name)), name);
    QCOMPARE(fs::canonical(fs::current_path()), fs::canonical(projectFolder()));
    QCOMPARE(Session::instance().Module_Courant, 2);
    // The input is the block: 6 + 2 lines, Xq written as 1 and then held as 1.
    auto drm = TextReader::open(file("Pont 1.drm"), nullptr);
    QVERIFY(drm);
    QCOMPARE(drm->lineCount(), size_t(8));
    QCOMPARE(QString::fromStdString(drm->lines().at(3)), QString(" 2   0   0 "));
    QCOMPARE(QString::fromStdString(drm->lines().at(6)), QString(" 20   1 "));
    QCOMPARE(donnees().Xq_Dorima, 1.0f);

    f_->Command27_Click();
    results::Form10* w = results::Form10::loaded();
    QVERIFY(w);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
    QVERIFY(f_->isEnabled());
    QCOMPARE(w->SSTab1()->tabText(0), Session::instance().TabTXT(945));
    QCOMPARE(w->SSTab1()->tabText(8), Session::instance().TabTXT(947));
    QVERIFY(!w->SSTab1()->isTabVisible(2));
    QVERIFY(w->SSTab1()->isTabVisible(7));
    // Two curves at two layer bases: four rows under the headings, nine columns.
    GridAdapter g1(w->ongletTableau().Grid1());
    QCOMPARE(g1.Cols(), 9);
    QCOMPARE(g1.Rows(), 1 + 4);
    QCOMPARE(g1.TextMatrix(0, 2), QString("Sigma 0 (kPa)"));
    QCOMPARE(g1.TextMatrix(3, 0), QString("2"));
    QCOMPARE(g1.TextMatrix(1, 1), QString("-4"));
    w->SSTab1()->setCurrentIndex(6);  // the quantity charts shown, as drawn when first shown
    QCOMPARE(w->quantites().Combo15()->count(), 2);
    QCOMPARE(w->quantites().Combo15()->itemText(1), Session::instance().TabTXT(1018));
    for (size_t g = 0; g < 5; ++g) {
      QCOMPARE(w->quantites().chooser(g)->count(), 8);
      QCOMPARE(w->quantites().chooser(g)->currentIndex(), static_cast<int>(g) + 1);
    }
    QCOMPARE(w->quantites().chooser(0)->itemText(6), Session::instance().TabTXT(618));
    // Sigma 0 of the single pile: 20 + 10 x depth, 60 and 120 at the bases.
    auto* maxi = w->findChild<QLabel*>("Label8");
    QVERIFY(maxi && !maxi->isHidden());
    QCOMPARE(maxi->text(), QString("120.0"));
    // MSChart1: four curves once curve 2 is there; MSChart10: both curves from row 1.
    const charts::ModeleGraphe& profils = w->graphe("MSChart1")->modele();
    QCOMPARE(profils.nbColonnes(), 8);
    QCOMPARE(profils.etiquetteColonne(7), Session::instance().TabTXT(971).toStdString());
    const charts::ModeleGraphe& tassements = w->graphe("MSChart10")->modele();
    QCOMPARE(tassements.nbColonnes(), 5);
    QCOMPARE(tassements.valeur(1, 1), std::optional<double>(-4));
    QCOMPARE(tassements.valeur(1, 3), std::optional<double>(-4));
    QCOMPARE(tassements.valeur(3, 1), std::optional<double>());
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("DORIMA"));
    QCOMPARE(w->ongletTableau().Grid1()->rowHeight(0), twips::px(1300));

    // A change of data disables the results until the next calculation.
    f_->SSTab1->setCurrentIndex(kOngletGeneral);
    QTest::keyClicks(f_->Text1, "x");
    QVERIFY(!f_->Command27->isEnabled());
  }

  // A second table deleted since the run: its chart empty but for the names of its two curves;
  // the rest of the results shown.
  void aMissingSecondTableIsNamedAndEmptiesItsChart() {
    results::Form10* w = resultsWithout({"Pont 1.E02"});
    QVERIFY2(w, qPrintable(messages().join("|")));
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("DORIMA"));
    w->SSTab1()->setCurrentIndex(7);  // its chart tab, which draws what the fill left for later
    const charts::ModeleGraphe& tassements = w->graphe("MSChart10")->modele();
    for (int r = 0; r < tassements.nbLignes(); ++r)
      for (int c = 0; c < tassements.nbColonnes(); ++c) QVERIFY(!tassements.valeur(r, c));
    QCOMPARE(tassements.etiquetteColonne(1), Session::instance().TabTXT(986).toStdString());
    QCOMPARE(tassements.etiquetteColonne(3), Session::instance().TabTXT(987).toStdString());
    // The quantity charts still come from the first table.
    QCOMPARE(w->findChild<QLabel*>("Label8")->text(), QString("120.0"));
    QCOMPARE(messages().size(), 1);
  }

  // A first table deleted since the run: named, and the loading goes on past it. The listing
  // and the second table's chart show what their files hold, the second table's titles caption
  // the window; the first table's grid and charts stay empty.
  void aMissingFirstTableIsNamedAndTheWindowStays() {
    results::Form10* w = resultsWithout({"Pont 1.E01"});
    QVERIFY2(w, qPrintable(messages().join("|")));
    QCOMPARE(w->SSTab1()->tabText(0), Session::instance().TabTXT(945));
    QVERIFY(w->SSTab1()->isTabVisible(7));
    QVERIFY(GridAdapter(w->ongletTableau().Grid1()).TextMatrix(1, 1).isEmpty());  // no table
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("DORIMA"));
    auto e02 = TextReader::open(file("Pont 1.E02"), nullptr);
    QVERIFY(e02 && e02->lineCount() > 2);
    QCOMPARE(w->windowTitle(), QString::fromStdString(e02->lines().at(0) + " - " + e02->lines().at(1)));
    w->SSTab1()->setCurrentIndex(7);
    const charts::ModeleGraphe& tassements = w->graphe("MSChart10")->modele();
    QCOMPARE(tassements.valeur(1, 1), std::optional<double>(-4));
    QCOMPARE(tassements.valeur(1, 3), std::optional<double>(-4));
    w->SSTab1()->setCurrentIndex(8);
    const charts::ModeleGraphe& profils = w->graphe("MSChart1")->modele();
    for (int r = 0; r < profils.nbLignes(); ++r)
      for (int c = 0; c < profils.nbColonnes(); ++c) QVERIFY(!profils.valeur(r, c));
    // No legend names curves the chart does not draw.
    QCOMPARE(profils.nbCourbes(), 0);
    // The quantity charts of the table not read show no extremes.
    w->SSTab1()->setCurrentIndex(6);
    QVERIFY(w->findChild<QLabel*>("Label8")->isHidden());
    QCOMPARE(messages().size(), 1);
  }

  // Both tables deleted: each named in its own box, the listing shown all the same.
  void bothMissingTablesAreNamedAndTheListingShown() {
    results::Form10* w = resultsWithout({"Pont 1.E01", "Pont 1.E02"});
    QVERIFY2(w, qPrintable(messages().join("|")));
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("DORIMA"));
    QVERIFY(GridAdapter(w->ongletTableau().Grid1()).TextMatrix(1, 1).isEmpty());
  }

  void refusedRunsWriteNothing() {
    struct Cas {
      const char* nom;
      std::function<void()> prepare;
      QStringList messages;
    };
    const Cas cases[] = {
        {"a gap among the layers",
         [&] { ligne(f_->Grid1, 4, {"Limon", "-20", "0.3", "18", "0.6"}); }, {err(55)}},
        {"never saved", [] { Session::instance().projet.Chemin_Projet = " "; }, {err(35)}},
        {"a run under way", [] { Session::instance().Calcul_En_Cours = true; }, {err(177)}},
    };
    for (const Cas& c : cases) {
      dialogs_->messages.clear();
      c.prepare();
      QVERIFY2(!calcule(), c.nom);
      Session::instance().Calcul_En_Cours = false;
      QCOMPARE(messages(), c.messages);
      QVERIFY(!f_->Command27->isEnabled());
      QVERIFY2(!fs::exists(file("Pont 1.drm")), c.nom);
      ligne(f_->Grid1, 4, {"", "", "", "", ""});
      Session::instance().projet.setPath(file("Pont 1.gvx").string());
    }
  }

  void failuresLeaveTheResultsDisabled() {
    solver("standin_fail");
    QVERIFY(!calcule());
    QVERIFY(!messages().isEmpty());
    QVERIFY(!f_->Command27->isEnabled());
    QVERIFY(!fs::exists(file("Pont 1.E01")));

    // A project that cannot be saved: reported, the solver not started.
    solver("standin_dorima");
    dialogs_->messages.clear();
    fs::remove(file("Pont 1.gvx"));
    fs::create_directories(file("Pont 1.gvx"));
    QVERIFY(!calcule());
    QCOMPARE(messages().size(), 1);
    QVERIFY(!f_->Command27->isEnabled());
    QVERIFY(!fs::exists(file("Pont 1.E01")));
  }

  void standinRefusesABlockWhoseCountsDoNotMatch() {
    gelva::testing::ScratchProgramFolder::writeAt(file("Court.drm"), "T\r\n 0  0 \r\n 0  0  10 \r\n 3   0   0 \r\n");
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(projectFolder().string()));
    p.start(QString::fromStdString((folder_->program() / "dorima").string()), {"Court.drm"});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(!fs::exists(file("Court.E01")) && !fs::exists(file("Court.eli")));
  }
};

QTEST_MAIN(CalculDorimaTest)
#include "calcul_dorima_uitest.moc"
