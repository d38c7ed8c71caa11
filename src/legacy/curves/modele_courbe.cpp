/*
 * Turns a curve description into a chart model: titles and text sizes first, then one data table
 * for all sets, then the labels, legends and fixed range that refer to it.
 */
#include "legacy/curves/modele_courbe.h"

#include <algorithm>

#include "charts/services_graphe.h"

namespace gelva::legacy {

using namespace charts;

void appliqueTailles(ModeleGraphe& m, const TaillesTextes& t, float echelle) {
  m.titre.police.taille = echelle * kTailleTitre * static_cast<float>(t[kTitre]) / 100;
  for (Axe& a : m.axes) a.policeTitre.taille = echelle * kTailleTitresAxes * static_cast<float>(t[kTitresAxes]) / 100;
}

ModeleGraphe modeleCourbe(const GrapheCourbe& g, const TaillesTextes& tailles) {
  ModeleGraphe m;
  Init_Graphique(m, 16, g.titre, g.titreHorizontal, g.titreVertical, g.avecLegendes, 0);
  appliqueTailles(m, tailles);
  size_t lignes = 0;
  // The longest set gives the row count; shorter sets leave their last cells as constructed.
  for (const SerieCourbe& s : g.series) lignes = std::max(lignes, s.points.size());
  DonneesGraphe table(lignes, std::vector<Cellule>(2 * g.series.size()));
  for (size_t k = 0; k < g.series.size(); ++k)
    for (size_t p = 0; p < g.series[k].points.size(); ++p) {
      // Set k fills columns 2k (x) and 2k + 1 (y), so the second set uses columns 2 and 3.
      table[p][2 * k] = g.series[k].points[p].x;
      table[p][2 * k + 1] = g.series[k].points[p].y;
    }
  int16_t serie = 0;
  Affecte_Donnees(m, std::move(table), serie);
  // The label call counts sets from 1 but points from 0.
  for (size_t k = 0; k < g.series.size(); ++k)
    for (size_t p = 0; p < g.series[k].points.size(); ++p)
      if (!g.series[k].points[p].etiquette.empty())
        m.setEtiquettePoint(static_cast<int>(k + 1), static_cast<int>(p), g.series[k].points[p].etiquette);
  for (size_t k = 0; k < g.series.size(); ++k)
    if (g.avecLegendes) m.setEtiquetteColonne(static_cast<int>(2 * k + 1), g.series[k].legende);
  if (g.bornesVerticales) {
    Echelle& e = m.axes[kAxeY].echelle;
    // Automatic scaling is switched off so that the given bounds hold.
    e.automatique = false;
    e.maximum = (*g.bornesVerticales)[0];
    e.minimum = (*g.bornesVerticales)[1];
    e.divisionsPrincipales = 10;
  }
  return m;
}

}  // namespace gelva::legacy
