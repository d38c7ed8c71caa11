#pragma once
// The message that says a module lacks what makes it present in the project (a layer, a pile,
// a beam segment), %1 naming the module: what its window shows stays out of the project, and
// nothing is calculated, until that is given.
#include <algorithm>
#include <iterator>
#include <utility>

#include "project/module_section.h"

namespace gelva {

inline constexpr std::pair<ModuleSection::Presence, int> kMessagesHorsProjet[] = {
    {ModuleSection::Presence::Couche, 250},   // no layer
    {ModuleSection::Presence::Pieu, 266},     // no pile
    {ModuleSection::Presence::Troncon, 278},  // no beam segment
};

constexpr int messageHorsProjet(ModuleSection::Presence presence) {
  const auto* m = std::find_if(std::begin(kMessagesHorsProjet), std::end(kMessagesHorsProjet),
                               [presence](const auto& e) { return e.first == presence; });
  return (m != std::end(kMessagesHorsProjet) ? *m : kMessagesHorsProjet[0]).second;
}

}  // namespace gelva
