#pragma once
// The file filters of the program's dialogs, in their own form: labels and patterns in turn,
// each followed by "|", the patterns of one choice separated by ";"
// ("Haliko (*.hlk *.hlo)|*.hlk;*.hlo|Tous (*.*)|*.*").
#include <string>
#include <string_view>
#include <vector>

namespace gelva {

// The patterns of every choice of `filter`, trimmed, in order ("*.hlk", "*.hlo", "*.*").
std::vector<std::string> filterPatterns(std::string_view filter);

}  // namespace gelva
