#pragma once
// Drawing a ModeleGraphe, whole, with a QPainter: backdrop, grid, curves and their markers,
// point labels, axes with their ticks and labels, axis titles, title, legend and frame, each
// where the core layout puts it. The chart views, the copy as a picture and the printed pages
// all draw through this one routine, so a chart looks the same on screen and on paper.
#include <QColor>
#include <QRectF>
#include <QSizeF>

#include "charts/curve_colours.h"
#include "charts/disposition_graphe.h"
#include "charts/modele_graphe.h"
#include "charts/ui/trace_courbes.h"

class QPainter;

namespace gelva {

QColor versQColor(charts::Couleur c);
charts::Couleur depuisQColor(const QColor& c);

// Where a chart is drawn. On screen its pixels are the chart's own, so the curves take
// cosmetic pens, which the painter strokes far faster, and only the points the pixels show; a
// page scales the chart, and its pens must scale with it.
enum class Support { Ecran, Page };

// The curves of `g` in the pixels of layout `d`, ready to draw.
TraceCourbes prepareCourbes(const charts::ModeleGraphe& g, const charts::Disposition& d,
                            const CouleursCourbes& couleurs, Support support);

// The whole chart laid out by `d`, in the painter's units taken as the chart's pixels, with
// its curves prepared for that layout.
void dessineGraphe(QPainter& p, const charts::ModeleGraphe& g, const charts::Disposition& d,
                   const CouleursCourbes& couleurs, const TraceCourbes& courbes);

// Draws the whole chart into `cible` of any painter (screen, image, printer page): the chart
// is laid out at the size `cible` has at 96 dots per inch and scaled into it.
void dessineGraphe(QPainter& painter, const QRectF& cible, const charts::ModeleGraphe& g,
                   const CouleursCourbes& couleurs);
// The same with the program's curve colours.
void dessineGraphe(QPainter& painter, const QRectF& cible, const charts::ModeleGraphe& g);
// The size of `cible` in the chart's pixels, 96 to the inch, on the painter's device.
QSizeF taillePixels(const QPainter& painter, const QRectF& cible);
// The chart laid out `agrandissement` times larger than `cible` (1 at least) and drawn down into
// it: the charts of one page, laid out alike, write their texts at one size.
void dessineGrapheAgrandi(QPainter& painter, const QRectF& cible, const charts::ModeleGraphe& g,
                          const CouleursCourbes& couleurs, double agrandissement);

// The small squares that show on screen which element a click picked: the corners of the
// title, legend, axis band or chart, the points of a curve, or the one point.
void dessineMarquesSelection(QPainter& p, const charts::ModeleGraphe& g, const charts::Disposition& d,
                             const charts::ElementTrouve& e);

}  // namespace gelva
