/*
 * Keeps the selection state shared by a pick and a later mouse press. selectionne writes the
 * picked kind into it, and appui reads that kind to decide what the menu shows.
 */
#include "charts/selection_graphe.h"

namespace gelva::charts {

ReactionSelection selectionne(EtatSelection& etat, const ElementTrouve& e, const ModeleGraphe& g) {
  switch (e.element) {
    case Element::Graphe: etat.element = 1; return {true, {}};
    case Element::Titre: etat.element = 2; return {true, {}};
    case Element::Legende: etat.element = 5; return {true, {}};
    case Element::Axe:
      etat.element = 6;
      etat.axe = static_cast<int16_t>(e.axe);
      return {true, {}};
    case Element::Serie:
      etat.element = 7;
      etat.serie = static_cast<int16_t>(e.serie);
      return {true, {}};
    // The series and axis numbers keep their last values; kind 0 alone makes appui answer with
    // nothing.
    case Element::Trace: etat.element = 0; return {false, {}};
    case Element::Point: return {false, infobulle(g, e.serie, e.ligne)};
  }
  return {};
}

std::string infobulle(const ModeleGraphe& g, int serie, int ligne) {
  // Series count from 1 and columns from 0, so series 3 reads its X in column 2 and its Y in
  // column 3.
  return "X=  " + g.texte(ligne, serie - 1) + " Y=  " + g.texte(ligne, serie);
}

ReactionAppui appui(const EtatSelection& etat, bool boutonDroit) {
  ReactionAppui r;
  if (etat.element == 0) return r;
  r.libelleCopier = true;
  if (!boutonDroit) return r;
  r.menu = true;
  r.libelleFormat = Libelle_Menu_Format(etat.element);
  r.entreeCouleur = Libelle_Menu_Couleur(etat.element);
  return r;
}

}  // namespace gelva::charts
