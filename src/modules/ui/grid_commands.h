#pragma once
// The commands of the grid pop-up menu "Flottant", acting on the session's current grid, and
// the program's own clipboard that the copy and paste commands share between grids.
#include <QObject>

#include "modules/internal_clipboard.h"

class QMenu;
class QTableWidget;

namespace gelva {

class MDIForm1;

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
  QTableWidget* currentGrid() const;
  modules::PressePapiersInterne clipboard_;
};

// Connects the entries of the "Flottant" menu, found by their object names ("Copier",
// "Coller", "Copier_PressePapier", "Insérer", "Supprimer", "Initialiser", "Ajust_Auto"), to the
// commands. Entries the menu lacks are skipped.
void connectFlottant(QMenu* flottant, GridCommands& commands);

// Makes the same entries commands of the main window, so both the menu and the tool-bar keys
// "Copier", "Coller" and "Supprimer" (which the main window runs only while Tableau_Actif is 1)
// reach them. Use this or connectFlottant on the main window's menu, not both.
void installGridCommands(MDIForm1& mainWindow, GridCommands& commands);

}  // namespace gelva
