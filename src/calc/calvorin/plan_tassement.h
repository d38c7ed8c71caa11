#pragma once
// The surface-settlement plan: the settlements of a CALVORIN result table at one level, one
// labelled, coloured point per calculation point at its plan position, with an optional
// bubble that follows the settlement.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_error.h"
#include "calc/calvorin/donnees_calvorin.h"

namespace gelva::calvorin {

// One data line of the point table: its point, its level and fields 1 to 8 trimmed.
struct LigneTassement {
  int point = 0;
  double niveau = 0;
  std::array<std::string, 9> champs{};  // 1..8
};

struct TableTassements {
  std::vector<LigneTassement> lignes;  // in file order
  std::vector<std::string> niveaux;    // the levels of point 1 as written, a repeat dropped
};

// The table from the point table's text: the first two lines are titles; a line whose first
// field is not a point number (separators, headings) is not data.
TableTassements lisTableTassements(std::string_view texte);
// The same from the file; an unreadable file, or one shorter than its two titles, is an error.
TableTassements lisTableTassements(const std::filesystem::path& chemin, FileError* erreur);

enum class Tassement : int { UnD = 4, TroisD = 5, Oedometrique = 6 };

struct PointPlan {
  double x = 0, y = 0;
  int couleur = 0;  // colour code 33..127
  std::string libelle;
  double bulle = 0;
};

struct Plan {
  std::string titre;
  std::vector<PointPlan> points;
};

// `PlanTassement`: the rows whose level is the chosen one (the same number as read), point
// by point, at the position the data give that point; a point the data do not hold is left
// out. Each is labelled with its settlement negated, in the scientific form.
Plan PlanTassement(const TableTassements& table, const DonneesCalvorin& d, std::string_view niveauChoisi,
                   Tassement tassement, bool bulles, std::string_view titre);

// Where the points of a plan stand in a box (y growing downwards): X and Y at one scale, so
// that a square load stays square, the plan centred in the box.
struct CadragePlan {
  double echelle = 0;  // box units per metre
  double x0 = 0, y0 = 0, xmin = 0, ymin = 0;
  std::pair<double, double> position(const PointPlan& p) const {
    return {x0 + (p.x - xmin) * echelle, y0 - (p.y - ymin) * echelle};
  }
};
CadragePlan cadragePlan(const Plan& plan, double gauche, double haut, double largeur, double hauteur);

// The next colour code after `code`: 33, 34, ... 127, then 33 again.
int codeSuivant(int code);

}  // namespace gelva::calvorin
