#include "frame/ui/solver_run.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

#include <signal.h>
#include <unistd.h>

#include "frame/ui/calculation_window.h"
#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "base/written_files.h"

namespace gelva {

namespace {

// Error numbers as the common error box shows them.
constexpr int kFileNotFound = 53;
constexpr int kSolverFailed = 1000;

SolverRunResult fail(QWidget* caller, const SolverRunRequest& request, int number, const QString& text) {
  SolverRunResult r;
  r.error = text;
  if (request.reportErrors) afficheErreur(caller, number, text);
  return r;
}

// The solver and every process it starts form a group of their own, so that a stop ends them
// all: a child left running would write its files after the stop.
// `group` is the solver's process id taken at its start: the group outlives the solver.
void endProcessGroup(QProcess& process, qint64 group) {
  if (group > 0) ::kill(-static_cast<pid_t>(group), SIGKILL);
  process.kill();
  process.waitForFinished(5000);
}

}  // namespace

QStringList solverArguments(const SolverRunRequest& request) {
  return request.arguments.isEmpty() ? QStringList{request.inputName} : request.arguments;
}

SolverRunResult runSolver(QWidget* caller, const SolverRunRequest& request) {
  Session& s = Session::instance();
  if (s.Calcul_En_Cours) {
    // Refused, and said: a caller that shows its own failures gets the reason.
    SolverRunResult busy;
    busy.error = s.TabERR(kMsgCalculEnCours);
    if (request.reportErrors)
      s.dialogs().message(caller, busy.error, s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
    return busy;
  }
  const QString program = QDir(s.Repertoire_Application).filePath(request.solver);
  const QFileInfo info(program);
  if (!info.exists() || !info.isExecutable()) {
    return fail(caller, request, kFileNotFound,
                QString::fromUtf8("Programme de calcul introuvable : ") + QDir::toNativeSeparators(program));
  }

  s.Calcul_En_Cours = true;
  Form40* window = Form40::load(caller);
  QProcess process;
  process.setProgram(program);
  process.setArguments(solverArguments(request));
  process.setWorkingDirectory(request.projectFolder);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setChildProcessModifier([] { ::setpgid(0, 0); });
  // What stands under the result names now: an earlier run's files do not count as this one's.
  std::vector<std::filesystem::path> results;
  for (const QString& name : request.resultFiles)
    results.push_back(QDir(request.projectFolder).filePath(name).toStdString());
  const WrittenFiles written(std::move(results));

  QEventLoop wait;
  bool stopped = false;
  window->onStop = [&] {
    stopped = true;
    wait.quit();
  };
  QObject::connect(&process, &QProcess::finished, &wait, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &wait, [&](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) wait.quit();
  });
  process.start();
  const qint64 group = process.processId();
  s.Arret_Calcul = 0;
  if (process.state() != QProcess::NotRunning || process.error() != QProcess::FailedToStart) wait.exec();

  if (stopped || s.Arret_Calcul != 0) endProcessGroup(process, group);
  Form40::unload();
  s.Calcul_En_Cours = false;

  if (stopped || s.Arret_Calcul != 0) {
    SolverRunResult r;
    r.stopped = true;
    r.error = s.TabERR(kMsgArretUrgence);
    // The window went at the click: the user is told what became of the run.
    if (request.reportErrors) s.dialogs().message(caller, r.error, s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
    return r;
  }
  if (process.error() == QProcess::FailedToStart) {
    return fail(caller, request, kFileNotFound,
                QString::fromUtf8("Le programme de calcul n'a pas pu démarrer : ") + process.errorString());
  }
  if (process.exitStatus() != QProcess::NormalExit) {
    return fail(caller, request, kSolverFailed,
                QString::fromUtf8("Le programme de calcul s'est arrêté anormalement : ") + request.solver);
  }
  if (process.exitCode() != 0) {
    SolverRunResult r = fail(caller, request, kSolverFailed,
                             QString::fromUtf8("Le programme de calcul a signalé une erreur (code %1) : %2")
                                 .arg(process.exitCode())
                                 .arg(request.solver));
    r.exitCode = process.exitCode();
    return r;
  }
  if (const auto missing = written.firstNotWritten()) {
    return fail(caller, request, kFileNotFound,
                QString::fromUtf8("Le calcul n'a pas écrit le fichier résultat : ") +
                    QDir(request.projectFolder).relativeFilePath(QString::fromStdString(missing->string())));
  }
  SolverRunResult ok;
  ok.succeeded = true;
  return ok;
}

}  // namespace gelva
