#pragma once
// The sections of the modules the program reads, put into a project as the program's module
// registrations put them; for tests that have no session.
#include <memory>
#include <string_view>

#include "calc/calvorin/section_calvorin.h"
#include "calc/dorima/section_dorima.h"
#include "calc/haliko/section_haliko.h"
#include "calc/joraven/section_joraven.h"
#include "calc/quendra/section_quendra.h"
#include "calc/sartovine/section_sartovine.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/windaxel/section_windaxel.h"
#include "project/projet.h"
#include "project/projet_fichier.h"

namespace gelva {

// A new, reset section of the module.
inline std::unique_ptr<ModuleSection> freshSection(ModuleId id) {
  switch (id) {
    case ModuleId::Calvorin: return std::make_unique<calvorin::SectionCalvorin>();
    case ModuleId::Dorima: return std::make_unique<dorima::SectionDorima>();
    case ModuleId::Haliko: return std::make_unique<haliko::SectionHaliko>();
    case ModuleId::Joraven: return std::make_unique<joraven::SectionJoraven>();
    case ModuleId::Quendra: return std::make_unique<quendra::SectionQuendra>();
    case ModuleId::Sartovine: return std::make_unique<sartovine::SectionSartovine>();
    case ModuleId::Tarvelo: return std::make_unique<tarvelo::SectionTarvelo>();
    case ModuleId::Windaxel: return std::make_unique<windaxel::SectionWindaxel>();
  }
  return nullptr;
}

inline void installSections(Projet& projet) {
  for (const ModuleDescriptor& m : kModules) projet.replaceSection(freshSection(m.id));
}

// The notes of a reading but those naming links to layers the database lacks or holds with
// other values (the readings here keep their own databases).
// A piece of the text of such a note, as a message box shows it too.
inline constexpr std::string_view kNoteLiensLus = "liens vers la base de données gardés";

// Whether a text, a note or a message box showing it, names links kept as read.
inline bool nommeLiensLus(std::string_view texte) { return texte.find(kNoteLiensLus) != std::string_view::npos; }

inline std::vector<ReadNote> notesLues(const OpeningReport& report) {
  std::vector<ReadNote> out;
  for (const ReadNote& n : report.notes)
    if (!nommeLiensLus(n.text)) out.push_back(n);
  return out;
}

}  // namespace gelva
