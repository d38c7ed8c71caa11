/*
 * Prints from the dialog against a fake results window and scripted answers, then reads the PDF
 * back to check page count, orientation and painting order. A test builds a Bench, which resets
 * the shared Session and fills it with a scratch folder, dialogs and the fake window; it then
 * ticks boxes, clicks CmdValider and inspects the outcome. The fakes record what the print asks of
 * them: pictures go to one PaintLog and table reads to gridReads. Since the Session is shared by
 * all the tests, the Bench has to be built before any dialog is loaded.
 */
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QMouseEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "calc/windaxel/section_windaxel.h"
#include "printing/ui/frm_impression.h"
#include "printing/ui/print_texts.h"
#include "printing/ui/printer_choice.h"
#include "printing/ui/results_source.h"
#include "translation/language_files.h"
#include "translation/french_tables.h"

using namespace gelva;
using namespace gelva::printing;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

// Pictures record the order they are painted in.
struct PaintLog {
  QStringList painted;
};

// Keeps a reference to the log, so the log must outlive the picture. FakeForm10 meets this by
// declaring log ahead of its charts and sketch, which are therefore destroyed first.
class LoggedPicture : public PainterPicture {
 public:
  LoggedPicture(QString name, PaintLog& log) : name_(std::move(name)), log_(log) {}
  std::string name() const override { return name_.toStdString(); }
  void paint(QPainter& p, const QRectF& r) const override {
    log_.painted << name_;
    p.drawRect(r);
  }

 private:
  QString name_;
  PaintLog& log_;
};

class FakeChart : public PrintableChart {
 public:
  FakeChart(QString name, PaintLog& log) : picture_(std::move(name), log) {}
  bool isShown() const override { return shown; }
  GridTexts dataCells() const override { return data; }
  void anchorXAxisAtZero() override { ++anchored; }
  const PainterPicture& picture() const override { return picture_; }
  // Hands out the member picture under a shared_ptr whose deleter does nothing, because the chart
  // still owns it. It counts in prepared and leaves anchored alone, so a test can tell a prepared
  // copy from a change to the chart on screen.
  std::shared_ptr<const PainterPicture> anchoredPicture() const override {
    ++prepared;
    return std::shared_ptr<const PainterPicture>(&picture_, [](const PainterPicture*) {});
  }
  mutable int prepared = 0;
  bool shown = true;
  GridTexts data{{"1", "0"}, {"3", "1"}};
  int anchored = 0;

 private:
  LoggedPicture picture_;
};

// Stands in for the results window through ResultsSource. The public members are the knobs a test
// turns before printing and the records it reads afterwards.
class FakeForm10 : public QWidget, public ResultsSource {
 public:
  FakeForm10() {
    setObjectName("Form10");
    for (const char* n : {"MSChart1", "MSChart4", "MSChart5", "MSChart6", "MSChart7", "MSChart8", "MSChart9",
                          "MSChart10", "Graphimprim"})
      charts_[n] = std::make_unique<FakeChart>(n, log);
  }
  int tabCount() const override { return static_cast<int>(captions.size()); }
  bool tabVisible(int tab) const override { return visible.contains(tab); }
  QString tabCaption(int tab) const override { return captions[tab]; }
  int selectedTab() const override { return selected; }
  GridTexts gridTexts(int table) const override {
    // The read is recorded before the hook runs, so gridReads already holds this table when
    // duringRead is called.
    gridReads << table;
    // Lets a test act in the middle of a print, from inside the dialog's own call.
    if (duringRead) duringRead();
    return {{"", "", ""}, {"1", "2.5", "3"}, {"2", "4.5", "6"}};
  }
  QString listingPath() const override { return listing; }
  QString sectionText() const override { return section; }
  // An unknown name gives null here, whereas fake() throws on one, so a misspelt chart name in a
  // test fails loudly.
  PrintableChart* chart(const QString& name) override {
    auto it = charts_.find(name);
    return it == charts_.end() ? nullptr : it->second.get();
  }
  FakeChart& fake(const QString& name) { return *charts_.at(name); }
  QString quantityText(int k) const override { return QString("Grandeur %1").arg(k + 1); }
  std::optional<ExtremesLabels> extremesShown(int) const override { return ExtremesLabels{"1.0", "3.0"}; }
  const PainterPicture* sketch() const override { return &sketch_; }
  int codeCalcul() const override { return 0; }
  int module() const override { return shown; }

  PaintLog log;
  QStringList captions{"Tableau", "Listing", "Graphique", "Fondation", "Profil", "", "Courbes", "Courbe", "Dorima"};
  // Tabs 4, 5 and 8 are hidden: six of the nine captions have a visible tab.
  QSet<int> visible{0, 1, 2, 3, 6, 7};
  int selected = 0;
  int shown = 1;  // the module whose results are shown
  QString listing;
  QString section = "1";
  mutable QList<int> gridReads;
  std::function<void()> duringRead;

