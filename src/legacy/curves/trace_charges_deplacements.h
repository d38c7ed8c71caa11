#pragma once
// The load/displacement curve drawn straight on its window: the points of the HALIKO table, a
// pair of rounded bounds for each axis computed once, and what each redraw puts on the window.
#include <optional>
#include <string>
#include <vector>

#include "legacy/curves/disposition_courbes.h"
#include "legacy/curves/tables_courbes.h"

namespace gelva::legacy {

struct Bornes {
  double bas = 0, haut = 0, etendue = 0;
  bool operator==(const Bornes&) const = default;
};

// The extent of the values from the given start values; equal ends are spread by a tenth.
Bornes etendueValeurs(const std::vector<double>& valeurs, double basDepart, double hautDepart);
// Rounded bounds: the upper up to 2, 2.5, 5 or 10 x 10^k, the lower likewise, widened to a
// fifth of the other side, and never above the smallest value.
Bornes arrondit(Bornes b, double plusPetiteValeur);

struct CourbeChargesDeplacements {
  std::vector<LigneChargeDeplacement> points;
  Bornes charge, deplacement;
};
// The bounds of the points read: the extents, rounded when both ranges are above 0.
CourbeChargesDeplacements courbeChargesDeplacements(std::vector<LigneChargeDeplacement> points);

struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct EtiquetteTracee {
  double x = 0, y = 0;  // top-left corner
  std::string texte;
};
struct TraceChargesDeplacements {
  Place Shape1, Command1, Command2;
  std::vector<Segment> segments;
  std::vector<EtiquetteTracee> etiquettes;
  int taillePolice = 1;  // points
};
// What a redraw at the inner size sw x sh (twips) draws: the frame, the buttons, the black
// polyline and the labels of points 2 on. A zero range draws the frame alone.
TraceChargesDeplacements traceChargesDeplacements(const CourbeChargesDeplacements& c, double sw, double sh);

}  // namespace gelva::legacy
