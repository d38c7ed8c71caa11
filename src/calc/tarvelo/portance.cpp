/*
 * Works out the inclination and slope factor i, then the bearing pressures at one level. CalculZd
 * clears the error code and calls idelta, which runs the settlement first because the reduced
 * width and De are read back from the results after it, hands plain numbers to facteurReduction
 * and stores the outcome in the context. CalculZd then builds q0, q'ref and the two limit
 * pressures from the same results. facteurReduction itself touches no shared state.
 */
#include "calc/tarvelo/portance.h"

#include <algorithm>
#include <cmath>

#include "calc/tarvelo/saisie_tarvelo.h"
#include "calc/tarvelo/tassement.h"

namespace gelva::tarvelo {
namespace {

constexpr double kPiSemelle = 3.1415927;

double phi1(double x) { return (1 - x / 90) * (1 - x / 90); }
double phi2(double x) {
  // Held at 0 past 45 degrees, where the square would rise again.
  const double t = std::max(1 - x / 45, 0.0);
  return t * t;
}

// The DTU curves in delta.
double cubique(double a, double b, double c, double d, double x) { return a - b * x + c * x * x + d * x * x * x; }
double pCoh(double x) { return cubique(1.0011, 0.0206, 0.00001, 0.000002, x); }
double p05(double x) { return cubique(1.0033, 0.0289, 0.0002, 0.000002, x); }
double p025(double x) { return cubique(1.0001, 0.033, 0.0002, 0.000002, x); }
double p0(double x) { return cubique(1.0016, 0.0431, 0.0004, 0.000001, x); }

}  // namespace

Reduction facteurReduction(const DonneesReduction& r) {
  Reduction out;
  // A negative inclination reduces as much as a positive one; only the slope case below
  // has formulas of its own for it.
  const double delta = std::fabs(r.delta);
  // Written as a negation so that a NaN angle or width is refused too.
  if (!(r.beta <= 45 && delta <= 45 && r.bp > 0)) {
    out.horsDomaine = true;
    return out;
  }
  // E is 1 at De = 0, where F is phi2 alone, and fades with depth, where F tends to phi1. For De =
  // B' and 15 degrees, E = 0.368 and F = 0.694 * 0.632 + 0.444 * 0.368 = 0.60.
  const double E = std::exp(-r.De / r.bp);
  auto F = [&](double x) { return phi1(x) * (1 - E) + phi2(x) * E; };
  if (!r.dtu) {
    const bool talusActif = r.talus && r.beta != 0 && r.d != 0;
    double tanB = std::tan(r.beta * (4 * std::atan(1.0) / 180));
    const double psi = std::max(1 - r.dCalcul / (8 * r.bp), 0.0);
    const double ib0 = 1 - 0.9 * tanB * (2 - tanB) * psi * psi;
    if (!talusActif && r.delta != 0) {
      // Without a usable slope the inclination alone reduces.
      out.i = r.sables ? F(delta) : phi1(delta);
      out.terme = std::max(1 - delta / 45, 0.0);
    } else if (talusActif && r.delta == 0) {
      out.terme = psi;
      out.i = ib0;
      if (r.De > 0 && ib0 >= 0) {
        // Inverts phi2: the inclination that would reduce as much as the slope does. For ib0 =
        // 0.325 it is 45 * (1 - 0.570) = 19.3 degrees.
        out.deltaEquivalent = 45 * (1 - std::sqrt(ib0));
        out.i = F(out.deltaEquivalent);
      }
    } else if (talusActif) {
      out.terme = psi;
      if (ib0 >= 0) {
        const double dEq = 45 * (1 - std::sqrt(ib0));
        out.deltaEquivalent = dEq;
        if (r.delta > 0) {
          out.deltaCumule = dEq + r.delta;
          out.i = F(out.deltaCumule);
        } else {
          out.deltaCumule = std::fabs(r.delta + dEq);
          const double a = 1 + r.delta / 90;
          const double b = std::max(1 + r.delta / 45, 0.0);
          const double i1 = r.sables ? a * a * (1 - E) + b * b * E : a * a;
          const double i2 = F(out.deltaCumule);
          // A negative inclination offsets part of the slope angle, so i2 can exceed the factor of
          // the inclination alone, i1; the smaller one rules.
          out.i = i1 < i2 ? i1 : i2;
        }
      }
    }
    if (r.talus && r.d == 0 && r.beta == 0) {
      out.i = 0;
      out.talusManquant = true;
    }
    return out;
  }
  if (r.classe == kArgiles || r.classe == kCraies || r.classe == kMarnes || r.classe == kRoches) {
    out.i = pCoh(delta);
  }
  if (r.classe == kSables) {
    const double X = r.X;
    if (X >= 0.5) {
      out.i = p05(delta);
    } else if (X >= 0.25) {
      // Linear between the two curves: X = 0.35 lies 40 % of the way from p025 to p05.
      out.i = p025(delta) + (X - 0.25) * (p05(delta) - p025(delta)) / 0.25;
    } else if (X >= 0) {
      out.i = p0(delta) + X * (p025(delta) - p0(delta)) / 0.25;
    }
  }
  if (delta > 40) out.i = 0;
  // The cubics can dip below zero: p0(40) is about -0.018.
  out.i = std::max(out.i, 0.0);
  return out;
}

void idelta(ContexteTarvelo& c) {
  ResultatsTarvelo& res = c.res;
  const DonneesTarvelo& d = c.donnees;
  res.IDB_Tarvelo = 1;
  tassement(c);
  DonneesReduction r;
  r.dtu = calculDTU(d);
  r.talus = talusOui(d);
  r.classe = classeSelectionnee(d);
  r.sables = r.classe == kSables;
  r.delta = d.courant.Delta_Tarvelo;
  r.beta = d.Pente_Talus_Tarvelo;
  r.d = d.Distance_Talus_Tarvelo;
  r.dCalcul = d.Distance_Calcul_Tarvelo;
  r.bp = res.Largeur_Reduite_Tarvelo;
  r.De = res.Encastrement_De_Tarvelo;
  r.X = (d.Cote_TN_Tarvelo - d.Cote_Zd_Tarvelo) / r.bp;
  const Reduction red = facteurReduction(r);
  if (red.horsDomaine) {
    c.signale(Icone::Critique, TitreMessage::Erreur, {morceauTxt(888)});
    return;
  }
  res.IDB_Tarvelo = red.i;
  res.Terme_Angle_Tarvelo = red.terme;
  res.Angle_Talus_Equivalent_Tarvelo = red.deltaEquivalent;
  res.Angle_Cumule_Tarvelo = red.deltaCumule;
  if (red.talusManquant) {
    c.signale(Icone::Critique, TitreMessage::Erreur, {morceauTxt(885)});
    res.Erreur_Calcul_Tarvelo = kTalusManquant;
  }
}

void CalculZd(ContexteTarvelo& c) {
  ResultatsTarvelo& r = c.res;
  const DonneesTarvelo& d = c.donnees;
  r.Erreur_Calcul_Tarvelo = kCalculOk;
  idelta(c);
  // On an error the pressures keep their former values, so the code must be read before they are
  // used.
  if (r.Erreur_Calcul_Tarvelo != kCalculOk) return;
  const double zd = d.Cote_Zd_Tarvelo;
  r.Q0_Tarvelo = d.Poids_Volumique_Tarvelo * (d.Cote_TN_Final_Tarvelo - zd);
  const double bp = r.Largeur_Reduite_Tarvelo;
  const double aire = typeFondation(d) == kTypeCirculaire ? kPiSemelle * bp * bp / 4
                                                            : r.Longueur_Reduite_Tarvelo * bp;
  r.Q_Ref_Tarvelo = d.courant.Charge_Qv_Tarvelo / aire;
  const double porteur = static_cast<double>(r.Kp_Tarvelo) * r.Ple_Etoile_Tarvelo * r.IDB_Tarvelo;
  // For kp * ple* * i = 540 and q0 = 27, the two limits are 297 and 207.
  r.Q_ELU_Tarvelo = porteur / 2 + r.Q0_Tarvelo;
  r.Q_ELS_Tarvelo = porteur / 3 + r.Q0_Tarvelo;
  if (c.alertes.Ple_Nulle != 0) {
    r.Q_ELU_Tarvelo = 0;
    r.Q_ELS_Tarvelo = 0;
  }
}

}  // namespace gelva::tarvelo
