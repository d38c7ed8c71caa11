// Form28: the embankment load generator, a pressure varying across two widths cut into slices
// of uniform pressure laid along X or Y.
#include <QGridLayout>
#include <QRadioButton>

#include "base/ui/named_widgets.h"
#include "calc/calvorin/ui/fenetre_generateur.h"

namespace gelva::calvorin {

namespace {

const CaptionSetting kCaptions[] = {
    {60, "Label6"}, {61, "Label4"}, {62, "Label8"},   {63, "Label1"},  {64, "Option6"},
    {65, "Frame1"}, {66, "Frame4"}, {53, "Command2"}, {6, "Command1"}, {3, "Frame3"},
};
const StatusHint kHints[] = {{"Grid1", 622}};

const ModeleGenerateur kModele{
    "Form28", "Chargement pyramidal type talus", 5925, 7125, FamilleGenerateur::Charges,
    "prive/talus1.svg", "prive/talus2.svg", ">>", {104, 105}, kCaptions, kHints,
};

class Form28 final : public FenetreGenerateur {
 public:
  // Boxes are numbered apart from their order on screen: point A has 6, 8 and 9, l is 5, lt is 4,
  // L is 7 and N is 1. The four pressures q1 to q4 are 2, 3, 10 and 11, not a continuous run, so
  // code reading them cannot count up from q1.
  Form28() : FenetreGenerateur(kModele) {
    ajoutePoint(saisie(), {"Frame3", "Point A ", {6, 8, 9}, kLibellesA}, 0, 0);
    QGridLayout* d = ajouteCadre(saisie(), "Frame4", "Direction ", 0, 1);
    Option5 = option("Option5", "Suivant X");
    Option6 = option("Option6", "Suivant Y");
    d->addWidget(Option5, 0, 0);
    d->addWidget(Option6, 1, 0);
    QGridLayout* p = ajouteCadre(saisie(), "Frame2", "Caractéristiques de la pyramide ", 1, 0, 1, 2);
    ajouteBoite(p, 0, 5, "Largeur l de la pyramide :", "(m)", "Label6");
    ajouteBoite(p, 1, 4, "Largeur totale de la pyramide lt :", "(m)", "Label4");
    ajouteBoite(p, 2, 7, "Longueur de la pyramide L :", "(m)", "Label8");
    ajouteBoite(p, 3, 1, "Nombre de tranches N :", nullptr, "Label1");
    QGridLayout* q = ajouteCadre(saisie(), "Frame1", "Chargements", 2, 0, 1, 2);
    ajouteBoite(q, 0, 2, "q1 :", "(kPa)");
    ajouteBoite(q, 1, 3, "q2 :", "(kPa)");
    ajouteBoite(q, 2, 10, "q3 :", "(kPa)");
    ajouteBoite(q, 3, 11, "q4 :", "(kPa)");
    // setChecked() is enough here, as no handler hangs on the two directions; Form26 needs click()
    // for its options because they show or hide a box.
    Option5->setChecked(true);
    acheveChargement();
  }

 protected:
  // Only Option6 is passed: true means slices along Y, false along X, the direction ticked at the
  // start.
  Generation genere(const Boites& b) override { return genereTalus(b, Option6->isChecked()); }

 private:
  QRadioButton *Option5, *Option6;
};

}  // namespace

// The window's name comes from kModele, the same model its constructor hands to the base class, so
// the two cannot differ.
FenetreGenerateur* ouvreForm28(QTableWidget* destination) {
  return ouvreGenerateur(kModele.nom, [] { return new Form28; }, destination);
}

}  // namespace gelva::calvorin
