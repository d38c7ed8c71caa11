#include "printing/extremes_label.h"

#include "base/number_forms.h"

namespace gelva::printing {

bool extremesInScientific(double minimum, double maximum) {
  const float m = static_cast<float>(minimum);
  const float M = static_cast<float>(maximum);
  return M > 1000.0f || M < 0.01f || (m < 0.0f && (m < -1000.0f || m > -0.01f));
}

ExtremesLabels extremesLabels(double minimum, double maximum, std::string_view plainMask) {
  const std::string_view mask = extremesInScientific(minimum, maximum) ? std::string_view("Scientific") : plainMask;
  return {Format(static_cast<float>(minimum), mask), Format(static_cast<float>(maximum), mask)};
}

}  // namespace gelva::printing
