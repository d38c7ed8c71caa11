#pragma once
// "Calculer le frottement négatif" of the DORIMA window: writes the solver input
// <project base>.drm, saves the project and runs the solver `dorima` on it, waiting for .E01,
// .E02 and .eli.
//
// The window runs its own `Valider` (which shows its own messages) and hands its code here
// with the data it just stored. The results button is switched off before anything is written
// and on again only after a run that really produced its results; a refused or failed run
// leaves it off.
#include <QString>
#include <functional>

#include "calc/dorima/donnees_dorima.h"
#include "frame/ui/solver_calculation.h"

class QWidget;

namespace gelva::dorima {

using gelva::IssueCalcul;

struct CalculDorima {
  QWidget* fenetre = nullptr;  // parent of the messages
  int erreurSaisie = 0;        // the code Valider left (0: data accepted)
  bool erreurSignalee = false; // Valider showed its own message: the refusal adds none
  std::function<void(bool)> boutonResultats;
};

// The solver input file of a project path: the path less its last four characters, ".drm".
QString fichierSolveur(const QString& cheminProjet);

// A zero Xq is written as 1, and the data then hold 1.
IssueCalcul Calcul_Dorima(const CalculDorima& c, DonneesDorima& d);

}  // namespace gelva::dorima
