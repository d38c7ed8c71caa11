#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/row_gestures.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "calc/sartovine/section_sartovine.h"
#include "calc/sartovine/ui/form21.h"
#include "charts/disposition_graphe.h"
#include "charts/services_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "printing/ui/printer_choice.h"
#include "results/results_layout.h"
#include "printing/ui/frm_impression.h"
#include "results/ui/form10.h"
#include "message_numbers.h"
#include "translation/language_files.h"
#include "project/module_descriptors.h"

using namespace gelva;
using namespace gelva::sartovine;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;
namespace gestes = gelva::testing::gestes;

// From the SARTOVINE window's "Calculer" to the stand-in solver's result files and the results
// window, in a project folder whose name holds a blank.
class CalculSartovineTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;

  fs::path projectFolder() const { return folder_->root() / "Etudes 2026"; }
  fs::path file(const std::string& name) const { return projectFolder() / name; }
  SectionSartovine& section() {
    return *Session::instance().projet.sectionAs<SectionSartovine>(ModuleId::Sartovine);
  }
  void solveur(const char* standin) {
    const QString link = QString::fromStdString((folder_->program() / "sartovine").string());
    QFile::remove(link);
    QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, link));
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

  // Two segments of three and two elements on one layer, saved as "Etudes 2026/poutre.gvx"
  // unless told otherwise.
  Form21* fenetreEnregistree(bool enregistre = true) {
    Session::instance().moduleWindows().affiche(6);
    Form21* f = Form21::loaded();
    if (!f) return nullptr;
    f->Text1->setText("Longrine");
    ligne(f->Grid1, 1, {"Limon", "-8", "20000", "0.3"});
    for (QLineEdit* t : {f->Text2, f->Text3, f->Text4, f->Text5}) t->setText("0");
    f->Text6->setText("1");
    GridAdapter g2(f->Grid2);
    const char* segments[2][3] = {{"6", "0.01", "3"}, {"4", "0.002", "2"}};
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 3; ++k) g2.setTextMatrix(k + 1, j + 1, segments[j][k]);
    ligne(f->Grid5, 1, {"2", "10", "30"});
    if (!enregistre) return f;
    dialogs_->files.push_back(QString::fromStdString(file("poutre").string()));
    if (!main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous()) return nullptr;
    dialogs_->messages.clear();
    return f;
  }

  // The table, the listing and the five charts of the results window printed from the
  // "Fichier" menu into the PDF file `nom`, the print dialog's boxes ticked by the mouse.
  fs::path imprimeTableListingGraphes(const char* nom) {
    Session& s = Session::instance();
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    gelva::testing::shipModuleFiles(*folder_, {"szores2.txt"});
    folder_->write("prive/logo.svg", ScratchProgramFolder::read(std::string(GELVA_DATA_DIR) + "/prive/logo.svg"));
    main_->trigger("Imprim");
    auto* p = s.windowAs<printing::frmImpression>("frmImpression");
    if (!p) return {};
    for (int i = 0; i < printing::frmImpression::kBoxes; ++i) p->Check1(i)->setChecked(i == 0 || i == 1 || i == 6);
    const fs::path pdf = folder_->root() / nom;
    dialogs_->files.push_back(QString::fromStdString(pdf.string()));
    QTest::mouseClick(p->findChild<QPushButton*>("CmdValider"), Qt::LeftButton);
    return pdf;
  }
  // The text of page k of a PDF file.
  static QString textePage(const fs::path& pdf, int k) {
    QProcess text;
    text.start("pdftotext", {"-f", QString::number(k), "-l", QString::number(k), QString::fromStdString(pdf.string()), "-"});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
  }

  // A result table of another calculation, for the advanced mode: two nodes of one curve.
  fs::path autreTableau() const {
    return ScratchProgramFolder::writeAt(folder_->root() / "autre" / "ailleurs.F01",
                                         "Autre calcul\r\nDate\r\n1 0 1 2 3 4 5 6\r\n1 2 1 2 3 4 5 6\r\n");
  }

  void revele(Form21* f) {
    f->SSTab1->setCurrentIndex(Form21::kOngletCalcul);
    QTest::keyClick(f->Command29, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
  }

  // The results window of a run over the table `rows` (after its two title lines), chosen in
  // the advanced mode, showing its charts' tab.
  results::Form10* resultatsDuTableau(const std::string& rows) {
    Form21* f = fenetreEnregistree();
    if (!f || !f->Command29_Click()) return nullptr;
    const fs::path table =
        ScratchProgramFolder::writeAt(folder_->root() / "autre" / "essai.F01", "Essai\r\nValeurs\r\n" + rows);
    revele(f);
    dialogs_->files.push_back(QString::fromStdString(table.string()));
    f->Check2->click();
    dialogs_->messages.clear();
    f->Command31_Click();
    results::Form10* w = results::Form10::loaded();
    if (w) montreOnglet(w, 6);
    return w;
  }
  // A tab shown by a click on its tab.
  static void montreOnglet(results::Form10* w, int onglet) {
    QTabBar* bar = w->SSTab1()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(onglet).center());
    QCoreApplication::processEvents();
  }
  // The formatting dialog opened on the axes of `chart` by a click on its X axis labels and a
  // right press there; the scale of `axis` typed into its boxes; "OK".
  void tapeEchelle(VueGraphe* chart, int axis, const QString& minimum, const QString& maximum, const QString& divisions) {
    const charts::Rect band = chart->disposition().bandeX;
    const QPoint at(int(band.x + band.largeur / 2), int(band.y + band.hauteur / 2));
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(chart->viewport(), Qt::RightButton, {}, at);
    if (auto* menu = main_->findChild<QMenu*>("FlottantGraph")) menu->hide();
    main_->findChild<QAction*>("varie")->trigger();
    QWidget* dialog = Session::instance().window("Mise_Forme");
    QVERIFY(dialog);
    const QString suffix = axis == charts::kAxeX ? "X" : "Y";
    dialog->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(axis == charts::kAxeX ? 0 : 1);
    for (const auto& [box, typed] : {std::pair{"TxtMax", maximum}, {"TxtMin", minimum}, {"TxtPrinc", divisions}}) {
      auto* field = dialog->findChild<QLineEdit*>(box + suffix);
      QVERIFY(field);
      field->selectAll();
      QTest::keyClicks(field, typed);
    }
    QTest::mouseClick(dialog->findChild<QPushButton*>("CmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!Session::instance().isLoaded("Mise_Forme"));
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(projectFolder());
    dialogs_ = gelva::testing::freshSession(*folder_);
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    gelva::testing::shipModuleFiles(*folder_, {"szogrid1.txt", "szogrid2.txt", "szogrid3.txt", "szogrid4.txt",
                                               "szogrid5.txt", "szogrid6.txt", "szores1.txt"});
    s.arguments = QStringList{"absent.gvx"};
    main_ = createMainWindow();
    main_->startWithProject = [](const QString&) {};
    main_->show();
    main_->MDIForm_Load(1280);
    solveur("standin_sartovine");
  }

  void cleanup() {
    Session::instance().moduleWindows().unload(6);
    results::Form10::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void runWritesTheInputAndTheResultsShowIt() {
    Form21* f = fenetreEnregistree();
    QVERIFY(f);
    QVERIFY(f->Command29_Click());
    QCOMPARE(messages().join("|"), QString());
    QVERIFY(f->Command31->isEnabled());
    QVERIFY(f->Check2->isEnabled());
    for (const char* name : {"poutre.szo", "poutre.gvx", "poutre.F01", "poutre.Fli"}) QVERIFY2(fs::exists(file(name)), name);
    QCOMPARE(fs::canonical(fs::current_path()), fs::canonical(projectFolder()));
    QCOMPARE(Session::instance().Module_Courant, 6);
    // The input is the block the project holds.
    const std::string szo = ScratchProgramFolder::read(file("poutre.szo"));
    QVERIFY(ScratchProgramFolder::read(file("poutre.gvx")).find("DONNEES SARTOVINE\r\n1\r\n" + szo) != std::string::npos);
    QCOMPARE(QString::fromStdString(szo).split("\r\n").at(4), QString(" 5   2 "));

    f->Command31_Click();
    auto* w = results::Form10::loaded();
    QVERIFY(w);
    QVERIFY(f->isEnabled());
    QCOMPARE(messages().join("|"), QString());
    QCOMPARE(w->windowTitle(), QString("Longrine - Efforts et deplacements le long de la poutre"));
    QVERIFY(w->SSTab1()->isTabVisible(0) && w->SSTab1()->isTabVisible(1) && w->SSTab1()->isTabVisible(6));
    QVERIFY(!w->SSTab1()->isTabVisible(2));
    QCOMPARE(w->SSTab1()->tabText(6), Session::instance().TabTXT(957));
    // One row per node: six nodes for five elements, field 1 in column 0.
    GridAdapter g1(w->ongletTableau().Grid1());
    QCOMPARE(g1.Cols(), 8);
    QCOMPARE(g1.Rows(), 1 + 6);
    QCOMPARE(g1.TextMatrix(0, 1), QString("Abscisse x (m)"));
    QCOMPARE(g1.TextMatrix(1, 0), QString("1"));
    QCOMPARE(g1.TextMatrix(4, 1), QString("6"));
    QCOMPARE(g1.TextMatrix(6, 1), QString("10"));
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("SARTOVINE"));
    w->SSTab1()->setCurrentIndex(6);  // the quantity charts shown, as drawn when first shown
    QCOMPARE(w->quantites().Combo15()->currentText(), Session::instance().TabTXT(1016));
    for (size_t g = 0; g < 5; ++g) {
      QCOMPARE(w->quantites().chooser(g)->currentIndex(), int(g) + 1);
      VueGraphe* v = w->graphe(results::kQuantityColumns[g].chart);
      QVERIFY(v && !v->isHidden());
      QVERIFY(charts::Max_Donnees(v->modele()) != charts::Min_Donnees(v->modele()));
      QVERIFY(!w->findChild<QLabel*>(results::kQuantityColumns[g].maxValue)->isHidden());
    }
    QCOMPARE(w->quantites().chooser(0)->count(), 7);
    // The charts plot along the beam: its abscissa, 0 to 10 m, titled as such.
    const charts::ModeleGraphe& premier = w->graphe(results::kQuantityColumns[0].chart)->modele();
    QCOMPARE(QString::fromStdString(premier.axes[charts::kAxeY].titre), Session::instance().TabTXT(1051));
    QCOMPARE(premier.valeur(0, 1), std::optional<double>(0));
    QCOMPARE(premier.valeur(5, 1), std::optional<double>(10));
  }

  // The charts are drawn when first wanted and the curves read again later: both keep to the
  // table and the segments the window was filled with, whatever the project holds meanwhile.
  void chartsDrawnLaterKeepToWhatTheWindowWasFilledWith() {
    Form21* f = fenetreEnregistree();
    QVERIFY(f);
    QVERIFY(f->Command29_Click());
    f->Command31_Click();
    auto* w = results::Form10::loaded();
    QVERIFY(w);
    const fs::path autre = autreTableau();
    section().Fichier_Resultat_Avance = autre.string();
    section().donnees().Nb_Lignes_Grille2_Sartovine = 0;

    w->SSTab1()->setCurrentIndex(6);  // the quantity charts shown, as drawn when first shown
    QCOMPARE(w->quantites().Combo15()->count(), 1);
    QCOMPARE(w->quantites().Combo15()->currentText(), Session::instance().TabTXT(1016));
    QTest::mouseClick(w->findChild<QPushButton*>("Command11"), Qt::LeftButton);
    const charts::ModeleGraphe& premier = w->graphe(results::kQuantityColumns[0].chart)->modele();
    QCOMPARE(premier.valeur(5, 1), std::optional<double>(10));
    QCOMPARE(messages().join("|"), QString());
  }

  void aFailedRunOrARefusedOneLeavesTheResultsOff() {
    Form21* f = fenetreEnregistree();
    QVERIFY(f);
    solveur("standin_fail");
    QVERIFY(!f->Command29_Click());
    QVERIFY(!f->Command31->isEnabled() && !f->Check2->isEnabled());
    QVERIFY(!fs::exists(file("poutre.F01")));

    // A gap in a grid: the grid's message alone; nothing written.
    solveur("standin_sartovine");
    fs::remove(file("poutre.szo"));
    ligne(f->Grid5, 3, {"1", "1", "1"});
    dialogs_->messages.clear();
    QVERIFY(!f->Command29_Click());
    QCOMPARE(messages(), QStringList{err(90)});
    QVERIFY(!fs::exists(file("poutre.szo")));
    QVERIFY(!f->Command31->isEnabled());
  }

  // A beam without a segment is not calculated, its layers typed: the box says the module has
  // no beam segment, and nothing is written (neither the input nor the project) nor started.
  void aBeamWithoutASegmentIsNotCalculated_data() {
    QTest::addColumn<bool>("enregistreeAvecTroncons");
    QTest::newRow("segments cleared with the Delete key") << true;
    QTest::newRow("segments never typed") << false;
  }
  void aBeamWithoutASegmentIsNotCalculated() {
    QFETCH(bool, enregistreeAvecTroncons);
    Form21* f = fenetreEnregistree(enregistreeAvecTroncons);
    QVERIFY(f);
    GridAdapter(f->Grid2).select(1, 1, 3, 2);
    gestes::montrePage(f->Grid2);
    gestes::efface(f->Grid2);
    QCOMPARE(GridAdapter(f->Grid2).TextMatrix(1, 1), QString());
    if (!enregistreeAvecTroncons) {
      // Saved as it stands: the project leaves SARTOVINE out, and says so.
      dialogs_->files.push_back(QString::fromStdString(file("poutre").string()));
      QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
      QVERIFY(fs::exists(file("poutre.gvx")));
      dialogs_->messages.clear();
    }
    const std::string projet = ScratchProgramFolder::read(file("poutre.gvx"));
    QVERIFY(gestes::appuie(f->Command29));
    QCOMPARE(messages(), QStringList{err(gelva::testing::msg::kHorsProjetSansTroncon).arg("SARTOVINE")});
    QCOMPARE(ScratchProgramFolder::read(file("poutre.gvx")), projet);
    for (const char* name : {"poutre.szo", "poutre.F01", "poutre.Fli"}) QVERIFY2(!fs::exists(file(name)), name);
    QVERIFY(!f->Command31->isEnabled());
  }

  void anUnsavedProjectIsNotCalculated() {
    Form21* f = fenetreEnregistree(false);
    QVERIFY(f);
    QVERIFY(!f->Command29_Click());
    QCOMPARE(messages(), QStringList{err(35)});
    QVERIFY(!f->Command31->isEnabled());
  }

  void advancedModeShowsAnotherTableUntilANewProject() {
    Form21* f = fenetreEnregistree();
    QVERIFY(f);
    QVERIFY(f->Command29_Click());
    const fs::path autre = autreTableau();

    revele(f);
    QVERIFY(!f->Check2->isHidden());
    // A cancel is silent and leaves the project's own table.
    f->Check2->click();
    QCOMPARE(dialogs_->messages.size(), size_t(0));
    QCOMPARE(dialogs_->fileFilters.last(), QString("Fichier Sartovine (*.F01)|*.F01|"));
    QCOMPARE(dialogs_->initialPaths.last(), QString::fromStdString(file("poutre.F01").string()));
    f->Check2->click();  // unticked
    QCOMPARE(section().Fichier_Resultat_Avance, std::string());

    dialogs_->files.push_back(QString::fromStdString(autre.string()));
    f->Check2->click();
    QCOMPARE(section().Fichier_Resultat_Avance, autre.string());
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages[0].text, err(155));
    QCOMPARE(dialogs_->messages[0].title, err(37));

    f->Command31_Click();
    auto* w = results::Form10::loaded();
    QVERIFY(w);
    // The other table's title lines, and the file they come from, as its pages name it.
    QCOMPARE(w->windowTitle(), QString("Autre calcul - Date - ") + Session::instance().TabTXT(1058) + " " +
                                   QString::fromStdString(autre.string()));
    QCOMPARE(GridAdapter(w->ongletTableau().Grid1()).Rows(), 3);
    // The listing stays the project's own.
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("Longrine"));

    // A new project forgets the other table.
    dialogs_->answers.push_back(MsgAnswer::No);  // no save first
    main_->findChild<ProjectCommands*>()->Nouveau_Projet_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(section().Fichier_Resultat_Avance, std::string());
  }

  // The results stay offered while the files of the run are those of the data shown: through the
  // module's own save and opens refused at the question or at the file dialog; not once the data
  // validated are others.
  void resultsOfTheDataShownAreOfferedAgain() {
    Form21* f = fenetreEnregistree();
    QVERIFY(f);
    QVERIFY(f->Command29_Click());
    const auto offerts = [] {
      Form21* w = Form21::loaded();
      return w && w->Command31->isEnabled() && w->Check2->isEnabled();
    };
    QVERIFY(offerts());
    const ModuleDescriptor& m = moduleInfo(ModuleId::Sartovine);
    dialogs_->files.push_back(QString::fromStdString(file("copie.szo").string()));
    main_->trigger(QString::fromUtf8(m.save.name.data(), int(m.save.name.size())));
    QVERIFY(fs::exists(file("copie.szo")));
    QVERIFY(offerts());

    // Opens refused: Annuler at the question; Non, then the file dialog cancelled; Oui (the data
    // saved first), then the file dialog cancelled.
    const QString ouvrir = QString::fromUtf8(m.open.name.data(), int(m.open.name.size()));
    const std::initializer_list<MsgAnswer> reponses[] = {{MsgAnswer::Cancel}, {MsgAnswer::No}, {MsgAnswer::Yes}};
    for (const auto& r : reponses) {
      dialogs_->answers = r;
      dialogs_->files = {std::nullopt, std::nullopt};
      main_->trigger(ouvrir);
      QVERIFY(offerts());
    }

    f = Form21::loaded();
    QVERIFY(f);
    f->Text1->setText("Longrine 2");
    QTest::mouseClick(f->findChild<QPushButton*>("Command12"), Qt::LeftButton);  // "Valider"
    QVERIFY(!offerts());
    f->Text1->setText("Longrine");
    QTest::mouseClick(f->findChild<QPushButton*>("Command12"), Qt::LeftButton);
    QVERIFY(offerts());
  }

  // In the advanced mode the table and the five charts print the values of the table chosen,
  // and each of their pages names that file under the project's; the listing, the project's
  // own, names none.
  void theAdvancedModesPagesNameTheirTable() {
    Form21* f = fenetreEnregistree();
    QVERIFY(f);
    QVERIFY(f->Command29_Click());
    const fs::path autre = autreTableau();
    revele(f);
    dialogs_->files.push_back(QString::fromStdString(autre.string()));
    f->Check2->click();
    f->Command31_Click();
    results::Form10* w = results::Form10::loaded();
    QVERIFY(w);
    const fs::path pdf = imprimeTableListingGraphes("avance.pdf");
    QCOMPARE(messages().join("|"), err(155));
    const auto page = [&pdf](int k) { return textePage(pdf, k).simplified(); };
    const QString nomme = QString::fromStdString(autre.string());
    const QString projet = QString::fromStdString(file("poutre.gvx").string());
    for (const int k : {1, 3}) {
      const QString t = page(k);
      QVERIFY2(t.contains(projet) && t.contains(nomme), qPrintable(QString::number(k) + ": " + t));
      QVERIFY2(t.indexOf(nomme) > t.indexOf(projet), qPrintable(t));
    }
    QVERIFY(page(2).contains(projet));
    QVERIFY(!page(2).contains(nomme));
  }

  // The advanced mode's file filter speaks the session's language: its name is the English
  // interface text on the line of the French "Fichier Sartovine".
  void theAdvancedFilterSpeaksTheSessionsLanguage() {
    const auto lignes = [](const char* name) {
      const std::string bytes = ScratchProgramFolder::read(fs::path(GELVA_DATA_DIR) / "langues" / name);
      return QString::fromLatin1(bytes).split("\r\n");
    };
    const QStringList francais = lignes("Francais.txt"), anglais = lignes("Anglais.txt");
    const qsizetype n = francais.indexOf("Fichier Sartovine");
    QVERIFY(n > 0);
    QVERIFY(!anglais[n].isEmpty() && anglais[n] != francais[n]);

    Session& s = Session::instance();
    fs::create_directories(folder_->program() / "langues");
    for (const char* name : {"Francais.txt", "FrancaisERR.txt", "Anglais.txt", "AnglaisERR.txt"})
      fs::copy_file(fs::path(GELVA_DATA_DIR) / "langues" / name, folder_->program() / "langues" / name);
    s.setLanguage(translation::loadLanguage(folder_->program(), 2).load.tables);
    Form21* f = fenetreEnregistree();
    QVERIFY(f);
    QVERIFY(f->Command29_Click());
    revele(f);
    f->Check2->click();
    QCOMPARE(dialogs_->fileFilters.last(), anglais[n] + " (*.F01)|*.F01|");
  }

  // The table, the listing and the five charts printed from the "Fichier" menu while the window
  // still shows its listing (its charts not drawn yet): a portrait page each for the table and
  // the listing, the charts on a landscape page under the captions of their choosers.
  void theResultsPrint() {
    Form21* f = fenetreEnregistree();
    QVERIFY(f);
    QVERIFY(f->Command29_Click());
    f->Command31_Click();
    results::Form10* w = results::Form10::loaded();
    QVERIFY(w);
    QCOMPARE(w->SSTab1()->currentIndex(), 1);
    const fs::path pdf = imprimeTableListingGraphes("resultats.pdf");
    QCOMPARE(messages().join("|"), QString());
    const QString bytes = QString::fromLatin1(ScratchProgramFolder::read(pdf));
    QVERIFY(bytes.startsWith("%PDF-"));
    QString pages;
    auto it = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").globalMatch(bytes);
    while (it.hasNext()) {
      const auto m = it.next();
      pages += m.captured(1).toDouble() < m.captured(2).toDouble() ? 'P' : 'L';
    }
    QCOMPARE(pages, QString("PPL"));
    const QString chartPage = textePage(pdf, 3);
    for (size_t k = 0; k < 5; ++k) {
      const QString caption = w->quantites().chooser(k)->currentText().trimmed();
      if (caption.isEmpty()) continue;
      QVERIFY2(chartPage.contains(caption), qPrintable(caption));
    }
    QVERIFY(!w->quantites().chooser(0)->currentText().trimmed().isEmpty());
  }

  // Fields that are no number ("nan", "-inf") draw nothing and count in no extreme: the curve
  // does not drop to 0 at their rows, and the minimum is the data's, on screen and on paper.
  void fieldsThatAreNoNumberAreDrawnNowhere() {
    std::string rows;
    const char* deplacements[] = {"10", "12", "nan", "15", "20", "-inf", "25", "30"};
    for (int i = 0; i < 8; ++i)
      rows += "1 " + std::to_string(i) + " " + deplacements[i] + " 11 12 13 14 " + deplacements[i] + "\r\n";
    results::Form10* w = resultatsDuTableau(rows);
    QVERIFY(w);
    const charts::ModeleGraphe& g = w->graphe("MSChart4")->modele();
    for (int r : {2, 5}) QVERIFY2(!g.valeur(r, 0), qPrintable(QString::number(r)));
    QCOMPARE(g.valeur(3, 0), std::optional<double>(15));
    const QString minimum = w->findChild<QLabel*>("Label7")->text(), maximum = w->findChild<QLabel*>("Label8")->text();
    QCOMPARE(Val(minimum.toStdString()), 10.0);
    QCOMPARE(Val(maximum.toStdString()), 30.0);

    const fs::path pdf = imprimeTableListingGraphes("pas_un_nombre.pdf");
    const QString page = textePage(pdf, 3).simplified();
    QVERIFY2(page.contains("Min = " + minimum) && page.contains("Max = " + maximum), qPrintable(page));
  }

  // A scale typed in the formatting dialog stays as typed when the charts' tab is shown again
  // and when the page is printed, on screen and on paper, whether its minimum is above 0 (once
  // replaced by 0 to 110 by 10 and the like) or not.
  void aTypedScaleStaysAsTyped() {
    std::string rows;
    for (int i = 0; i <= 8; ++i) rows += "1 " + std::to_string(i) + " 4.5 5 5.5 20 30 40\r\n";
    const struct {
      const char* chart;
      int axis;
      const char *minimum, *maximum, *divisions;
    } cases[] = {
        {"MSChart4", charts::kAxeX, "100", "105", "5"},   {"MSChart5", charts::kAxeX, "6", "8", "4"},
        {"MSChart6", charts::kAxeX, "4", "6", "4"},       {"MSChart7", charts::kAxeX, "1e6", "1000005", "5"},
        {"MSChart8", charts::kAxeX, "0", "0.001", "5"},   {"MSChart4", charts::kAxeY, "2", "6", "4"},
        {"MSChart5", charts::kAxeY, "-1e-9", "1e-9", "5"}, {"MSChart6", charts::kAxeY, "-3", "-1", "4"},
        {"MSChart7", charts::kAxeY, "-5", "10", "3"},
    };
    results::Form10* w = resultatsDuTableau(rows);
    QVERIFY(w);
    for (const auto& c : cases) tapeEchelle(w->graphe(c.chart), c.axis, c.minimum, c.maximum, c.divisions);
    const auto tenu = [&](const char* when) {
      for (const auto& c : cases) {
        const charts::Disposition d = w->graphe(c.chart)->disposition();
        const charts::Echelle& e = c.axis == charts::kAxeX ? d.echelleX : d.echelleY;
        const QString at = QString("%1 %2 %3: %4 to %5").arg(when, c.chart).arg(c.axis).arg(e.minimum).arg(e.maximum);
        QVERIFY2(e.minimum == Val(c.minimum) && e.maximum == Val(c.maximum), qPrintable(at));
      }
    };
    tenu("typed");
    montreOnglet(w, 1);
    montreOnglet(w, 6);
    tenu("shown again");
    const fs::path pdf = imprimeTableListingGraphes("echelles.pdf");
    tenu("printed");
    // The page writes the ticks the window shows: the typed ones.
    const QString page = textePage(pdf, 3);
    for (const auto& c : cases) {
      const charts::Disposition d = w->graphe(c.chart)->disposition();
      for (const std::string& label : (c.axis == charts::kAxeX ? d.graduationsX : d.graduationsY).textes)
        QVERIFY2(label.empty() || page.contains(QString::fromStdString(label)), label.c_str());
    }
  }

  // A result table deleted since the run: the results button says the files are no longer the
  // run's and opens nothing. The fill, which may still meet a file gone, names it in one error,
  // and the window opens with its tabs and what the other file holds: the listing.
  void aMissingTableIsOneErrorAndTheWindowStays() {
    Form21* f = fenetreEnregistree();
    QVERIFY(f);
    QVERIFY(f->Command29_Click());
    fs::remove(file("poutre.F01"));
    dialogs_->messages.clear();
    f->Command31_Click();
    QVERIFY(!results::Form10::loaded());
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages[0].text,
             Session::instance().TabERR(gelva::testing::msg::kResultatsPerimes).arg("SARTOVINE"));
    dialogs_->messages.clear();
    results::afficheResultats(6, f);
    results::Form10* w = results::Form10::loaded();
    QVERIFY(w && w->isVisible());
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY(dialogs_->messages[0].text.startsWith(Session::instance().TabERR(1)));
    QVERIFY(dialogs_->messages[0].text.contains("poutre.F01"));
    QCOMPARE(w->SSTab1()->tabText(0), Session::instance().TabTXT(959));
    QVERIFY(w->SSTab1()->isTabVisible(6));
    QVERIFY(!w->SSTab1()->isTabVisible(2));
    QVERIFY(GridAdapter(w->ongletTableau().Grid1()).TextMatrix(1, 1).isEmpty());  // no table
    QVERIFY(!Session::instance().isLoaded("frmAttend"));
    QVERIFY(f->isEnabled());
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("SARTOVINE"));
    w->SSTab1()->setCurrentIndex(6);  // the charts, drawn when first shown: nothing more said
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY(w->findChild<QLabel*>("Label8")->isHidden());  // no extremes of a table not read
  }
};

QTEST_MAIN(CalculSartovineTest)
#include "calcul_sartovine_uitest.moc"
