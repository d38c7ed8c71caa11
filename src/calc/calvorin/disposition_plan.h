#pragma once
// Where the surface-settlement plan puts its parts in a box, on screen as on paper: the plot
// frame with graduated X and Y axes at one scale, the points inside it, and each point's label
// beside it where it covers neither another label nor another point.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calvorin/plan_tassement.h"

namespace gelva::calvorin {

// Width and height of a text as it will be drawn, in the box's units.
using MesureTexte = std::function<std::pair<double, double>(const std::string&)>;

struct Rectangle {
  double x = 0, y = 0, largeur = 0, hauteur = 0;  // top-left corner, y downwards
  bool recouvre(const Rectangle& r) const {
    return x < r.x + r.largeur && r.x < x + largeur && y < r.y + r.hauteur && r.y < y + hauteur;
  }
};

// A line from a label that cannot stand beside its point to that point.
struct Renvoi {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Graduation {
  double position = 0;  // along its axis, in the box's units
  std::string texte;
};

struct DispositionPlan {
  Rectangle cadre;               // the plot frame; the axes run along its bottom and left sides
  CadragePlan cadrage;           // where each point stands
  std::vector<Graduation> x, y;  // ticks of the X axis (x positions) and the Y axis (y positions)
  std::string titreX = "X (m)", titreY = "Y (m)";
  std::vector<Rectangle> libelles;  // by point, the label's place (empty for a point without one)
  std::vector<std::optional<Renvoi>> renvois;  // by point, the line to its label when it stands away
};

// The radius of a point's bubble: `rayonMax` for the largest settlement, its area following the
// settlement; 0 for a point without bubble.
double rayonBulle(const Plan& plan, const PointPlan& point, double rayonMax);

// `boite`: the room for the plan under its title; `marque`: the half-size of a point's mark;
// `rayonMax`: the radius of the largest bubble, which its label keeps out of too;
// `pixelsParUnite`: how many screen pixels a unit of the box makes, so that the ticks keep
// their labels apart on paper as on screen.
// A label stands beside its point, where no other point's mark is nearer to it than its own,
// clear of the marks, bubbles and labels; where the points stand too close for that, it stands
// a few lines above or below its point, clear of the same, joined to its point by a line.
DispositionPlan disposePlan(const Plan& plan, const Rectangle& boite, const MesureTexte& mesure, double marque,
                            double rayonMax, double pixelsParUnite);

// The plan laid out once for the screen and the page alike: in a box of kLargeurPlan by
// kHauteurPlan units, its texts in Arial kTaillePlan units high, measured by the advance widths
// of the face that stands for Arial (mesurePlan). Each medium draws it scaled into its place at
// one scale across and up (echellePlan), so every label stands by the same point on both.
inline constexpr double kLargeurPlan = 1000, kHauteurPlan = 500, kTaillePlan = 12;
std::pair<double, double> mesurePlan(const std::string& texte);
DispositionPlan planDeReference(const Plan& plan);
// The half-size of a point's mark and the radius of the largest bubble in that box.
inline constexpr double kMarquePlan = 6, kRayonBullePlan = 28;

// Where the reference box lands in a place `largeur` by `hauteur` from (x, y): the largest it can
// be there, centred. `echelle` units of the place for one of the box.
struct EchellePlan {
  double echelle = 1, x = 0, y = 0;
  double versX(double u) const { return x + u * echelle; }
  double versY(double v) const { return y + v * echelle; }
};
EchellePlan echellePlan(double x, double y, double largeur, double hauteur);

// The plan's frame, ticks and axis texts placed by scale `e`, for the screen and the page to
// draw alike: each text by its top left corner, in Arial kTaillePlan units scaled by `e`.
struct TraitPlan {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct TextePlan {
  double x = 0, y = 0;
  std::string texte;
};
struct AxesPlan {
  Rectangle cadre;
  std::vector<TraitPlan> graduations;
  std::vector<TextePlan> textes;  // the ticks' values, then the titles of X and Y
};
AxesPlan axesPlan(const DispositionPlan& d, const EchellePlan& e);

}  // namespace gelva::calvorin
