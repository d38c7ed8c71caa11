#pragma once
#include <QStringList>

namespace gelva {
class FrmAcceuil;

// The start of a run, once the application exists: Qt's own texts in the recorded language,
// then the start window, which opens the main window on OK.
FrmAcceuil* startProgram();

// Once the application exists: its name and the command line (less the program).
void prepareApplication(const QStringList& arguments);

// Starts the program's windows and runs the event loop.
int runApplication(int argc, char** argv);
}  // namespace gelva
