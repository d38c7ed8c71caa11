#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "base/text_reader.h"
#include "calc/haliko/bloc_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "charts/ui/vue_graphe.h"
#include "base/file_io.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "results/ui/form10.h"
#include "scene3d/scene_store.h"

using namespace gelva;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

// The run from the HALIKO window's "Calculer les Tassements" to the stand-in solver's result
// files, the results window and the 3D scene, for pile 3 of a project.
class CalculHalikoTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;
  Form16* f_ = nullptr;

  fs::path projectFolder() const { return folder_->root() / "Etudes"; }
  fs::path file(const std::string& name) const { return projectFolder() / name; }

  void solver(const char* standin) {
    const QString link = QString::fromStdString((folder_->program() / "haliko").string());
    QFile::remove(link);
    QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, link));
  }
  haliko::DonneesHaliko& donnees() {
    return Session::instance().projet.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
  }
  QStringList messages() const {
    QStringList t;
    for (const auto& m : dialogs_->messages) t << m.text;
    return t;
  }
  QString err(int n) const { return Session::instance().TabERR(n); }
  QString txt(int n) const { return Session::instance().TabTXT(n); }
  static void ligne(QTableWidget* grid, int row, const QStringList& cells) {
    GridAdapter a(grid);
    for (int k = 0; k < cells.size(); ++k) a.setTextMatrix(row, k + 1, cells[k]);
  }
  template <typename W>
  W* w(const char* name) {
    W* c = f_->findChild<W*>(name);
    if (!c) qFatal("%s", name);
    return c;
  }
  // A pressuremeter pile of diameter 0.6, head at 2.5, through two layers, 50 steps.
  void remplit() {
    w<QLineEdit>("Text1")->setText("Quai nord");
    w<QLineEdit>("Text8")->setText("2.5");
    w<QRadioButton>("Option4")->click();
    w<QLineEdit>("Text3")->setText("0,6");
    w<QLineEdit>("Text9")->setText("0");
    if (w<QCheckBox>("Check1")->isChecked()) w<QCheckBox>("Check1")->click();  // filled again, not toggled
    w<QLineEdit>("Text5")->setText("30000000");
    ligne(w<QTableWidget>("Grid1"), 1, {"Limon", "-0.5", "5", "8000", "60", "1"});
    ligne(w<QTableWidget>("Grid1"), 2, {"Sable", "-12", "8", "15000", "90", "2"});
    w<QLineEdit>("Text7")->setText("2000");
    w<QRadioButton>("Option8")->click();
    w<QLineEdit>("Text13")->setText("50");
    w<QLineEdit>("Text11")->setText("0.05");
    w<QLineEdit>("Text10")->setText("1500");
  }
  bool calcule() {
    f_->SSTab1->setCurrentIndex(Form16::kOngletTassementsCalcules);
    return f_->Command38_Click();
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    gelva::testing::shipModuleFiles(*folder_, {"hlkgrid1.txt", "hlkgrid2.txt", "hlkgrid3.txt", "hlkgrid4.txt",
                                               "hlkgrid5.txt", "hlkres1.txt", "hlkres2.txt"});
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    main_ = gelva::testing::startedMainWindow();
    fs::create_directories(projectFolder());
    s.projet.setPath(file("quai.gvx").string());
    donnees().Pieu_Courant_Haliko = 3;
    s.moduleWindows().affiche(3);
    f_ = Form16::loaded();
    QVERIFY(f_);
    remplit();
    solver("standin_haliko");
  }

  void cleanup() {
    Session::instance().unload("Form10");
    Session::instance().moduleWindows().unload(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void runWritesThePileFileAndShowsItsResults() {
    QVERIFY(!f_->Command36->isEnabled());
    QTest::mouseClick(f_->Command38, Qt::LeftButton);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
    QVERIFY(f_->Command36->isEnabled());
    QCOMPARE(f_->Validation_Pour_Calcul, 0);
    QCOMPARE(Session::instance().Module_Courant, 3);
    for (const char* name : {"quai_3.hlo", "quai.gvx", "quai_3.Bli", "quai_3.B01", "quai_3.B02", "quai_3.B03"})
      QVERIFY2(fs::exists(file(name)), name);
    QCOMPARE(fs::canonical(fs::current_path()), fs::canonical(projectFolder()));
    const auto ecrit = readFileBytes(file("quai_3.hlo"), nullptr);
    const auto attendu = readFileBytes(fs::path(GELVA_FIXTURES) / "calc/haliko/calcul_3.hlo", nullptr);
    QVERIFY(ecrit && attendu);
    QCOMPARE(QByteArray::fromStdString(*ecrit), QByteArray::fromStdString(*attendu));

    // The 3D scene holds the pile: two layers' common part and eighteen facets.
    QCOMPARE(Session::instance().scene3D().Scene_Nb_Polylignes(), 2 + 8 + 18);

    QTest::mouseClick(f_->Command36, Qt::LeftButton);
    results::Form10* r = results::Form10::loaded();
    QVERIFY(r);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
    QVERIFY(f_->isEnabled());
    // The caption: the table's two title lines joined by " - ".
    QCOMPARE(r->windowTitle(), QString("\"Quai nord\", pieu  1 - Tassements du pieu par increment"));
    const std::pair<int, int> onglets[] = {{0, 951}, {1, 940}, {2, 952}, {6, 131}, {7, 953}};
    for (const auto& [onglet, texte] : onglets) {
      QCOMPARE(r->SSTab1()->tabText(onglet), txt(texte));
      QVERIFY(r->SSTab1()->isTabVisible(onglet));
    }
    // Grid1: 51 increments at the head and two layer bases.
    GridAdapter g1(r->ongletTableau().Grid1());
    QCOMPARE(g1.Cols(), 8);
    QCOMPARE(g1.Rows(), 1 + 51 * 3);
    QCOMPARE(g1.TextMatrix(0, 7), QString("Cote (m)"));
    QCOMPARE(g1.TextMatrix(2, 1), QString("3"));
    QCOMPARE(g1.TextMatrix(2, 7), QString("-.5"));
    // Grid2: headings, five points, one empty row; the one-letter label shows field 4.
    GridAdapter g2(r->ongletTransfert().Grid2());
    QCOMPARE(g2.Rows(), 7);
    QCOMPARE(g2.TextMatrix(0, 1), QString("Charge (kN)"));
    QCOMPARE(g2.TextMatrix(1, 0), QString("Q1"));
    QCOMPARE(g2.TextMatrix(4, 1), QString("1500"));
    QCOMPARE(g2.TextMatrix(5, 0), QString("\"Qlim"));
    QCOMPARE(g2.TextMatrix(6, 0), QString());
    QVERIFY(r->routines().Grille2_Visible);
    const charts::ModeleGraphe& tete = r->graphe("MSChart9")->modele();
    QCOMPARE(tete.valeur(4, 0), std::optional<double>(1500));
    QVERIFY(*tete.valeur(4, 1) < 0);
    QVERIFY(r->ongletListing().RichTextBox1()->toPlainText().contains("HALIKO"));
    r->SSTab1()->setCurrentIndex(6);  // the quantity charts shown, as drawn when first shown
    // The quantity choosers and the increments.
    const int choix[] = {1, 2, 3, 4, 0};
    for (size_t g = 0; g < 5; ++g) {
      QCOMPARE(r->quantites().chooser(g)->count(), 5);
      QCOMPARE(r->quantites().chooser(g)->currentIndex(), choix[g]);
    }
    QCOMPARE(r->quantites().chooser(0)->itemText(4), txt(1008));
    QCOMPARE(r->quantites().Combo15()->count(), 51);
    QCOMPARE(r->quantites().Combo15()->itemText(50), txt(1009) + "51");
    QCOMPARE(r->ongletIncrements().Combo17()->count(), 51);
    QCOMPARE(r->ongletIncrements().Combo17()->itemText(50), QString("51"));
    QVERIFY(!r->findChild<QLabel*>("Label8")->text().isEmpty());
    QVERIFY(r->findChild<QLabel*>("Label23")->isHidden());
    // The increment chart: increment 1's levels, head less the depth.
    const charts::ModeleGraphe& profils = r->graphe("MSChart10")->modele();
    QCOMPARE(profils.titre.texte, (txt(956) + "1)").toStdString());
    QCOMPARE(profils.valeur(0, 1), std::optional<double>(2.5));
    QCOMPARE(profils.valeur(1, 1), std::optional<double>(-0.5));
    QCOMPARE(profils.valeur(2, 3), std::optional<double>(-12));
    QCOMPARE(profils.etiquetteColonne(1), txt(989).toStdString());
    const double premier = *profils.valeur(0, 0);
    r->ongletIncrements().Combo17()->setCurrentIndex(50);
    r->ongletIncrements().Combo17_Change();
    QVERIFY(*r->graphe("MSChart10")->modele().valeur(0, 0) > premier);
    // A chosen increment's title reads as the first one's: no dashes nor blanks around it.
    QCOMPARE(r->graphe("MSChart10")->modele().titre.texte, (txt(956) + "51)").toStdString());

    // Choosing where an import would come from is no change of data; a change of data
    // disables the results until the next calculation.
    emit f_->Combo2->activated(1);
    QVERIFY(f_->Command36->isEnabled());
    QTest::keyClicks(f_->Text1, "x");
    QVERIFY(!f_->Command36->isEnabled());
  }

  // The charts are drawn when first wanted and the curves read again later: both keep to the
  // pile, the increments and the head level the window was filled with, whatever the HALIKO
  // window stores meanwhile (another pile, another step count, no layer).
  void chartsDrawnLaterKeepToWhatTheWindowWasFilledWith() {
    QTest::mouseClick(f_->Command38, Qt::LeftButton);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
    QTest::mouseClick(f_->Command36, Qt::LeftButton);
    results::Form10* r = results::Form10::loaded();
    QVERIFY(r);
    donnees().Pieu_Courant_Haliko = 1;
    donnees().NPAS_Haliko = "9";
    donnees().Nb_Couches_Haliko = 0;
    donnees().Cote_Tete_Haliko = "7";

    r->SSTab1()->setCurrentIndex(6);
    QCOMPARE(r->quantites().Combo15()->count(), 51);
    QCOMPARE(r->ongletIncrements().Combo17()->count(), 51);
    QCOMPARE(r->graphe("MSChart10")->modele().valeur(0, 1), std::optional<double>(2.5));
    r->ongletIncrements().Combo17()->setCurrentIndex(50);
    r->ongletIncrements().Combo17_Change();
    QCOMPARE(r->graphe("MSChart10")->modele().valeur(0, 1), std::optional<double>(2.5));
    QTest::mouseClick(r->findChild<QPushButton*>("Command11"), Qt::LeftButton);
    QCOMPARE(r->quantites().Combo16()->count(), 51);
    QCOMPARE(r->quantites().colonnes().curveCount, size_t{51});
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
  }

  // A second "Calculer" while a run is under way is refused before the window validates
  // anything: what it shows stays out of the data the run is calculating.
  void aSecondRunIsRefusedBeforeValidating() {
    const std::string titre = donnees().Titre_Haliko;
    w<QLineEdit>("Text1")->setText("Autre titre");
    Session::instance().Calcul_En_Cours = true;
    dialogs_->messages.clear();
    QVERIFY(!calcule());
    Session::instance().Calcul_En_Cours = false;
    QCOMPARE(messages(), QStringList{err(177)});
    QCOMPARE(donnees().Titre_Haliko, titre);
  }

  void refusedRunsWriteNothing() {
    struct Cas {
      const char* nom;
      std::function<void()> prepare;
      int message;
    };
    const Cas cases[] = {
        // The check's own box alone, not the calculation's refusal (32) after it.
        {"a layer without its base", [&] { ligne(w<QTableWidget>("Grid1"), 1, {"Limon", "", "5", "8000", "60", "1"}); },
         27},
        {"yPMAX below yPMIN", [&] { w<QLineEdit>("Text11")->setText("1e-9"); }, 25},
        {"never saved", [] { Session::instance().projet.Chemin_Projet = " "; }, 35},
        {"a run under way", [] { Session::instance().Calcul_En_Cours = true; }, 177},
    };
    for (const Cas& c : cases) {
      dialogs_->messages.clear();
      c.prepare();
      QVERIFY2(!calcule(), c.nom);
      Session::instance().Calcul_En_Cours = false;
      QCOMPARE(messages().size(), 1);
      QVERIFY2(messages().first().startsWith(err(c.message)), qPrintable(c.nom + (": " + messages().join("|"))));
      QVERIFY(!f_->Command36->isEnabled());
      QVERIFY2(!fs::exists(file("quai_3.hlo")) && !fs::exists(file("quai.gvx")), c.nom);
      remplit();
      Session::instance().projet.setPath(file("quai.gvx").string());
    }
    // The window's own "Valider" accepts yPMAX below yPMIN.
    w<QLineEdit>("Text11")->setText("1e-9");
    QCOMPARE(f_->valideOnglet(), 0);
  }

  // A blank yPMAX is no value below yPMIN: the calculation takes it as Valider does, and the
  // pile file gives the solver "/" for it.
  void aBlankYPMAXIsTakenAsValiderTakesIt() {
    w<QLineEdit>("Text11")->clear();
    QCOMPARE(f_->valideOnglet(), 0);
    dialogs_->messages.clear();
    f_->SSTab1->setCurrentIndex(Form16::kOngletTassementsCalcules);
    QTest::mouseClick(f_->Command38, Qt::LeftButton);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
    QVERIFY(f_->Command36->isEnabled());
    const auto ecrit = readFileBytes(file("quai_3.hlo"), nullptr);
    QVERIFY(ecrit);
    QVERIFY2(QByteArray::fromStdString(*ecrit).trimmed().endsWith("/"), ecrit->c_str());
  }

  // A pile whose layers are typed point by point is calculated: its pressuremeter grid, which
  // the point law sets aside, empty, is no want of a layer.
  void aPointLawPileIsCalculated() {
    Session::instance().moduleWindows().unload(3);
    auto fichier = TextReader::open(std::string(GELVA_FIXTURES) + "/calc/haliko/pieu_point.hlo", nullptr);
    QVERIFY(fichier);
    QVERIFY(!haliko::Lit_Haliko(*fichier, donnees(), haliko::SourceBloc::FichierModule));
    QCOMPARE(donnees().Loi_Frottement_Haliko, int(haliko::kPointParPoint));
    QVERIFY(donnees().Nb_Couches_Haliko > 0);
    Session::instance().moduleWindows().affiche(3);
    f_ = Form16::loaded();
    QVERIFY(f_);
    dialogs_->messages.clear();
    QVERIFY2(calcule(), qPrintable(messages().join("|")));
    QVERIFY(f_->Command36->isEnabled());
  }

  void failedAndStoppedRunsLeaveTheResultsDisabled() {
    solver("standin_fail");
    QVERIFY(!calcule());
    QVERIFY(!messages().isEmpty());
    QVERIFY(!f_->Command36->isEnabled());
    QVERIFY(!fs::exists(file("quai_3.B02")));

    solver("standin_sleep");
    QTimer::singleShot(300, [] {
      if (auto* w = Session::instance().windowAs<Form40>("Form40"))
        QTest::mouseClick(w->findChild<QLabel*>("Label2"), Qt::LeftButton);
    });
    QVERIFY(!calcule());
    QVERIFY(!f_->Command36->isEnabled());
    QVERIFY(!Session::instance().Calcul_En_Cours);
  }

  void standinRefusesAMalformedBlock() {
    ScratchProgramFolder::writeAt(file("court_1.hlo"), "T\r\n 0 \r\n");
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(projectFolder().string()));
    p.start(QString::fromStdString((folder_->program() / "haliko").string()), {"court_1.hlo"});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(!fs::exists(file("court_1.B02")) && !fs::exists(file("court_1.Bli")));
  }
};

QTEST_MAIN(CalculHalikoTest)
#include "calcul_haliko_uitest.moc"
