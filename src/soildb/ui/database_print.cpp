#include "soildb/ui/database_print.h"

#include "frame/ui/session.h"
#include "printing/ui/print_run.h"
#include "printing/listing_base.h"

namespace gelva {

void Imprime_Base_Sols(QWidget* parent, const soildb::BaseSols& base) {
  // The page goes to the printer set up in the session; to a PDF file, one the user names for
  // this print.
  printing::imprimeSurChoix(
      parent, printing::kPagesSansModule,
      [&](printing::Canvas& c, const printing::PageContext& page) { printing::Imprime_Base_Sols(c, base, page); },
      QStringLiteral("base"));
}

}  // namespace gelva
