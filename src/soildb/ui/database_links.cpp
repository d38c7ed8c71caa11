/*
 * Holds the layer grid entry of each module number and hands it out only while its grid exists,
 * with the option lookup built on that same test.
 */
#include "soildb/ui/database_links.h"

#include "soildb/ui/form52.h"

namespace gelva {

SoilDatabaseLinks::SoilDatabaseLinks() : question_(std::make_unique<Form52Question>()) {}

void SoilDatabaseLinks::setLayerGrid(int module, ModuleLayerGrid entry) {
  // Slot 0 of the array stays unused, so module numbers index it directly; a number outside 1 to 8
  // is ignored.
  if (module >= 1 && module < static_cast<int>(grids_.size())) grids_[static_cast<size_t>(module)] = std::move(entry);
}

void SoilDatabaseLinks::removeLayerGrid(int module, const QTableWidget* grid) {
  if (module >= 1 && module < static_cast<int>(grids_.size()) && grids_[static_cast<size_t>(module)].grid == grid)
    grids_[static_cast<size_t>(module)] = {};
}

const ModuleLayerGrid* SoilDatabaseLinks::layerGrid(int module) const {
  if (module < 1 || module >= static_cast<int>(grids_.size())) return nullptr;
  const ModuleLayerGrid& e = grids_[static_cast<size_t>(module)];
  // The QPointer turns null when the widget is destroyed, so an entry nobody removed still reads
  // as none.
  return e.grid ? &e : nullptr;
}

int SoilDatabaseLinks::option(int module) const {
  const ModuleLayerGrid* e = layerGrid(module);
  return e && e->option ? e->option() : 0;
}

int Form52Question::choose(QWidget* parent, int /*module*/, int row, int preselected) {
  Form52 dialog(row, preselected, parent);
  dialog.exec();
  return dialog.choice();
}

}  // namespace gelva
