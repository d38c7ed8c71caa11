#pragma once
// Where each element of a chart lies at a given size (pixels, from the top left corner), and
// which element a point of the chart falls on. The views draw by this layout and pick by it,
// so a click always finds what is drawn under it.
#include <optional>
#include <string>
#include <vector>

#include "charts/graduations.h"
#include "charts/modele_graphe.h"

namespace gelva::charts {

// Length of the tick marks, outside the plot, in pixels.
inline constexpr double kLongueurGraduation = 3;

// One curve in the legend: its sample line, then its name wrapped at its blanks to the room
// the legend leaves it, one text a line.
struct EntreeLegende {
  int serie = 0;
  double x = 0, y = 0;  // the entry's top left corner
  std::vector<std::string> lignes;
};

struct Disposition {
  Rect graphe;   // the whole chart
  Rect titre;    // empty when the title has no text
  Rect legende;  // empty when hidden
  Rect trace;    // the plot rectangle of the set-up, axis labels included
  Rect zone;     // where the data are drawn
  Rect bandeX, bandeY;  // labels and title of each axis
  Echelle echelleX, echelleY;  // the scales drawn (Graduations::echelle)
  Graduations graduationsX, graduationsY;  // ticks and labels, spaced for the plot's size
  // Where each axis line is drawn: the crossing inside the other axis's range, else the edge.
  double ligneAxeX = 0;  // y of the X axis
  double ligneAxeY = 0;  // x of the Y axis
  std::vector<int> seriesLegende;  // the curves' series shown in the legend, in order
  std::vector<EntreeLegende> entreesLegende;  // where each is written, when the legend shows
  // The legend's font size, points: the labels' own, or smaller where the names need it to be
  // all written; and the height of one of its lines.
  float tailleLegende = kPoliceEtiquettes.taille;
  double hauteurLigneLegende = 16;
  // Where an entry's sample line starts and ends and where its name starts, from the entry's
  // left edge, in pixels: the lengths below at the labels' size, shorter with a smaller font.
  double debutEchantillon = 4, finEchantillon = 22, debutNom = 26;

  // Data to pixels; asked for every point drawn.
  double px(double x) const {
    const double e = echelleX.maximum - echelleX.minimum;
    return zone.x + (e == 0 ? 0 : (x - echelleX.minimum) / e * zone.largeur);
  }
  double py(double y) const {
    const double e = echelleY.maximum - echelleY.minimum;
    return zone.y + zone.hauteur - (e == 0 ? 0 : (y - echelleY.minimum) / e * zone.hauteur);
  }
};

Disposition disposition(const ModeleGraphe& g, double largeur, double hauteur);

// The chart as it is drawn at `largeur` x `hauteur`: every axis whose scale follows the data
// (automatic, or bounds from the data) takes the scale drawn there, fixed, with the divisions of
// its step, and every axis keeps the ticks and labels drawn there (Axe::vues). Drawn at another
// size, on a page, it shows the window's scales, ticks and labels: one chart, one drawing.
ModeleGraphe echellesFigees(const ModeleGraphe& g, double largeur, double hauteur);

// How many times larger than `largeur` x `hauteur` the chart `g` is laid out, to be drawn scaled
// down to that size, for the ticks its axes keep from a window to stand apart as they did
// there: no more than the window's lengths ask, and 1 where they already stand apart.
double facteurLisible(const ModeleGraphe& g, double largeur, double hauteur);

// Height in pixels of a line of text in a font of `taille` points.
double hauteurTexte(float taille);

// A legend's entry at the labels' size: where its sample line starts and ends and where its name
// starts, from the entry's left edge, in pixels.
inline constexpr double kDebutEchantillon = 4, kFinEchantillon = 22, kDebutNom = 26;

// Where a label of `largeur` x `hauteur` stands beside the point (px, py), by its place
// (EtiquettesPoints::emplacement): 0 above it, 1 below, 2 on its left, 3 on its right, a
// few pixels off the point; centred on the point across the other way; moved inside `cadre`
// (the chart) where it would stand out of it, so that a label at a curve's end is not cut.
Rect placeEtiquette(double px, double py, double largeur, double hauteur, int emplacement, const Rect& cadre);

enum class Element { Graphe, Titre, Legende, Axe, Serie, Point, Trace };

struct ElementTrouve {
  Element element = Element::Graphe;
  int axe = 0;     // Axe: kAxeX or kAxeY
  int serie = 0;   // Serie, Point: the curve's series (odd), from 1
  int ligne = -1;  // Point: the row of the data table, from 0
  bool operator==(const ElementTrouve&) const = default;
};

// The element under (x, y): a point, a curve, the legend, the title, an axis, the plot or the
// chart itself, in that order of precedence.
ElementTrouve elementAt(const ModeleGraphe& g, const Disposition& d, double x, double y);

}  // namespace gelva::charts
