// Form13: calculation points evenly spaced on a horizontal circle.
#include "calc/calvorin/ui/fenetre_generateur.h"

namespace gelva::calvorin {

namespace {

// The button texts 5 and 6 are those of the other point generators; a change to them in the
// language's texts shows in all four windows.
const CaptionSetting kCaptions[] = {
    {8, "Form13"}, {9, "Frame4"}, {10, "Frame1"}, {11, "Frame2"}, {5, "Command1"}, {6, "Command2"},
};
const StatusHint kHints[] = {
    {"Command1", 634}, {"Command2", 635}, {"Form13", 636}, {"Grid5", 629}, {"Text1", 630},
    {"Text2", 637},    {"Text3", 631},    {"Text4", 638},  {"Text6", 639},
};

const ModeleGenerateur kModele{
    "Form13", "Définition des points situés sur un cercle", 5235, 7200, FamilleGenerateur::Points,
    "prive/circulaire1.svg", "prive/circulaire2.svg", ">>", {8, 6}, kCaptions, kHints,
};

class Form13 final : public FenetreGenerateur {
 public:
  Form13() : FenetreGenerateur(kModele) {
    // Point A covers two rows, so that the radius and the increments stand one above the other
    // beside it. The radius is b[4] and the number of increments b[6]; there is no Text5, so b[5]
    // reaches genereCercle empty.
    ajoutePoint(saisie(), {"Frame1", "Point A", {1, 2, 3}, kLibellesA}, 0, 0, 2, 1);
    ajouteBoite(ajouteCadre(saisie(), "Frame2", "Rayon du cercle", 0, 1), 0, 4, "R :");
    ajouteBoite(ajouteCadre(saisie(), "Frame4", "Nb Incréments ", 1, 1), 0, 6, "N :");
    acheveChargement();
  }

 protected:
  Generation genere(const Boites& b) override { return genereCercle(b); }
};

}  // namespace

// The lambda runs only when no Form13 is open, so asking again merely changes the destination.
FenetreGenerateur* ouvreForm13(QTableWidget* destination) {
  return ouvreGenerateur(kModele.nom, [] { return new Form13; }, destination);
}

}  // namespace gelva::calvorin
