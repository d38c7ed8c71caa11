#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QMenuBar>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <signal.h>

#include <cerrno>
#include <functional>
#include <memory>

#include "base/file_io.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_run.h"
#include "printing/listing.h"
#include "results/result_sections.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;

// A program folder whose solvers are stand-ins: calvorin writes results, dorima sleeps,
// haliko fails, rumbex crashes.
class SolverRunTest : public QObject {
  Q_OBJECT
  QTemporaryDir programFolder_;
  QTemporaryDir projects_;
  ScriptedDialogs* dialogs_ = nullptr;
  std::unique_ptr<QMainWindow> main_;

  void link(const char* standin, const char* solver) {
    QFile::remove(programFolder_.filePath(solver));
    QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, programFolder_.filePath(solver));
  }

  // Ended, or ended and waiting only to be reaped by whoever took it over.
  static bool processGone(qint64 pid) {
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return errno == ESRCH;
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
  }

  void clickStopAfter(int ms) {
    QTimer::singleShot(ms, [] {
      auto* w = Session::instance().windowAs<Form40>("Form40");
      QVERIFY(w && w->isVisible());
      QTest::mouseClick(w->findChild<QLabel*>("Label2"), Qt::LeftButton);
    });
  }

  // The stop clicked once `ready` holds (polled), the solver then being where the test needs it
  // however loaded the machine is.
  void clickStopWhen(std::function<bool()> ready) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [this, ready, poll, clock = std::make_shared<QElapsedTimer>()] {
      if (!clock->isValid()) clock->start();
      if (!ready() && clock->elapsed() < 30000) {
        QTimer::singleShot(20, *poll);
        return;
      }
      clickStopAfter(0);
      *poll = nullptr;  // ends the cycle the function holds on itself
    };
    QTimer::singleShot(0, *poll);
  }

  QString projectFolder(const QString& name) {
    QDir(projects_.path()).mkpath(name);
    const QString folder = projects_.filePath(name);
    QFile input(folder + "/Essai quai.cvr");
    input.open(QIODevice::WriteOnly);
    input.write("DONNEES CALVORIN\r\n 1 \r\n");
    return folder;
  }

 private slots:
  void initTestCase() {
    link("standin_results", "calvorin");
    link("standin_sleep", "dorima");
    link("standin_fail", "haliko");
    link("standin_crash", "rumbex");
    link("standin_echo", "ostrival");
  }

  void init() {
    Session::reset();
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs_ = dialogs.get();
    Session& s = Session::instance();
    s.setDialogs(std::move(dialogs));
    s.Repertoire_Application = programFolder_.path() + "/";
    main_ = std::make_unique<QMainWindow>();
    main_->resize(800, 600);
    main_->show();
    s.mainWindow = main_.get();
  }

  void cleanup() { main_.reset(); }

  void normalRunInAFolderWithBlanks() {
    const QString folder = projectFolder("Projets de test");
    SolverRunResult r =
        runSolver(main_.get(), {"calvorin", folder, "Essai quai.cvr", {"Essai quai.Ali", "Essai quai.A01"}});
    QVERIFY2(r.succeeded, qPrintable(r.error));
    QVERIFY(dialogs_->messages.empty());
    QFile listing(folder + "/Essai quai.Ali");
    QVERIFY(listing.open(QIODevice::ReadOnly));
    QVERIFY(listing.readLine().startsWith("*** "));
    QVERIFY(!Session::instance().isLoaded("Form40"));
    QVERIFY(!Session::instance().Calcul_En_Cours);
  }

  // Each name reaches the solver as one argument, blanks and all: the one input name, or the
  // list of a solver of several files.
  void namesReachTheSolverWhole() {
    const QString folder = projectFolder("deux fichiers");
    QFile second(folder + "/second fichier.pts");
    QVERIFY(second.open(QIODevice::WriteOnly));
    second.close();
    struct Case {
      QStringList arguments;
      QByteArray received;
    } cases[] = {
        {{}, "Essai quai.cvr\n"},
        {{"Essai quai.cvr", "second fichier.pts"}, "Essai quai.cvr\nsecond fichier.pts\n"},
    };
    for (const Case& c : cases) {
      SolverRunRequest request{"ostrival", folder, "Essai quai.cvr", {}};
      request.arguments = c.arguments;
      SolverRunResult r = runSolver(main_.get(), request);
      QVERIFY2(r.succeeded, qPrintable(r.error));
      QFile echo(folder + "/arguments.txt");
      QVERIFY(echo.open(QIODevice::ReadOnly));
      QCOMPARE(echo.readAll(), c.received);
    }
  }

  void emergencyStopEndsTheSolver() {
    const QString folder = projectFolder("stop");
    QElapsedTimer clock;
    clock.start();
    SolverRunResult second;
    QTimer::singleShot(200, [&] {
      // A second run while one is under way is refused at once.
      second = runSolver(main_.get(), {"calvorin", folder, "Essai quai.cvr", {}});
    });
    clickStopAfter(300);
    SolverRunResult r = runSolver(main_.get(), {"dorima", folder, "Essai quai.cvr", {}});
    QVERIFY(!r.succeeded);
    QVERIFY(r.stopped);
    QVERIFY(!second.succeeded);
    // Refused aloud: the message of a run already under way, in an error box.
    QCOMPARE(second.error, Session::instance().TabERR(msg::kCalculEnCours));
    bool said = false;
    for (const auto& m : dialogs_->messages) said |= m.text == second.error && m.icon == MsgIcon::Critical;
    QVERIFY(said);
    QVERIFY(!QFile::exists(folder + "/Essai quai.Ali"));
    QCOMPARE(Session::instance().Arret_Calcul, int16_t(1));
    QVERIFY(clock.elapsed() < 10000);  // the sleeping solver was ended, not waited for
    QVERIFY(!Session::instance().isLoaded("Form40"));
  }

  void failuresAreReportedAndFail() {
    struct Case {
      const char* solver;
      const char* expected;
    } cases[] = {{"haliko", "code 3"}, {"rumbex", "anormalement"}, {"quendra", "introuvable"}};
    for (const auto& c : cases) {
      dialogs_->messages.clear();
      SolverRunResult r = runSolver(main_.get(), {c.solver, projectFolder("fail"), "Essai quai.cvr", {}});
      QVERIFY(!r.succeeded);
      QVERIFY(!r.stopped);
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QVERIFY2(dialogs_->messages[0].text.contains(c.expected), qPrintable(dialogs_->messages[0].text));
      QVERIFY(dialogs_->messages[0].icon == MsgIcon::Critical);
    }
  }

  // A run succeeds only on result files it wrote: files an earlier run left, even dated ahead
  // by another machine's clock, do not make a solver that wrote nothing look successful.
  void resultsOfAnEarlierRunDoNotCount() {
    const struct {
      const char* earlier;
    } cases[] = {{"standin_results"}, {"standin_future"}};
    for (const auto& c : cases) {
      const QString folder = projectFolder(c.earlier);
      const QStringList results = {"Essai quai.Fli", "Essai quai.F01"};
      link(c.earlier, "sartovine");
      SolverRunResult first = runSolver(main_.get(), {"sartovine", folder, "Essai quai.cvr", results});
      QVERIFY2(first.succeeded, qPrintable(first.error));
      const QDateTime listingTime = QFileInfo(folder + "/Essai quai.Fli").lastModified();

      link("standin_silent", "sartovine");
      dialogs_->messages.clear();
      SolverRunResult second = runSolver(main_.get(), {"sartovine", folder, "Essai quai.cvr", results});
      QVERIFY2(!second.succeeded, c.earlier);
      QVERIFY2(second.error.contains("Essai quai.Fli"), qPrintable(second.error));
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QCOMPARE(QFileInfo(folder + "/Essai quai.Fli").lastModified(), listingTime);
    }
    link("standin_results", "sartovine");
  }

  // The stop ends what the solver started too: its child never writes the listing.
  void stopEndsTheProcessesTheSolverStarted() {
    link("standin_child", "sartovine");
    const QString folder = projectFolder("enfant");
    // Stopped once the solver has started its child and written its number (the file is made
    // empty first).
    clickStopWhen([folder] { return QFileInfo(folder + "/Essai quai.cvr.pid").size() > 0; });
    SolverRunResult r = runSolver(main_.get(), {"sartovine", folder, "Essai quai.cvr", {"Essai quai.Fli"}});
    QVERIFY(r.stopped);
    QVERIFY(!r.succeeded);
    QFile pidFile(folder + "/Essai quai.cvr.pid");
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 child = pidFile.readAll().toLongLong();
    QVERIFY(child > 0);
    QTest::qWait(3500);  // past the moment the child would have written
    QVERIFY(!QFile::exists(folder + "/Essai quai.Fli"));
    QVERIFY(processGone(child));
    link("standin_results", "sartovine");
  }

  // A results window holds the large listing and table of an earlier run when the solver writes
  // them anew, in place: what the window shows keeps every byte it had, neither the new run's
  // nor zeros, and the files hold the new run's.
  void aRunOverLargeResultsStillShownKeepsWhatTheyShow() {
    const QString folder = projectFolder("fenetre ouverte");
    const std::filesystem::path listingFile = (folder + "/Essai quai.Ali").toStdString();
    const std::filesystem::path tableFile = (folder + "/Essai quai.A01").toStdString();
    std::string listingBytes = "Ancien calcul @Arial@12@1@0@0@\r\n", tableBytes = "Pieu 1\r\nIncrements\r\n";
    while (listingBytes.size() < (size_t{5} << 20)) listingBytes += "   1      0.50     12.500    -3.25\r\n";
    while (tableBytes.size() < (size_t{5} << 20)) tableBytes += "1 0.5 0.25 -3.5\r\n";
    QVERIFY(!writeFileBytes(listingFile, listingBytes));
    QVERIFY(!writeFileBytes(tableFile, tableBytes));
    const printing::Listing listing = printing::Charge_Listing(listingFile, nullptr);
    const results::ResultTable table = results::Lit_Sections_Resultats(tableFile, nullptr);
    const std::string listingShown = listing.sections.at(0).text();
    const std::string lastRow(table.sections.at(0).lines.back());

    SolverRunResult r = runSolver(main_.get(), {"calvorin", folder, "Essai quai.cvr", {"Essai quai.Ali", "Essai quai.A01"}});
    QVERIFY2(r.succeeded, qPrintable(r.error));
    QVERIFY(std::filesystem::file_size(listingFile) < 1000);
    QVERIFY(std::filesystem::file_size(tableFile) < 1000);
    QVERIFY(listing.sections[0].text() == listingShown);
    QCOMPARE(std::string(table.sections[0].lines.front()), std::string("Pieu 1"));
    QCOMPARE(std::string(table.sections[0].lines.back()), lastRow);
    QVERIFY(table.text->view() == tableBytes);
    // The next reading shows the new run.
    QCOMPARE(std::string(results::Lit_Sections_Resultats(tableFile, nullptr).sections.at(0).lines.back()),
             std::string("2 1.5 -2.5E-03"));
  }

  void missingResultFileFailsTheRun() {
    SolverRunResult r = runSolver(main_.get(), {"calvorin", projectFolder("res"), "Essai quai.cvr", {"Essai quai.A04"}});
    QVERIFY(!r.succeeded);
    QVERIFY(r.error.contains("A04"));
  }

  // While the solver runs only the calculation window answers, and every other window shows it:
  // disabled under a busy cursor. The stop gives everything back as it was and says the run
  // was stopped, once.
  void aRunShowsItselfAndSaysWhenStopped() {
    Session::instance().setLanguage(gelva::testing::frenchTables());
    auto* menu = main_->menuBar()->addMenu("Fichier");
    auto* toolBar = main_->addToolBar("outils");
    auto* client = new QWidget;
    main_->setCentralWidget(client);
    QWidget other;  // another window on screen, and one the program had disabled itself
    other.show();
    QWidget* alreadyOff = new QWidget(client);
    alreadyOff->setEnabled(false);
    QList<QWidget*> seen;
    bool stopAnswers = false, busyCursor = false;
    QTimer::singleShot(300, [&] {
      auto* w = Session::instance().windowAs<Form40>("Form40");
      QVERIFY(w && w->isVisible());
      for (QWidget* x : {static_cast<QWidget*>(main_->menuBar()), static_cast<QWidget*>(toolBar), client, &other})
        if (!x->isEnabled()) seen << x;
      busyCursor = main_->cursor().shape() == Qt::BusyCursor && other.cursor().shape() == Qt::BusyCursor;
      auto* stop = w->findChild<QLabel*>("Label2");
      stopAnswers = stop->isEnabled();
      QTest::mouseClick(stop, Qt::LeftButton);
    });
    SolverRunResult r = runSolver(main_.get(), {"dorima", projectFolder("occupe"), "Essai quai.cvr", {}});
    QVERIFY(r.stopped);
    QCOMPARE(seen.size(), 4);
    QVERIFY(stopAnswers);
    QVERIFY(busyCursor);
    for (QWidget* x : {static_cast<QWidget*>(main_->menuBar()), static_cast<QWidget*>(toolBar), client, &other})
      QVERIFY(x->isEnabled());
    QVERIFY(!alreadyOff->isEnabled());
    QVERIFY(menu->isEnabled());
    QCOMPARE(main_->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages[0].text, Session::instance().TabERR(msg::kArretUrgence));
    QVERIFY(dialogs_->messages[0].text.contains(QString::fromUtf8("arrêt d'urgence")));
    QCOMPARE(r.error, dialogs_->messages[0].text);
  }

  // The child window whose button started the run is still the one in use when it ends: the
  // run disables every child window, which would hand the activation (and the menus) to another.
  void aRunGivesTheFrontBackToTheWindowThatStartedIt() {
    auto* area = new QMdiArea;
    main_->setCentralWidget(area);
    auto* view = area->addSubWindow(new QWidget);
    view->show();
    auto* module = new QWidget;
    auto* calculer = new QPushButton("Calculer", module);
    auto* frame = area->addSubWindow(module);
    frame->show();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    area->setActiveSubWindow(frame);
    calculer->setFocus();
    QCOMPARE(area->activeSubWindow(), frame);
    SolverRunResult r = runSolver(main_.get(), {"calvorin", projectFolder("devant"), "Essai quai.cvr", {"Essai quai.Ali"}});
    QVERIFY2(r.succeeded, qPrintable(r.error));
    QCOMPARE(area->activeSubWindow(), frame);
    QCOMPARE(main_->focusWidget(), calculer);
  }

  // In validation mode the calculation window is loaded for the whole run but never shown.
  void validationModeKeepsTheWindowHidden() {
    Session::instance().Mode_Validation = 1;
    bool looked = false, hidden = false;
    QTimer::singleShot(300, [&] {
      auto* w = Session::instance().windowAs<Form40>("Form40");
      looked = w != nullptr;
      hidden = w && !w->isVisible();
      if (w) w->Label2_Click();  // ends the sleeping solver
    });
    SolverRunResult r = runSolver(main_.get(), {"dorima", projectFolder("validation"), "Essai quai.cvr", {}});
    QVERIFY(looked);
    QVERIFY(hidden);
    QVERIFY(r.stopped);
    QVERIFY(!Session::instance().isLoaded("Form40"));
  }
};

QTEST_MAIN(SolverRunTest)
#include "solver_run_uitest.moc"
