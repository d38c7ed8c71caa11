/*
 * Wraps the chart model in a picture the page code can place, then hands the drawing to
 * imprimeSurChoix, which settles the output and runs the print.
 */
#include "printing/ui/general_chart_print.h"

#include "charts/ui/etat_graphes.h"
#include "frame/ui/session.h"
#include "charts/ui/dessin_graphe.h"
#include "printing/chart_page.h"
#include "printing/ui/painter_canvas.h"
#include "printing/ui/print_run.h"
#include "printing/ui/printer_choice.h"

namespace gelva::printing {

namespace {
class GraphePicture : public PainterPicture {
 public:
  explicit GraphePicture(const charts::ModeleGraphe& g) : graphe_(g) {}
  std::string name() const override { return "MSChart1"; }
  void paint(QPainter& painter, const QRectF& target) const override {
    dessineGraphe(painter, target, graphe_, Session::instance().graphes().Couleurs_Courbes);
  }

 private:
  // Held by reference: the model must outlive the print, which is over when imprimeSurChoix
  // returns.
  const charts::ModeleGraphe& graphe_;
};
}  // namespace

void imprimeGrapheGeneral(QWidget* parent, const charts::ModeleGraphe& graphe, int moduleEtude) {
  PrinterChoice& choix = Session::instance().Choix_Imprimante();
  // Without an installed printer the file is asked for here; choosePdfFile flags its answer for
  // the next run, so outputForPrint does not ask again.
  if (!(choix.printersInstalled && choix.printersInstalled()) && !choosePdfFile(parent)) return;
  const GraphePicture picture(graphe);
  // The chart takes the picture place of the landscape page: (0.25 W, 0.11 H), 0.5 W x 0.62 H.
  imprimeSurChoix(parent, moduleEtude, [&](Canvas& c, const PageContext& page) { imprim_fondation(c, page, &picture); });
}

}  // namespace gelva::printing
