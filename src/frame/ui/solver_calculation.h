#pragma once
// "Calculer" of a module that a solver program calculates: what stops it (a run already under
// way, which the window asks before it validates anything; then the window's data), then the
// input file written beside
// the project, the project saved and the solver run on the input. The data are taken once, when
// the run starts: every input the run writes is written from them, whatever is validated while
// the solver works. The result buttons are switched off before anything is written and on again
// only after a run that really produced its results, when the module's data are still those it
// calculated; a refused or failed run leaves them off.
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/ui/issue_calcul.h"
#include "frame/ui/solver_run.h"

class QWidget;

namespace gelva {

class TextWriter;

// Message of the table: the project never saved.
inline constexpr int kMsgProjetNonEnregistre = 35;
// A calculation refused for want of a soil layer: the module's Valider says it in the same words,
// the module named (module number `module`).
void refuseSansCouche(QWidget* fenetre, int module);
// A calculation refused for want of what makes the module present in the project (a layer,
// a pile, a beam segment), said in the words its window uses when it stores data left out.
void refuseHorsProjet(QWidget* fenetre, int module);

struct CalculSolveur {
  QWidget* fenetre = nullptr;  // parent of the messages
  int module = 0;              // becomes the current module
  int erreurSaisie = 0;        // the code the window's Valider left (0: data accepted)
  bool erreurSignalee = false; // that Valider showed its own message: the refusal adds none
  int couches = -1;            // the soil layers calculated; none refuses the run (-1: not counted)
  int presence = -1;           // the piles or beam segments calculated, where these make the
                               // module present; none refuses the run (-1: not counted)
  // Redraws the 3D view once no other run is under way; empty where the window redrew it
  // itself, just before.
  std::function<void()> actualiseVue;
  int messageRefus = 0;        // the module's message for a calculation its data refuse, when
                               // the validation said nothing of its own
  QString extension;           // of the input file, named after the project: "cvr", "szo"
  QString suffixeNom;          // follows the project's base name in the input's name: "_2"
  std::function<void(TextWriter&)> ecritEntree;
  QString solveur;             // the program's name in the program folder
  QStringList resultats;       // what follows the base name in each result file: ".A01", ...
  std::function<void(bool)> boutonsResultats;
  // Saves the project; false when it was not saved (the reason already shown). Empty: the
  // project file and its database are written and a failure is shown in the error box. The
  // save's questions are asked before the run writes anything, whichever save is used.
  std::function<bool()> sauvegardeProjet;
  // A second run on the same input, rewritten by `ecritEntreeSuite` (written, like the first,
  // when the run starts), once the first has succeeded; `resultatsSuite` are the files it must
  // write. A first run that failed or was stopped ends the calculation, the input rewritten all
  // the same: the file holds the data whole (a pile's side file, its loads included).
  std::function<void(TextWriter&)> ecritEntreeSuite{};
  QStringList resultatsSuite{};
};

// The input file of a project path: the path less its last four characters, the suffix, "."
// and the extension.
QString fichierEntree(const QString& cheminProjet, const QString& extension, const QString& suffixeNom = {});

// A second "Calculer" while a run is under way is refused before the window validates
// anything, since the validation would store other data under the run: true (the message
// shown) when a run is under way.
bool calculEnCours(QWidget* fenetre);

IssueCalcul calculeAvecSolveur(const CalculSolveur& c);

// The module's data as the project file holds them: what tells whether they changed.
std::string donneesDuModule(int module);

// No unit is converted: files of a run of `module` calculated in another unit than the
// project's now are no longer offered, as results or to import. True (the message shown over
// `fenetre`, naming the module) when they are those; with `lus`, when one of them is among those.
bool calculeDansUneAutreUnite(QWidget* fenetre, int module, const std::vector<std::filesystem::path>& lus = {});

}  // namespace gelva
