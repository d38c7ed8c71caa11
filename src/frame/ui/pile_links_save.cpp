/*
 * Has the session project's pile links write themselves out, showing a failure to the user rather
 * than returning it.
 */
#include "frame/ui/pile_links_save.h"

#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "project/projet.h"

namespace gelva {

void ecritLiensPieux(QWidget* parent) {
  Session& s = Session::instance();
  // With no links held, the session's sections are not even requested.
  if (s.projet.liensPieux.vide()) return;
  if (const FileError e = s.projet.liensPieux.ecrit(s.projet, s.sections())) afficheErreur(parent, e);
}

}  // namespace gelva
