#include "soildb/ui/database_print.h"

#include "frame/ui/session.h"
#include "printing/ui/print_run.h"
#include "printing/ui/printer_choice.h"
#include "soildb/listing_base.h"

namespace gelva {

void Imprime_Base_Sols(QWidget* parent) {
  Session& s = Session::instance();
  printing::PrinterChoice& choice = s.Choix_Imprimante();
  // The page goes to the printer set up in the session; without any printer, to a PDF file
  // the user names once.
  const bool printer = choice.printersInstalled && choice.printersInstalled();
  if (!printer && !choice.toPdf && !printing::choosePrinter(parent)) return;

  printing::imprimeSurChoix(parent, [&](printing::Canvas& c, const printing::PageContext& page) {
    soildb::Imprime_Base_Sols(c, s.projet.Base, page);
  });
}

}  // namespace gelva
