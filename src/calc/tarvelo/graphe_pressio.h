#pragma once
// The pressuremeter chart beside the profile grid: pl* against level, and once ple* is
// evaluated, the zone below the base at ple* with the base and ground levels.
#include <optional>
#include <string>
#include <vector>

#include "charts/modele_graphe.h"

namespace gelva::tarvelo {

// One row of the profile grid as typed: level (column 2) and pl* (column 3).
struct LigneGrillePressio {
  std::string cote;
  std::string pressionLimite;
};

struct SaisieGraphePressio {
  std::vector<LigneGrillePressio> lignes;  // grid rows 1..50 in order
  std::string tnInitial, tnFinal;          // the ground-level boxes
  std::string libelleDe;                   // the evaluated De; not a number before evaluation
  double coteZd = 0;
  double largeurReduite = 0;  // B'
  double pleEtoile = 0;
};

struct GraphePressio {
  // Read from the ground-level boxes on every run (0 for a blank or unreadable text).
  double Cote_TN_Tarvelo = 0;
  double Cote_TN_Final_Tarvelo = 0;
  int Nb_Lignes_Graphe = 0;  // rows with a level
  int Points_Niveaux = 0;    // points of each level line: the rows, two at least
  double Valeur_Min_Graphe_Tarvelo = 0;
  float Valeur_Max_Graphe_Tarvelo = 0;
  // The chart's table (series 1 profile, 3 zone, 5 base, 9 and 11 ground levels); none when
  // no row has a level, and the chart then keeps what it shows.
  std::optional<charts::DonneesGraphe> Donnees_Graphe;
};

GraphePressio Donnees_Graphe(const SaisieGraphePressio& s);

}  // namespace gelva::tarvelo
