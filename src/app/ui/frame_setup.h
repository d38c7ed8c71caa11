#pragma once

namespace gelva {
class MDIForm1;
// Installs the program's modules into the session when they are not yet, and creates the main
// window with every command of the frame connected (not yet loaded).
MDIForm1* createMainWindow();
}  // namespace gelva
