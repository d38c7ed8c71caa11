#include "frame/ui/solver_run.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

#include "frame/ui/calculation_window.h"
#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "base/paths.h"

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

}  // namespace

QStringList solverArguments(const SolverRunRequest& request) {
  return request.arguments.isEmpty() ? QStringList{request.inputName} : request.arguments;
}

SolverRunResult runSolver(QWidget* caller, const SolverRunRequest& request) {
  Session& s = Session::instance();
  if (s.Calcul_En_Cours) {
    SolverRunResult busy;
    busy.error = QString::fromUtf8("Un calcul est déjà en cours");
    return busy;
  }
  const QString program = QDir(s.Repertoire_Application).filePath(request.solver);
  const QFileInfo info(program);
  if (!info.exists() || !info.isExecutable()) {
    return fail(caller, request, kFileNotFound,
                QString::fromUtf8("Programme de calcul introuvable : ") + QDir::toNativeSeparators(program));
  }

  s.Calcul_En_Cours = true;
  Form40* window = Form40::load();
  QProcess process;
  process.setProgram(program);
  process.setArguments(solverArguments(request));
  process.setWorkingDirectory(request.projectFolder);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  const QDateTime start = QDateTime::currentDateTime().addSecs(-1);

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
  s.Arret_Calcul = 0;
  if (process.state() != QProcess::NotRunning || process.error() != QProcess::FailedToStart) wait.exec();

  if (stopped || s.Arret_Calcul != 0) {
    process.kill();
    process.waitForFinished(5000);
  }
  Form40::unload();
  s.Calcul_En_Cours = false;

  if (stopped || s.Arret_Calcul != 0) {
    SolverRunResult r;
    r.stopped = true;
    r.error = QString::fromUtf8("Calcul interrompu par l'arrêt d'urgence");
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
  for (const QString& name : request.resultFiles) {
    const auto path = findFileNoCase(QDir(request.projectFolder).filePath(name).toStdString());
    const QFileInfo result(QString::fromStdString(path.string()));
    if (!result.exists() || result.lastModified() < start) {
      return fail(caller, request, kFileNotFound,
                  QString::fromUtf8("Le calcul n'a pas écrit le fichier résultat : ") + name);
    }
  }
  SolverRunResult ok;
  ok.succeeded = true;
  return ok;
}

}  // namespace gelva
