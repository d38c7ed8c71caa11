/*
 * Runs the complete graph print against a window, once on a recording canvas and once on a PDF
 * canvas that cannot write its file. Scripted dialogs stand in for the message boxes, so that the
 * tests can read what was announced. Both tests end on the same rule: the window is enabled
 * afterwards, whether the print returned or threw.
 */
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "printing/recording_canvas.h"
#include "printing/ui/complete_graph_print.h"
#include "printing/ui/painter_canvas.h"
#include "translation/language_files.h"
#include "translation/french_tables.h"

using namespace gelva;
using namespace gelva::printing;
using gelva::testing::ScratchProgramFolder;

class CompleteGraphPrintTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this before each test function, so each starts with a reset session and an empty
  // script.
  void init() {
    Session::reset();
    Session::instance().setLanguage(
        gelva::testing::frenchTables());
    auto d = std::make_unique<ScriptedDialogs>();
    // The pointer is taken before the move, since the session owns the dialogs from then on.
    dialogs_ = d.get();
    Session::instance().setDialogs(std::move(d));
  }

  void advancedSartovineIsAnnouncedAndTheWindowComesBack() {
    // Only module 6 together with the advanced flag gives a message; the other two rows each
    // change one of these conditions.
    const struct {
      int module;
      bool advanced;
      size_t messages;
    } cases[] = {{6, true, 1}, {6, false, 0}, {3, true, 0}};
    for (const auto& k : cases) {
      dialogs_->messages.clear();
      QWidget form10;
      PageContext ctx;
      ctx.Module_Courant = k.module;
      RecordingCanvas canvas;
      imprimGraphComplet(&form10, canvas, ctx, CompleteGraphInputs{}, k.advanced);
      QCOMPARE(dialogs_->messages.size(), k.messages);
      if (k.messages) {
        QCOMPARE(dialogs_->messages[0].text, Session::instance().TabERR(155));
        QCOMPARE(dialogs_->messages[0].title, Session::instance().TabERR(37));
        QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Exclamation);
      }
      QVERIFY(form10.isEnabled());
      QCOMPARE(canvas.documents(), 1);
    }
  }

  void printErrorLeavesTheWindowEnabled() {
    ScratchProgramFolder folder;
    PrinterChoice choice;
    choice.toPdf = true;
    // The folder "absent" is not created, so the PDF cannot be opened for writing and the print
    // ends in a PrintError.
    choice.pdfPath = QString::fromStdString((folder.root() / "absent" / "x.pdf").string());
    PainterCanvas canvas(choice);
    QWidget form10;
    bool thrown = false;
    try {
      imprimGraphComplet(&form10, canvas, PageContext{}, CompleteGraphInputs{}, false);
    } catch (const PrintError&) {
      thrown = true;
    }
    QVERIFY(thrown);
    QVERIFY(form10.isEnabled());
  }

 private:
  ScriptedDialogs* dialogs_ = nullptr;
};

QTEST_MAIN(CompleteGraphPrintTest)
#include "complete_graph_print_uitest.moc"
