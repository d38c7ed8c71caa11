#pragma once
// The chart selection protocol every chart window follows: what a pick of an element and a
// mouse press do to the shared selection state (element kind, selected series) and to the
// chart menu.
#include <cstdint>
#include <optional>
#include <string>

#include "charts/disposition_graphe.h"
#include "charts/services_graphe.h"

namespace gelva::charts {

// Element kinds: 0 nothing yet or the plot, 1 the chart, 2 title, 5 legend, 6 axis, 7 series;
// `axe`, the axis picked last (kAxeX, kAxeY), whose page the formatting dialog opens on.
struct EtatSelection {
  int16_t element = 0;
  int16_t serie = 0;
  int16_t axe = 0;
};

struct ReactionSelection {
  bool devientCourant = false;  // the chart becomes the current chart
  std::string infobulle;        // the chart's tooltip afterwards
};

// A pick (or, for a point, a double click) of `e` on chart `g`.
ReactionSelection selectionne(EtatSelection& etat, const ElementTrouve& e, const ModeleGraphe& g);

// "X=  " x " Y=  " y: the cells of the point's row in the series' two columns, as the table
// holds them.
std::string infobulle(const ModeleGraphe& g, int serie, int ligne);

struct ReactionAppui {
  bool libelleCopier = false;  // Copier1 takes interface text 623
  bool menu = false;           // the chart menu opens at the pointer
  std::optional<int> libelleFormat;            // varie
  std::optional<EntreeCouleur> entreeCouleur;  // varie2
};

// A mouse press on a chart (which always becomes the current chart first).
ReactionAppui appui(const EtatSelection& etat, bool boutonDroit);

inline constexpr int kTexteCopier = 623;

}  // namespace gelva::charts
