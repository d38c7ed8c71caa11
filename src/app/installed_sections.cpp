#include "app/installed_sections.h"

#include <memory>

#include "project/projet.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/windaxel/section_windaxel.h"

namespace gelva {

void installSections(Projet& projet) {
  projet.replaceSection(std::make_unique<calvorin::SectionCalvorin>());
  projet.replaceSection(std::make_unique<tarvelo::SectionTarvelo>());
  projet.replaceSection(std::make_unique<windaxel::SectionWindaxel>());
}

}  // namespace gelva
