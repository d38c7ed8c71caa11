// The run: every data file of the list through the module's calculation, one after the
// other, each waited for and checked.
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "base/paths.h"
#include "base/written_files.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_run.h"
#include "tools/validation/file_names.h"
#include "tools/validation/ui/frmvalid.h"
#include "tools/validation/ui/validation_messages.h"

namespace gelva::validation {

namespace fs = std::filesystem;

namespace {
fs::path path(const QString& folder, const std::string& name) { return fs::path(folder.toStdString()) / name; }
}  // namespace

void frmvalid::CmdCalcul_Click() {
  if (running_) return;
  Session& s = Session::instance();
  findChild<QWidget*>("LblEffectValid")->hide();
  const QString folder = calculationFolder();
  Arret_Validation = 0;
  s.Module_Courant = 1;
  Dossier_Calcul = folder.endsWith('/') ? folder : folder + '/';
  apply(ListAction::RunStart);
  files_.startRun();
  const int k = chosenModule().option;
  runOption_ = k;
  const ValidationModule& m = Table_Modules_Validation()[size_t(k)];
  s.Module_Courant = m.moduleNumber();
  setRunning(true);
  // The calculation windows stay hidden while the tool drives them.
  s.Mode_Validation = 1;

  // The list as it stands at the start; the list buttons are locked during the run.
  const QStringList data = names(ListId::DonneeCalc);
  QPointer<frmvalid> self(this);
  QStringList failures;
  for (int i = 0; i < data.size(); ++i) {
    if (Arret_Validation == -1) break;
    const QString name = data[i];
    const std::string base = nameLess(name.toStdString(), 3);
    std::vector<fs::path> results;
    for (const std::string& ext : m.resultExtensions) results.push_back(path(folder, base + ext));
    const WrittenFiles watched(results);
    const QString error = runOne(m, i, name);
    if (!self) return;
    files_.recordRun(watched);
    // A calculation that failed has no listing of this run to list, compare or promote.
    if (!error.isEmpty()) {
      failures << name + " : " + error;
      continue;
    }
    // The listing as the calculation named it on disk ("S1.Gli").
    const QString listing = QString::fromStdString(findFileNoCase(results.front()).filename().string());
    list(ListId::ResultatCalc)->addItem(listing);
    list(ListId::CalcValid)->addItem(listing);
  }
  // Files never reached after a stop are not listed either.
  s.Mode_Validation = 0;
  endRun();
  if (!failures.isEmpty()) showFailures(failures);
  if (closeAfterRun_) Session::instance().unload("frmvalid");
}

QString frmvalid::runOne(const ValidationModule& m, int index, const QString& dataName) {
  QListWidgetItem* item = list(ListId::DonneeCalc)->item(index);
  if (item) item->setCheckState(Qt::Checked);
  QString error;
  if (m.runsSolver()) {
    SolverRunRequest request;
    request.solver = QString::fromUtf8(m.solver.data(), qsizetype(m.solver.size()));
    request.projectFolder = calculationFolder();
    request.inputName = dataName;
    request.resultFiles = {QString::fromStdString(listingName(dataName.toStdString(), m.listingExtension))};
    request.reportErrors = false;
    const SolverRunResult r = runSolver(this, request);
    if (!r.succeeded) error = r.error.isEmpty() ? QString::fromUtf8("échec du calcul") : r.error;
  } else {
    const auto& calculations = calculsInternes();
    const auto it = calculations.find(m.moduleNumber());
    error = it == calculations.end() ? QString::fromUtf8("calcul non disponible")
                                     : it->second(this, calculationFolder(), dataName);
  }
  // The list item may have gone with the window.
  if (item && list(ListId::DonneeCalc)->row(item) == index) item->setCheckState(Qt::Unchecked);
  return error;
}

void frmvalid::CmdStopCalc_Click() {
  Arret_Validation = -1;
  // The solver under way is ended too: its window stays hidden during the run.
  if (auto* running = Session::instance().windowAs<Form40>("Form40")) running->Label2_Click();
}

void frmvalid::endRun() {
  setRunning(false);
  // The pairing follows the run, so nothing compares the previous run's pairs.
  pair();
}

void frmvalid::showFailures(const QStringList& failed) {
  Session& s = Session::instance();
  s.dialogs().message(this, s.TabERR(kMessageCalculsEnEchec) + "\n" + failed.join('\n'), "Validation automatique Gelva",
                      MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace gelva::validation
