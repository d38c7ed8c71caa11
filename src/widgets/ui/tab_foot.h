#pragma once
// The buttons at the foot of a module window's data tab: "Valider", "Annuler", "Précédent" and
// "Suivant", each with the object name the window gives it.
class QHBoxLayout;

namespace gelva {

// A tab may have its "Suivant" only: the other names are then null.
struct TabFootButtons {
  const char* valider;
  const char* annuler;
  const char* precedent;
  const char* suivant;
};

// The row of the tab's buttons, in that order; a tab with its "Suivant" only has it on the right.
QHBoxLayout* makeTabFoot(const TabFootButtons& b);

}  // namespace gelva
