#pragma once
// "Calculer" of the JORAVEN window: the pile's side file <project base>_<pile>.jrv written
// without loads as the input of the solver `rumbex` (the head stiffness coefficients), the
// project saved, the solver run; then, when a load option is on, the same file rewritten with
// the load list and the solver run again (forces and displacements, one table per load file).
//
//   CalculJoraven c;
//   c.fenetre = this;
//   c.erreurSaisie = <the code Valider left>;
//   c.erreurSignalee = <whether Valider showed its own message>;
//   c.boutonsResultats = [this](bool on) { Command8->setEnabled(on); Command21->setEnabled(on); };
//   Calcul_Joraven(c, donnees);
//
// The result buttons are switched off before anything is written and on again only when every
// run has produced its results; a refused, failed or stopped run leaves them off, and a first
// run that failed or was stopped starts no second one.
#include <QString>
#include <QStringList>
#include <functional>

#include "calc/joraven/donnees_joraven.h"
#include "frame/ui/solver_calculation.h"

class QWidget;

namespace gelva::joraven {

using gelva::IssueCalcul;

inline constexpr int kMsgCalculRefuse = 79;

struct CalculJoraven {
  QWidget* fenetre = nullptr;  // parent of the messages
  int erreurSaisie = 0;        // the code Valider left (0: data accepted)
  bool erreurSignalee = false; // Valider showed its own message: the refusal adds none
  std::function<void(bool)> boutonsResultats;  // "Afficher R1 à R6 ..." and "Afficher les Résultats"
  std::function<bool()> sauvegardeProjet;      // as CalculSolveur's; empty: the shared save
};

// What follows the input's base name in the names of the files each run must write: the
// listing and both tables, and with loads one table per load file.
QStringList resultatsPremierPassage();
QStringList resultatsSecondPassage(const DonneesJoraven& d);

IssueCalcul Calcul_Joraven(const CalculJoraven& c, const DonneesJoraven& d);

}  // namespace gelva::joraven
