#pragma once
// The combination tool's choice, kept for the program's run: its two tables and the first one's
// folder (without its trailing separator), where the solver runs; empty until chosen. The
// session holds it: Session::combinaison().
#include <QString>

namespace gelva::ostrival {

// The number the combination tool makes current, in place of a module's.
inline constexpr int kModuleCombinaison = 9;

struct CombinationFiles {
  QString Premier_Fichier_Combinaison;
  QString Dossier_Combinaison;
  QString Second_Fichier_Combinaison;
  // The module current before the tool made its own current: given back once its charts close.
  int Module_Avant_Combinaison = 0;
};

}  // namespace gelva::ostrival
