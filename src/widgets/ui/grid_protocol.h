#pragma once
// How every data grid answers the user: a click makes it the current grid of the session and
// marks it active for the tool bar; typed keys go through the cell-typing rules; Enter ends
// the cell and moves down, Tab and Shift+Tab end it and move right and left (to the next or
// previous row at a row's end; the focus goes on to the next control only from the grid's
// last cell or back from its first); Delete blanks the selected cells; the right button opens
// the grid pop-up menu; losing the focus ends the cell and clears the active mark.
// A number cell typed into is judged when it is left: a text that is not a number, or a value
// beyond the limits, is refused there with its message naming the cell, and the cell stays
// current. A key typed into a cell that takes no typing says in the status bar how to fill it.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "widgets/cell_typing.h"
#include "widgets/grid_lines.h"
#include "widgets/grid_rows_columns.h"
#include "widgets/ui/grid_adapter.h"

class QMenu;
class QTableView;
class QTableWidget;

namespace gelva {

class GridProtocol : public QObject {
  Q_OBJECT
 public:
  // Attaches the protocol to `grid` (once: a second call returns the same one). It lives as a
  // child of the grid.
  static GridProtocol* attach(QTableWidget* grid);
  static GridProtocol* of(const QTableWidget* grid);

  QTableWidget* grid() const { return grid_; }

  // Whether a data cell takes typing; by default every data cell does. Cells that the window
  // fills by other means (a layer name from the layer chooser) answer false.
  std::function<bool(int row, int col)> cellEditable;
  // The database grid: its column 1 (layer names) takes any character.
  bool nameGrid = false;
  // Grids that are only read and copied take no typing, no Delete and no Enter or Tab moves.
  bool readOnly = false;
  // The menu of the right button; by default the "Flottant" menu of the main window.
  std::function<QMenu*()> flottantMenu;
  // The name of a cell in the messages; by default its row number and its column heading.
  std::function<QString(int row, int col)> cellName;
  // Whether row `row` carries data of the user's that a paste over it drops (a pasted row is a
  // new row, GridCommands::Coller): the paste asks first. None by default.
  std::function<bool(int row)> perdAuCollage;

  // The typing state of this grid (the text the current cell had when it became current...).
  modules::SaisieCellule& saisie() { return saisie_; }

  // A grid whose lines are this grid's lines (its rows, or its columns in column mode), line
  // k + decalage standing for line k here: it moves with this grid's inserts and deletes, is
  // cleared and pasted with its lines, and refuses to insert or delete lines of its own.
  void lieVoisine(QTableWidget* voisine, int decalage = 0);
  struct Voisine {
    QPointer<QTableWidget> grille;
    int decalage = 0;
  };
  const std::vector<Voisine>& voisines() const { return voisines_; }
  // Whether this grid's lines are another grid's (lieVoisine made it so).
  bool suitUneAutreGrille() const { return suit_; }

  // Whether the user chose the selection as whole lines of the grid: from their labels (a row's
  // label in a grid of rows, a column's heading in a grid of columns, the corner), or across
  // every cell shown along them. The grid commands move the lines beside only with those.
  bool lignesChoisies() const;

  // Applies one key to the current cell, as typing does (code 8 for Backspace).
  void typeKey(char32_t key);
  // Blanks the selected data cells; of whole lines selected, a line left wholly blank drops
  // what it carried, and the grids beside blank its lines (modules::Efface). A row emptied by
  // typing is cleared alike once the user leaves it empty (emptied_line.h).
  void blankSelection();
  // Ends the typing of the current cell: it keeps its text, and the next key typed starts a new
  // value, as in a cell just reached.
  void endTyping();
  // Whether the current cell, typed into, holds a text that cannot be left: then its message is
  // shown, the cell stays current and the next key typed replaces its text.
  bool refuseLeftCell();

 signals:
  // Typing or Delete changed the texts of cells.
  void cellsEdited();
  // The user changed this grid's lines: the grid commands (insert, delete, paste, Initialiser),
  // the Delete key, or a line emptied by typing and left empty. Never sent when a window fills
  // its grid.
  void lignesChangees(modules::ChangementLignes changement);
  // The pop-up menu is about to open over this grid, and has closed.
  void flottantOpening(QMenu* menu);
  void flottantClosed(QMenu* menu);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit GridProtocol(QTableWidget* grid);
  bool viewportEvent(QEvent* event);
  bool gridEvent(QEvent* event);
  void clicked();
  void openFlottant(const QPoint& globalPos);
  void selectFromFixedCell(int row, int col);
  // Enter, Tab and Shift+Tab; false when the key leaves the grid.
  bool moveFromCell(int key);
  // The current cell in view, wherever it became current: the keys never go to a cell unseen.
  void showCurrentCell();
  // The focus went elsewhere from a cell typed into: judged once the new control has it.
  void judgeAfterFocusOut();
  // The message refusing the text of (row, col), when it is not a number a cell can keep.
  std::optional<QString> refusal(int row, int col) const;

  QPointer<QTableWidget> grid_;
  // The table and its viewport as they were when the protocol was attached: the protocol is the
  // table's child, so the table outlives it, but it may be half destroyed when events come.
  QObject* table_;
  QObject* viewport_;
  modules::SaisieCellule saisie_;
  // The current cell was typed into since it became current.
  bool typed_ = false;
  std::vector<Voisine> voisines_;
  bool suit_ = false;
  // The fixed cell the selection was made from, until it changes otherwise.
  enum class Etiquette { Aucune, Ligne, Colonne, Coin };
  Etiquette etiquette_ = Etiquette::Aucune;
  bool choixParEtiquette_ = false;
};

// The grids beside `grid` (GridProtocol::lieVoisine) as the grid commands of the core take them.
struct TextesVoisins {
  explicit TextesVoisins(QTableView* grid);
  TextesVoisins(const TextesVoisins&) = delete;
  TextesVoisins& operator=(const TextesVoisins&) = delete;
  std::vector<GridAdapterTexts> textes;
  std::vector<modules::GrilleVoisine> voisines;  // over `textes`
};

// A window's data grid in one call: the grid's look and manners (GridAdapter::prepare), its
// width following its columns (fitWidthToColumns) and the protocol, which the window then tunes
// (closed columns, names, read-only).
GridProtocol* setupDataGrid(QTableWidget* grid, int rows, int cols);

// A module window's data grid, made and named `name`.
QTableWidget* makeDataGrid(const char* name, int rows, int cols);
// Its grid of soil layers, whose names come from the layer chooser only: column `nameColumn`
// takes no typing.
QTableWidget* makeLayerGrid(const char* name, int rows, int cols, int nameColumn);

}  // namespace gelva
