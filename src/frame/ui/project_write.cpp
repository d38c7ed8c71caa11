#include "frame/ui/project_write.h"

#include "frame/ui/pile_links_save.h"
#include "project/current_pile.h"
#include "project/projet_fichier.h"
#include "project/save_plan.h"

namespace gelva {

ProjectWritten writeProjectFiles(QWidget* parent, Projet& projet, const SavePlan& plan) {
  ProjectWritten written;
  written.project = Sauvegarde(projet);
  if (written.project) return written;
  // Its piles go with it, and only its: a pile file left there by a project of that name would
  // become one of its piles.
  // A pile whose copy failed is named, and waits for the next save.
  written.piles = carrySides(projet, plan);
  // A pile without layer goes into its side file, which alone can hold it.
  if (FileError e = writePilesOutsideProject(projet); e && !written.piles) written.piles = e;
  // The piles a switch left, which nothing wrote before this save.
  if (FileError e = writePendingPiles(projet, plan); e && !written.piles) written.piles = e;
  ecritLiensPieux(parent);
  return written;
}

}  // namespace gelva
