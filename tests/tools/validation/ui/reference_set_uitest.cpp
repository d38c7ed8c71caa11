// The validation window over our own reference set: data files of every module, the references
// an earlier version validated, and the differences planted in them. Each module is run,
// paired and compared as an engineer does; only the planted differences may come out, and the
// data files, the open project and the working folder stay as they were.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <map>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/validation_calculations.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "tools/validation/ui/frmvalid.h"
#include "tools/validation/ui/password_dialogs.h"

using namespace gelva;
using namespace gelva::validation;
namespace fs = std::filesystem;

namespace {

const fs::path kSet = fs::path(GELVA_FIXTURES) / "tools/validation/jeu";

std::string read(const fs::path& p) { return gelva::testing::ScratchProgramFolder::read(p); }

// Every file of a folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) out[entry.path().filename().string()] = read(entry.path());
  return out;
}

// A report with the date and time of its header replaced by those of the golden reports.
std::string withGoldenStamp(const std::string& report) {
  static const QRegularExpression stamp(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)");
  QString text = QString::fromLatin1(report.data(), qsizetype(report.size()));
  const auto match = stamp.match(text);
  if (match.hasMatch()) text.replace(match.capturedStart(), match.capturedLength(), "13/12/2026 08:00:00");
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), size_t(bytes.size()));
}

struct ModuleRun {
  int option;
  const char* solver;   // the program name; none for a calculation in the program
  const char* standin;  // the stand-in it runs
  QStringList reports;  // ListFichErr after the comparison: the planted differences
  QStringList failed;   // data files named in the box of failed calculations
};

}  // namespace

class ReferenceSetTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;

  fs::path calcFolder() const { return folder_->root() / "Calculs 2026"; }
  fs::path refFolder() const { return folder_->root() / "references"; }

  template <typename W = QWidget>
  static W* child(QWidget* w, const QString& name) {
    auto* c = w->findChild<W*>(name);
    if (!c) qFatal("no control %s", qPrintable(name));
    return c;
  }
  static QStringList items(QWidget* w, const char* list) {
    QStringList out;
    auto* l = child<QListWidget>(w, list);
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
  static void click(QWidget* w, const char* button) { child<QPushButton>(w, button)->click(); }

  // Enters `path`, a folder listed in `dirList`, as a double click would.
  static void enter(QWidget* w, const char* dirList, const fs::path& path) {
    auto* list = child<QListWidget>(w, dirList);
    const QString target = QDir(QString::fromStdString(path.string())).canonicalPath();
    for (int i = 0; i < list->count(); ++i)
      if (QDir(list->item(i)->data(Qt::UserRole).toString()).canonicalPath() == target) {
        emit list->itemActivated(list->item(i));
        return;
      }
    QFAIL(qPrintable("folder not listed: " + target));
  }

  void link(const char* name, const char* standin) {
    const QString at = QString::fromStdString((folder_->program() / name).string());
    QFile::remove(at);
    QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, at));
  }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    installValidationCalculations();
    fs::copy(kSet / "calculs", calcFolder());
    fs::copy(kSet / "references", refFolder());
    QDir::setCurrent(QString::fromStdString(folder_->root().string()));
    Session::instance().projet.setPath((folder_->root() / "ouvert.gvx").string());
  }

  void cleanup() {
    QDir::setCurrent(QDir::tempPath());
    Session::reset();
    folder_.reset();
  }

  void everyModuleShowsExactlyItsPlantedDifferences() {
    const ModuleRun runs[] = {
        {0, "calvorin", "standin_results", {"LIGNE 12.vld", "derniere.vld", "plus.vld"}, {}},
        {1, "dorima", "standin_results", {}, {}},
        {2, "haliko", "standin_results", {}, {}},
        {3, "rumbex", "standin_fail", {}, {"pieu.jrv"}},
        {4, "quendra", "standin_results", {}, {}},
        {5, "sartovine", "standin_results", {}, {}},
        {6, nullptr, nullptr, {}, {"refuse.tvq"}},
        {7, nullptr, nullptr, {}, {}},
    };
    for (const ModuleRun& run : runs)
      if (run.solver) link(run.solver, run.standin);
    Session& s = Session::instance();
    const std::string project = s.projet.Chemin_Projet;
    const QString workingFolder = QDir::currentPath();
    const auto inputs = contents(calcFolder());

    Form60* access = Form60::load();
    access->passwordBox()->setText("queltar");
    access->Command1_Click();
    auto* w = s.windowAs<frmvalid>("frmvalid");
    QVERIFY(w);
    enter(w, "DirCalc", calcFolder());
    enter(w, "DirValid", refFolder());
    for (const ModuleRun& run : runs) {
      const QString module = QString("module %1").arg(run.option);
      dialogs_->messages.clear();
      child<QRadioButton>(w, QString("OptModuleCalc_%1").arg(run.option))->click();
      click(w, "CmdTransferall");
      QVERIFY2(!items(w, "ListDonneeCalc").isEmpty(), qPrintable(module));
      click(w, "CmdCalcul");
      // One box names the failed files, and only them; they have no listing of this run to list.
      QVERIFY2(dialogs_->messages.size() == size_t(run.failed.isEmpty() ? 0 : 1),
               qPrintable(module + (dialogs_->messages.empty() ? QString() : ": " + dialogs_->messages[0].text)));
      for (const QString& name : run.failed) {
        QVERIFY2(dialogs_->messages[0].text.contains(name), qPrintable(module));
        const QString base = name.left(name.lastIndexOf('.') + 1);
        for (const char* list : {"ListResultatCalc", "ListCalcValid"})
          for (const QString& listed : items(w, list)) QVERIFY2(!listed.startsWith(base), qPrintable(listed));
      }
      // The pairing follows the run: one reference a listing, "" for the one without.
      QCOMPARE(items(w, "ListValider").size(), items(w, "ListCalcValid").size());
      click(w, "CmdComparValid");
      QVERIFY(!child(w, "LblEffectValid")->isHidden());
      QStringList reports = items(w, "ListFichErr");
      reports.sort();
      QVERIFY2(reports == run.reports, qPrintable(module + ": " + reports.join(", ")));
      for (const QString& report : run.reports) {
        const std::string name = report.toStdString();
        QCOMPARE(withGoldenStamp(read(calcFolder() / name)), read(kSet / "rapports" / name));
      }
      QCOMPARE(s.Mode_Validation, 0);
    }
    // The listing without reference was paired with nothing and compared with nothing.
    child<QRadioButton>(w, "OptModuleCalc_0")->click();
    click(w, "CmdTransferall");
    click(w, "CmdCalcul");
    const QStringList calculated = items(w, "ListCalcValid");
    QCOMPARE(items(w, "ListValider").at(calculated.indexOf("orphelin.Ali")), QString());
    QCOMPARE(items(w, "ListValider").at(calculated.indexOf("ligne 12.Ali")), QString("LIGNE 12.ALI"));

    // The marked copies of the pair with line 12 changed, each beside its listing and named after it.
    for (const auto& [folder, copy] : {std::pair{calcFolder(), "ligne 12tmp.Ali"}, {refFolder(), "LIGNE 12tmp.ALI"}})
      QCOMPARE(read(folder / copy), read(kSet / "rapports" / copy));

    for (const auto& [name, bytes] : inputs) QCOMPARE(read(calcFolder() / name), bytes);
    QCOMPARE(s.projet.Chemin_Projet, project);
    QCOMPARE(QDir::currentPath(), workingFolder);
    QVERIFY(!s.isLoaded("frmTarvelo"));
  }
};

QTEST_MAIN(ReferenceSetTest)
#include "reference_set_uitest.moc"
