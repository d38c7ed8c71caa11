#pragma once
// The complete TARVELO calculation: every defined load case, the listing (.Gli) and the
// result table (.G01), and the data file (.tvq) outside validation runs. The result files are
// written only when every defined case was calculated.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "calc/tarvelo/contexte_tarvelo.h"

namespace gelva::tarvelo {

struct EntreeCalculComplet {
  DonneesTarvelo donnees;  // module data, load cases and the calculation option
  OptionsTarvelo options;
  AlertesTarvelo alertes;   // as the window holds them (see `debutCalcul`)
  ResultatsTarvelo etat;    // results left by earlier evaluations
  int ongletCas = 9;        // the load-case tab shown when the calculation starts
  // Result files are `base` followed by ".Gli" and ".G01" (and ".tvq" for the data file, the
  // one of that name that stands in any case of letters): the project path less its extension,
  // or the data file's name in a validation run.
  std::string base;
  std::string horodatage;  // time and date of the table sections; now when empty
  // The project save, outside validation runs; false when the project was not saved (the
  // reason already shown), which stops the run.
  std::function<bool()> sauvegardeProjet;
  // Told as each case starts: its number (1..10) and the share of the cases done (0..100).
  std::function<void(int cas, int pourcentage)> progression;
};

struct ResultatCalculComplet {
  bool resultats = false;  // results complete: the results window may open them
  // The run went past its refusals (what the data hold, a project never saved): it wrote, or
  // tried to write, what it is for.
  bool lance = false;
  int nbCas = 0;           // defined cases met
  int Erreur_Saisie = 0;
  int Erreur_Calcul_Tarvelo = 0;
  int casEnErreur = 0;  // case number whose calculation was refused, 0 when none
  FileError erreurFichier;
  std::vector<MessageTarvelo> messages;
  int ongletCas = 9;  // the load-case tab shown at the end
  ContexteTarvelo contexte;  // final state: module data as stored back, results of the last case
  // What the window shows for the slot shown when the run started (`ongletCas` of the input),
  // which stays shown: the state right after its calculation when it holds a case, after its
  // evaluation when it holds none. The results the window held while the run did not reach it.
  ResultatsTarvelo etatOnglet;
  bool ongletCalcule = false;  // the slot shown held a case and its calculation went through
};

ResultatCalculComplet CalculComplet(const EntreeCalculComplet& entree);

// A run refused by what the data hold: that it is not made follows the last fault's message,
// in a box as critical as the refusal (one fault, one box), or is said alone.
void refusCalcul(ContexteTarvelo& c);

// "HH:MM:SS DD/MM/YYYY", the local time now: a blank keeps the time off the date in the
// results caption.
std::string horodatageMaintenant();

}  // namespace gelva::tarvelo
