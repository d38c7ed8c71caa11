#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/validation_calculations.h"
#include "base/paths.h"
#include "frame/ui/scripted_dialogs.h"
#include "printing/ui/printer_choice.h"
#include "frame/ui/dialog_keys.h"
#include "frame/ui/session.h"
#include "printing/recording_canvas.h"
#include "tools/validation/ui/frmvalid.h"
#include "tools/validation/ui/password_dialogs.h"
#include "tools/validation/ui/validation_messages.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::validation;
namespace fs = std::filesystem;

// The validation window driven as an engineer does: access, module, folders, run, comparison,
// review, promotion; with stand-in solvers in a scratch program folder.
class FrmvalidTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;

  fs::path calcFolder() const { return folder_->root() / "Calculs 2026"; }
  fs::path refFolder() const { return folder_->root() / "references"; }

  void solver(const char* name, const char* standin) {
    const QString link = QString::fromStdString((folder_->program() / name).string());
    QFile::remove(link);
    QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, link));
  }

  static void write(const fs::path& p, const std::string& bytes) { gelva::testing::ScratchProgramFolder::writeAt(p, bytes); }
  static std::string read(const fs::path& p) { return gelva::testing::ScratchProgramFolder::read(p); }
  static std::string fixture(const std::string& relative) { return read(fs::path(GELVA_FIXTURES) / relative); }

  static std::string dataFile(int lines, const std::string& tag) {
    std::string s;
    for (int i = 1; i <= lines; ++i) s += "ligne " + std::to_string(i) + " " + tag + "\r\n";
    return s;
  }

  frmvalid* open() {
    Form60* access = Form60::load();
    access->passwordBox()->setText("queltar");
    access->Command1_Click();
    return Session::instance().windowAs<frmvalid>("frmvalid");
  }

  template <typename W = QWidget>
  static W* child(QWidget* w, const char* name) {
    auto* c = w->findChild<W*>(QString::fromUtf8(name));
    if (!c) qFatal("no control %s", name);
    return c;
  }

  static QStringList items(QWidget* w, const char* list) {
    QStringList out;
    auto* l = child<QListWidget>(w, list);
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }

  static void click(QWidget* w, const char* button) { child<QPushButton>(w, button)->click(); }

  // "Valider la Version" with the second password, the warning answered OK.
  static void promote(frmvalid* w) {
    click(w, "CmdValidErr");
    auto* second = Session::instance().windowAs<FrmMotPasse2>("frmMot_passe2");
    QVERIFY(second);
    second->passwordBox()->setText("queltar");
    second->ValidPassword_Click();
  }

  // The window at both folders, the files of the calculation folder loaded.
  frmvalid* prepared(int option) {
    frmvalid* w = open();
    child<QRadioButton>(w, QString("OptModuleCalc_%1").arg(option).toUtf8().constData())->click();
    setFolder(w, "DirCalc", calcFolder());
    click(w, "CmdTransferall");
    return w;
  }

  // Enters `path`, a folder beside or under the one shown, as a double click would.
  void setFolder(frmvalid* w, const char* dirList, const fs::path& path) {
    auto* list = child<QListWidget>(w, dirList);
    const QString target = QDir(QString::fromStdString(path.string())).canonicalPath();
    for (int i = 0; i < list->count(); ++i)
      if (QDir(list->item(i)->data(Qt::UserRole).toString()).canonicalPath() == target) {
        emit list->itemActivated(list->item(i));
        return;
      }
    QFAIL(qPrintable("folder not listed: " + target));
  }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    installDialogKeys();  // Enter presses a dialog's default button, as in the program
    installValidationCalculations();
    fs::create_directories(calcFolder());
    fs::create_directories(refFolder());
    // The window's lists start at the working folder: the scratch root, beside both folders.
    QDir::setCurrent(QString::fromStdString(folder_->root().string()));
    Session::instance().projet.setPath((folder_->root() / "ouvert.gvx").string());
  }

  void cleanup() {
    QDir::setCurrent(QDir::tempPath());
    Session::reset();
    folder_.reset();
  }

  // Only the two forms open the tool. A wrong password is said and the dialog stays, its box
  // emptied and taking the keys: the right one typed at once then opens the tool.
  void accessTakesTheTwoFormsOnlyAndKeepsTheBoxForAnotherTry() {
    Session& s = Session::instance();
    for (const auto& [typed, opens] : std::vector<std::pair<QString, bool>>{
             {"Queltar", false}, {"queltar ", false}, {"QUELTAR", true}, {"queltar", true}}) {
      s.unload("frmvalid");
      dialogs_->messages.clear();
      Form60* access = Form60::load();
      QCOMPARE(access->windowTitle(), QString::fromUtf8("Contrôle d'accès GELVA"));
      auto* box = child<QLineEdit>(access, "Text1");
      QCOMPARE(box->echoMode(), QLineEdit::Password);
      QTest::keyClicks(box, typed);
      QTest::keyClick(box, Qt::Key_Return);
      QCOMPARE(s.isLoaded("frmvalid"), opens);
      QCOMPARE(s.isLoaded("Form60"), !opens);
      if (opens) {
        QVERIFY(dialogs_->messages.empty());
        continue;
      }
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QCOMPARE(dialogs_->messages[0].text, s.TabERR(msg::kMotDePasseRefuse));
      QCOMPARE(dialogs_->messages[0].title, s.TabERR(37));
      QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Exclamation);  // "Attention" is a warning's title
      QVERIFY(box->text().isEmpty());
      QCOMPARE(access->focusWidget(), box);
      QTest::keyClicks(access->focusWidget(), "queltar");
      QTest::keyClick(access->focusWidget(), Qt::Key_Return);
      QVERIFY(s.isLoaded("frmvalid"));
      QVERIFY(!s.isLoaded("Form60"));
      QCOMPARE(dialogs_->messages.size(), size_t(1));
    }
  }

  // Escape closes the tool as its "Quitter" does, on whichever tab, whatever has the keys.
  void escapeClosesTheTool() {
    for (int tab = 0; tab < 3; ++tab) {
      frmvalid* w = open();
      QVERIFY(w);
      child<QTabWidget>(w, "SSTab1")->setCurrentIndex(tab);
      w->activateWindow();
      QWidget* keys = w->focusWidget() ? w->focusWidget() : w;
      QTest::keyClick(keys, Qt::Key_Escape);
      QVERIFY2(!Session::instance().isLoaded("frmvalid"), qPrintable(QString::number(tab)));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  void loadStateAndListRules() {
    for (const char* n : {"a.cvr", "B.CVR", "c.cvr", "d.cvr", "x.ali"}) write(calcFolder() / n, "x\r\n");
    frmvalid* w = open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Validation automatique Gelva"));
    QVERIFY(child<QRadioButton>(w, "OptModuleCalc_0")->isChecked());
    QVERIFY(child(w, "CmdStopCalc")->isHidden());
    QVERIFY(!child(w, "CmdImprimerErr")->isEnabled());
    QVERIFY(child(w, "LblEffectValid")->isHidden());
    QCOMPARE(child<QTabWidget>(w, "SSTab1")->tabText(2), QString("Erreurs"));
    QCOMPARE(Session::instance().Module_Courant, 1);

    setFolder(w, "DirCalc", calcFolder());
    click(w, "CmdTransferall");
    // The data pattern matches whatever the case; the files in the file list's order.
    QCOMPARE(items(w, "ListDonneeCalc"), (QStringList{"B.CVR", "a.cvr", "c.cvr", "d.cvr"}));
    auto* data = child<QListWidget>(w, "ListDonneeCalc");
    data->item(1)->setCheckState(Qt::Checked);
    data->item(2)->setCheckState(Qt::Checked);
    click(w, "CmdRetire1");
    QCOMPARE(items(w, "ListDonneeCalc"), (QStringList{"B.CVR", "d.cvr"}));
    click(w, "CmdSelectionAll");
    QCOMPARE(data->item(0)->checkState(), Qt::Checked);
    click(w, "CmdRetireall");
    QVERIFY(items(w, "ListDonneeCalc").isEmpty());

    // Another module empties the data files and shows its own.
    click(w, "CmdTransferall");
    child<QRadioButton>(w, "OptModuleCalc_1")->click();
    QVERIFY(items(w, "ListDonneeCalc").isEmpty());
    QCOMPARE(Session::instance().Module_Courant, 2);
    QVERIFY(child<QListWidget>(w, "FileCalc")->count() == 0);

    // Navigation.
    auto* tabs = child<QTabWidget>(w, "SSTab1");
    click(w, "CmdSuivCalc");
    QCOMPARE(tabs->currentIndex(), 1);
    click(w, "CmdSuivValid");
    QCOMPARE(tabs->currentIndex(), 2);
    click(w, "CmdPredErr");
    QCOMPARE(tabs->currentIndex(), 1);
    click(w, "CmdQuitterValid");
    QVERIFY(!Session::instance().isLoaded("frmvalid"));
  }

  // The whole way with a stand-in solver: the planted difference alone is listed, a file
  // without reference is not compared, and the promotion moves the results.
  void solverRunComparisonReviewAndPromotion() {
    solver("calvorin", "standin_results");
    write(calcFolder() / "a.cvr", dataFile(14, "@Arial@8@0@0@0@"));
    write(calcFolder() / "b c.cvr", dataFile(14, ""));
    write(calcFolder() / "d.cvr", dataFile(3, ""));
    const std::string projectBefore = Session::instance().projet.Chemin_Projet;
    frmvalid* w = prepared(0);
    click(w, "CmdCalcul");
    // Named as the calculation wrote them.
    QCOMPARE(items(w, "ListCalcValid"), (QStringList{"a.Ali", "b c.Ali", "d.Ali"}));
    QCOMPARE(items(w, "ListResultatCalc"), items(w, "ListCalcValid"));
    QVERIFY(child(w, "CmdStopCalc")->isHidden());
    QVERIFY(child(w, "CmdCalcul")->isEnabled());
    QVERIFY(dialogs_->messages.empty());
    QCOMPARE(Session::instance().Mode_Validation, 0);

    // References: a's in upper case with line 12 changed, b c's identical, none for d.
    std::string a = read(calcFolder() / "a.Ali");
    const auto at = a.find("ligne 11 ");
    QVERIFY(at != std::string::npos);
    a.replace(at, 8, "ligne 99");
    write(refFolder() / "A.ALI", a);
    write(refFolder() / "b c.ali", read(calcFolder() / "b c.Ali"));
    setFolder(w, "DirValid", refFolder());
    QCOMPARE(items(w, "ListValider"), (QStringList{"A.ALI", "b c.ali", ""}));

    click(w, "CmdComparValid");
    QCOMPARE(items(w, "ListFichErr"), QStringList{"A.vld"});
    QVERIFY(!child(w, "LblEffectValid")->isHidden());
    QVERIFY(fs::exists(calcFolder() / "atmp.Ali"));
    QVERIFY(!fs::exists(calcFolder() / "b c.vld"));

    auto* reports = child<QListWidget>(w, "ListFichErr");
    reports->setCurrentRow(0);
    QVERIFY(child(w, "CmdImprimerErr")->isEnabled());
    const QString shown = child<QTextEdit>(w, "RTBoxErr")->toPlainText();
    QVERIFY2(shown.contains(QString::fromUtf8("Réfr")) && shown.contains("ligne 99"), qPrintable(shown));
    reports->clearSelection();
    QVERIFY(!child(w, "CmdImprimerErr")->isEnabled());

    // A second password in upper case is refused, the dialog kept for another try; Cancel in the
    // warning moves nothing.
    click(w, "CmdValidErr");
    auto* second = Session::instance().windowAs<FrmMotPasse2>("frmMot_passe2");
    QVERIFY(second);
    QTest::keyClicks(second->passwordBox(), "QUELTAR");
    QTest::keyClick(second->passwordBox(), Qt::Key_Return);
    QCOMPARE(dialogs_->messages.back().text, Session::instance().TabTXT(897));
    QVERIFY(Session::instance().isLoaded("frmMot_passe2"));
    QVERIFY(second->passwordBox()->text().isEmpty());
    dialogs_->answers = {MsgAnswer::Cancel};
    QTest::keyClicks(second->passwordBox(), "queltar");
    QTest::keyClick(second->passwordBox(), Qt::Key_Return);
    QCOMPARE(dialogs_->messages.back().title, QString("Attention"));
    QVERIFY(fs::exists(calcFolder() / "a.Ali"));

    const std::string newListing = read(calcFolder() / "a.Ali");
    // Moved under the names the calculation gave them, the old reference in another case
    // replaced; no second table: named, not lost. The comparisons' marked copies go with the
    // results and references they marked. What became a reference is said.
    QVERIFY(fs::exists(calcFolder() / "atmp.Ali"));
    QVERIFY(fs::exists(refFolder() / "Atmp.ALI"));
    dialogs_->messages.clear();
    click(w, "CmdValidErr");
    Session::instance().windowAs<FrmMotPasse2>("frmMot_passe2")->passwordBox()->setText("queltar");
    Session::instance().windowAs<FrmMotPasse2>("frmMot_passe2")->ValidPassword_Click();
    QCOMPARE(read(refFolder() / "a.Ali"), newListing);
    QVERIFY(!fs::exists(refFolder() / "A.ALI"));
    QVERIFY(!fs::exists(refFolder() / "a.ali"));
    QVERIFY(fs::exists(refFolder() / "d.A01"));
    QVERIFY(!fs::exists(refFolder() / "Atmp.ALI"));
    QVERIFY(!fs::exists(refFolder() / "b ctmp.ali"));
    for (const char* copy : {"atmp.Ali", "b ctmp.Ali"}) QVERIFY2(!fs::exists(calcFolder() / copy), copy);
    QVERIFY(!fs::exists(calcFolder() / "a.Ali"));
    QVERIFY(fs::exists(calcFolder() / "A.vld"));  // reports stay
    QCOMPARE(dialogs_->messages.size(), size_t(2));
    const QString said = dialogs_->messages.back().text;
    QVERIFY2(said.startsWith(Session::instance().TabERR(msg::kFichiersPromus) + "\na.Ali\na.A01\n"), qPrintable(said));
    QVERIFY(said.contains(Session::instance().TabERR(msg::kFichiersNonDeplaces)));
    QVERIFY(said.contains("a.a02"));
    QCOMPARE(Session::instance().projet.Chemin_Projet, projectBefore);
  }

  // The report of a pair differing from line 9 on fills more than a page: its lines in the
  // fonts of their tags, "Page : 1" at the foot of the first page and none on the last; then
  // the two marked copies, each section a document, the differing lines in italics; the
  // session's project path untouched and the validation mode back to 0.
  void printOnARecordingCanvas() {
    solver("calvorin", "standin_results");
    write(calcFolder() / "long.cvr", dataFile(70, ""));
    frmvalid* w = prepared(0);
    click(w, "CmdCalcul");
    std::string ref = read(calcFolder() / "long.Ali");
    for (size_t at = ref.find("ligne "); at != std::string::npos; at = ref.find("ligne ", at + 1)) ref[at] = 'L';
    write(refFolder() / "long.ali", ref);
    setFolder(w, "DirValid", refFolder());
    click(w, "CmdComparValid");
    QCOMPARE(items(w, "ListFichErr"), QStringList{"long.vld"});

    Session& s = Session::instance();
    const std::string project = s.projet.Chemin_Projet;
    int printed = 0, modeWhilePrinting = -1;
    printing::RecordingCanvas canvas;
    // The open project's heading, which a validation print does not take.
    printing::PageContext projectPage;
    projectPage.Numero_Affaire = "A-31";
    projectPage.Titre_Projet = "Entrepôt de Lézat";
    projectPage.Module_Courant = 1;
    projectPage.studyTitles[0] = "Remblai d'accès";
    const auto recorder = [&](QWidget*, const frmvalid::Pages& pages) {
      ++printed;
      modeWhilePrinting = s.Mode_Validation;
      pages(canvas, projectPage);
      return true;
    };
    w->imprimeErreurs(recorder);  // no report selected: nothing printed
    QCOMPARE(printed, 0);

    child<QListWidget>(w, "ListFichErr")->setCurrentRow(0);
    child<QCheckBox>(w, "ChkImprimRésultat")->setChecked(true);
    w->imprimeErreurs(recorder);
    QCOMPARE(printed, 1);
    QCOMPARE(modeWhilePrinting, 1);
    QCOMPARE(s.Mode_Validation, 0);
    QCOMPARE(s.projet.Chemin_Projet, project);

    std::vector<std::vector<std::string>> documents(1);
    for (const std::string& op : canvas.operations()) {
      documents.back().push_back(op);
      if (op == "enddoc") documents.emplace_back();
    }
    documents.pop_back();
    QCOMPARE(documents.size(), size_t(5));  // the report, then two sections per copy
    const auto& report = documents[0];
    const auto texts = [](const std::vector<std::string>& doc, const std::string& part) {
      std::vector<std::string> out;
      for (const std::string& op : doc)
        if (op.rfind("text ", 0) == 0 && op.find(part) != std::string::npos) out.push_back(op);
      return out;
    };
    // The report in the page frame of a listing, the module's title at its head, each line in
    // the font of its tag, every page numbered in its footer.
    QVERIFY(!texts(report, "|GELVA - Calvorin|").empty());
    // Under the run's own heading: the module validated and the run's folders, not the open
    // project's job number, title and study.
    QVERIFY(!texts(report, "|Validation du module : Calvorin|").empty());
    QVERIFY(!texts(report, "|Références : " + refFolder().string()).empty());
    QVERIFY(!texts(report, "|Calculs : " + calcFolder().string()).empty());
    for (const char* project : {"A-31", "Lézat", "Remblai"}) QVERIFY2(texts(report, project).empty(), project);
    // Each page's foot names the file it prints, never as the project's save file.
    for (const auto& doc : documents) QVERIFY(texts(doc, "Fichier de sauvegarde du Projet").empty());
    QVERIFY(!texts(report, "|Fichier imprimé : " + (calcFolder() / "long.vld").string()).empty());
    QVERIFY(!texts(documents[1], "|Fichier imprimé : " + (calcFolder() / "longtmp.").string()).empty());
    QVERIFY(!texts(documents[3], "|Fichier imprimé : " + refFolder().string()).empty());
    QVERIFY(!texts(report, "Arial 14 bu |long.vld ").empty());
    QVERIFY(texts(report, "|Calc 9// ligne 6 |")[0].find(" Lucida Console 6 - ") != std::string::npos);
    const auto pageNumbers = texts(report, "|Page :");
    const auto pages = std::count(report.begin(), report.end(), std::string("page"));
    QVERIFY(pages >= 1);
    QCOMPARE(pageNumbers.size(), size_t(pages + 1));
    QVERIFY(pageNumbers[0].find("|Page :1|") != std::string::npos);

    // The copies: the calculated then the reference one, the differing lines in italics.
    QVERIFY(!texts(documents[2], " Lucida Console 7 i |ligne 6 |").empty());
    QVERIFY(!texts(documents[4], " Lucida Console 7 i |Ligne 6 |").empty());
    QVERIFY(texts(documents[4], "|ligne 6 |").empty());

    // Printed to a PDF file, the file is proposed in the run's folder, not the project's.
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    dialogs_->files.clear();  // the file dialog cancelled: nothing printed
    click(w, "CmdImprimerErr");
    QVERIFY(!dialogs_->initialPaths.isEmpty());
    QCOMPARE(dialogs_->initialPaths.last(), QString::fromStdString((calcFolder() / "validation_long.pdf").string()));

    // A copy gone since the comparison: said, and nothing printed.
    fs::remove(findFileNoCase(refFolder() / "longtmp.ali"));
    dialogs_->messages.clear();
    w->imprimeErreurs(recorder);
    QCOMPARE(printed, 1);
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY(dialogs_->messages[0].text.contains("longtmp"));
    QCOMPARE(s.Mode_Validation, 0);
  }

  // Every file the tool writes, replaces or removes is one it wrote: a listing kept in the
  // reference folder under the name of a marked copy (abctmp.Ali beside abc.Ali) refuses the
  // pair, named, and stays as it was through the comparison and the promotion; the pair not
  // compared is not said compared, and its reference is not replaced.
  void aFileTheToolDidNotWriteIsNeverReplacedNorRemoved() {
    solver("calvorin", "standin_results");
    write(calcFolder() / "abc.cvr", dataFile(14, ""));
    frmvalid* w = prepared(0);
    click(w, "CmdCalcul");
    std::string reference = read(calcFolder() / "abc.Ali");
    reference.replace(reference.find("ligne 12 "), 8, "ligne 99");
    write(refFolder() / "abc.Ali", reference);
    const std::string kept = "Autre listing à garder\r\n";
    write(refFolder() / "abctmp.Ali", kept);
    setFolder(w, "DirValid", refFolder());
    dialogs_->messages.clear();
    click(w, "CmdComparValid");
    QVERIFY(items(w, "ListFichErr").isEmpty());
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    const QString said = dialogs_->messages[0].text;
    QVERIFY2(said.startsWith(Session::instance().TabERR(msg::kCopieMarqueeRefusee)), qPrintable(said));
    QVERIFY2(said.contains("abc.Ali : ") && said.contains("abctmp.Ali"), qPrintable(said));
    QCOMPARE(read(refFolder() / "abctmp.Ali"), kept);
    QVERIFY(!fs::exists(calcFolder() / "abctmp.Ali"));
    QVERIFY(!fs::exists(calcFolder() / "abc.vld"));
    QVERIFY(child(w, "LblEffectValid")->isHidden());

    const std::string listing = read(calcFolder() / "abc.Ali");
    promote(w);
    QCOMPARE(read(refFolder() / "abc.Ali"), reference);
    QCOMPARE(read(calcFolder() / "abc.Ali"), listing);
    QCOMPARE(read(refFolder() / "abctmp.Ali"), kept);
    const QString told = dialogs_->messages.back().text;
    QVERIFY2(told.startsWith(Session::instance().TabERR(msg::kNonComparees) + "\nabc.Ali"), qPrintable(told));
  }

  // Only a pair compared since the run replaces its reference: compared before the run, or
  // never, or paired anew since its comparison, the reference stays and the box says so; a
  // listing without a reference becomes one.
  void pairsNotComparedSinceTheRunAreNeverPromoted() {
    solver("calvorin", "standin_results");
    write(calcFolder() / "a.cvr", dataFile(14, ""));
    write(calcFolder() / "neuf.cvr", dataFile(14, ""));
    const std::string old = "ancienne version\r\n";
    write(refFolder() / "a.ali", old);
    frmvalid* w = prepared(0);
    setFolder(w, "DirValid", refFolder());
    struct Step {
      const char* what;
      std::function<void()> actions;
    } const steps[] = {
        {"never compared", [&] { click(w, "CmdCalcul"); }},
        {"compared before the run",
         [&] {
           click(w, "CmdComparValid");
           click(w, "CmdCalcul");
         }},
        {"paired anew since its comparison",
         [&] {
           click(w, "CmdCalcul");
           click(w, "CmdComparValid");
           setFolder(w, "DirValid", folder_->root());
           setFolder(w, "DirValid", refFolder());
         }},
    };
    for (const Step& step : steps) {
      step.actions();
      QCOMPARE(items(w, "ListValider"), (QStringList{"a.ali", ""}));
      dialogs_->messages.clear();
      promote(w);
      QVERIFY2(read(refFolder() / "a.ali") == old, step.what);
      QVERIFY2(fs::exists(calcFolder() / "a.Ali"), step.what);
      const QString told = dialogs_->messages.back().text;
      QVERIFY2(told.contains(Session::instance().TabERR(msg::kNonComparees) + "\na.Ali"), qPrintable(told));
      QVERIFY2(fs::exists(refFolder() / "neuf.Ali"), step.what);
      fs::remove(refFolder() / "neuf.Ali");
    }
  }

  // A failed calculation is named, and its listing is not listed among the calculated files:
  // nothing of it is paired, compared or promoted.
  void failedRunIsNamedAndNeitherListedNorPromoted() {
    solver("calvorin", "standin_fail");
    write(calcFolder() / "a.cvr", dataFile(12, ""));
    // A listing of an earlier run, equal to its reference, must not pass as new.
    write(calcFolder() / "a.ali", dataFile(12, ""));
    write(refFolder() / "a.ali", dataFile(12, ""));
    frmvalid* w = prepared(0);
    click(w, "CmdCalcul");
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY(dialogs_->messages[0].text.contains("a.cvr"));
    QVERIFY(items(w, "ListResultatCalc").isEmpty());
    QVERIFY(items(w, "ListCalcValid").isEmpty());
    setFolder(w, "DirValid", refFolder());
    QVERIFY(items(w, "ListValider").isEmpty());
    click(w, "CmdComparValid");
    QVERIFY(items(w, "ListFichErr").isEmpty());
    QVERIFY(!fs::exists(calcFolder() / "a.vld"));
    promote(w);
    QCOMPARE(read(refFolder() / "a.ali"), dataFile(12, ""));
    QVERIFY(fs::exists(calcFolder() / "a.ali"));
  }

  void sameFolderIsRefusedByComparisonAndPromotion() {
    solver("calvorin", "standin_results");
    write(calcFolder() / "a.cvr", dataFile(12, ""));
    frmvalid* w = prepared(0);
    click(w, "CmdCalcul");
    setFolder(w, "DirValid", calcFolder());
    click(w, "CmdComparValid");
    QCOMPARE(dialogs_->messages.back().text, QString::fromUtf8("Les Fichiers doivent être dans des répertoires différents"));
    QVERIFY(items(w, "ListFichErr").isEmpty());
    w->Valider_Version();
    QCOMPARE(dialogs_->messages.back().text, QString::fromUtf8("Les Fichiers doivent être dans des répertoires différents"));
    QVERIFY(fs::exists(calcFolder() / "a.Ali"));
  }

  // The two modules calculated in the program: fresh records, inputs and the open project
  // untouched; a WINDAXEL file without its project file, or whose project file holds no
  // readable pile, is a named failure.
  void inProgramRunsLeaveInputsAndProjectAlone() {
    const std::string tvq = fixture("calc/tarvelo/bloc_complet.tvq");
    const std::string wdx = fixture("calc/windaxel/bloc_complet.wdx");
    const std::string gvx = fixture("project/projet_tarvelo_windaxel.gvx");
    write(calcFolder() / "essai 1.tvq", tvq);
    write(calcFolder() / "pieu.wdx", wdx);
    write(calcFolder() / "pieu.gvx", gvx);
    write(calcFolder() / "seul.wdx", wdx);
    // A project whose pile block is longer than its form: no pile to calculate.
    std::string broken = gvx;
    const auto rho = broken.find("1 1 0 0\r\n");
    QVERIFY(rho != std::string::npos);
    broken.insert(rho, "1 1 0 0\r\n");
    write(calcFolder() / "casse.wdx", wdx);
    write(calcFolder() / "casse.gvx", broken);
    Session& s = Session::instance();
    const std::string project = s.projet.Chemin_Projet;

    frmvalid* w = prepared(6);
    click(w, "CmdCalcul");
    QCOMPARE(items(w, "ListCalcValid"), QStringList{"essai 1.Gli"});
    QVERIFY2(dialogs_->messages.empty(), dialogs_->messages.empty() ? "" : qPrintable(dialogs_->messages[0].text));
    QVERIFY(fs::exists(findFileNoCase(calcFolder() / "essai 1.gli")));
    QVERIFY(!s.isLoaded("frmTarvelo"));

    child<QRadioButton>(w, "OptModuleCalc_7")->click();
    click(w, "CmdTransferall");
    click(w, "CmdCalcul");
    QCOMPARE(items(w, "ListCalcValid"), QStringList{"pieu.Hli"});
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY(dialogs_->messages[0].text.contains("seul.wdx"));
    QVERIFY(dialogs_->messages[0].text.contains("casse.wdx : Module WINDAXEL"));
    QVERIFY(!fs::exists(findFileNoCase(calcFolder() / "casse.hli")));
    QVERIFY(!dialogs_->messages[0].text.contains("pieu.wdx"));
    QVERIFY(fs::exists(findFileNoCase(calcFolder() / "pieu.hli")));
    QVERIFY(fs::exists(findFileNoCase(calcFolder() / "pieu.h01")));

    QCOMPARE(read(calcFolder() / "essai 1.tvq"), tvq);
    QCOMPARE(read(calcFolder() / "pieu.wdx"), wdx);
    QCOMPARE(read(calcFolder() / "pieu.gvx"), gvx);
    QCOMPARE(s.projet.Chemin_Projet, project);
    QCOMPARE(s.Mode_Validation, 0);
  }

  void stopAndCloseEndASleepingSolver() {
    solver("calvorin", "standin_sleep");
    for (const char* n : {"a.cvr", "b.cvr", "c.cvr"}) write(calcFolder() / n, "x\r\n");
    for (bool close : {false, true}) {
      frmvalid* w = prepared(0);
      QPointer<frmvalid> guard(w);
      QTimer::singleShot(300, w, [w, close] {
        QVERIFY(w->running());
        QVERIFY(!child(w, "CmdTransferall")->isEnabled());
        QVERIFY(!child(w, "FrameCalc")->isEnabled());
        if (close) w->close();
        else click(w, "CmdStopCalc");
      });
      QElapsedTimer t;
      t.start();
      dialogs_->messages.clear();
      w->CmdCalcul_Click();
      QVERIFY(t.elapsed() < 20000);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      if (close) {
        QVERIFY(!Session::instance().isLoaded("frmvalid"));
        continue;
      }
      QVERIFY(!w->running());
      QVERIFY(items(w, "ListCalcValid").isEmpty());  // stopped: no listing of this run
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QVERIFY(child(w, "CmdStopCalc")->isHidden());
      QVERIFY(child(w, "CmdCalcul")->isEnabled());
      Session::instance().unload("frmvalid");
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
};

QTEST_MAIN(FrmvalidTest)
#include "frmvalid_uitest.moc"
