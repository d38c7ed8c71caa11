/*
 * Turns the calculation's results into the texts and sufficiency flags of the window, without
 * changing the results.
 */
#include "calc/tarvelo/libelles_resultats.h"

#include "base/number_forms.h"

namespace gelva::tarvelo {

namespace {

std::string deuxDecimales(double v) { return Format(v, "0.00"); }
// Only a negative stress becomes stars; 0 is still written 0.00.
std::string contrainte(double v) { return v < 0 ? "******" : deuxDecimales(v); }
// One form for every settlement, as the listing writes them: none is 0.00E+00.
std::string tassement(double v) { return Format(v > 0 ? v : 0, "0.00E+00"); }

}  // namespace

LibellesResultats libellesResultats(const ResultatsTarvelo& r, bool pleValide, bool kpValide) {
  LibellesResultats l;
  l.ple = pleValide ? deuxDecimales(r.Ple_Etoile_Tarvelo) : "********";
  l.De = pleValide ? deuxDecimales(r.Encastrement_De_Tarvelo) : "********";
  l.kp = kpValide ? deuxDecimales(r.Kp_Tarvelo) : "*******";
  l.qRef = deuxDecimales(r.Q_Ref_Tarvelo);
  l.qELU = contrainte(r.Q_ELU_Tarvelo);
  l.qELS = contrainte(r.Q_ELS_Tarvelo);
  // Compares the values, not the labels: 0.999 against 1.001 is insufficient although both read
  // 1.00.
  l.qELUSuffisant = r.Q_ELU_Tarvelo >= r.Q_Ref_Tarvelo;
  l.qELSSuffisant = r.Q_ELS_Tarvelo >= r.Q_Ref_Tarvelo;
  l.sc = tassement(r.Tassement_Sc_Tarvelo);
  l.sd = tassement(r.Tassement_Sd_Tarvelo);
  // Summed before rounding, so the last digit can differ from the sum of the two labels.
  l.s = tassement(r.Tassement_Sc_Tarvelo + r.Tassement_Sd_Tarvelo);
  return l;
}

}  // namespace gelva::tarvelo
