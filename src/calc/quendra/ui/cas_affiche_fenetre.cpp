/*
 * Asks the open Form17 for its marked case, possibly empty, and otherwise answers "1".
 */
#include "calc/quendra/ui/cas_affiche_fenetre.h"

#include "calc/quendra/ui/form17.h"
#include "frame/ui/session.h"

namespace gelva::quendra {

std::string casAffiche() {
  const auto* f = Session::instance().windowAs<Form17>(QStringLiteral("Form17"));
  return f ? f->casAffiche() : std::string(1, '1');
}

}  // namespace gelva::quendra
