#include "tools/validation/list_rules.h"

#include "tools/validation/file_names.h"

namespace gelva::validation {

std::vector<std::string> pairListings(const std::vector<std::string>& calculated,
                                      const std::vector<std::string>& referencesShown) {
  std::vector<std::string> paired;
  if (calculated.empty() || referencesShown.empty()) return paired;
  paired.reserve(calculated.size());
  for (const auto& calc : calculated) {
    const std::string key = pairingKey(calc);
    std::string match;
    for (const auto& ref : referencesShown)
      if (pairingKey(ref) == key) {
        match = ref;
        break;
      }
    paired.push_back(match);
  }
  return paired;
}

const std::array<ListEffect, kListCount>& listEffects(ListAction action) {
  using E = ListEffect;
  // Columns: data files, calculated (Calculs), calculated (Validation), references, reports.
  static const std::array<std::array<ListEffect, kListCount>, 8> table = {{
      {E::Cleared, E::Cleared, E::Kept, E::Kept, E::Cleared},       // module choice
      {E::Kept, E::Cleared, E::Kept, E::Cleared, E::Cleared},       // calculation folder
      {E::Refilled, E::Cleared, E::Kept, E::Kept, E::Kept},         // "Charger"
      {E::Cleared, E::Cleared, E::Kept, E::Kept, E::Kept},          // "Vider"
      // A run ends with the pairing redone and no report of an earlier run left.
      {E::Kept, E::Refilled, E::Refilled, E::Rebuilt, E::Cleared},  // a run
      {E::Kept, E::Cleared, E::Kept, E::Rebuilt, E::Cleared},       // reference folder
      {E::Kept, E::Kept, E::Kept, E::Kept, E::Cleared},             // click in the references
      {E::Kept, E::Kept, E::Kept, E::Kept, E::Appended},            // "Comparaison"
  }};
  return table[static_cast<size_t>(action)];
}

bool accessPasswordAccepted(std::string_view typed) { return typed == "QUELTAR" || typed == "queltar"; }

bool promotionPasswordAccepted(std::string_view typed) { return typed == "queltar"; }

}  // namespace gelva::validation
