#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "base/file_io.h"
#include "frame/ui/frame_texts.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "printing/ui/print_run.h"
#include "printing/ui/printer_choice.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::printing;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

// Prints to a PDF file: every print asks for its own file, proposed from the project and the
// page, and an existing file is replaced only after the overwrite question.
class PrintToFileTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  QWidget window_;

  QString pdf(const char* name) const { return QString::fromStdString((folder_->root() / name).string()); }
  bool print(const QString& page = {}) {
    return imprimeSurChoix(
        &window_, kPagesSansModule, [](Canvas& c, const PageContext&) { c.Print("page"); }, page);
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    Session& s = Session::instance();
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    s.projet.setPath((folder_->root() / "Remblai.gvx").string());
    window_.setWindowTitle(QString::fromUtf8("Graphe général : pieu"));
  }

  void cleanup() {
    Session::reset();
    folder_.reset();
  }

  // Two prints, two questions: the second never goes silently over the first one's file.
  void everyPrintAsksItsFile() {
    dialogs_->files = {pdf("premier"), pdf("second.pdf")};
    QVERIFY(print("base"));
    QVERIFY(print("base"));
    QCOMPARE(dialogs_->fileTitles.size(), 2);
    QCOMPARE(dialogs_->initialPaths, QStringList(2, pdf("Remblai_base.pdf")));
    QVERIFY(fs::file_size(pdf("premier.pdf").toStdString()) > 0);
    QVERIFY(fs::file_size(pdf("second.pdf").toStdString()) > 0);
    QVERIFY(dialogs_->saveExisting.back() == ExistingFile::LeaveToCaller);

    // Cancelled: nothing printed.
    QVERIFY(!print("base"));
    // No page named: the window's caption names it.
    dialogs_->files = {std::nullopt};
    QVERIFY(!print());
    QCOMPARE(dialogs_->initialPaths.last(), pdf("Remblai_Graphe_g\xC3\xA9n\xC3\xA9ral_pieu.pdf"));
    // A long caption is proposed whole; one too long for a file name ends on a whole word.
    const QString longue = QString::fromUtf8("Affichage des tassements de surface pour CALVORIN");
    const struct {
      QString caption;
      const char* file;
    } cases[] = {{longue, "Remblai_Affichage_des_tassements_de_surface_pour_CALVORIN.pdf"},
                 {longue + " " + longue + " " + longue,
                  "Remblai_Affichage_des_tassements_de_surface_pour_CALVORIN_Affichage_des_tassements_de_surface_pour_"
                  "CALVORIN.pdf"}};
    for (const auto& c : cases) {
      window_.setWindowTitle(c.caption);
      dialogs_->files = {std::nullopt};
      QVERIFY(!print());
      QCOMPARE(dialogs_->initialPaths.last(), pdf(c.file));
    }
  }

  // An existing file: No goes back to the dialog and leaves the file as it was; Yes replaces it.
  // A file of that name in another case of letters (copied from another system) is the one
  // asked about and replaced, never a second file written beside it.
  void anExistingFileIsReplacedOnlyOnYes() {
    const struct {
      const char* standing;
      const char* typed;
    } cases[] = {{"garde.pdf", "garde.pdf"}, {"GARDE.PDF", "garde.pdf"}, {"Garde.Pdf", "GARDE"}};
    for (const auto& c : cases)
      for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        for (const char* name : {"garde.pdf", "GARDE.PDF", "Garde.Pdf"}) fs::remove(pdf(name).toStdString());
        QVERIFY(!writeFileBytes(pdf(c.standing).toStdString(), "page gardée"));
        dialogs_->messages.clear();
        dialogs_->files = {pdf(c.typed)};  // then cancelled when asked again
        dialogs_->answers = {answer};
        QCOMPARE(print("base"), answer == MsgAnswer::Yes);
        QCOMPARE(dialogs_->messages.size(), size_t(1));
        QVERIFY2(dialogs_->messages[0].text.startsWith(pdf(c.standing) + "\n"), c.standing);
        QVERIFY(dialogs_->messages[0].text.contains(Session::instance().TabERR(msg::kFichierExiste)));
        QCOMPARE(*readFileBytes(pdf(c.standing).toStdString(), nullptr) == "page gardée", answer == MsgAnswer::No);
        int named = 0;
        for (const auto& e : fs::directory_iterator(fs::path(pdf("").toStdString())))
          named += QString::fromStdString(e.path().filename().string()).compare("garde.pdf", Qt::CaseInsensitive) == 0;
        QVERIFY2(named == 1, c.standing);
      }
  }

  // A file chosen by the window's own step just before is taken by that print alone; the one
  // chosen in "Configuration de l'impression" by none.
  void aFileChosenJustBeforeServesThatPrintOnly() {
    dialogs_->files = {pdf("graphe.pdf"), pdf("suivant.pdf")};
    QVERIFY(choosePdfFile(&window_));
    QVERIFY(print());
    QVERIFY(fs::exists(pdf("graphe.pdf").toStdString()));
    QVERIFY(print());
    QVERIFY(fs::exists(pdf("suivant.pdf").toStdString()));
    QCOMPARE(dialogs_->fileTitles.size(), 2);

    dialogs_->files = {pdf("reglage.pdf"), pdf("imprime.pdf")};
    QVERIFY(configurePrinter(&window_));
    QVERIFY(print());
    QVERIFY(!fs::exists(pdf("reglage.pdf").toStdString()));
    QVERIFY(fs::exists(pdf("imprime.pdf").toStdString()));
  }

  // The pages name the module (or the combination tool, 9) the print was asked for, whichever
  // module window was activated since; pages of no module name none, not the current one.
  void thePagesNameTheModuleAskedFor() {
    const struct {
      int current, asked, named;
    } cases[] = {{7, kPagesSansModule, 0}, {7, 9, 9}, {2, 4, 4}};
    for (const auto& c : cases) {
      Session::instance().Module_Courant = c.current;
      dialogs_->files = {pdf("module.pdf")};
      dialogs_->answers = {MsgAnswer::Yes};  // the file of the case before is replaced
      int named = -1;
      QVERIFY(imprimeSurChoix(
          &window_, c.asked,
          [&named](Canvas& canvas, const PageContext& page) {
            named = page.Module_Courant;
            canvas.Print("page");
          },
          "module"));
      QCOMPARE(named, c.named);
    }
  }
};

QTEST_MAIN(PrintToFileTest)
#include "print_to_file_uitest.moc"
