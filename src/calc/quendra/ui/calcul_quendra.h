#pragma once
// "Calculer" of the QUENDRA window: writes the solver input <project base>.qnr, saves the
// project and runs the solver `quendra` on it, waiting for <project base>.Cli.
//
// The window's button runs its own `Valider` (which shows its own messages) and hands its
// code here with the data it just stored. The results button is switched off before anything
// is written and on again only after a run that really wrote its listing.
#include <QString>
#include <functional>

#include "calc/quendra/donnees_quendra.h"
#include "frame/ui/solver_calculation.h"

class QWidget;

namespace gelva::quendra {

using gelva::IssueCalcul;

struct CalculQuendra {
  QWidget* fenetre = nullptr;  // parent of the messages
  int erreurSaisie = 0;        // the code Valider left (0: data accepted)
  bool erreurSignalee = false; // Valider showed its own message: the refusal adds none
  std::function<void(bool)> boutonResultats;
};

// The solver input file of a project path: the path less its last four characters, ".qnr".
QString fichierSolveur(const QString& cheminProjet);

IssueCalcul Calcul_Quendra(const CalculQuendra& c, const DonneesQuendra& d);

}  // namespace gelva::quendra
