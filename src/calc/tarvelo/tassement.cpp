#include "calc/tarvelo/tassement.h"

#include <algorithm>
#include <cmath>

#include "base/number_forms.h"
#include "calc/tarvelo/kp.h"
#include "calc/tarvelo/saisie_tarvelo.h"

namespace gelva::tarvelo {
namespace {

constexpr double kPiSemelle = 3.1415927;
constexpr double kB0 = 0.6;

struct PlageForme {
  double rMax;  // upper bound of the range of L'/B' (inclusive)
  double c0, cPente, cDebut;
  double d0, dPente;
};

// Harmonic mean of `count` moduli over `nombre` (zero moduli left out).
double moyenneHarmonique(const double* e, int count, double nombre) {
  double s = 0;
  for (int i = 0; i < count; ++i) s += 1 / e[i];
  return nombre / s;
}

}  // namespace

FacteursForme CalcLcLd(bool circulaire, double bp, double lp) {
  FacteursForme f;
  if (circulaire) {
    f.lambdaC = 1;
    f.lambdaD = 1;
    return f;
  }
  const float r = static_cast<float>(lp / bp);
  f.rapportLB = r;
  if (r < 1.01f) {
    f.lambdaC = 1.1;
    f.lambdaD = 1.12f;
  }
  static constexpr PlageForme kPlages[] = {
      {2, 1.1, 0.1, 1, 1.12, 0.41},
      {3, 1.2, 0.1, 2, 1.53, 0.25},
      {5, 1.3, 0.05, 3, 1.78, 0.18},
      {20, 1.4, 0.0066666666, 5, 2.14, 0.034},
  };
  if (r > 1) {
    for (const PlageForme& p : kPlages) {
      if (r <= p.rMax) {
        f.lambdaC = p.c0 + p.cPente * (r - p.cDebut);
        f.lambdaD = static_cast<float>(p.d0 + p.dPente * (r - p.cDebut));
        return f;
      }
    }
    f.lambdaC = 1.5;
    f.lambdaD = 2.65f;
  }
  return f;
}

ModulesTassement modulesTassement(const DonneesTarvelo& d, double bp, float pas) {
  return modulesTassement(d, lireProfil(d), bp, pas);
}

ModulesTassement modulesTassement(const DonneesTarvelo& d, const ProfilNumerique& p, double bp, float pas) {
  ModulesTassement m;
  const int n = p.n;
  const double zd = d.Cote_Zd_Tarvelo;
  // Row 0 is the base itself, with the values of row 1; row n + 1 stands for "below the
  // profile", without a modulus.
  // The row of a level is the first whose level is below it, which is the first whose
  // running minimum is below it: that one only moves down while the levels go down.
  std::array<double, kMaxLignesProfil + 2> minimum;
  // Increment moduli are single precision; their inverses are taken once per row.
  std::array<double, kMaxLignesProfil + 2> inverse;
  std::array<bool, kMaxLignesProfil + 2> avecModule;
  auto ligne = [&](int r, double cote, double em) {
    const float e = static_cast<float>(em);
    minimum[r] = r == 0 ? cote : std::min(minimum[r - 1], cote);
    avecModule[r] = e != 0;
    inverse[r] = e != 0 ? 1 / static_cast<double>(e) : 0;
  };
  ligne(0, zd, n > 0 ? p.lignes[1].em : Val(d.Profil[1].module));
  for (int r = 1; r <= n; ++r) ligne(r, p.lignes[r].cote, p.lignes[r].em);
  avecModule[n + 1] = false;
  inverse[n + 1] = 0;

  const double nb = d.Nb_Increments_Tarvelo;
  // The last increment: k <= nb - 1, and no more than the table holds.
  const int kDernier = nb - 1 >= 0 ? (nb - 1 >= kMaxIncrements ? kMaxIncrements : static_cast<int>(nb - 1)) : -1;
  const double pasD = pas;
  // With a step that is a number from 0 up, the levels of a group only go down: a row once
  // left is never come back to within the group, and the increments that stay in a row all
  // add the same inverse.
  const bool descend = pasD >= 0 && std::isfinite(pasD);
  int r = 0;
  for (int i = 1; i <= 16; ++i) {
    double somme = 0;
    bool unModule = false;
    // An increment without a modulus takes the one before it.
    bool avecCourant = false;
    double courant = 0;
    const double haut = zd - (i - 1) * bp / 2;
    for (int k = 0; k <= kDernier;) {
      const double z = haut - k * pasD;
      // Back up for a level above the last one (each group starts a step above where the
      // previous one ended), then down.
      while (r > 0 && minimum[r - 1] < z) --r;
      while (r <= n && !(minimum[r] < z)) ++r;
      if (avecModule[r]) {
        courant = inverse[r];
        avecCourant = true;
      } else if (k == 0) {
        avecCourant = false;
      }
      ++k;
      if (!avecCourant) {
        if (descend && r > n) break;  // below the profile with nothing to carry
        continue;
      }
      unModule = true;
      somme += courant;
      if (!descend) continue;
      if (r > n) {
        for (; k <= kDernier; ++k) somme += courant;
      } else {
        for (; k <= kDernier && minimum[r] < haut - k * pasD; ++k) somme += courant;
      }
    }
    m.E[i] = unModule ? nb / somme : 0;
  }
  auto groupe = [&](int premier, int dernier) {
    for (int j = premier + 1; j <= dernier; ++j)
      if (m.E[j] == 0) m.E[j] = m.E[j - 1];
    return moyenneHarmonique(&m.E[premier], dernier - premier + 1, dernier - premier + 1);
  };
  const bool avec916 = m.E[9] != 0;
  const bool avec68 = m.E[6] != 0;
  const double e916 = avec916 ? groupe(9, 16) : 0;
  const double e68 = avec68 ? groupe(6, 8) : 0;
  if (m.E[3] == 0) {
    m.e3Manquant = true;
    return m;
  }
  const double e35 = groupe(3, 5);
  // A zero modulus right under the base leaves the settlement undefined.
  if (m.E[1] == 0 || m.E[2] == 0) return m;
  m.Ec = m.E[1];
  double s = 1 / m.E[1] + 1 / (0.85 * m.E[2]) + 1 / e35;
  if (!avec68) {
    m.Ed = 3.2 / s;
  } else if (!avec916) {
    m.Ed = 3.6 / (s + 1 / (2.5 * e68));
  } else {
    m.Ed = 4 / (s + 1 / (2.5 * e68) + 1 / (2.5 * e916));
  }
  m.calcule = true;
  return m;
}

namespace {

// The moduli at the level of the context, worked out once for its profile, width and step.
ModulesTassement modulesDuNiveau(ContexteTarvelo& c, double bp, float pas) {
  const DonneesTarvelo& d = c.donnees;
  const ProfilNumerique& p = c.profil();
  // Without a profile the modulus comes from the typed row: nothing to keep.
  if (p.n == 0) return modulesTassement(d, p, bp, pas);
  const double zd = d.Cote_Zd_Tarvelo, nb = d.Nb_Increments_Tarvelo;
  const ModulesParNiveau::Cle cle = ModulesParNiveau::cle(zd, bp, pas, nb);
  if (const ModulesTassement* deja = c.modules_.trouve(cle)) return *deja;
  const ModulesTassement m = modulesTassement(d, p, bp, pas);
  c.modules_.garde(cle, m);
  return m;
}

}  // namespace

void tassement(ContexteTarvelo& c) {
  ResultatsTarvelo& r = c.res;
  DonneesTarvelo& d = c.donnees;
  Calcul_KP(c);
  const bool circulaire = typeFondation(d) == kTypeCirculaire;
  const double bp = r.Largeur_Reduite_Tarvelo, lp = r.Longueur_Reduite_Tarvelo;
  const FacteursForme f = CalcLcLd(circulaire, bp, lp);
  r.Lambda_C_Tarvelo = f.lambdaC;
  r.Lambda_D_Tarvelo = f.lambdaD;
  if (!circulaire) r.Rapport_LB_Tarvelo = f.rapportLB;
  const double nb = d.Nb_Increments_Tarvelo;
  if (!(bp > 0) || !(nb >= 1) || nb > kMaxIncrements) return;  // refused by the checks
  r.Pas_Increment_Tarvelo = static_cast<float>((bp / 2) / nb);
  const ModulesTassement m = modulesDuNiveau(c, bp, r.Pas_Increment_Tarvelo);
  if (!m.calcule) {
    // E3 missing means a profile too short; E1 or E2 zero a zero modulus under the base.
    const int texte = m.e3Manquant ? kTexteProfilCourtTassement : kTexteModuleNulTassement;
    c.signale(Icone::Exclamation, TitreMessage::Avertissement, {morceauTxt(texte)});
    return;
  }
  const double aire = circulaire ? kPiSemelle * bp * bp / 4 : lp * bp;
  const double gamma = d.Poids_Volumique_Tarvelo;
  const double zd = d.Cote_Zd_Tarvelo;
  double qv = d.courant.Charge_Qv_Tarvelo;
  if (qv == 0) {
    // Without a vertical load the settlement is given under q ELS, without reduction.
    r.Q0_Tarvelo = gamma * (d.Cote_TN_Final_Tarvelo - zd);
    r.Q_ELS_Tarvelo = static_cast<double>(r.Kp_Tarvelo) * r.Ple_Etoile_Tarvelo * 1 / 3 + r.Q0_Tarvelo;
    qv = r.Q_ELS_Tarvelo >= 0 ? RoundHalfEven(r.Q_ELS_Tarvelo * aire, 2) : 0;
  }
  const double q = qv / aire;
  const double sigma = gamma * (d.Cote_TN_Tarvelo - zd);
  const double alpha = d.Alpha_Tarvelo;
  r.Tassement_Sc_Tarvelo = alpha * r.Lambda_C_Tarvelo * bp * (q - sigma) / (9 * m.Ec);
  r.Tassement_Sd_Tarvelo =
      2 * kB0 * (q - sigma) * std::pow(static_cast<double>(r.Lambda_D_Tarvelo) * bp / kB0, alpha) / (9 * m.Ed);
}

}  // namespace gelva::tarvelo
