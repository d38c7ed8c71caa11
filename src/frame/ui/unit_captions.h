#pragma once
// Unit names shown beside values held in the project's working unit (kN and kPa, or MN and
// MPa): the captions of a window name the project's unit, also after the title dialog changed
// it while the window was open.
#include <QString>

class QWidget;

namespace gelva {

// `texte` naming the project's unit wherever it names one (translation::nomsUnites).
QString enUnitesProjet(const QString& texte);

// Every caption of `fenetre` that names a unit (labels, buttons, frames, the heading row of its
// grids) names that of `unites` (1: MN and MPa; any other: kN and kPa).
void nommeUnites(QWidget* fenetre, int unites);

// A window whose captions name the project's unit.
class UnitesAffichees {
 public:
  virtual ~UnitesAffichees() = default;
  // Its captions name the project's unit as it now stands.
  virtual void montreUnites() = 0;
};

// After the project's unit changed: every loaded window that names units names the new one.
void uniteProjetChangee();

}  // namespace gelva
