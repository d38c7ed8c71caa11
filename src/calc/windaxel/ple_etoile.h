#pragma once
// Equivalent limit pressure ple* at the pile tip, by Fascicule 62 (mean of pl* over a zone
// around the tip) and by DTU 13.2 (geometric mean of three values).
#include "calc/windaxel/profil_pieu.h"

namespace gelva::windaxel {

struct ZonePletoile {
  double a = 0;
  double b = 0;
  double zb = 0;  // lower bound
  double zh = 0;  // upper bound
};

struct ResultatPle {
  double ple = 0;
  // The zone reaches more than 1 cm below the base of the last layer.
  bool profilCourt = false;
  // DTU 13.2: the product of the three pl* is negative and has no real cube root.
  bool produitNegatif = false;
};

// Zone of the Fascicule 62 rule for a tip at `cote` in layer `couche`, for a pile of width B.
ZonePletoile zonePletoile(const ProfilPieu& p, double largeur, double cote, int couche);

// Fascicule 62: the mean of pl* over exactly [zb, zh], summed in slices of 0.1 m (the last
// one partial) at their mid levels.
ResultatPle Pletoile(const ProfilPieu& p, double largeur, double cote, int couche);

// DTU 13.2: the cube root of pl* 1 m above the tip (at most the head), at the tip and 1 m
// below. When one of them is 0 the last value of the case is used (`precedente`, 0 at the
// start of a case); `precedente` keeps each value obtained, in single precision.
ResultatPle PleDTU(const ProfilPieu& p, double cote, float& precedente);

}  // namespace gelva::windaxel
