/*
 * Checks the canvas that turns drawing calls into a PDF, and the step that chooses between a
 * printer and a file. Drawing fills a document, EndDoc closes it or KillDoc drops it, and finish()
 * puts the file in place under its final name. Until then the target must not exist, and a run
 * that is killed or abandoned must leave nothing behind.
 */
#include <QRegularExpression>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "printing/ui/painter_canvas.h"
#include "printing/ui/printer_choice.h"

using namespace gelva;
using namespace gelva::printing;
using gelva::testing::ScratchProgramFolder;

namespace {

// Width and height of each page of a PDF, from its page dictionaries.
QList<QSizeF> pdfPages(const std::string& bytes) {
  QList<QSizeF> pages;
  QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
  auto it = box.globalMatch(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
  while (it.hasNext()) {
    auto m = it.next();
    pages.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
  }
  return pages;
}

// Fills in the choice by hand, so the canvas tests need neither a Session nor a dialog.
PrinterChoice pdfChoice(const std::filesystem::path& path) {
  PrinterChoice c;
  c.toPdf = true;
  c.pdfPath = QString::fromStdString(path.string());
  c.printersInstalled = [] { return false; };
  return c;
}

}  // namespace

class PainterCanvasTest : public QObject {
  Q_OBJECT
 private slots:
  void oneRunIsOnePdfWithEachDocumentOnItsOwnPages() {
    ScratchProgramFolder folder;
    const auto pdf = folder.root() / "sortie.pdf";
    {
      // The inner scope destroys the canvas before the file is read back.
      PainterCanvas c(pdfChoice(pdf));
      c.setOrientation(Orientation::Portrait);
      c.PrintAt(1000, 1000, "Résultats");
      c.Line(0, 0, c.ScaleWidth(), c.ScaleHeight());
      c.EndDoc();
      c.setOrientation(Orientation::Landscape);
      c.setScaleMode(ScaleMode::Centimetres);
      QVERIFY(c.ScaleWidth() > c.ScaleHeight());
      c.Print("");
      c.Line(1, 1, 5, 5);
      // The orientation holds for the whole document, so this page is landscape without being told
      // again.
      c.NewPage();
      c.PrintAt(2, 2, "page 3");
      c.EndDoc();
      c.setOrientation(Orientation::Portrait);
      c.EndDoc();  // an empty document adds no page
      QVERIFY(!std::filesystem::exists(pdf));  // nothing until the run ends
      c.finish();
    }
    const std::string bytes = ScratchProgramFolder::read(pdf);
    QVERIFY(bytes.rfind("%PDF-", 0) == 0);
    const auto pages = pdfPages(bytes);
    // One page from the first document, two from the second and none from the empty third.
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages[0].width() < pages[0].height());
    QVERIFY(pages[1].width() > pages[1].height());
    QVERIFY(pages[2].width() > pages[2].height());
    QVERIFY(!std::filesystem::exists(pdf.string() + ".part"));
  }

  void killedRunLeavesNoFile() {
    ScratchProgramFolder folder;
    const auto pdf = folder.root() / "sortie.pdf";
    {
      PainterCanvas c(pdfChoice(pdf));
      c.PrintAt(1000, 1000, "page 1");
      c.KillDoc();
      c.finish();
    }
    QVERIFY(!std::filesystem::exists(pdf));
    QVERIFY(!std::filesystem::exists(pdf.string() + ".part"));
    {
      // Here the canvas is destroyed with neither EndDoc nor finish(), as when an error cuts a
      // print short.
      PainterCanvas c(pdfChoice(pdf));
      c.PrintAt(1000, 1000, "never finished");
    }
    QVERIFY(!std::filesystem::exists(pdf));
  }

  void unwritableFileIsAPrintErrorNamingIt() {
    ScratchProgramFolder folder;
    const auto pdf = folder.root() / "absent" / "sortie.pdf";
    // Built outside the try: creating the canvas must not throw, and the error is expected from
    // the first drawing call.
    PainterCanvas c(pdfChoice(pdf));
    bool thrown = false;
    try {
      c.PrintAt(0, 0, "x");
    } catch (const PrintError& e) {
      thrown = true;
      QVERIFY(std::string(e.what()).find("sortie.pdf") != std::string::npos);
    }
    QVERIFY(thrown);
  }

  void printerStepWithoutPrinterAsksForAPdfFile() {
    ScratchProgramFolder folder;
    Session::reset();
    Session& s = Session::instance();
    s.setProgramFolder(folder.program());
    auto dialogs = std::make_unique<ScriptedDialogs>();
    auto* d = dialogs.get();
    s.setDialogs(std::move(dialogs));
    s.Choix_Imprimante().printersInstalled = [] { return false; };

    d->files.push_back(std::nullopt);
    QVERIFY(!choosePrinter(nullptr));
    // Cancelling leaves the earlier choice untouched.
    QVERIFY(!s.Choix_Imprimante().toPdf);

    d->files.push_back(QString("/tmp/x/rapport"));
    QVERIFY(choosePrinter(nullptr));
    QVERIFY(s.Choix_Imprimante().toPdf);
    // The extension is added when the user types none.
    QCOMPARE(s.Choix_Imprimante().pdfPath, QString("/tmp/x/rapport.pdf"));
    // With no printer installed, the printer setup is never opened.
    QCOMPARE(d->printerSetups, 0);

    s.Choix_Imprimante().printersInstalled = [] { return true; };
    // With a printer installed, the setup dialog is opened instead, and refusing it makes the
    // whole step fail.
    d->printerAccepted = false;
    QVERIFY(!choosePrinter(nullptr));
    QCOMPARE(d->printerSetups, 1);
  }
};

QTEST_MAIN(PainterCanvasTest)
#include "painter_canvas_uitest.moc"
