#pragma once
// Inclination-slope reduction i (IDB) and the bearing pressures q'ref, q ELU, q ELS.
#include "calc/tarvelo/contexte_tarvelo.h"

namespace gelva::tarvelo {

// What the reduction reads, in plain numbers.
struct DonneesReduction {
  bool dtu = false;
  bool talus = false;   // slope option "Oui"
  bool sables = false;  // class "Sables, graves"
  int classe = 0;       // 1..5, 0 none selected
  double delta = 0;     // load inclination, degrees
  double beta = 0;      // slope angle, degrees
  double d = 0;         // slope distance as typed
  double dCalcul = 0;   // d' of the slope factor
  double bp = 0;        // B'
  double De = 0;
  double X = 0;         // (TNi - Zd)/B', the DTU relative embedment
};

struct Reduction {
  double i = 1;
  bool horsDomaine = false;     // angle beyond 45 degrees or B' not positive: no reduction
  bool talusManquant = false;   // slope chosen without distance and angle
  double terme = 0, deltaEquivalent = 0, deltaCumule = 0;
};

Reduction facteurReduction(const DonneesReduction& r);

// The reduction for the context's case and level (runs the settlement first).
void idelta(ContexteTarvelo& c);
// Everything at the context's level: ple*, De, kp, settlement, i, q0, q'ref, q ELU, q ELS.
void CalculZd(ContexteTarvelo& c);

}  // namespace gelva::tarvelo
