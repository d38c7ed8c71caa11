#pragma once
// A small CALVORIN study the run, results, plan and scene tests share: two elastic layers
// (the first cut into two sub-layers), one 100 kPa load, one time and two points.
#include "calc/calvorin/donnees_calvorin.h"

namespace gelva::testing {

inline calvorin::DonneesCalvorin exempleCalvorin() {
  calvorin::DonneesCalvorin d;
  calvorin::Efface_Calvorin(d);
  d.Titre_Calvorin = "Dallage atelier";
  d.Cote_TN_Calvorin = "0";
  d.Nb_Couches_Calvorin = 2;
  d.Couches[1].col = {"", "-4", "5000", "0.3", "", "", "", "", ""};
  d.Couches[2].col = {"", "-10", "20000", "0.25", "", "", "", "", ""};
  d.Nb_Sous_Couches_Calvorin[1] = "2";
  d.Nb_Sous_Couches_Calvorin[2] = "1";
  d.Nb_Charges_Calvorin = 1;
  d.Charges_Calvorin[1] = {"", "0", "0", "0", "10", "5", "0", "100"};
  d.Nb_Temps_Calvorin = 1;
  d.Temps_Calvorin[1] = "30";
  d.Degres_Calvorin[1][1] = "40";
  d.Degres_Calvorin[2][1] = "60";
  d.Nb_Points_Calvorin = 2;
  d.Points_Calvorin[1] = {"", "5", "2.5", "0"};
  d.Points_Calvorin[2] = {"", "12", "-3", "-1"};
  return d;
}

}  // namespace gelva::testing
