#include "charts/copie_graphe.h"

namespace gelva::charts {

namespace {

void copieAxe(const ModeleGraphe& s, ModeleGraphe& t, int axe, bool visibiliteTitre) {
  const Axe& a = s.axes[static_cast<size_t>(axe)];
  Axe& b = t.axes[static_cast<size_t>(axe)];
  const Echelle e = s.echelleTracee(axe);  // under automatic scaling, the scale drawn
  b.echelle.automatique = false;
  // Bounds the source took from its data are drawn by the copy as the source draws them.
  b.echelle.bornesAuPas = e.suitLesDonnees();
  b.echelle.divisionsTapees = e.divisionsTapees;
  if (visibiliteTitre) b.titreVisible = a.titreVisible;
  b.echelle.maximum = e.maximum;
  b.echelle.minimum = e.minimum;
  b.echelle.divisionsPrincipales = e.divisionsPrincipales;
  b.croisementAutomatique = false;
  b.croisement = a.croisement;
  b.titre = a.titre;
  b.policeTitre = a.policeTitre;
}

}  // namespace

void Copie_Graphique(const ModeleGraphe& s, ModeleGraphe& t, int16_t serie) {
  // 1: type and data (the column labels come with the data).
  t.typeGraphe = s.typeGraphe;
  t.setDonnees(s.donnees());
  for (int c = 1; c <= s.nbColonnes(); ++c) t.setEtiquetteColonne(c, s.etiquetteColonne(c));
  // The texts of single points go with the data.
  for (int c = 1; c <= s.nbCourbes(); ++c)
    for (int r = 0; r < s.nbLignes(); ++r)
      if (std::string e = s.etiquettePoint(c, r); !e.empty()) t.setEtiquettePoint(c, r, std::move(e));
  // 2, 3: major grid pens, legend.
  t.axes[kAxeX].stylePrincipal = s.axes[kAxeX].stylePrincipal;
  t.axes[kAxeY].stylePrincipal = s.axes[kAxeY].stylePrincipal;
  t.legende.visible = s.legende.visible;
  t.legende.emplacement = s.legende.emplacement;
  // 4, 5: axes; the Y title keeps its own visibility.
  copieAxe(s, t, kAxeX, true);
  copieAxe(s, t, kAxeY, false);
  // 6: label formats.
  t.axes[kAxeX].format = s.axes[kAxeX].format;
  t.axes[kAxeY].format = s.axes[kAxeY].format;
  // 7: the selected curve, when both charts hold it.
  if (const Serie* a = s.serie(serie)) {
    if (Serie* b = t.serie(serie)) {
      b->largeurTrait = a->largeurTrait;
      b->styleTrait = a->styleTrait;
      b->marquesVisibles = a->marquesVisibles;
      b->tailleMarque = a->tailleMarque;
      b->styleMarque = a->styleMarque;
      b->couleurPoints = a->couleurPoints;
    }
  }
  // 8, 9: title and its font, backdrop frame.
  t.titre.texte = s.titre.texte;
  t.titre.police = s.titre.police;
  t.fond.styleCadre = s.fond.styleCadre;
  t.fond.largeurCadre = s.fond.largeurCadre;
  // 11: series-name labels on the columns labelled otherwise than "C" + their number. A curve
  // whose points carry texts of their own keeps those, placed as in the chart copied, rather
  // than its name on every point.
  for (int i = 1; i <= t.nbColonnes(); ++i) {
    if (t.etiquetteColonne(i) == "C" + std::to_string(i)) continue;
    Serie* b = t.serie(i);
    if (!b) continue;
    b->etiquettes.actives = !t.aEtiquettesPoints((i + 1) / 2);
    b->etiquettes.taille = 6;
    if (const Serie* a = s.serie(i)) b->etiquettes.emplacement = a->etiquettes.emplacement;
    b->etiquettes.remplissage = 0;
    b->etiquettes.composant = 4;
  }
}

void Copie_Courbes(const ModeleGraphe& source, ModeleGraphe& cible) {
  for (int i = 1; i <= cible.nbSeries(); i += 2) {
    const Serie* a = source.serie(i);
    Serie& b = *cible.serie(i);
    b.couleurPoints = a ? a->couleurPoints : std::nullopt;
    if (!a) continue;
    b.marquesVisibles = a->marquesVisibles;
    b.styleMarque = a->styleMarque;
    b.tailleMarque = a->tailleMarque;
  }
}

}  // namespace gelva::charts
