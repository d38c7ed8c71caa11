// Form27: the ring load generator, a loaded crown of width e about a circle of radius R cut
// into N pieces.
#include "calc/calvorin/ui/fenetre_generateur.h"

namespace gelva::calvorin {

namespace {

// The label names are the ones the constructor gives its boxes: entry 56 goes to Label6, the
// caption of R. Renaming a label there means changing it here too.
const CaptionSetting kCaptions[] = {
    {55, "Form27"},   {56, "Label6"},  {57, "Label4"}, {58, "Label8"},  {59, "Label1"},
    {53, "Command2"}, {6, "Command1"}, {3, "Frame3"},  {107, "Frame2"},
};
const StatusHint kHints[] = {{"Grid1", 622}};

const ModeleGenerateur kModele{
    "Form27", "Chargement annulaire type couronne", 5955, 7080, FamilleGenerateur::Charges,
    "prive/annulaire1.svg", "prive/annulaire2.svg", ">>", {102, 103}, kCaptions, kHints,
};

class Form27 final : public FenetreGenerateur {
 public:
  // Box numbers do not follow the rows: point A uses 6, 8 and 9, R is 5, N is 4, e is 7 and q is
  // 1. N is a count, so it gets no unit.
  Form27() : FenetreGenerateur(kModele) {
    QGridLayout* c = ajouteCadre(saisie(), "Frame2", "Caractéristiques de la couronne :", 0, 0);
    ajoutePoint(c, {"Frame3", "Point A ", {6, 8, 9}, kLibellesA}, 0, 0, 1, 3);
    ajouteBoite(c, 1, 5, "Rayon du cercle de base R :", "(m)", "Label6");
    ajouteBoite(c, 2, 4, "Nombre de morceaux N :", nullptr, "Label4");
    ajouteBoite(c, 3, 7, "Epaisseur de la couronne e :", "(m)", "Label8");
    ajouteBoite(c, 4, 1, "Chargement q :", "(kPa)", "Label1");
    acheveChargement();
  }

 protected:
  // The ring has no layout options, so the boxes alone determine the rows.
  Generation genere(const Boites& b) override { return genereCouronne(b); }
};

}  // namespace

FenetreGenerateur* ouvreForm27(QTableWidget* destination) {
  return ouvreGenerateur(kModele.nom, [] { return new Form27; }, destination);
}

}  // namespace gelva::calvorin
