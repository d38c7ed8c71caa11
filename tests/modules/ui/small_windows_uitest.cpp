/*
 * Tests two small windows, Form19 with a picture and Form58 with two labels, inside a running main
 * window. Before each test, init builds a scratch folder, a fresh session, the main window and a
 * one-colour picture file; cleanup takes them down in reverse. The tests open the windows through
 * their static calls and then measure geometry, text and pixels. Dialog answers are queued
 * beforehand in the session's scripted dialogs, so nothing waits for a user.
 */
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/file_io.h"
#include "base/ui/twips.h"
#include "modules/ui/form19.h"
#include "modules/ui/form58.h"
#include "printing/ui/printer_choice.h"
#include "translation/french_tables.h"

using namespace gelva;
namespace fs = std::filesystem;

namespace {
// An opaque colour, saved as PNG without loss, so a pixel read back can be compared exactly.
const QRgb kFigure = qRgb(200, 30, 30);

// Sizes given to a child window include its MDI frame, so they are measured on the enclosing
// QMdiSubWindow; a widget without one stands for itself.
QWidget* outerOf(QWidget* w) {
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  return frame ? static_cast<QWidget*>(frame) : w;
}
}  // namespace

class SmallWindowsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  // Raw pointer owned by the test: set in init, deleted in cleanup.
  MDIForm1* main_ = nullptr;

  // The cast is unchecked: it holds only while the session's dialogs are the scripted ones.
  ScriptedDialogs& dialogs() { return static_cast<ScriptedDialogs&>(Session::instance().dialogs()); }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    main_ = gelva::testing::startedMainWindow();
    main_->showNormal();
    main_->resize(1000, 700);
    fs::create_directories(folder_->program() / "aide");
    QImage figure(40, 30, QImage::Format_RGB32);
    figure.fill(kFigure);
    QVERIFY(figure.save(QString::fromStdString((folder_->program() / "aide" / "figure.png").string())));
    // Delivers the pending show and resize events, so tests start from a settled layout.
    QCoreApplication::processEvents();
  }

  // Qt Test calls this after every test, a failed one included. The windows go while the session
  // still exists, and the folder goes last.
  void cleanup() {
    Session::instance().unload("Form58");
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void figureTakesTheSceneWindowSizeUntilItsCallerGivesOne() {
    Session& s = Session::instance();
    auto* scene = new QWidget;
    scene->setObjectName("Form63");
    main_->addChild(scene, QPoint(200, 0), false)->resize(420, 310);
    Form19* w = Form19::affiche("aide/figure.png");
    // Only the size comes from Form63: the scene stands at x = 200, the figure window at 0.
    QCOMPARE(outerOf(w)->size(), QSize(420, 310));
    QCOMPARE(outerOf(w)->pos(), QPoint(0, 0));
    QCOMPARE(w->windowTitle(), s.TabTXT(20));
    QVERIFY(!w->Image1()->pixmap().isNull());

    // The same window, given the caller's size and laid out again inside it.
    QCOMPARE(Form19::affiche("aide/figure.png", QSize(300, 240)), w);
    QCoreApplication::processEvents();
    QCOMPARE(outerOf(w)->size(), QSize(300, 240));
    const QRect figure = w->Image1()->geometry();
    // The picture keeps a margin of 1% on each side: a client width of 300 would give x = 3 and
    // width 294.
    QCOMPARE(figure.x(), qRound(0.01 * w->width()));
    QCOMPARE(figure.y(), qRound(0.01 * w->height()));
    QCOMPARE(figure.width(), qRound(0.98 * w->width()));
    QCOMPARE(figure.height(), qRound(0.98 * w->height()));
    const QRect button = w->Image2()->geometry();
    const int side = twips::px(255);
    QCOMPARE(button.size(), QSize(side, side));
    // The button's left edge lies 1.25 sides before the picture's right edge, which leaves a
    // quarter side free. At 15 twips a pixel the side is 17, so the gap is about 4 pixels.
    QCOMPARE(button.x(), qRound(figure.x() + figure.width() - 1.25 * side));
    QCOMPARE(button.y(), qRound(figure.y() + figure.height() - 1.25 * side));
  }

  void missingFigureLeavesItsNameInAnEmptyFrame() {
    Form19* w = Form19::affiche("aide/absente.png", QSize(200, 150));
    QVERIFY(w->Image1()->pixmap().isNull());
    QCOMPARE(w->Image1()->text(), QString("absente.png"));
    // A figure that reads replaces the name.
    Form19::affiche("aide/figure.png");
    QVERIFY(w->Image1()->text().isEmpty());
  }

  void printTakesTheClientAreaWithoutItsButton() {
    Session& s = Session::instance();
    Form19* w = Form19::affiche("aide/figure.png", QSize(300, 240));
    QCoreApplication::processEvents();
    const QImage page = w->clientImage();
    const QPoint under = w->Image2()->geometry().center();
    // The picture's colour where the button's centre lies shows that the button was left out of
    // the image; the next check shows it is still visible on screen.
    QCOMPARE(QColor(page.pixel(under)).rgb(), kFigure);
    QVERIFY(w->Image2()->isVisible());

    // With no printer reported, the output goes to a PDF file whose name is asked for in a dialog.
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    const fs::path pdf = folder_->root() / "figure.pdf";
    // Queued before the click, because click() runs the handler before it returns.
    dialogs().files.push_back(QString::fromStdString(pdf.string()));
    w->Image2()->click();
    const auto bytes = readFileBytes(pdf, nullptr);
    // Tests only the signature at the start of the file: rfind from position 0 can match nowhere
    // else.
    QVERIFY(bytes && bytes->rfind("%PDF-", 0) == 0);
    QVERIFY(dialogs().messages.empty());
    QVERIFY(w->Image2()->isVisible());
  }

  void assistantWaitIsACentredToolWindowOfItsOwn() {
    Session& s = Session::instance();
    Form58* w = Form58::load();
    QVERIFY(w->isWindow());
    QVERIFY(w->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(w->windowTitle(), s.TabTXT(1));
    QCOMPARE(w->findChild<QLabel*>("Label1")->text(), s.TabTXT(178));
    QCOMPARE(w->findChild<QLabel*>("Label2")->text(), s.TabTXT(179));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Two pixels of slack, both axes added, absorb the rounding of centres of odd and even sizes.
    QVERIFY((w->frameGeometry().center() - centre).manhattanLength() <= 2);
    // Loading again returns the window already open, not a second one.
    QCOMPARE(Form58::load(), w);
    s.unload("Form58");
    QVERIFY(!s.isLoaded("Form58"));
  }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(SmallWindowsTest)
#include "small_windows_uitest.moc"
