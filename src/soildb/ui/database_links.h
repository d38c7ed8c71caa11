#pragma once
// What ties the soil-layer database to the module windows: each module window with soil layers
// registers its layer grid (with the option that picks its copy rules and its layer count)
// when it loads; the database window's update, the layer chooser and the coherence check
// reach the grids through here. The coherence question and the qs assistant are hooks, so
// tests can script them.
#include <QPointer>
#include <QString>
#include <QTableWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace gelva {

struct ModuleLayerGrid {
  QPointer<QTableWidget> grid;
  // DORIMA's soil model, CALVORIN's calculation type or JORAVEN's K mode (0 when none).
  std::function<int()> option;
  // Layers in the module's data, as last validated or read.
  std::function<int()> layerCount;
};

// Asks which remedy to apply to a layer row that differs from the database.
class CoherenceQuestion {
 public:
  virtual ~CoherenceQuestion() = default;
  // Returns 1, 2 or 3; `preselected` is the last choice made.
  virtual int choose(QWidget* parent, int module, int row, int preselected) = 0;
};

// The real question: the modal dialog Form52.
class Form52Question final : public CoherenceQuestion {
 public:
  int choose(QWidget* parent, int module, int row, int preselected) override;
};

class SoilDatabaseLinks {
 public:
  SoilDatabaseLinks();

  // Registers (or replaces) module `module`'s layer grid; the entry lapses with the grid.
  void setLayerGrid(int module, ModuleLayerGrid entry);
  // Forgets module `module`'s entry while it is still `grid`'s: a window closing after its
  // successor registered (a project opened over it, a new calculation) leaves the new entry.
  void removeLayerGrid(int module, const QTableWidget* grid);
  // The module's entry while its grid lives, else nothing.
  const ModuleLayerGrid* layerGrid(int module) const;
  int option(int module) const;

  CoherenceQuestion& coherenceQuestion() { return *question_; }
  // The remedy chosen last, preselected at the next question; 1 at start.
  int16_t Choix_Coherence = 1;
  void setCoherenceQuestion(std::unique_ptr<CoherenceQuestion> question) { question_ = std::move(question); }

  // The qs assistant, opened for module `module` (0 the database) on the qs cell (row, col) of
  // a grid with the row's pl*; until it exists, nothing.
  std::function<void(int module, QTableWidget* grid, int row, int col, int colPl, const QString& pl)> assistantQs;

 private:
  std::array<ModuleLayerGrid, 9> grids_;
  std::unique_ptr<CoherenceQuestion> question_;
};

}  // namespace gelva
