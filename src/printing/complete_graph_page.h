#pragma once
// The complete graph page: five depth profiles of the point store drawn line by line on a
// landscape page, each with its scaled graduations, power-of-ten label, extremes and the
// legend of the increments, under the five-chart page's title block.
#include <array>
#include <string>
#include <vector>

#include "printing/canvas.h"
#include "printing/page_context.h"
#include "charts/point_store.h"

namespace gelva::printing {

struct ProfileChoice {
  int chosen = 0;       // index of the chosen entry; 0, the first entry, is "no quantity"
  std::string caption;  // the list's text
};

using CurveColours = std::array<double, 501>;               // entries 1..500, &HBBGGRR
using CurveStyles = std::array<std::array<int, 3>, 101>;    // (n, 1) style, (n, 2) palette index

struct CompleteGraphInputs {
  std::array<ProfileChoice, 5> profiles;
  std::vector<std::string> increments;  // the increment list's entries
  const charts::PointStore* store = nullptr;
  bool Quadrillage = false, Courbes_couleurs = false, Courbes_Mono = false;
  CurveColours colours{};
  CurveStyles styles{};
  int pile = 1;
};

// The increment number an entry of the increment list ends with: 100 for "...100", else the
// value of its last two characters.
int incrementNumber(const std::string& entry);

// Nice bounds of one profile's scale, from its raw extremes.
struct ProfileScale {
  double vmin = 0, vmax = 0, range = 0;
  int exponent = 0;  // the power of ten of the labels
};
ProfileScale profileScale(double smallest, double largest);

// `imprim_graph_complet`: one page, one document (ended here).
void imprim_graph_complet(Canvas& canvas, const PageContext& context, const CompleteGraphInputs& inputs);

}  // namespace gelva::printing
