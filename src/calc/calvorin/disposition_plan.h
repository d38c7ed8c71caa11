#pragma once
// Where the surface-settlement plan puts its parts in a box, on screen as on paper: the plot
// frame with graduated X and Y axes at one scale, the points inside it, and each point's label
// beside it where it covers neither another label nor another point.
#include <functional>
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
};

// The radius of a point's bubble: `rayonMax` for the largest settlement, its area following the
// settlement; 0 for a point without bubble.
double rayonBulle(const Plan& plan, const PointPlan& point, double rayonMax);

// `boite`: the room for the plan under its title; `marque`: the half-size of a point's mark;
// `rayonMax`: the radius of the largest bubble, which its label keeps out of too;
// `pixelsParUnite`: how many screen pixels a unit of the box makes, so that the ticks keep
// their labels apart on paper as on screen.
DispositionPlan disposePlan(const Plan& plan, const Rectangle& boite, const MesureTexte& mesure, double marque,
                            double rayonMax, double pixelsParUnite);

}  // namespace gelva::calvorin
