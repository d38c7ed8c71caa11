#pragma once
// The current module while the combination tool is in use: its own number, whose 3D scene is
// empty, for as long as its charts show; once they close, the module current before it, so
// that the 3D view draws that module's scene again rather than nothing.
class QWidget;

namespace gelva::ostrival {

// Makes the tool's number current, keeping the module it replaces.
void entreCombinaison();

// The charts or the tool window close: the module kept is current again, and the 3D view
// redrawn, unless another of the tool's windows still needs its number (the charts, while the
// tool window closes).
void quitteCombinaison(const QWidget* fermee);

}  // namespace gelva::ostrival
