#include "printing/ui/chart_printing.h"

#include "charts/ui/dessin_graphe.h"
#include "charts/ui/vue_graphe.h"

namespace gelva::printing {

void ChartPicture::paint(QPainter& painter, const QRectF& target) const {
  dessineGraphe(painter, target, view_.modele());
}

bool PrintableChartView::isShown() const { return !view_.isHidden(); }

GridTexts PrintableChartView::dataCells() const {
  const charts::ModeleGraphe& g = view_.modele();
  GridTexts cells(static_cast<size_t>(g.nbLignes()));
  for (int r = 0; r < g.nbLignes(); ++r)
    for (int c = 0; c < g.nbColonnes(); ++c) cells[static_cast<size_t>(r)].push_back(g.texte(r, c));
  return cells;
}

void PrintableChartView::anchorXAxisAtZero() {
  charts::ModeleGraphe& g = view_.modele();
  charts::Echelle scale = g.echelleTracee(charts::kAxeX);
  if (!(scale.minimum > 0)) return;
  scale.automatique = false;
  scale.minimum = 0;
  g.axes[charts::kAxeX].echelle = scale;
  view_.redessine();
}

}  // namespace gelva::printing
