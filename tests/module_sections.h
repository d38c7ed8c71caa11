#pragma once
// The sections of the modules the program reads, put into a project as the program's module
// registrations put them; for tests that have no session.
#include <memory>

#include "calc/calvorin/section_calvorin.h"
#include "calc/haliko/section_haliko.h"
#include "calc/joraven/section_joraven.h"
#include "calc/quendra/section_quendra.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/windaxel/section_windaxel.h"
#include "project/projet.h"

namespace gelva {

inline void installSections(Projet& projet) {
  projet.replaceSection(std::make_unique<calvorin::SectionCalvorin>());
  projet.replaceSection(std::make_unique<haliko::SectionHaliko>());
  projet.replaceSection(std::make_unique<joraven::SectionJoraven>());
  projet.replaceSection(std::make_unique<quendra::SectionQuendra>());
  projet.replaceSection(std::make_unique<tarvelo::SectionTarvelo>());
  projet.replaceSection(std::make_unique<windaxel::SectionWindaxel>());
}

}  // namespace gelva
