#pragma once
// Drawing a ModeleGraphe: the grid and axis labels through a Qt Charts QChart, the curves by an
// item of their own over its plot, the title, legend, axis titles and axis lines over them, all
// placed by the core layout.
#include <QColor>
#include <QRectF>

#include "charts/curve_colours.h"
#include "charts/disposition_graphe.h"
#include "charts/modele_graphe.h"

class QChart;
class QPainter;

namespace gelva {

QColor versQColor(charts::Couleur c);
charts::Couleur depuisQColor(const QColor& c);

// The colour of series n: its points' brush colour, else curve (n + 1) / 2 of the program's
// curve colours.
QColor couleurSerie(const charts::ModeleGraphe& g, int serie, const CouleursCourbes& couleurs);

// Where a chart is drawn. On screen its pixels are the chart's own, so the curves take
// cosmetic pens, which the painter strokes far faster; a page scales the chart, and its pens
// must scale with it.
enum class Support { Ecran, Page };

// Rebuilds `chart` from the model, laid out by `d`.
void construitChart(QChart* chart, const charts::ModeleGraphe& g, const charts::Disposition& d,
                    const CouleursCourbes& couleurs, Support support);
// Only the plot area, after a change of size.
void placeChart(QChart* chart, const charts::Disposition& d);
// Title, legend, axis titles and axis lines, in the chart's pixels.
void dessineDecorations(QPainter& p, const charts::ModeleGraphe& g, const charts::Disposition& d,
                        const CouleursCourbes& couleurs);

// Draws the whole chart into `cible` of any painter (screen, image, printer page): the chart
// is laid out at the size `cible` has at 96 dots per inch and scaled into it.
void dessineGraphe(QPainter& painter, const QRectF& cible, const charts::ModeleGraphe& g,
                   const CouleursCourbes& couleurs);
// The same with the program's curve colours.
void dessineGraphe(QPainter& painter, const QRectF& cible, const charts::ModeleGraphe& g);

}  // namespace gelva
