/*
 * Draws charts into print rectangles from their models and readies those models for the page. A
 * ChartImage asks modele() for its model at each call, so a ChartPicture follows its view while a
 * ModelPicture keeps the copy it was given. A PictureRow wraps the pictures it receives in members
 * that agree on one layout factor before painting, and fiveChartRow places those members in the
 * page's cells. The X axis can be anchored on the view's own model or on a copy made for the
 * print.
 */
#include "printing/ui/chart_printing.h"

#include <algorithm>

#include "charts/disposition_graphe.h"
#include "charts/echelle_auto.h"
#include "charts/ui/dessin_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/session.h"

namespace gelva::printing {

void ChartImage::paint(QPainter& painter, const QRectF& target) const { dessineGraphe(painter, target, modele()); }

double ChartImage::layoutFactor(const QPainter& painter, const QRectF& target) const {
  const QSizeF size = taillePixels(painter, target);
  return charts::facteurLisible(modele(), size.width(), size.height());
}

// The caller's factor is only a floor: a chart that needs more at this target size gets its own.
void ChartImage::paintLaidOut(QPainter& painter, const QRectF& target, double factor) const {
  const charts::ModeleGraphe g = modele();
  const QSizeF size = taillePixels(painter, target);
  dessineGrapheAgrandi(painter, target, g, Session::instance().graphes().Couleurs_Courbes,
                       std::max(factor, charts::facteurLisible(g, size.width(), size.height())));
}

charts::ModeleGraphe ChartPicture::modele() const { return view_.modeleAuxEchellesVues(); }

// Holds its row by reference, so it must not outlive it. The row can be neither copied nor moved,
// which keeps that reference valid for the row's life.
class PictureRow::Member : public PainterPicture {
 public:
  Member(const PictureRow& row, size_t k) : row_(row), k_(k) {}
  std::string name() const override { return row_.pictures_[k_]->name(); }
  void paint(QPainter& painter, const QRectF& target) const override {
    // The cells of a row are alike: the factor any of them needs at this size is the row's.
    double factor = 1;
    // With factors 1, 1.5 and 1.2, each member comes to 1.5 and paints with it.
    for (const PainterPicture* p : row_.pictures_) factor = std::max(factor, p->layoutFactor(painter, target));
    row_.pictures_[k_]->paintLaidOut(painter, target, factor);
  }

 private:
  const PictureRow& row_;
  size_t k_;
};

PictureRow::PictureRow(std::vector<const PainterPicture*> pictures) : pictures_(std::move(pictures)) {
  for (size_t k = 0; k < pictures_.size(); ++k) members_.push_back(std::make_unique<Member>(*this, k));
}

// Defined here because destroying the unique_ptr members needs the complete Member type, which the
// header only declares.
PictureRow::~PictureRow() = default;

// An index past the end throws std::out_of_range.
const PainterPicture& PictureRow::picture(size_t k) const { return *members_.at(k); }

bool PrintableChartView::isShown() const { return !view_.isHidden(); }

GridTexts PrintableChartView::dataCells() const {
  const charts::ModeleGraphe& g = view_.modele();
  GridTexts cells(static_cast<size_t>(g.nbLignes()));
  // A point without a value gives an empty text rather than being skipped, so later columns keep
  // their places.
  for (int r = 0; r < g.nbLignes(); ++r)
    for (int c = 0; c < g.nbColonnes(); ++c)
      cells[static_cast<size_t>(r)].push_back(g.valeur(r, c) ? g.texte(r, c) : std::string());
  return cells;
}

// Row positions close up over cells left out: with cells 0, 2 and 4 shown, members 0, 1 and 2 go
// back to those cells. The chart pointers stored in the inputs point into the returned row, so the
// caller must hold it while they are used.
std::shared_ptr<const PictureRow> fiveChartRow(FiveChartInputs& in, const std::array<const PainterPicture*, 5>& charts) {
  std::vector<const PainterPicture*> pictures;
  std::vector<size_t> cells;
  for (size_t k = 0; k < charts.size(); ++k)
    if (in.cells[k].visible && charts[k]) {
      pictures.push_back(charts[k]);
      cells.push_back(k);
    }
  auto row = std::make_shared<const PictureRow>(std::move(pictures));
  for (size_t j = 0; j < cells.size(); ++j) in.cells[cells[j]].chart = &row->picture(j);
  return row;
}

bool anchorXAxisAtZero(charts::ModeleGraphe& g) {
  // A scale the user typed prints as typed.
  if (!g.axes[charts::kAxeX].echelle.suitLesDonnees()) return false;
  const charts::Echelle scale = g.echelleTracee(charts::kAxeX);
  // A minimum already at or below 0 leaves the model untouched and returns false.
  if (!(scale.minimum > 0)) return false;
  g.axes[charts::kAxeX].echelle = charts::echelleDepuisZero(scale);
  return true;
}

void PrintableChartView::anchorXAxisAtZero() {
  // Changes the view's own model, and redraws only when the scale did change.
  if (printing::anchorXAxisAtZero(view_.modele())) view_.redessine();
}

std::shared_ptr<const PainterPicture> PrintableChartView::anchoredPicture() const {
  // Anchoring works on this copy, so the view's model keeps its axis, and the returned picture
  // owns the model it draws.
  charts::ModeleGraphe copy = view_.modele();
  printing::anchorXAxisAtZero(copy);
  // At the scale the chart on screen draws once it follows.
  return std::make_shared<ModelPicture>(picture_.name(), view_.auxEchellesVues(copy));
}

}  // namespace gelva::printing
