#include "soildb/ui/coherence_check.h"

#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "soildb/coherence.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form22.h"

namespace gelva {

void Controle_Coherence(int module, int count) {
  Session& s = Session::instance();
  const ModuleLayerGrid* entry = s.soilDatabase().layerGrid(module);
  if (!entry) return;
  QTableWidget* grid = entry->grid;
  s.Grille_Courante = grid;
  GridAdapterTexts texts{GridAdapter(grid)};
  soildb::QuestionCoherence question;
  question.choisir = [&s, module, grid](int row) {
    s.Module_Courant = module;
    // Asked over the module window whose grid holds the row.
    const int choice = s.soilDatabase().coherenceQuestion().choose(grid, module, row, s.soilDatabase().Choix_Coherence);
    s.soilDatabase().Choix_Coherence = static_cast<int16_t>(choice);
    return choice;
  };
  // Only the values changed are shown again: what the user typed elsewhere stays.
  question.coucheModifiee = [](int layer, const std::vector<int>& caracteristiques) {
    if (Form22* base = Form22::loaded()) base->RempliCouche(layer, caracteristiques);
  };
  soildb::Controle_Coherence(texts, module, s.soilDatabase().option(module), count, s.projet.Base, question);
  grid->viewport()->update();
}

}  // namespace gelva
