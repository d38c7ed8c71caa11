// Form26: the tank load generator, a uniformly loaded disc cut into nine standard pieces or
// into N strips, turned about its centre A.
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "base/ui/named_widgets.h"
#include "calc/calvorin/ui/fenetre_generateur.h"

namespace gelva::calvorin {

namespace {

const CaptionSetting kCaptions[] = {
    {46, "Frame6"},  {47, "Frame5"},   {48, "Frame2"},   {49, "Frame3"}, {50, "Frame4"}, {51, "Option1"},
    {52, "Option2"}, {53, "Command2"}, {54, "Command3"}, {6, "Command1"}, {3, "Frame1"},
};
const StatusHint kHints[] = {{"Grid1", 622}};

// The captions and hints named here are declared above it because its initialiser refers to them.
const ModeleGenerateur kModele{
    "Form26", "Chargement cylindrique type réservoir", 7650, 6150, FamilleGenerateur::Charges,
    "prive/reservoir1.svg", "prive/reservoir2.svg", "Transférer >>", {100, 101}, kCaptions, kHints,
};

class Form26 final : public FenetreGenerateur {
 public:
  // The box numbers are independent of the layout: 1 to 3 are point A, 4 is N, 5 is R, 6 is q and
  // 7 is the angle. N has number 4 although its frame is added last, so moving a frame must not
  // renumber its box.
  Form26() : FenetreGenerateur(kModele) {
    ajoutePoint(saisie(), {"Frame1", " Point A ", {1, 2, 3}, kLibellesA}, 0, 0, 2, 1);
    ajouteBoite(ajouteCadre(saisie(), "Frame3", "Rayon disque", 0, 1), 0, 5, "R :", "(m)");
    ajouteBoite(ajouteCadre(saisie(), "Frame2", "Chargement ", 1, 1), 0, 6, "q :", "(kPa)");
    ajouteBoite(ajouteCadre(saisie(), "Frame6", "Orientation ", 0, 2), 0, 7, "Thêta :", "(°)");
    QGridLayout* f = ajouteCadre(saisie(), "Frame4", "Forme ", 1, 2);
    Option1 = option("Option1", "Standard (N=9)");
    Option2 = option("Option2", QString::fromUtf8("Personnalisée"));
    f->addWidget(Option1, 0, 0);
    f->addWidget(Option2, 1, 0);
    ajouteBoite(ajouteCadre(saisie(), "Frame5", "Discrétisation ", 2, 2), 0, 4, "N :");
    // The strip count matters to the custom layout only.
    connect(Option1, &QRadioButton::clicked, this, [this] { findChild<QGroupBox*>("Frame5")->hide(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { findChild<QGroupBox*>("Frame5")->show(); });
    // click() emits clicked, which setChecked() would not, so the handler runs and N starts
    // hidden. Both connections and Frame5 must exist by then.
    Option1->click();
    acheveChargement();
  }

 protected:
  // The N box is only hidden in the standard layout, not removed, so the flag is what tells the
  // two layouts apart.
  Generation genere(const Boites& b) override { return genereReservoir(b, Option2->isChecked()); }

 private:
  QRadioButton *Option1, *Option2;
};

}  // namespace

// Passes a function that builds the window, not a window: nothing is constructed here, and
// ouvreGenerateur decides when to call it.
FenetreGenerateur* ouvreForm26(QTableWidget* destination) {
  return ouvreGenerateur(kModele.nom, [] { return new Form26; }, destination);
}

}  // namespace gelva::calvorin
