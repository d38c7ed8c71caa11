#include "soildb/ui/database_print.h"

#include "app/ui/error_report.h"
#include "app/ui/session.h"
#include "printing/ui/painter_canvas.h"
#include "printing/ui/print_texts.h"
#include "printing/ui/printer_choice.h"
#include "printing/ui/session_page_context.h"
#include "soildb/listing_base.h"

namespace gelva {

void Imprime_Base_Sols(QWidget* parent) {
  Session& s = Session::instance();
  printing::PrinterChoice& choice = s.Choix_Imprimante;
  // The page goes to the printer set up in the session; without any printer, to a PDF file
  // the user names once.
  const bool printer = choice.printersInstalled && choice.printersInstalled();
  if (!printer && !choice.toPdf && !printing::choosePrinter(parent)) return;

  const printing::SessionPageContext page;
  printing::PainterCanvas canvas(choice);
  try {
    soildb::Imprime_Base_Sols(canvas, s.projet.Base, page.context());
    canvas.finish();
  } catch (const printing::PrintError& e) {
    canvas.KillDoc();
    afficheErreur(parent, printing::kErreurImprimante,
                  s.TabERR(printing::kMessageImpressionImpossible) + QString::fromStdString(e.what()));
  }
}

}  // namespace gelva
