#pragma once
// The start window's language options 1 to 4, chosen from the recorded language index.
#include <optional>

#include "frame/settings_file.h"

namespace gelva::app {

// The option to preselect: a number from 1 to 4 (blanks around it allowed) selects that
// option; an empty or non-numeric value selects option 1; any other number selects none.
std::optional<int> preselectedOption(const Settings& settings);

// The language whose tables are loaded: the option's, French (1) when no option is selected.
int languageToLoad(std::optional<int> option);

// OK: a selected option becomes the recorded language; with none selected the value read
// from the file is kept as it was.
void applyChosenOption(Settings& settings, std::optional<int> selected);

}  // namespace gelva::app
