#include "printing/ui/chart_printing.h"

#include "charts/echelle_auto.h"
#include "charts/ui/dessin_graphe.h"
#include "charts/ui/vue_graphe.h"

namespace gelva::printing {

void ChartPicture::paint(QPainter& painter, const QRectF& target) const { dessineGraphe(painter, target, modele()); }

charts::ModeleGraphe ChartPicture::modele() const { return view_.modeleAuxEchellesVues(); }

bool PrintableChartView::isShown() const { return !view_.isHidden(); }

GridTexts PrintableChartView::dataCells() const {
  const charts::ModeleGraphe& g = view_.modele();
  GridTexts cells(static_cast<size_t>(g.nbLignes()));
  for (int r = 0; r < g.nbLignes(); ++r)
    for (int c = 0; c < g.nbColonnes(); ++c)
      cells[static_cast<size_t>(r)].push_back(g.valeur(r, c) ? g.texte(r, c) : std::string());
  return cells;
}

void ModelPicture::paint(QPainter& painter, const QRectF& target) const { dessineGraphe(painter, target, model_); }

bool anchorXAxisAtZero(charts::ModeleGraphe& g) {
  const charts::Echelle scale = g.echelleTracee(charts::kAxeX);
  if (!(scale.minimum > 0)) return false;
  g.axes[charts::kAxeX].echelle = charts::echelleDepuisZero(scale);
  return true;
}

void PrintableChartView::anchorXAxisAtZero() {
  if (printing::anchorXAxisAtZero(view_.modele())) view_.redessine();
}

std::shared_ptr<const PainterPicture> PrintableChartView::anchoredPicture() const {
  charts::ModeleGraphe copy = view_.modele();
  printing::anchorXAxisAtZero(copy);
  // At the scale the chart on screen draws once it follows.
  return std::make_shared<ModelPicture>(picture_.name(), view_.auxEchellesVues(copy));
}

}  // namespace gelva::printing
