#include "printing/extremes_label.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "base/number_forms.h"

namespace gelva::printing {

namespace {

constexpr int kSignificantDigits = 3;
constexpr int kDecimalsMax = 7;  // a single-precision value holds no more

// A value in single precision where it fits; beyond, either way, a chart still draws it and the
// label writes it as it is: 1E-300 is no 0, nor a constant -1E-300 two values.
double single(double v) {
  const double a = std::fabs(v);
  return a <= FLT_MAX && (a == 0 || a >= FLT_MIN) ? static_cast<double>(static_cast<float>(v)) : v;
}

// The plain mask, with optional decimals added where a value below 1 needs them to show its
// first significant digits: 0.0151 reads 0.0151, not 0.02.
std::string plainMaskFor(double v, std::string_view mask) {
  std::string m(mask);
  const double a = std::fabs(v);
  if (!(a > 0) || a >= 1) return m;
  const size_t dot = m.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(m.size() - dot - 1);
  const int needed = std::min(kDecimalsMax, -static_cast<int>(std::floor(std::log10(a))) + kSignificantDigits - 1);
  if (needed <= decimals) return m;
  if (dot == std::string::npos) m += '.';
  return m + std::string(static_cast<size_t>(needed - decimals), '#');
}

}  // namespace

bool extremesInScientific(double minimum, double maximum) {
  const double m = single(minimum);
  const double M = single(maximum);
  return M > 1000.0 || M < double(0.01f) || (m < 0.0 && (m < -1000.0 || m > double(-0.01f)));
}

namespace {

ExtremesLabels labelsIn(double minimum, double maximum, bool scientific, std::string_view plainMask) {
  const double m = single(minimum);
  const double M = single(maximum);
  if (scientific) return {Format(m, "Scientific"), Format(M, "Scientific")};
  return {Format(m, plainMaskFor(m, plainMask)), Format(M, plainMaskFor(M, plainMask))};
}

}  // namespace

ExtremesLabels extremesLabels(double minimum, double maximum, std::string_view plainMask) {
  return labelsIn(minimum, maximum, extremesInScientific(minimum, maximum), plainMask);
}

std::vector<std::optional<ExtremesLabels>> rowExtremesLabels(std::span<const std::optional<Extremes>> row,
                                                             std::string_view plainMask) {
  const bool scientific = std::any_of(row.begin(), row.end(), [](const std::optional<Extremes>& e) {
    return e && extremesInScientific(e->minimum, e->maximum);
  });
  std::vector<std::optional<ExtremesLabels>> labels;
  labels.reserve(row.size());
  for (const std::optional<Extremes>& e : row)
    labels.push_back(e ? std::optional(labelsIn(e->minimum, e->maximum, scientific, plainMask)) : std::nullopt);
  return labels;
}

}  // namespace gelva::printing
