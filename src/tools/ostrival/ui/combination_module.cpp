/*
 * Swaps the session's current module for the tool's number and later puts back the one saved in
 * the session's combination choice.
 */
#include "tools/ostrival/ui/combination_module.h"

#include <QWidget>

#include "frame/ui/session.h"
#include "scene3d/ui/form63.h"
#include "scene3d/ui/scene_refresh.h"
#include "tools/ostrival/ui/combination_files.h"

namespace gelva::ostrival {

void entreCombinaison() {
  Session& s = Session::instance();
  // Entering again must not save the tool's own number: from module 3, two entries still keep 3.
  if (s.Module_Courant != kModuleCombinaison) s.combinaison().Module_Avant_Combinaison = s.Module_Courant;
  s.Module_Courant = kModuleCombinaison;
}

void quitteCombinaison(const QWidget* fermee) {
  Session& s = Session::instance();
  if (s.Module_Courant != kModuleCombinaison) return;
  const QWidget* graphiques = s.window("frmGraphostrival");
  // The closing window may still be visible during its close event, so it doesn't count.
  if (graphiques && graphiques != fermee && graphiques->isVisible()) return;
  s.Module_Courant = s.combinaison().Module_Avant_Combinaison;
  // Redrawn here: the window activated next may be one whose activation redraws nothing.
  if (s.windowAs<Form63>("Form63") && s.mainWindow && s.mainWindow->isVisible()) actualise_3D(false);
}

}  // namespace gelva::ostrival
