#pragma once
// Runs a solver program on module input files: <program folder>/<solver> with the input file's
// name (relative to the project folder) as its one argument, or the names of `arguments` each
// as one argument, blanks and all; the project folder as working directory, Form40 on screen,
// until the solver ends or the emergency stop ends it.
#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

namespace gelva {

// Message of the table: a run already under way, which refuses another.
inline constexpr int kMsgCalculEnCours = 177;
// The run ended by the emergency stop.
inline constexpr int kMsgArretUrgence = 218;

struct [[nodiscard]] SolverRunResult {
  bool succeeded = false;  // ended normally with exit code 0, every result file written by this run
  bool stopped = false;    // ended by the emergency stop, with every process the solver started (said too)
  int exitCode = 0;
  QString error;           // why the run failed (also shown in the common error box)
};

struct SolverRunRequest {
  QString solver;          // "calvorin", "dorima", "haliko", "rumbex", "quendra", "sartovine"
  QString projectFolder;
  QString inputName;       // relative to the project folder
  QStringList resultFiles; // relative to the project folder; each must be written by the run
  bool reportErrors = true;
  QStringList arguments{}; // when not empty, given instead of inputName (a solver of two files)
};

// What the solver is given: `arguments`, else `inputName` alone.
QStringList solverArguments(const SolverRunRequest& request);

SolverRunResult runSolver(QWidget* caller, const SolverRunRequest& request);

}  // namespace gelva
