#pragma once
// The result-curve page of the graphics preview: five side-by-side profiles of the combination
// point store, each with its own scale, graduations and extremes, under a title band with one
// numbered legend and the project's identification.
#include <array>
#include <string>
#include <vector>

#include "printing/canvas.h"
#include "printing/complete_graph_page.h"
#include "printing/page_context.h"
#include "charts/point_store.h"

namespace gelva::legacy {

struct ApercuCourbes {
  const charts::PointStore* store = nullptr;
  // The five quantity lists: the chosen entry (q selects column q + 2) and its shown text.
  std::array<printing::ProfileChoice, 5> profils;
  std::string texteSansQuantite;   // the lists' entry 0, which draws no profile
  std::vector<std::string> courbes;  // the curve list's entries, in order
  bool Quadrillage = false, Courbes_couleurs = false, Courbes_Mono = false;
  printing::CurveColours couleurs{};
  printing::CurveStyles styles{};
  int ongletHaliko = 0, ongletJoraven = 0;  // selected pile tab t of each window (pile 10 - t)
};

// The whole page on the drawing area; nothing is ended or stored.
void pageApercuCourbes(printing::Canvas& zone, const printing::PageContext& context, const ApercuCourbes& apercu);

// The heading's module prefix ("Calcul HALIKO - Pieu  7 - " ...); empty for another module.
std::string prefixeModule(int module, int ongletHaliko, int ongletJoraven);

// Whether value labels are multiplied by the power of ten (a range below 1, "(x1e-e)") rather
// than divided by it ("(x1e e)"): one rule for the label and the values.
inline bool echelleInverse(double range) { return range < 1; }

}  // namespace gelva::legacy
