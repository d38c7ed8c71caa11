/*
 * The load functions read the field texts with Val, work out the dependent values and write them
 * back as text in the same struct. Typing Qv or Qh gives delta and Q, then the eccentricities when
 * the text of Q has moved. Typing Q or delta gives only Qh and Qv, so e and e' need a separate
 * call to changementQ. The other functions derive the footing's length and labels from their
 * arguments alone.
 */
#include "calc/tarvelo/saisie_charges.h"

#include <array>
#include <cmath>

#include "base/number_forms.h"
#include "calc/tarvelo/formes_tarvelo.h"
#include "calc/tarvelo/saisie_tarvelo.h"

namespace gelva::tarvelo {
namespace {

constexpr double kPiFenetre = 3.1415926;

std::string entier(double v) {
  return std::to_string(CLng(v));  // saturates: a huge load gives no undefined cast
}

// A load floored to whole kN in the project's unit: a whole number in kN, thousandths in MN,
// where a whole number of MN would wipe out the load.
std::string chargeEntiere(double v, double unites) {
  // In MN this is 1000, so 0.1234 becomes Int(123.4) / 1000 = 0.123; a unit of 1000 or more, or
  // one not above 0, floors the value as it stands.
  const double parKN = unites > 0 && unites < 1000 ? 1000 / unites : 1;
  if (parKN == 1) return entier(Int(v));
  return CStr(Int(v * parKN) / parKN);
}

std::string deuxDecimales(double v) { return Format(v == 0 ? 0 : v, "0.00"); }

}  // namespace

void saisieQvQh(ChampsCharges& c, double unites) {
  const std::string avant = c.q;
  c.delta = deltaDepuisQvQh(c.qv, c.qh);
  if (Val(c.qh) == 0) {
    c.q = c.qv;
  } else {
    const double qv = Val(c.qv), qh = Val(c.qh);
    c.q = chargeEntiere(std::sqrt(qh * qh + qv * qv), unites);
  }
  // Comparing the texts leaves a typed e or e' alone as long as Q stays the same.
  if (c.q != avant) changementQ(c);
}

void saisieQDelta(ChampsCharges& c, double unites) {
  const double q = Val(c.q);
  const double angle = Val(c.delta) * kPiFenetre / 180;
  c.qh = chargeEntiere(q * std::sin(angle), unites);
  c.qv = chargeEntiere(q * std::cos(angle), unites);
}

void changementQ(ChampsCharges& c) {
  const double q = Val(c.q);
  if (q == 0) {
    c.e.clear();
    c.e2.clear();
    return;
  }
  c.e = deuxDecimales(std::fabs(Val(c.mb) / q));
  c.e2 = deuxDecimales(std::fabs(Val(c.ml) / q));
}

void saisieExcentrement(ChampsCharges& c) {
  const double q = Val(c.q);
  c.mb = q == 0 ? std::string() : deuxDecimales(q * Val(c.e));
}

void saisieExcentrement2(ChampsCharges& c) {
  const double q = Val(c.q);
  c.ml = q == 0 ? std::string() : deuxDecimales(q * Val(c.e2));
}

AspectTypeFondation aspectTypeFondation(int type) {
  AspectTypeFondation a;
  if (type == 1 || type == 3) {
    a.longueurVisible = false;
    a.longueurSuitLargeur = true;
  }
  if (type == 3) {
    a.texteLargeur = a.texteLongueur = 863;
    a.texteMoment = 0;
    a.excentrement2Visible = false;
  }
  return a;
}

std::optional<std::string> longueurSuivante(int type, const std::string& b, const std::string& l) {
  if (aspectTypeFondation(type).longueurSuitLargeur) {
    if (Trim(b) != Trim(l)) return b;
    return std::nullopt;
  }
  // With B = 1.5, an L of 12 becomes 15 while an L of 20 stays.
  if (type == 2 && 10 * Val(b) > Val(l)) return texteNombre(10 * Val(b));
  return std::nullopt;
}

std::string libelleEncastrement(const std::string& tnInitial, const std::string& zd, bool apresTerrain) {
  return std::string(apresTerrain ? "( D= " : "( D = ") + Format(Val(tnInitial) - Val(zd), "0.0#") + " m )";
}

}  // namespace gelva::tarvelo
