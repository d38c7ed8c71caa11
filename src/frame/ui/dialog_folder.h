#pragma once
// Where the file dialogs of the project and its modules start.
#include <QString>

namespace gelva {

// The project's own folder; for a project not yet saved, the working folder the settings
// record (the folder the program started in when none is recorded). Never the folder a tool
// or the project left made current.
QString dialogFolder();

}  // namespace gelva
