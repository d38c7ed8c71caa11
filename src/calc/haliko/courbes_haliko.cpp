#include "calc/haliko/courbes_haliko.h"

#include "base/number_forms.h"
#include "calc/haliko/saisie_haliko.h"

namespace gelva::haliko {

int couchesParcourues(const modules::GridTexts& grid2) {
  int n = 0;
  for (int r = 1; r <= kMaxCouches && r < grid2.Rows(); ++r)
    if (!Trim(grid2.TextMatrix(r, 1)).empty()) ++n;
  return n;
}

void parcourtCourbes(DonneesHaliko& d, const modules::GridTexts& grid2, modules::GridTexts& grid3, std::string& label17,
                     int sens) {
  const int n = couchesParcourues(grid2);
  int k = coucheAffichee(label17);
  if ((sens < 0 && k <= 1) || (sens > 0 && k >= n)) return;

  CoucheHaliko& quittee = d.Couches[static_cast<size_t>(k)];
  int points = 0;
  for (size_t i = 1; i <= kMaxPointsCourbe; ++i) {
    quittee.Courbe_Y_Haliko[i] = Trim(grid3.TextMatrix(static_cast<int>(i), 1));
    quittee.Courbe_Qs_Haliko[i] = Trim(grid3.TextMatrix(static_cast<int>(i), 2));
    if (!quittee.Courbe_Y_Haliko[i].empty() && !quittee.Courbe_Qs_Haliko[i].empty()) ++points;
  }
  quittee.Nb_Points_Courbe_Haliko = points;

  k += sens < 0 ? -1 : 1;
  label17 = std::to_string(k);
  const CoucheHaliko& montree = d.Couches[static_cast<size_t>(k)];
  for (size_t i = 1; i <= kMaxPointsCourbe; ++i) {
    grid3.setTextMatrix(static_cast<int>(i), 1, Trim(montree.Courbe_Y_Haliko[i]));
    grid3.setTextMatrix(static_cast<int>(i), 2, Trim(montree.Courbe_Qs_Haliko[i]));
  }
}

}  // namespace gelva::haliko
