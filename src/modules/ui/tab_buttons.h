#pragma once
// The row of buttons at the foot of each tab of a module window: "Valider", "Annuler",
// "Précédent" and "Suivant".
#include <functional>
#include <span>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace gelva {

// The buttons' object names.
struct TabButtonNames {
  const char* valider;
  const char* annuler;
  const char* precedent;
  const char* suivant;
};

struct TabButtons {
  QPushButton* valider;
  QPushButton* annuler;
  QPushButton* precedent;
  QPushButton* suivant;
};

// Makes the four buttons, in one row added at the foot of `page`.
TabButtons addTabButtons(QVBoxLayout* page, const TabButtonNames& names);

// What the buttons do: "Valider" runs `valide` with its tab's index, "Annuler" runs `annule`,
// "Précédent" and "Suivant" run `change` with -1 and +1.
struct TabButtonActions {
  std::function<void(int tab)> valide;
  std::function<void()> annule;
  std::function<void(int step)> change;
};

// The buttons of every page (`names` in the pages' order), wired for as long as `window` lives.
void addTabButtons(QWidget* window, std::span<QVBoxLayout* const> pages, std::span<const TabButtonNames> names,
                   const TabButtonActions& actions);

}  // namespace gelva
