#pragma once

namespace gelva {
class MDIForm1;
// Creates the main window with every command of the frame connected (not yet loaded).
MDIForm1* createMainWindow();
}  // namespace gelva
