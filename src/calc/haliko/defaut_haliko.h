#pragma once
// The default yPMAX of "Défaut": the displacement of the tip curve's last point under the
// point-by-point law; under the pressuremeter law 3 ql / kq, kq = 11 EM / B (KFR 1 or Monnet)
// or 4.8 EM / B (KFR 2) from the last layer of Grid1, written in scientific form.
#include <optional>
#include <string>

#include "calc/haliko/donnees_haliko.h"
#include "widgets/grid_texts.h"

namespace gelva::haliko {

// Shown when no yPMAX can be worked out from the data.
inline constexpr const char* kYPMAXSansCalcul = "1.00E-1";

struct DefautYPMAX {
  std::optional<std::string> yPMAX;  // the text for Text11; nothing: Text11 keeps its own
  int message = 0;                   // a message to show instead (38 or 39), or 0
};

// `d` as the validation just left it; `option3`/`option4` the law options selected; `grid1`
// the pressuremeter layers as shown.
DefautYPMAX yPMAXParDefaut(const DonneesHaliko& d, bool option3, bool option4, const modules::GridTexts& grid1);

}  // namespace gelva::haliko
