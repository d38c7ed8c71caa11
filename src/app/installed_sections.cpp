/*
 * Chooses the section class for each module and puts the real ones into a project. installSections
 * goes through kInstalled and takes each new section from makeSection.
 */
#include "app/installed_sections.h"

#include <memory>

#include "calc/calvorin/section_calvorin.h"
#include "calc/haliko/section_haliko.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/windaxel/section_windaxel.h"
#include "project/module_section_placeholder.h"
#include "project/projet.h"

namespace gelva {

namespace {
// The modules with a real section.
constexpr ModuleId kInstalled[] = {ModuleId::Calvorin, ModuleId::Haliko, ModuleId::Tarvelo, ModuleId::Windaxel};
}  // namespace

std::unique_ptr<ModuleSection> makeSection(ModuleId id) {
  switch (id) {
    case ModuleId::Tarvelo: return std::make_unique<tarvelo::SectionTarvelo>();
    case ModuleId::Windaxel: return std::make_unique<windaxel::SectionWindaxel>();
    case ModuleId::Calvorin: return std::make_unique<calvorin::SectionCalvorin>();
    case ModuleId::Haliko: return std::make_unique<haliko::SectionHaliko>();
    // The placeholder needs the id, since one class serves all these modules.
    default: return std::make_unique<PlaceholderSection>(id);
  }
}

void installSections(Projet& projet) {
  // A module listed in kInstalled but without a case in makeSection would have a placeholder
  // installed, so the two must agree.
  for (ModuleId id : kInstalled) projet.replaceSection(makeSection(id));
}

}  // namespace gelva