 private:
  std::map<QString, std::unique_ptr<FakeChart>> charts_;
  LoggedPicture sketch_{"Picture3", log};
};

// Page widths and heights of a PDF, from its page dictionaries.
QList<QSizeF> pdfPages(const std::string& bytes) {
  QList<QSizeF> pages;
  // Matches only boxes that start at 0 0 and are written with these exact spaces; any other form
  // would go uncounted.
  QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
  // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset the
  // search.
  auto it = box.globalMatch(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
  while (it.hasNext()) {
    auto m = it.next();
    pages.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
  }
  return pages;
}

// Writes one letter a page, P when taller than wide and L otherwise: 595 x 842 followed by 842 x
// 595 gives "PL". A square page counts as L.
QString orientations(const QList<QSizeF>& pages) {
  QString s;
  for (const auto& p : pages) s += p.width() < p.height() ? 'P' : 'L';
  return s;
}

// The Session owns the scripted dialogs and the Bench keeps a plain pointer to them; form10
// belongs to the Bench. The folder is declared first, so it is still there while the destructor
// body deletes the window.
struct Bench {
  ScratchProgramFolder folder;
  ScriptedDialogs* dialogs = nullptr;
  FakeForm10* form10 = nullptr;
  fs::path pdf;

  explicit Bench(int module) {
    Session::reset();
    Session& s = Session::instance();
    s.setProgramFolder(folder.program());
    s.setLanguage(gelva::testing::frenchTables());
    folder.write("prive/logo.svg", ScratchProgramFolder::read(std::string(GELVA_DATA_DIR) + "/prive/logo.svg"));
    s.Dossier_Langue = "Francais";
    s.Module_Courant = module;
    auto d = std::make_unique<ScriptedDialogs>();
    // Taken before the move, after which d is empty.
    dialogs = d.get();
    s.setDialogs(std::move(d));
    // With no printer installed, the printer step asks for a PDF file, which the scripted dialogs
    // can answer.
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    pdf = folder.root() / "impression.pdf";
    // Only these two templates exist in the scratch folder.
    // missingTemplateIsReportedAndNothingPrinted relies on module 2 finding none.
    for (const char* t : {"cvrres1.txt", "cvrres2.txt"})
      folder.write(fs::path("modules") / "Francais" / t, "Profondeur\r\nTassement\r\nContrainte\r\n");
    form10 = new FakeForm10;
    // Set apart from Module_Courant so that a test can make the two differ.
    form10->shown = module;
    s.registerWindow(form10);
  }
  ~Bench() {
    // A test that closes the window early sets form10 to null, which makes this delete harmless.
    delete form10;
    // No event loop runs between tests, so windows waiting for deferred deletion are destroyed
    // here rather than during a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Loading ticks the box of the selected tab, so all the boxes are cleared before the wanted ones
  // are set. The PDF path is queued as the answer to the file question that press() will bring up.
  frmImpression* open(std::initializer_list<int> ticked) {
    frmImpression* w = frmImpression::load();
    for (int i = 0; i < frmImpression::kBoxes; ++i) w->Check1(i)->setChecked(false);
    for (int i : ticked) w->Check1(i)->setChecked(true);
    dialogs->files.push_back(QString::fromStdString(pdf.string()));
    return w;
  }
  void press(frmImpression* w) { QTest::mouseClick(w->findChild<QPushButton*>("CmdValider"), Qt::LeftButton); }
  QString printed() const {
    const std::string bytes = ScratchProgramFolder::read(pdf);
    return bytes.rfind("%PDF-", 0) == 0 ? orientations(pdfPages(bytes)) : QString("no PDF");
  }
};

}  // namespace

class FrmImpressionTest : public QObject {
  Q_OBJECT
 private slots:
  void boxesFollowTheVisibleTabsWithoutEmptyRows() {
    Bench b(1);
    b.form10->captions[0] = QString(36, 'a') + "éèàùçô";  // 42 characters
    b.form10->captions[1] = "Liste";
    b.form10->selected = 1;
    frmImpression* w = frmImpression::load();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Choix Impression"));
    // A caption is cut to 30 characters before the dots: the 36 letters a lose six, and the
    // accents go with them. A short one such as "Liste" gets the dots as well.
    QCOMPARE(w->Check1(0)->text(), QString(30, 'a') + "...");
    QCOMPARE(w->Check1(1)->text(), QString("Liste..."));
    QCOMPARE(w->Check1(6)->text(), QString("Courbes..."));
    QVERIFY(!w->Check1(0)->isChecked());
    QVERIFY(w->Check1(1)->isChecked());
    // The boxes shown stand one under the other, hidden tabs leaving no empty row.
    int row = 0;
    for (int i = 0; i < b.form10->tabCount(); ++i) {
      QCOMPARE(w->Check1(i)->isVisibleTo(w), b.form10->visible.contains(i));
      if (!b.form10->visible.contains(i)) continue;
      // Row counts visible tabs only. Tabs 0 to 3 take rows 0 to 3, then tab 6 stands on row 4 and
      // tab 7 on row 5.
      QCOMPARE(w->Check1(i)->y(), w->Check1(0)->y() + row++ * w->Check1(0)->height());
    }
    // Makes sure some tab really was hidden, here 6 rows for 9 tabs; otherwise the loop would
    // prove nothing about gaps.
    QVERIFY(row < b.form10->tabCount());
    // Tabs are numbered 0 to 8, so box 9 has none behind it and must stay hidden.
    QVERIFY(!w->Check1(9)->isVisibleTo(w));
    // Shared with the sink, which windows may still call after this test.
    auto hint = std::make_shared<QString>();
    Session::instance().statusHelpSink = [hint](const QString& text) { *hint = text; };
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->findChild<QFrame*>("Frame1"), &move);
    QCOMPARE(*hint, QString::fromUtf8("Fenêtre de sélection des documents à imprimer"));
    QVERIFY(!w->findChild<QProgressBar*>("prgBarImpr")->isVisibleTo(w));
  }

  void cancelledPrinterStepPrintsNothing() {
    Bench b(1);
    QPointer<frmImpression> w = frmImpression::load();
    w->Check1(0)->setChecked(true);
    // An empty answer is the user cancelling the file question.
    b.dialogs->files.push_back(std::nullopt);
    b.press(w);
    QVERIFY(!fs::exists(b.pdf));
    // No table was read either: the printer step comes before any results are fetched.
    QVERIFY(b.form10->gridReads.isEmpty());
    QVERIFY(!Session::instance().isLoaded("frmImpression"));
  }

  void calvorinTablesChartsAndSketchInOrder() {
    Bench b(1);
    // Placed here to show, at the end, that printing leaves the user's clipboard as it was.
    QGuiApplication::clipboard()->setText("à garder");
    b.form10->fake("MSChart9").data = {{"2", "0"}};
    // A QPointer turns null when the dialog is destroyed, so the check after the press shows that
    // the dialog is still alive, not merely that a stale address remains.
    QPointer<frmImpression> w = b.open({0, 2, 3});
    b.press(w);
    // Table; table then chart; sketch then chart: five pages, portrait then landscape.
    QCOMPARE(b.printed(), QString("PPLLL"));
    QCOMPARE(b.form10->log.painted, (QStringList{"MSChart9", "Picture3", "Graphimprim"}));
    QCOMPARE(b.form10->gridReads, (QList<int>{1, 2}));
    QCOMPARE(b.form10->fake("MSChart9").anchored, 1);
    QVERIFY(w);  // unloaded once control returns to the event loop
    QCOMPARE(w->findChild<QProgressBar*>("prgBarImpr")->value(), 100);
    QVERIFY(!Session::instance().isLoaded("frmImpression"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("à garder"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // The same tab 2 gives a table and a chart for module 1, but a single landscape page and no
  // table read for module 8.
  void windaxelChartTabPrintsTheChartOnly() {
    Bench b(8);
    QPointer<frmImpression> w = b.open({2});
    b.press(w);
    QCOMPARE(b.printed(), QString("L"));
    QVERIFY(b.form10->gridReads.isEmpty());
  }

  void fiveChartsAndTheDorimaChartTab() {
    Bench b(3);
    b.form10->fake("MSChart6").shown = false;
    // Tab 8 is hidden, yet its box can be ticked from code and its chart is printed.
    QPointer<frmImpression> w = b.open({6, 8});
    b.press(w);
    QCOMPARE(b.printed(), QString("LL"));
    // MSChart6 is not shown and is skipped without stopping the others. Five pictures on two pages
    // means that charts share a page.
    QCOMPARE(b.form10->log.painted, (QStringList{"MSChart4", "MSChart5", "MSChart7", "MSChart8", "MSChart1"}));
  }

  void printsForTheModuleOfTheResultsShownNotTheCurrentOne() {
    Bench b(1);  // CALVORIN's results, whose templates are in the scratch program folder
    QPointer<frmImpression> w = b.open({0});
    Session::instance().Module_Courant = 2;  // the DORIMA window activated since
    b.press(w);
    QCOMPARE(b.printed(), QString("P"));
    // The PDF file proposed is named after the results' module too.
    QVERIFY2(b.dialogs->initialPaths.last().contains("CALVORIN"), qPrintable(b.dialogs->initialPaths.last()));
    QVERIFY(b.dialogs->messages.empty());
  }

  void missingTemplateIsReportedAndNothingPrinted() {
    Bench b(2);  // DORIMA's template is not in the scratch program folder
    // Two tabs are ticked, and the template missing for one of them must stop the whole run,
    // leaving no partial PDF.
    QPointer<frmImpression> w = b.open({7, 0});
    b.press(w);
    QVERIFY(!fs::exists(b.pdf));
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QVERIFY(b.dialogs->messages[0].text.contains("drmres2.txt"));
    QCOMPARE(b.dialogs->messages[0].icon, MsgIcon::Critical);
    // The dialog is already unloaded from the Session but its deletion is deferred, so its button
    // can still be examined.
    QVERIFY(w);
    QVERIFY(w->findChild<QPushButton*>("CmdValider")->isEnabled());
    // The wait cursor has to be restored on the failure path too.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!Session::instance().isLoaded("frmImpression"));
  }

  void listingSectionOutOfRangeIsReported() {
    Bench b(7);
    b.form10->listing = QString::fromStdString(
        ScratchProgramFolder::writeAt(b.folder.root() / "p.Gli", "a\r\n#zembo###\r\nb\r\n").string());
    // The single marker line splits the listing into two sections, so "3" is out of range, while
    // "2", tried below, prints.
    b.form10->section = "3";
    QPointer<frmImpression> w = b.open({1});
    b.press(w);
    QVERIFY(!fs::exists(b.pdf));
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    b.form10->section = "2";
    w = b.open({1});
    b.press(w);
    QCOMPARE(b.printed(), QString("P"));
  }

  void printAskedForWhilePrintingIsIgnored() {
    Bench b(1);
    QPointer<frmImpression> w = b.open({0});
    frmImpression* reopened = nullptr;
    // Asks for the dialog again from within the first table read. load() must return the one that
    // is printing, since replacing it would pull the dialog from under its own print.
    b.form10->duringRead = [&] { reopened = frmImpression::load(); };
    b.press(w);
    QCOMPARE(reopened, w.data());
    QCOMPARE(b.printed(), QString("P"));
  }

  void closedResultsWindowLeavesNothingToPrint() {
    Bench b(1);
    QPointer<frmImpression> w = b.open({0});
    delete b.form10;
    // Cleared so that the Bench does not delete the window a second time.
    b.form10 = nullptr;
    b.press(w);
    QVERIFY(!fs::exists(b.pdf));
    // The file question is not even asked when there are no results.
    QCOMPARE(b.dialogs->fileTitles.size(), 0);
    QVERIFY(!Session::instance().isLoaded("frmImpression"));
  }

  void mainWindowEntriesOpenTheDialogAndChooseThePrinter() {
    Bench b(1);
    std::unique_ptr<MDIForm1> main(createMainWindow());
    Session& s = Session::instance();
    s.mainWindow = main.get();
    main->findChild<QAction*>("Imprim")->trigger();
    QPointer<frmImpression> first = s.windowAs<frmImpression>("frmImpression");
    QVERIFY(first);
    main->findChild<QAction*>("Imprim")->trigger();  // loaded afresh
    // The replaced dialog disappears only once its deferred deletion is carried out; without this,
    // first would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(s.windowAs<frmImpression>("frmImpression"));

    b.dialogs->files.push_back(QString::fromStdString(b.pdf.string()));
    main->findChild<QAction*>("Configuration_Imp")->trigger();
    QVERIFY(s.Choix_Imprimante().toPdf);
    QCOMPARE(s.Choix_Imprimante().pdfPath, QString::fromStdString(b.pdf.string()));
    QCOMPARE(b.dialogs->fileTitles.last(), s.TabTXT(kTexteImprimerPdf));
    // Done while main still exists, because main is destroyed before the Bench at the end of the
    // scope.
    s.unload("frmImpression");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void unwritablePdfIsReportedAndLeavesNoFile() {
    Bench b(8);
    QPointer<frmImpression> w = frmImpression::load();
    // Tab 0 is the selected one, so its box comes up ticked; clearing it leaves one chart to
    // print.
    w->Check1(0)->setChecked(false);
    w->Check1(7)->setChecked(true);
    // The folder "absent" is never created, so the file cannot be opened for writing.
    const fs::path bad = b.folder.root() / "absent" / "x.pdf";
    b.dialogs->files.push_back(QString::fromStdString(bad.string()));
    b.press(w);
    QVERIFY(!fs::exists(bad));
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QVERIFY2(b.dialogs->messages[0].text.contains("x.pdf"), qPrintable(b.dialogs->messages[0].text));
    QVERIFY(b.dialogs->messages[0].text.startsWith(" 482 : Impression impossible sur : "));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The chart was prepared for the page on a copy: a refused print leaves the one on screen.
    QCOMPARE(b.form10->fake("MSChart10").prepared, 1);
    QCOMPARE(b.form10->fake("MSChart10").anchored, 0);
  }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(FrmImpressionTest)
#include "frm_impression_uitest.moc"
