#pragma once
// Tab 0 of the results window: the result table (Grid1), which a module's fill routine fills
// with a section of its result file, the window taking the section's title as its caption.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/file_error.h"
#include "results/result_grid.h"

class QEvent;

namespace gelva::results {

class ResultGridView;
struct ResultTable;

// What a result grid of the window does with the mouse: the grid's help in the status bar, and
// its commands' menu on a right click (the grid becoming the one they act on).
void gesteGrille(ResultGridView* grid, QEvent* event);

class OngletTableau : public QWidget {
  Q_OBJECT
 public:
  // `fenetre`, the results window: the parent of the headings' error box, and captioned with
  // the table's title.
  OngletTableau(int module, QWidget& fenetre, QWidget* parent = nullptr);

  // The results window's table cache, where the sections are read.
  using Tables = std::function<std::shared_ptr<const ResultTable>(const std::filesystem::path&, FileError*)>;
  void setTables(Tables tables) { tables_ = std::move(tables); }

  ResultGridView* Grid1() const { return grid1_; }
  // A result table's section into Grid1, each column at its width, widened for its texts; the
  // section's two title lines, when it has them, caption the window.
  void remplit(ResultGrid contents);
  // Fills Grid1 with section k of the table the path names, under the headings of the template
  // (in the language's template folder). A file that cannot be read leaves the heading row
  // alone, so no earlier table stays on screen, and is told in `error` when given.
  void Remplit_Grille_Section(const std::filesystem::path& path, size_t k, const std::string& templateName,
                              size_t columns, FileError* error = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const int module_;
  QWidget& fenetre_;
  Tables tables_;
  ResultGridView* grid1_;
};

}  // namespace gelva::results
