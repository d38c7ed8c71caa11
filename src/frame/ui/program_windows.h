#pragma once
// The windows that serve the program rather than the project open: the 3D view, the tools,
// the program's settings and the wait windows. Every other window works on the project (a
// module window, a chooser or assistant aimed at one, an import, a results window), and goes
// with it when another project comes.
#include <QString>

namespace gelva {

bool outlivesProject(const QString& windowName);

}  // namespace gelva
