#pragma once
// The foot of every tab of a module window, wired to what the window does with its buttons.
#include <functional>
#include <span>

#include "widgets/ui/tab_foot.h"

class QVBoxLayout;
class QWidget;

namespace gelva {

// "Valider" runs `valide` with its tab's index, "Annuler" runs `annule`, "Précédent" and
// "Suivant" run `change` with their tab's index and -1 or +1, then give the keys to the first
// field of the page shown.
struct TabButtonActions {
  std::function<void(int tab)> valide;
  std::function<void()> annule;
  std::function<void(int tab, int step)> change;
};

// Adds each page's buttons (`names` in the pages' order) at its foot, wired for as long as
// `window` lives; a tab with its "Suivant" only has that one wired.
void addTabButtons(QWidget* window, std::span<QVBoxLayout* const> pages, std::span<const TabFootButtons> names,
                   const TabButtonActions& actions);

}  // namespace gelva
