#pragma once
// The commands of the grid pop-up menu "Flottant", acting on the session's current grid, and
// the program's own clipboard that the copy and paste commands share between grids.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "widgets/internal_clipboard.h"

class QMenu;
class QTableView;

namespace gelva {

class GridCommands : public QObject {
  Q_OBJECT
 public:
  explicit GridCommands(QObject* parent = nullptr);

  modules::PressePapiersInterne& Presse_Papiers_Interne() { return clipboard_; }

 public slots:
  // Entries of "Flottant". Each acts on Session::instance().Grille_Courante and does nothing
  // without one; each but Ajust_Auto shows the progress window while it works.
  void Copier();
  void Coller();
  void Copier_PressePapier();
  void Inserer();
  void Supprimer();
  void Initialiser();
  void Ajust_Auto();

 private:
  QTableView* currentGrid() const;
  modules::PressePapiersInterne clipboard_;
};

// Blanks every data cell of the session's current grid with the progress window shown: the
// pop-up's "Initialiser", and a window's own Initialiser.
void blankCurrentGrid();

// Connects the entries of the "Flottant" menu, found by their object names ("Copier",
// "Coller", "Copier_PressePapier", "Insérer", "Supprimer", "Initialiser", "Ajust_Auto"), to the
// commands. Entries the menu lacks are skipped.
void connectFlottant(QMenu* flottant, GridCommands& commands);

// The same entries as commands by entry name, for the main window to run from both its menu
// and its tool-bar keys "Copier", "Coller" and "Supprimer". Use this or connectFlottant on the
// main window's menu, not both.
struct GridCommandEntry {
  QString entry;
  std::function<void()> command;
};
std::vector<GridCommandEntry> gridCommandTable(GridCommands& commands);

}  // namespace gelva
