#pragma once
// The keys every window of the program answers as a dialog box does, whatever kind of widget it
// is made of: Enter presses the button that has the focus, else the window's default button;
// Escape closes a dialog as its Cancel (or "Quitter") does, and so the database window and the
// validation tool. A module window or a results window never goes on one key.

namespace gelva {

// Watches the keys of the whole program; later calls do nothing. Needs the application.
void installDialogKeys();

}  // namespace gelva
