#pragma once
// The rules of the validation window's lists: the pairing of calculated and reference listings,
// which action empties which list, the removal of ticked items and the two passwords.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gelva::validation {

// For each calculated listing, the first shown reference whose pairing key matches, or "".
// Empty when either list is empty.
std::vector<std::string> pairListings(const std::vector<std::string>& calculated,
                                      const std::vector<std::string>& referencesShown);

// The window's five lists, in this order.
enum class ListId { DonneeCalc, ResultatCalc, CalcValid, Valider, FichErr };
inline constexpr size_t kListCount = 5;

enum class ListEffect { Kept, Cleared, Refilled, Rebuilt, Appended };

enum class ListAction {
  ModuleChoice,
  CalculationFolder,  // or its drive
  Charger,
  Vider,
  RunStart,
  ReferenceFolder,  // or its drive
  ClickValider,
  Comparaison,
};

// What an action does to each list.
const std::array<ListEffect, kListCount>& listEffects(ListAction action);

// The items left when the ticked ones are removed, in their order.
template <typename T>
std::vector<T> withoutTicked(const std::vector<T>& items, const std::vector<bool>& ticked) {
  std::vector<T> kept;
  for (size_t i = 0; i < items.size(); ++i)
    if (i >= ticked.size() || !ticked[i]) kept.push_back(items[i]);
  return kept;
}

// The access password: exactly "QUELTAR" or "queltar".
bool accessPasswordAccepted(std::string_view typed);
// The password that guards the promotion: "queltar" only.
bool promotionPasswordAccepted(std::string_view typed);

}  // namespace gelva::validation
