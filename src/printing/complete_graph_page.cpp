/*
 * Draws five scaled depth profiles in columns on one landscape page and ends the print document.
 * The page routine lays down the shared title block first, because that sets the orientation and
 * scale its measurements rely on, then the frames, texts and captions, and last gives each
 * column's zone to the plotter. The plotter takes the raw extremes from the point store, has them
 * rounded to scale bounds, and maps values to x and depths to y for the graduations and curves.
 * All steps share the canvas's pen and font, so a step that changes them either puts them back or
 * leaves the next one to set its own.
 */
#include "printing/complete_graph_page.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/number_forms.h"
#include "printing/five_chart_page.h"
#include "printing/text_cut.h"
#include "base/qb_color.h"

namespace gelva::printing {
namespace {

using charts::Marque_Sans_Valeur;

// Digits of the integer part.
int digits(double x) {
  double i = std::floor(std::fabs(x));
  // Starting at 1 makes values below 10, zero included, count as one digit, so digits(x) - 1 is
  // the decade's exponent: 2 for 130.
  int n = 1;
  while (i >= 10) {
    i /= 10;
    ++n;
  }
  return n;
}

// A largest value above 1: 2, 2.5, 5 or 10 times its decade; a smallest: 1 as well.
double niceAbove(double v, int e, bool allowOne) {
  const double decade = std::pow(10.0, e);
  const double m = v / decade;
  // A minimum of magnitude 100 stays at 100, while a maximum of 100 goes on to 200; 130 gives 200
  // for both.
  if (allowOne && m == 1) return decade;
  for (double f : {2.0, 2.5, 5.0})
    if (m <= f) return f * decade;
  return 10 * decade;
}

// A value up to 1: its inverse taken down to 1, 2, 2.5 or 5 times its decade.
double niceBelowOne(double v, int& e) {
  double r = 1 / v;
  e = digits(r) - 1;
  const double decade = std::pow(10.0, e);
  // For v = 0.03 the inverse 33.3 comes down to 25 with e = 1, and the bound is 0.04. Lowering the
  // inverse is what keeps the bound at or above the value.
  if (r < 2 * decade)
    r = decade;
  else if (r < 2.5 * decade)
    r = 2 * decade;
  else if (r < 5 * decade)
    r = 2.5 * decade;
  else
    r = 5 * decade;
  return 1 / r;
}

// Clamped to 24 bits before the cast, since converting a double beyond an integer type's range is
// undefined.
Rgb colourOf(double v) { return static_cast<Rgb>(std::clamp(v, 0.0, 16777215.0)); }

void closedBox(Canvas& c, double left, double top, double right, double bottom) {
  c.Line(left, top, right, top);
  c.LineTo(right, bottom);
  c.LineTo(left, bottom);
  c.LineTo(left, top);
}

// The pen of increment n's curve: its colour, its black-and-white style, or black with the
// pen left as it is.
void curvePen(Canvas& c, const CompleteGraphInputs& in, int n) {
  if (in.Courbes_couleurs) {
    c.DrawStyle = 0;
    c.DrawWidth = 3;
    // Increment numbers come from free text and can fall outside the table, even below zero; those
    // curves are drawn in black.
    c.ForeColor = n >= 1 && n <= 500 ? colourOf(in.colours[static_cast<size_t>(n)]) : 0;
  } else if (in.Courbes_Mono) {
    // Numbers outside 1 to 100 take row 0 rather than reading past the table.
    const auto& row = in.styles[n >= 1 && n <= 100 ? static_cast<size_t>(n) : 0];
    c.DrawWidth = 1;
    c.DrawStyle = row[1];
    c.ForeColor = QBColor(row[2]);
  } else {
    c.ForeColor = 0;
  }
}

}  // namespace

int incrementNumber(const std::string& entry) {
  // Read from its last two characters, 100 would be "00" and give 0.
  if (entry.size() >= 3 && entry.compare(entry.size() - 3, 3, "100") == 0) return 100;
  const std::string last = entry.size() >= 2 ? entry.substr(entry.size() - 2) : entry;
  return static_cast<int>(CLng(Val(last)));
}

ProfileScale profileScale(double vmin, double vmax) {
  // Data of one sign gets zero as its other bound. Every scale therefore contains zero, which the
  // zero axis and the graduations count on.
  if (vmin > 0 && vmax > 0) vmin = 0;
  if (vmin < 0 && vmax < 0) vmax = 0;
  // Each profile finds its own exponents; equal magnitudes share theirs.
  int eMax = 0, eMin = 0;
  if (vmax > 1) {
    eMax = digits(vmax) - 1;
    vmax = niceAbove(vmax, eMax, false);
  } else if (vmax != 0) {
    vmax = niceBelowOne(vmax, eMax);
  }
  // The rounding works on magnitudes, so the sign is set aside here and put back at the end.
  const bool negative = vmin < 0;
  vmin = std::fabs(vmin);
  if (vmin > 1) {
    eMin = digits(vmin) - 1;
    vmin = niceAbove(vmin, eMin, true);
  } else if (vmin != 0 && vmin != 1) {
    vmin = niceBelowOne(vmin, eMin);
  }
  ProfileScale s;
  if (vmax > vmin) {
    s.exponent = eMax;
    // The smaller side gets at least a fifth of the larger, so that it stays readable: extremes of
    // -3 and 130 round to 5 and 200, and the scale becomes -40 to 200 with exponent 2.
    if (vmin != 0 && vmax / 5 > vmin) vmin = vmax / 5;
  } else if (vmin > vmax) {
    s.exponent = eMin;
    if (vmax != 0 && vmax < vmin / 5) vmax = vmin / 5;
  } else {
    // Equal bounds can come from different decades: a maximum of 7 rounds up to 10 with exponent
    // 0, a minimum of -10 stays with exponent 1, and 1 is used.
    s.exponent = std::max(eMax, eMin);
  }
  s.vmin = negative ? -vmin : vmin;
  s.vmax = vmax;
  s.range = s.vmax - s.vmin;
  return s;
}

namespace {

// A column's plotting area: left edge, width, top edge and height, in page units.
struct Zone {
  double Gz, Lz, Tz, Hz;
};

void plotProfile(Canvas& c, const PageContext& ctx, const CompleteGraphInputs& in, const Zone& z, int column,
                 double W, double H) {
  const charts::PointStore& store = *in.store;
  const int points = std::min<int>(store.Trace_Nb_Courbes, charts::PointStore::kPoints);
  std::vector<int> increments;
  for (const auto& entry : in.increments) increments.push_back(incrementNumber(entry));
  auto usable = [](int n) { return n >= 1 && n <= charts::PointStore::kCurves; };

  // Extremes, seeded with the first value found; missing values are stepped over.
  const auto range = store.valueRange(increments, column, false);
  const std::optional<double> lo = range ? std::optional<double>(range->smallest) : std::nullopt;
  const std::optional<double> hi = range ? std::optional<double>(range->largest) : std::nullopt;
  const int fontSmall = static_cast<int>(Int(0.25 * W)), fontLarge = static_cast<int>(Int(0.35 * W));
  ProfileScale s = lo ? profileScale(*lo, *hi) : ProfileScale{};
  // Both spans are divisors below, so each must be above zero. A profile whose values are all zero
  // has a range of 0 and ends here too; the negated test also catches a range that is not a
  // number.
  if (!(s.range > 0 && store.Trace_Etendue_X > 0 && lo)) {
    c.setFontSize(fontSmall);
    c.setBold(false);
    c.PrintAt(z.Gz + 0.1 * z.Lz, z.Tz + 0.01 * z.Hz, " --- Pas de courbe ---");
    return;
  }
  const float rawMax = static_cast<float>(*hi), rawMin = static_cast<float>(*lo);
  // Int rounds the drawing lengths down to whole units, so that values up to the upper bound stay
  // within the frame's right edge.
  const double sV = Int(0.8 * z.Lz) / s.range;
  const double sD = Int(0.8 * z.Hz) / store.Trace_Etendue_X;
  auto x = [&](double v) { return z.Gz + 0.1 * z.Lz + sV * (v - s.vmin); };
  auto y = [&](double d) { return z.Tz + 0.05 * z.Hz + sD * d; };
  const double left = z.Gz + 0.1 * z.Lz, right = z.Gz + 0.9 * z.Lz;
  const double top = z.Tz + 0.05 * z.Hz, bottom = z.Tz + 0.85 * z.Hz;

  c.Line(left, top, right, top);
  c.Line(left, top, left, bottom);
  c.Line(left, bottom, right, bottom);
  c.Line(right, top, right, bottom);

  c.setBold(false);
  c.setFontSize(fontSmall);
  c.PrintAt(left, z.Tz + 0.86 * z.Hz, ctx.Module_Courant == 6 ? "Abscisse x(m)" : "Cote z(m)");
  c.setFontSize(fontLarge);
  c.Line(z.Gz + 0.9 * W / 5, z.Tz + 0.885 * z.Hz, z.Gz, z.Tz + 0.885 * z.Hz);
  c.PrintAt(left, z.Tz + 0.89 * z.Hz, "Max = " + Format(rawMax, "Scientific"));
  c.PrintAt(left, z.Tz + 0.915 * z.Hz, "Min = " + Format(rawMin, "Scientific"));
  c.setFontSize(fontSmall);

  const double x0 = x(0);
  // With the grid on, this leaves a solid pen of width 2 for the tick drawn next; with it off, the
  // pen is untouched.
  auto gridLine = [&](double x1, double y1, double x2, double y2) {
    if (!in.Quadrillage) return;
    c.DrawWidth = 1;
    c.DrawStyle = 2;
    c.Line(x1, y1, x2, y2);
    c.DrawWidth = 2;
    c.DrawStyle = 0;
  };
  double step = Int((store.Trace_X_Max - store.Trace_X_Min) / 10);
  // A span under 10 gives a step of 0, which would never reach the end of the loop. A span of 25
  // gives steps of 2.
  if (step == 0) step = 1;
  for (int k = 0;; ++k) {
    const double d = store.Trace_X_Min + k * step;
    if (d > store.Trace_X_Max + 1e-9) break;
    gridLine(z.Gz + 0.09 * z.Lz, y(d), right, y(d));
    c.Line(x0 - 0.01 * z.Lz, y(d), x0 + 0.01 * z.Lz, y(d));
    // Each depth is labelled with its level, as the results window's profiles label it.
    c.PrintAt(z.Gz + 0.001 * z.Lz, z.Tz + 0.03 * z.Hz + sD * d, Format(store.Trace_Origine - d, "#####.#"));
  }

  // Below a range of 1 the exponent is a positive count of decades under 1, so the minus sign is
  // written here: a bound of 0.04 has exponent 1 and reads "(x1e-1)".
  c.PrintAt(z.Gz + 0.85 * z.Lz, z.Tz + 0.025 * z.Hz,
            std::string(s.range < 1 ? "(x1e-" : "(x1e") + std::to_string(s.exponent) + ")");

  const bool bothSigns = s.vmin < 0 && s.vmax > 0;
  // One-sided scales are cut in fifths. For -200 to 40 both steps are 40; for -40 to 200 they are
  // 20 on the negative side and 100 on the positive.
  const double sN = bothSigns ? std::min(-s.vmin / 2, s.vmax) : -s.vmin / 5;
  const double sP = bothSigns ? std::max(s.vmax / 2, sN) : s.vmax / 5;
  const double decade = std::pow(10.0, s.exponent);
  auto graduate = [&](double v) {
    gridLine(x(v), z.Tz + 0.04 * z.Hz, x(v), bottom);
    c.Line(x(v), z.Tz + 0.04 * z.Hz, x(v), z.Tz + 0.06 * z.Hz);
    // The label is the value over the power of ten, cut to two decimals: 200 with exponent 2 gives
    // 2, and 0.04 with exponent 1 gives 0.4.
    const double label = s.range > 1 ? Int(100 * v) / (100 * decade) : Int(100 * decade * v) / 100;
    c.PrintAt(x(v) - c.TextWidth(Str(Int(v))) / 2, z.Tz + 0.001 * z.Hz, Str(label));
  };
  if (s.vmin < 0)
    for (int k = 0; k <= 1000 && s.vmin + k * sN <= 1e-10; ++k) graduate(s.vmin + k * sN);
  if (s.vmax > 0)
    for (int k = 0; k <= 1000 && k * sP <= s.vmax + 1e-10; ++k) graduate(k * sP);

  c.DrawWidth = 1;
  c.DrawStyle = 0;
  c.Line(x0, z.Tz + 0.04 * z.Hz, x0, bottom);

  // Curves: a segment joins two points with values; a curve ends where its depth goes back up.
  for (int n : increments) {
    if (!usable(n)) continue;
    for (int j = 2; j <= points; ++j) {
      const float v1 = store.at(n, column, j - 1), d1 = store.at(n, 2, j - 1);
      const float v2 = store.at(n, column, j), d2 = store.at(n, 2, j);
      // One missing point drops both segments that touch it, leaving a gap; the curve resumes
      // after it.
      if (v1 == Marque_Sans_Valeur || d1 == Marque_Sans_Valeur || v2 == Marque_Sans_Valeur ||
          d2 == Marque_Sans_Valeur)
        continue;
      if (y(d2) < y(d1)) break;
      // Set again for each segment, because the pen goes back to thin and solid after every one.
      curvePen(c, in, n);
      c.Line(x(v1), y(d1), x(v2), y(d2));
      c.DrawWidth = 1;
      c.DrawStyle = 0;
    }
  }

  // The legend is placed from the page, not the zone, so each profile plotted draws it again on
  // the same spot.
  const double G = 0.05 * W + 0.9 * W / 5;
  const double pitch = (0.95 * W - G) / 18;
  for (size_t m = 0; m < increments.size() && m <= 50; ++m) {
    const int n = increments[m];
    // Three rows of 17 hold the first 51 increments: index 20 falls in the second row, fourth
    // place.
    const int r = m <= 16 ? 0 : (m <= 33 ? 1 : 2);
    const double q = static_cast<double>(m % 17);
    c.ForeColor = 0;
    c.PrintAt(G + 0.005 * W + q * pitch, 0.855 * H + 0.025 * H * r, Trim(Str(n)));
    // With neither option the curves are all black, and a line sample would tell nothing apart.
    if (!in.Courbes_couleurs && !in.Courbes_Mono) continue;
    const double xs = G + c.TextWidth("999") + 0.005 * W + q * pitch;
    curvePen(c, in, n);
    c.Line(xs, 0.865 * H + 0.025 * H * r, xs + (0.95 * W - G) / 40, 0.865 * H + 0.025 * H * r);
    c.ForeColor = 0;
  }
  c.DrawWidth = 1;
  c.DrawStyle = 0;
}

}  // namespace

void imprim_graph_complet(Canvas& c, const PageContext& ctx, const CompleteGraphInputs& in) {
  fiveChartTitleBlock(c, ctx, in.pile);
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  const double L0 = 0.05 * W, R0 = 0.95 * W, C = 0.9 * W / 5;
  for (int k = 0; k < 5; ++k) closedBox(c, L0 + k * C, 0.05 * H, L0 + (k + 1) * C, 0.81 * H);
  c.Line(L0 + C, 0.85 * H, L0 + C, 0.95 * H);
  c.Line(L0 + 2 * C, 0.81 * H, L0 + 2 * C, 0.85 * H);
  c.Line(L0, 0.85 * H, R0, 0.85 * H);

  const double small = Int(0.3 * W), large = Int(0.4 * W);
  c.setFontName("Arial");
  c.setFontSize(small);
  c.PrintAt(L0 + 0.015 * W, 0.825 * H, "Projet : ", false);
  c.CurrentY = 0.82 * H;
  c.setFontSize(large);
  c.Print(firstCharacters(ctx.Titre_Projet, 40));
  c.setFontSize(small);
  c.PrintAt(L0 + 2 * C + 0.015 * W, 0.825 * H, "Calcul effectué par : ", false);
  c.CurrentY = 0.821 * H;
  c.setFontSize(large);
  std::string authors = ctx.Utilisateur1;
  if (!Trim(ctx.Utilisateur2).empty()) authors += " - " + ctx.Utilisateur2;
  c.Print(authors);
  c.Line(L0, 0.1 * H, R0, 0.1 * H);
  c.Line(L0 + C, 0.925 * H, R0, 0.925 * H);

  std::string comments;
  if (!Trim(ctx.Commentaire1).empty()) comments += " - " + ctx.Commentaire1;
  if (!Trim(ctx.Commentaire2).empty()) comments += " - " + ctx.Commentaire2;
  c.setFontSize(small);
  c.PrintAt(L0 + C + 0.005 * W, 0.93 * H, Trim(ctx.studyTitle()), false);
  c.Print(firstCharacters(comments, 60));

  c.setFontSize(Int(0.35 * W));
  // Bold is set before the captions are measured, so that they are centred on their printed width.
  c.setBold(true);
  for (int k = 0; k < 5; ++k) {
    const std::string caption = Trim(in.profiles[static_cast<size_t>(k)].caption);
    c.PrintAt(L0 + k * C + (C - c.TextWidth(caption)) / 2, 0.06 * H, caption);
  }
  c.setBold(false);

  for (int k = 0; k < 5; ++k) {
    const Zone z{L0 + k * C, Int(C), 0.1 * H, Int(0.75 * H)};
    const ProfileChoice& p = in.profiles[static_cast<size_t>(k)];
    // The plotter dereferences the store without a test, so a null one must stop here.
    if (p.chosen <= 0 || !in.store) {
      c.setFontSize(Int(0.25 * W));
      c.PrintAt(z.Gz + 0.1 * z.Lz, z.Tz + 0.01 * z.Hz, " --- Pas de courbe ---");
      continue;
    }
    // Column 2 of the store holds the depths, and the first real choice, entry 1, reads column 3.
    plotProfile(c, ctx, in, z, p.chosen + 2, W, H);
  }
  c.DrawWidth = 1;
  c.DrawStyle = 0;
  c.EndDoc();
}

}  // namespace gelva::printing
