/*
 * Works out a default yPMAX by one of two routes, chosen by the option flags: read from the tip
 * curve, or computed from the section and the last layer of the grid. The result carries a text, a
 * message number, or neither when no route applies.
 */
#include "calc/haliko/defaut_haliko.h"

#include <cmath>

#include "base/number_forms.h"

namespace gelva::haliko {
namespace {

constexpr int kMessageDeplacementNul = 38;
constexpr int kMessageSansSection = 39;
constexpr double kPi = 3.1415927;
constexpr int kColonneEM = 4, kColonneKFR = 6;

}  // namespace

DefautYPMAX yPMAXParDefaut(const DonneesHaliko& d, bool option3, bool option4, const modules::GridTexts& grid1) {
  DefautYPMAX r;
  const int loi = d.Loi_Pointe_Haliko;
  if (option3 && loi > 0 && loi <= kMaxPointsPointe) {
    // A positive law code is also the point count, so it indexes the curve's last point.
    const double y = Val(d.Y_Pointe_Haliko[static_cast<size_t>(loi)]);
    if (y != 0)
      r.yPMAX = Format(y, "Scientific");
    else
      r.message = kMessageDeplacementNul;
  }
  if (!option4) return r;

  const double diametre = Val(d.Diametre_Haliko), aire = Val(d.Section_Haliko), perimetre = Val(d.Perimetre_Haliko);
  if (!(diametre > 0) && !(aire > 0 && perimetre > 0)) {
    r.message = kMessageSansSection;
    return r;
  }
  // The last layer: rows named from row 1 on.
  int n = 0;
  for (int row = 1; row < grid1.Rows(); ++row)
    if (!Trim(grid1.TextMatrix(row, 1)).empty()) ++n;
  // Set before the exits below, so a missing layer or an unusable kq still yields a value.
  r.yPMAX = kYPMAXSansCalcul;
  if (n == 0) return r;
  const double kfr = Val(grid1.TextMatrix(n, kColonneKFR));
  const double em = Val(grid1.TextMatrix(n, kColonneEM));
  const double ql = Val(d.Contrainte_Pointe_Haliko);
  // Without a diameter, B is that of the disc of equal area.
  const double B = diametre > 0 ? diametre : std::sqrt(4 * aire / kPi);
  double kq = 0;
  if (kfr == 1 || kfr < 0)
    kq = 11 * em / B;
  else if (kfr == 2)
    kq = 4.8 * em / B;
  if (kq == 0 || !std::isfinite(kq)) return r;
  // Half of ql at slope kq, half at kq / 5: with kq = 220 and ql = 2.2, 0.005 + 0.025 = 0.03.
  const double y = (ql / 2) / kq + (ql / 2) / (kq / 5);
  if (y != 0 && std::isfinite(y)) r.yPMAX = Format(y, "Scientific");
  return r;
}

}  // namespace gelva::haliko
