/*
 * Prepares and prints the comparison report through the general listing printer. The caller's page
 * context is copied and its project headings are replaced by those of the validation run; the
 * printing function then takes such a context and derives the frame title from its current module.
 */
#include "tools/validation/report_print.h"

#include "printing/listing_print.h"
#include "printing/page_frame.h"

namespace gelva::validation {

printing::PageContext validationContext(const printing::PageContext& context, const ValidationRun& run,
                                        const std::string& file) {
  printing::PageContext c = context;
  c.Module_Courant = run.module;
  c.Chemin_Projet = file;
  c.Texte_Fichier = "Fichier imprimé :";
  c.Texte_Affaire = "Validation du module :";
  c.Numero_Affaire = run.moduleName;
  c.Titre_Projet = "Références : " + run.references;
  c.studyTitles = {};
  // Titles are indexed from 0 and modules from 1, so module 3 fills entry 2. The default module 0
  // leaves them all blank.
  if (run.module >= 1 && run.module <= static_cast<int>(c.studyTitles.size()))
    c.studyTitles[static_cast<size_t>(run.module - 1)] = "Calculs : " + run.calculations;
  c.Commentaire1.clear();
  c.Commentaire2.clear();
  return c;
}

void imprimeRapport(printing::Canvas& canvas, const printing::PageContext& context,
                    const printing::ListingSection& report) {
  printing::CadreRecord cadre;
  cadre.Titre_Cadre = printing::Remplissage_Cadre(context.Module_Courant);
  printing::imprim_resultat(canvas, cadre, context, report);
}

}  // namespace gelva::validation
