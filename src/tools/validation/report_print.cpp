#include "tools/validation/report_print.h"

#include "printing/listing_print.h"
#include "printing/page_frame.h"

namespace gelva::validation {

void imprimeRapport(printing::Canvas& canvas, const printing::PageContext& context,
                    const printing::ListingSection& report) {
  printing::CadreRecord cadre;
  cadre.Titre_Cadre = printing::Remplissage_Cadre(context.Module_Courant);
  printing::imprim_resultat(canvas, cadre, context, report);
}

}  // namespace gelva::validation
