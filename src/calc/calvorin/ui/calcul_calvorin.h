#pragma once
// "Calculer" of the CALVORIN window: writes the solver input <project base>.cvr, saves the
// project and runs the solver `calvorin` on it, waiting for .A01, .A02 and .Ali.
//
// The window's button runs its own `Valider` (which shows its own messages) and hands its
// code here with the data it just stored, inside its `calculeSiLance` (a run refused before it
// wrote anything puts the data back):
//
//   const auto v = valideAvantCalcul(this, 1, [this] { return Valider(); });
//   if (!v) return;
//   CalculCalvorin c;
//   c.fenetre = this;
//   c.erreurSaisie = v->code;
//   c.erreurSignalee = v->signalee;
//   c.boutonsResultats = [this](bool on) { Command27->setEnabled(on); Command33->setEnabled(on); };
//   Calcul_Calvorin(c, donnees);
//
// The result buttons are switched off before anything is written and on again only after a
// run that really produced its results; a refused or failed run leaves them off.
#include <QString>
#include <functional>

#include "frame/ui/solver_calculation.h"
#include "calc/calvorin/donnees_calvorin.h"

class QWidget;

namespace gelva::calvorin {

using gelva::IssueCalcul;

struct CalculCalvorin {
  QWidget* fenetre = nullptr;  // parent of the messages
  int erreurSaisie = 0;        // the code Valider left (0: data accepted)
  bool erreurSignalee = false; // Valider showed its own message: the refusal adds none
  // Enables or disables the result buttons ("Afficher les résultats", "Tassements à Z donné").
  std::function<void(bool)> boutonsResultats;
  // Saves the project; false when it was not saved (the reason already shown). Empty: the
  // project file and its database are written and a failure is shown in the error box. The
  // save's questions are asked before the run writes anything, whichever save is used.
  std::function<bool()> sauvegardeProjet;
};

// The solver input file of a project path: the path less its last four characters, ".cvr".
QString fichierSolveur(const QString& cheminProjet);

IssueCalcul Calcul_Calvorin(const CalculCalvorin& c, const DonneesCalvorin& d);

}  // namespace gelva::calvorin
