#pragma once
// The numbers the calculation works on: the pile's width, perimeter and section, and its
// layers read from their texts.
#include <algorithm>
#include <vector>

#include "calc/windaxel/donnees_windaxel.h"

namespace gelva::windaxel {

struct CoucheCalcul {
  double z = 0;   // level of the layer base
  double pl = 0;  // pl*
  double qs = 0;
  double kp = 0;
};

class ProfilPieu {
 public:
  explicit ProfilPieu(const DonneesWindaxel& d);

  int nbCouches() const { return n_; }
  // Row 0 is the pile head (its level only); rows 1..n the layers; row n + 1 stands for the
  // ground below the last base and carries the last layer's values.
  const CoucheCalcul& ligne(int k) const { return lignes_[static_cast<size_t>(k)]; }
  double coteTete() const { return lignes_[0].z; }
  // Base of the last layer (the head when there is no layer).
  double baseDerniere() const { return lignes_[static_cast<size_t>(n_)].z; }
  bool discretise() const { return discretisation_ == 1; }

  // pl* at a level: a level exactly on a base takes the layer below it; with discretisation
  // each layer's value holds over the layer, otherwise values are linear between bases.
  double plAuNiveau(double cote) const;
  // The same, for levels taken in turn: `couche` keeps the layer found for the previous level
  // (any layer to start with), so a walk up or down the pile looks at few layers.
  double plAuNiveau(double cote, int& couche) const;
  // Layer that holds a level (a level on a base belongs to the layer above it), n + 1 below
  // the last base.
  int coucheDuNiveau(double cote) const;

 private:
  std::vector<CoucheCalcul> lignes_;
  // Lowest base of layers 1..k: the first layer whose base lies below a level is the first
  // whose running minimum does, and that one moves in one direction with the level.
  std::vector<double> minimum_;
  int n_ = 0;
  int discretisation_ = 0;
};

inline double ProfilPieu::plAuNiveau(double cote, int& k) const {
  if (n_ == 0) return 0;
  auto dessous = [&](int j) { return minimum_[static_cast<size_t>(j)] < cote; };
  k = std::clamp(k, 1, n_ + 1);
  while (k > 1 && dessous(k - 1)) --k;
  while (k <= n_ && !dessous(k)) ++k;
  if (k > n_) return ligne(n_).pl;
  if (discretise() || k == 1) return ligne(k).pl;
  const CoucheCalcul& haut = ligne(k - 1);
  const CoucheCalcul& bas = ligne(k);
  return haut.pl + (bas.pl - haut.pl) * (cote - haut.z) / (bas.z - haut.z);
}

// Width B of the pile: the diameter, or the smaller side of the rectangle of the given
// perimeter and section (0 when there is none).
double largeurPieu(const DonneesWindaxel& d);

}  // namespace gelva::windaxel
