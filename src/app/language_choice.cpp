/*
 * Turns the recorded language, held as a number or as text, into an option from 1 to 4 and back.
 */
#include "app/language_choice.h"

#include "base/number_forms.h"

namespace gelva::app {

std::optional<int> preselectedOption(const Settings& settings) {
  double value = 0;
  if (const int* n = std::get_if<int>(&settings.Langue)) {
    value = *n;
  } else {
    const std::string& text = std::get<std::string>(settings.Langue);
    if (!isNumber(text)) return 1;
    value = Val(text);
  }
  // Compared as a double, so 2.5 matches no option instead of being cut to 2.
  for (int option = 1; option <= 4; ++option)
    if (value == option) return option;
  return std::nullopt;
}

int languageToLoad(std::optional<int> option) { return option.value_or(1); }

void applyChosenOption(Settings& settings, std::optional<int> selected) {
  if (selected) settings.Langue = *selected;
}

}  // namespace gelva::app
