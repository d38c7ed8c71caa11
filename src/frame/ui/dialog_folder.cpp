/*
 * Chooses the folder afresh at each call; a project path made of blanks alone counts as a project
 * not yet saved.
 */
#include "frame/ui/dialog_folder.h"

#include <QDir>

#include "base/ui/path_text.h"
#include "frame/ui/session.h"

namespace gelva {

QString dialogFolder() {
  const Session& s = Session::instance();
  if (!pathText(s.projet.Chemin_Projet).trimmed().isEmpty()) return pathText(s.projet.Repertoire_Projet);
  const QString working = pathText(s.settings.Repertoire_Travail).trimmed();
  return working.isEmpty() ? QDir::currentPath() : working;
}

}  // namespace gelva
