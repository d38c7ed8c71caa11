/*
 * Reads the typed layer texts into numeric rows once, at construction, and the level lookups then
 * work on those rows alone. Row 0 holds the head and an extra row follows the last layer.
 * largeurPieu stands apart and works on the raw data.
 */
#include "calc/windaxel/profil_pieu.h"

#include <algorithm>
#include <cmath>

#include "base/number_forms.h"

namespace gelva::windaxel {

ProfilPieu::ProfilPieu(const DonneesWindaxel& d)
    : n_(std::clamp(d.Nb_Couches_Pieu, 0, kMaxCouchesPieu)), discretisation_(d.Discretisation) {
  lignes_.resize(static_cast<size_t>(n_) + 2);
  lignes_[0].z = d.Cote_Tete;
  for (int k = 1; k <= n_; ++k) {
    const CouchePieu& c = d.Couches[static_cast<size_t>(k - 1)];
    lignes_[static_cast<size_t>(k)] = {Val(c.Z), Val(c.Pl), Val(c.Qs), Val(c.Kp)};
  }
  CoucheCalcul sous = lignes_[static_cast<size_t>(n_)];
  sous.z = -1000;
  if (n_ == 0) sous = {};
  lignes_.back() = sous;
  // Entry 0 stays infinite, so minimum_[1] is simply the first layer's base.
  minimum_.assign(lignes_.size(), HUGE_VAL);
  for (size_t k = 1; k <= static_cast<size_t>(n_); ++k) minimum_[k] = std::min(minimum_[k - 1], lignes_[k].z);
}

double ProfilPieu::plAuNiveau(double cote) const {
  int k = n_ + 1;
  return plAuNiveau(cote, k);
}

int ProfilPieu::coucheDuNiveau(double cote) const {
  for (int k = 1; k <= n_; ++k)
    if (ligne(k).z <= cote) return k;
  return n_ + 1;
}

double largeurPieu(const DonneesWindaxel& d) {
  if (d.Forme_Pieu == 0) return d.Diametre_Pieu;
  const double p = d.Perimetre_Pieu;
  const double disc = p * p - 16 * d.Section_Pieu;
  if (disc < 0) return 0;
  // The two sides of the rectangle: perimeter 2 and section 0.24 give disc 0.16, hence 0.4 and
  // 0.6.
  const double r1 = (p - std::sqrt(disc)) / 4;
  const double r2 = (p + std::sqrt(disc)) / 4;
  return r1 > 0 && r1 <= r2 ? r1 : r2;
}

}  // namespace gelva::windaxel
