// Form12: calculation points equally spaced on a segment AB.
#include "calc/calvorin/ui/fenetre_generateur.h"

namespace gelva::calvorin {

namespace {

// Each entry pairs a TabTXT number with the object that receives the text; "Form12" is the window
// itself, for its title.
const CaptionSetting kCaptions[] = {
    {2, "Frame3"}, {3, "Frame1"}, {4, "Frame2"}, {5, "Command1"}, {6, "Command2"}, {7, "Form12"},
};
// Each hint goes to the object named. Text1 has 0 for its number and brings its own text.
const StatusHint kHints[] = {
    {"Command1", 626}, {"Command2", 627}, {"Form12", 628}, {"Grid5", 629},
    {"Text1", 0, "Introduire la coordonnée Xa du point A."},
    {"Text2", 630},    {"Text3", 631},    {"Text6", 632},   {"Text4", 632},
    {"Text5", 652},  // the quadrilateral's Zb hint, which reads the same
    {"Text7", 633},
};

const ModeleGenerateur kModele{
    "Form12", "Définition des points situés sur un segment AB", 5235, 6285, FamilleGenerateur::Points,
    "prive/lineaire.svg", nullptr, ">>", {5, 6}, kCaptions, kHints,
};

class Form12 final : public FenetreGenerateur {
 public:
  Form12() : FenetreGenerateur(kModele) {
    ajoutePoint(saisie(), {"Frame1", "Point A", {1, 2, 3}, kLibellesA}, 0, 0);
    // The boxes of B are not numbered in reading order: Xb is Text6, Yb Text4 and Zb Text5, so
    // genere finds B in b[6], b[4], b[5] and the number of points in b[7].
    ajoutePoint(saisie(), {"Frame2", "Point B", {6, 4, 5}, {"Xb :", "Yb :", "Zb :"}}, 0, 1);
    ajouteBoite(ajouteCadre(saisie(), "Frame3", "Nombre de points", 1, 0, 1, 2), 0, 7, "N :");
    acheveChargement();
  }

 protected:
  Generation genere(const Boites& b) override { return genereSegment(b); }
};

}  // namespace

FenetreGenerateur* ouvreForm12(QTableWidget* destination) {
  return ouvreGenerateur(kModele.nom, [] { return new Form12; }, destination);
}

}  // namespace gelva::calvorin
