/*
 * Fills one grid of the results window from a section of a result table and answers the mouse over
 * it. A fill by path finds the headings and the rows, then passes them to remplit, which sets the
 * title and column widths; the event filter hands what the grid's viewport receives to
 * gesteGrille.
 */
#include "results/ui/result_table_tab.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

#include "base/ui/twips.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_headings.h"
#include "results/result_sections.h"
#include "results/ui/result_grid_view.h"
#include "results/ui/results_texts.h"
#include "translation/heading_template.h"

namespace gelva::results {

void gesteGrille(ResultGridView* grid, QEvent* event) {
  Session& s = Session::instance();
  if (event->type() == QEvent::MouseMove) s.Aide_Barre_Etat(s.TabTXT(kTexteAideGrille));
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    s.Grille_Courante = grid;
    // Without a main window of this type the cast gives null: no menu opens, yet the grid stays
    // the current one.
    if (auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data()))
      if (QMenu* m = main->menu("Flottant")) m->popup(QCursor::pos());
  }
}

OngletTableau::OngletTableau(int module, QWidget& fenetre, QWidget* parent)
    : QWidget(parent), module_(module), fenetre_(fenetre) {
  grid1_ = new ResultGridView("Grid1", this);
  // A scroll area receives its mouse events on the viewport, so a filter on the grid itself would
  // miss them.
  grid1_->viewport()->installEventFilter(this);
  // Holds until the first fill, which sets the heading row's height again.
  grid1_->setRowHeight(0, twips::px(425));
}

void OngletTableau::remplit(ResultGrid contents) {
  // An empty caption leaves the title as it stands.
  if (!contents.caption.empty()) fenetre_.setWindowTitle(QString::fromStdString(contents.caption));
  std::vector<int> widths;
  for (size_t c = 0; c < contents.columnCount(); ++c) widths.push_back(ResultGrid::columnWidth(c));
  // The contents are moved away here, so caption and column count are read before.
  grid1_->fill(std::move(contents), widths);
}

void OngletTableau::Remplit_Grille_Section(const std::filesystem::path& path, size_t k,
                                           const std::string& templateName, size_t columns, FileError* error) {
  const Session& s = Session::instance();
  // The language folder is read at each fill, so a changed one counts from the next fill on.
  const auto headings = windowHeadings(
      &fenetre_,
      translation::headingTemplatePath(s.programFiles().Repertoire_Application, s.Dossier_Langue.toStdString(),
                                       templateName),
      columns);
  // Looked up by path each time: a table that has gone leaves an empty grid, not the previous one.
  remplit(results::Remplit_Grille_Section(tables_(path, error), k, headings.headings, columns, module_));
}

bool OngletTableau::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid1_->viewport()) gesteGrille(grid1_, event);
  // The base filter returns false, so the grid still handles the event itself.
  return QWidget::eventFilter(watched, event);
}

}  // namespace gelva::results
