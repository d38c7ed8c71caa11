#pragma once
// VueGraphe: a chart control on a window. It holds its ModeleGraphe and draws exactly that
// model, through the one chart drawing that the copy and the printed pages use too; callers
// change the model and call redessine(). Clicks and presses are reported with the element under
// the mouse (the chart protocol keeps the selection state from them); the element picked shows
// its selection marks.
#include <QWidget>
#include <optional>

#include "charts/disposition_graphe.h"
#include "charts/modele_graphe.h"
#include "charts/ui/trace_courbes.h"

namespace gelva {

class VueGraphe : public QWidget {
  Q_OBJECT
 public:
  explicit VueGraphe(QWidget* parent = nullptr);

  charts::ModeleGraphe& modele() { return modele_; }
  const charts::ModeleGraphe& modele() const { return modele_; }
  // Draws the model again, whole. A chart out of sight (on a tab not shown) is laid out when it
  // is painted: a results window fills charts on tabs the user may never open.
  void redessine();

  // The surface the chart is drawn on and clicked: the view itself.
  QWidget* viewport() { return this; }
  const QWidget* viewport() const { return this; }

  charts::Disposition disposition() const;
  // The model with the scales, ticks and labels this chart draws at its size
  // (charts::echellesFigees): a page drawn from it shows them as the window shows them.
  charts::ModeleGraphe modeleAuxEchellesVues() const;
  // The same for another model drawn at this chart's size (a copy of this one's, changed).
  charts::ModeleGraphe auxEchellesVues(const charts::ModeleGraphe& modele) const;
  charts::ElementTrouve elementAt(QPointF position) const;
  // The pixel of a data value, for tests and the pop-up position.
  QPointF positionValeur(double x, double y) const;

 signals:
  // A left click selected an element; a double click activated one.
  void elementClique(const charts::ElementTrouve& element);
  void elementActive(const charts::ElementTrouve& element);
  // Any mouse button pressed over the chart, at a global position.
  void boutonPresse(Qt::MouseButton bouton, QPoint positionGlobale);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  charts::ModeleGraphe modele_;
  // What the last paint laid out, kept until the model or the size changes.
  bool aPreparer_ = true;
  charts::Disposition disposition_;
  TraceCourbes courbes_;
  // The element picked last on this chart, shown by its marks while the data stay the same.
  std::optional<charts::ElementTrouve> selection_;
  uint64_t versionSelection_ = 0;
};

}  // namespace gelva
