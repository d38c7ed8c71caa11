/*
 * Builds a tab's row of foot buttons, leaving out those whose name is null.
 */
#include "widgets/ui/tab_foot.h"

#include <QHBoxLayout>
#include <utility>

#include "base/ui/named_widgets.h"

namespace gelva {

QHBoxLayout* makeTabFoot(const TabFootButtons& b) {
  auto* ligne = new QHBoxLayout;
  for (auto [nom, legende] : {std::pair{b.valider, "Valider"}, std::pair{b.annuler, "Annuler"},
                              std::pair{b.precedent, "Précédent"}, std::pair{b.suivant, "Suivant"}})
    if (nom) ligne->addWidget(bouton(nom, QString::fromUtf8(legende)));
  // At index 0 the stretch takes the spare width before the buttons, pushing them right.
  if (!b.valider) ligne->insertStretch(0);
  return ligne;
}

}  // namespace gelva
