#include "calc/windaxel/ple_etoile.h"

#include <cmath>

#include "base/fixed_decimals.h"
#include "base/number_forms.h"

namespace gelva::windaxel {
namespace {

constexpr double kTranche = 0.1;
// At most this many slices a level, whatever the data (the checks refuse piles wide enough to
// need more): wider zones are cut into as many equal slices.
constexpr double kTranchesMax = 2000;
constexpr double kMargeProfil = 0.01;

// Rounding to n decimals, halves away from zero, on the value's 15-digit form.
double arrondi(double v, int decimales) { return roundedDecimals(v, decimales); }

}  // namespace

ZonePletoile zonePletoile(const ProfilPieu& p, double largeur, double cote, int couche) {
  ZonePletoile z;
  z.a = largeur >= 1 ? arrondi(largeur / 2, 6) : 0.5;
  const double h = std::fabs(cote - p.ligne(couche - 1).z);
  z.b = h <= z.a ? arrondi(h, 2) : z.a;
  z.zb = arrondi(cote - 3 * z.a, 2);
  z.zh = arrondi(cote + z.b, 2);
  return z;
}

ResultatPle Pletoile(const ProfilPieu& p, double largeur, double cote, int couche) {
  const ZonePletoile z = zonePletoile(p, largeur, cote, couche);
  ResultatPle r;
  r.profilCourt = z.zb < p.baseDerniere() - kMargeProfil;
  const double hauteur = z.zh - z.zb;
  if (hauteur <= 0) return r;
  // Whole slices from zb up, counted by index so nothing drifts; the rest is one partial slice.
  const double tranche = hauteur / kTranche > kTranchesMax ? hauteur / kTranchesMax : kTranche;
  const int entieres = toInt(std::floor(hauteur / tranche + 1e-9));
  double somme = 0;
  int coucheTranche = p.nbCouches() + 1;  // the slices go up from below the zone
  for (int i = 0; i < entieres; ++i) somme += tranche * p.plAuNiveau(z.zb + (i + 0.5) * tranche, coucheTranche);
  const double bas = z.zb + entieres * tranche;
  const double reste = z.zh - bas;
  if (reste > 1e-9) somme += reste * p.plAuNiveau(bas + reste / 2, coucheTranche);
  r.ple = somme / hauteur;
  return r;
}

ResultatPle PleDTU(const ProfilPieu& p, double cote, float& precedente) {
  ResultatPle r;
  const double l1 = std::min(cote + 1, p.coteTete());
  const double pl1 = p.plAuNiveau(l1);
  const double pl2 = p.plAuNiveau(cote);
  r.profilCourt = cote - 1 < p.baseDerniere() - kMargeProfil;
  const double pl3 = p.plAuNiveau(cote - 1);
  if (pl1 == 0 || pl2 == 0 || pl3 == 0) {
    r.ple = precedente;
    return r;
  }
  const double produit = pl1 * pl2 * pl3;
  if (produit < 0) {
    r.produitNegatif = true;
    return r;
  }
  r.ple = std::pow(produit, 1.0 / 3.0);
  precedente = static_cast<float>(r.ple);
  return r;
}

}  // namespace gelva::windaxel
