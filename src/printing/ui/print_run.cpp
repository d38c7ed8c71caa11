/*
 * Takes a print from the choice of output to the end of its run, turning a PrintError into an
 * error message and a false result.
 */
#include "printing/ui/print_run.h"

#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "printing/ui/painter_canvas.h"
#include "printing/ui/print_texts.h"
#include "printing/ui/printer_choice.h"
#include "printing/ui/session_page_context.h"

namespace gelva::printing {

bool imprimeSurChoix(QWidget* parent, int module, const std::function<void(Canvas&, const PageContext&)>& pages,
                     const QString& pageName, const QString& folder) {
  Session& s = Session::instance();
  const std::optional<PrinterChoice> output = outputForPrint(parent, pageName, folder);
  if (!output) return false;
  const SessionPageContext page(module);
  PainterCanvas canvas(*output);
  // Other exceptions pass through, and the canvas's destructor then drops the run.
  try {
    pages(canvas, page.context());
    canvas.finish();
    return true;
  } catch (const PrintError& e) {
    // Does nothing when finish failed on the rename, as the run is closed by then.
    canvas.KillDoc();
    afficheErreur(parent, kErreurImprimante, s.TabERR(kMessageImpressionImpossible) + QString::fromStdString(e.what()));
    return false;
  }
}

}  // namespace gelva::printing
