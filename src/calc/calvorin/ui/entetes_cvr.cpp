#include "calc/calvorin/ui/entetes_cvr.h"

#include <QTableWidget>

#include "frame/ui/session.h"
#include "calc/calvorin/saisie_calvorin.h"
#include "modules/ui/grid_adapter.h"
#include "translation/heading_template.h"

namespace gelva::calvorin {

void metEntetesCvr(QTableWidget* grid, int modele) {
  Session& s = Session::instance();
  const auto path = translation::headingTemplatePath(s.programFiles().Repertoire_Application,
                                                     s.Dossier_Langue.toStdString(),
                                                     translation::gridTemplateName("cvr", modele));
  GridAdapterTexts texts{GridAdapter(grid)};
  ecritEntetes(texts, translation::readHeadingTemplate(path, static_cast<size_t>(grid->columnCount())).headings);
}

}  // namespace gelva::calvorin
