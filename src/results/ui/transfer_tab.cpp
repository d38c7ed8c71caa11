/*
 * Shows a result table beside a chart and turns the rows selected in the table into the chart's
 * curves. A click on the button goes through Command3_Click, which checks the selection, to
 * ToedoTime, which copies the cells, resets the chart, gives it the new data and redraws it. Mouse
 * events of both views come in through one event filter.
 */
#include "results/ui/transfer_tab.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "base/number_forms.h"
#include "base/ui/named_widgets.h"
#include "charts/services_graphe.h"
#include "charts/ui/etat_graphes.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "results/toedo_time.h"
#include "results/ui/result_grid_view.h"
#include "results/ui/result_table_tab.h"

namespace gelva::results {

OngletTransfert::OngletTransfert(int module, QWidget& fenetre, QWidget* parent)
    : QWidget(parent), module_(module), fenetre_(fenetre) {
  grid2_ = new ResultGridView("Grid2", this);
  label1_ = libelle("Label1", QString::fromUtf8("Sélectionner une zone du tableau à transférer vers le graphique"), this);
  label1_->setWordWrap(true);
  command3_ = bouton("Command3", ">>", this);
  connect(command3_, &QPushButton::clicked, this, &OngletTransfert::Command3_Click);
  chart_ = nouveauGraphe(this, "MSChart9");
  // Mouse events of a scrolling view reach its viewport, so the filter is installed there, and
  // eventFilter compares against the viewports too.
  chart_->viewport()->installEventFilter(this);
  grid2_->viewport()->installEventFilter(this);
  GridAdapter(grid2_).setColWidth(0, 600);
  GridAdapter(grid2_).setColWidth(1, 675);
  GridAdapter(grid2_).setColWidth(2, 1075);
}

void OngletTransfert::sansTransfert() {
  label1_->hide();
  command3_->hide();
}

void OngletTransfert::Command3_Click() {
  const GridAdapter g(grid2_);
  // A refused selection leaves the chart as it was. ToedoTime does not repeat this test, so a
  // direct caller has to make sure the selection suits.
  if (!transferApplies(module_, g.selection().endRow, g.Rows())) return;
  ToedoTime();
  command3_->setEnabled(true);
}

void OngletTransfert::ToedoTime() {
  const GridAdapter g(grid2_);
  std::vector<TableRow> rows(static_cast<size_t>(g.Rows()));
  // All rows are copied, not just the selected ones, so the selection's row numbers still index
  // the copy. A grid with fewer than three columns leaves the other cells at their default.
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < 3 && c < g.Cols(); ++c)
      rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = g.TextMatrix(r, c).toStdString();
  Session& s = Session::instance();
  charts::Init_Graphique(chart_->modele(), 16, s.TabTXT(616).toStdString(), s.TabTXT(617).toStdString(),
                         s.TabTXT(618).toStdString(), false, 1);
  // The results:: prefix is needed: without it the name would find this method, not the free
  // function that builds the curves.
  charts::Affecte_Donnees(chart_->modele(), results::ToedoTime(rows, g.selection().startRow, g.selection().endRow),
                          s.graphes().Serie_Courante);
  chart_->redessine();
}

void OngletTransfert::MSChart9_DblClick() {
  Session& s = Session::instance();
  VueGraphe* current = s.graphes().Graphe_Courant;
  // The press before the double click made the chart current; without one there is no frame.
  if (!current) return;
  s.dialogs().message(&fenetre_, QString::fromStdString(CStrSingle(current->modele().titre.largeurCadre)), s.Nom_Produit,
                      MsgButtons::Ok, MsgIcon::Information);
}

bool OngletTransfert::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched == chart_->viewport()) MSChart9_DblClick();
  if (watched == grid2_->viewport()) gesteGrille(grid2_, event);
  // The base filter returns false, so the views still handle their events after this.
  return QWidget::eventFilter(watched, event);
}

}  // namespace gelva::results
