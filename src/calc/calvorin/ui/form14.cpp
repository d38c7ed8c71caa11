// Form14: calculation points on concentric circles covering a horizontal disc.
#include "calc/calvorin/ui/fenetre_generateur.h"

namespace gelva::calvorin {

namespace {

// Label21 is a box's label and not a frame: it must be given that object name below for text 14 to
// reach it.
const CaptionSetting kCaptions[] = {
    {12, "Form14"}, {13, "Frame2"}, {14, "Label21"}, {15, "Frame4"}, {5, "Command1"}, {6, "Command2"}, {10, "Frame1"},
};
const StatusHint kHints[] = {
    {"Command1", 640}, {"Command2", 627}, {"Form14", 641}, {"Grid5", 629}, {"Text1", 630},
    {"Text2", 637},    {"Text3", 631},    {"Text4", 643},  {"Text7", 644}, {"Text6", 639},
};

const ModeleGenerateur kModele{
    "Form14", "Définition des points situés sur un disque", 5250, 7275, FamilleGenerateur::Points,
    "prive/disque1.svg", "prive/disque2.svg", ">>", {9, 6}, kCaptions, kHints,
};

class Form14 final : public FenetreGenerateur {
 public:
  Form14() : FenetreGenerateur(kModele) {
    ajoutePoint(saisie(), {"Frame1", "Point A", {1, 2, 3}, kLibellesA}, 0, 0, 2, 1);
    // Radius and number of circles share this frame, as b[4] and b[7], while the angle step is
    // b[6]. With no Text5, b[5] stays empty.
    QGridLayout* r = ajouteCadre(saisie(), "Frame2", "Rayon maxi du cercle", 0, 1);
    ajouteBoite(r, 0, 4, "R :");
    // The last argument names the label for the caption table; the labels of the other boxes have
    // no object name and keep their design text.
    ajouteBoite(r, 1, 7, "Nombre de cercles N :", nullptr, "Label21");
    ajouteBoite(ajouteCadre(saisie(), "Frame4", "Incrément alpha", 1, 1), 0, 6, "α :", "(°)");
    acheveChargement();
  }

 protected:
  Generation genere(const Boites& b) override { return genereDisque(b); }
};

}  // namespace

FenetreGenerateur* ouvreForm14(QTableWidget* destination) {
  return ouvreGenerateur(kModele.nom, [] { return new Form14; }, destination);
}

}  // namespace gelva::calvorin
