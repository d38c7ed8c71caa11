#include "frame/ui/program_windows.h"

#include <algorithm>
#include <iterator>

namespace gelva {

namespace {
// By object name: the start window, the 3D view (drawn again from the project that comes), the
// combination tool and its charts, the validation tool and its password, the figure number and
// the working folder, the curve colours, the help figure, the about box and the wait windows.
const char* const kProgramWindows[] = {"frmAcceuil", "Form63", "Form44",     "frmGraphostrival", "Form60",
                                       "frmMot_passe2", "frmvalid", "Form55", "Rep_Défaut", "Form2",
                                       "Form19",     "frmAbout", "Form40",     "frmAttend",        "Form48"};
}  // namespace

bool outlivesProject(const QString& windowName) {
  return std::any_of(std::begin(kProgramWindows), std::end(kProgramWindows),
                     [&](const char* name) { return windowName == QString::fromUtf8(name); });
}

}  // namespace gelva
