// Form29: the triangular load generator. It lists the strips of a loaded triangle in its grid
// but transfers nothing: its rows are copied by hand through the grid menu.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "frame/ui/session.h"
#include "base/ui/named_widgets.h"
#include "calc/calvorin/ui/fenetre_generateur.h"

namespace gelva::calvorin {

namespace {

const StatusHint kHints[] = {{"Grid1", 622}};

// The window has no caption routine: only the texts that other windows' routines give.
const CaptionSetting kCaptions[] = {{53, "Command2"}, {6, "Command1"}, {65, "LoadFrame"}};

const ModeleGenerateur kModele{
    "Form29", "Chargement Triangulaire", 7650, 6150, FamilleGenerateur::Charges, "prive/nuages.svg",
    "prive/nuages.svg", ">>", {}, kCaptions, kHints,
};

class Form29 final : public FenetreGenerateur {
 public:
  Form29() : FenetreGenerateur(kModele) {
    const CadrePoint points[] = {{"", "Point A ", {1, 2, 3}, kLibellesA},
                                 {"", "Point B ", {4, 5, 6}, {"Xb :", "Yb :", "Zb  :"}},
                                 {"", "Point C ", {7, 8, 9}, {"Xc :", "Yc :", "Zc :"}}};
    for (int k = 0; k < 3; ++k) ajoutePoint(saisie(), points[k], 0, k);
    QGridLayout* c = ajouteCadre(saisie(), "LoadFrame", "Chargements ", 1, 0, 1, 2);
    ajouteBoite(c, 0, 10, "Valeur du chargement :");
    ajouteBoite(c, 1, 11, "Nb tranches :");
    QLabel* alerte = libelle("Label1", "PAS FIABLE !!!");
    QFont f = alerte->font();
    f.setPointSizeF(f.pointSizeF() * 2);
    f.setBold(true);
    alerte->setFont(f);
    alerte->setStyleSheet("color: rgb(255, 0, 0);");
    saisie()->addWidget(alerte, 1, 2);
    // The triangle is horizontal: B and C take the level of A.
    auto* za = findChild<QLineEdit*>("Text3");
    for (const char* nom : {"Text6", "Text9"}) {
      auto* z = findChild<QLineEdit*>(nom);
      z->setEnabled(false);
      connect(za, &QLineEdit::textChanged, z, &QLineEdit::setText);
    }
    acheveChargement();
  }

  void Transferer() override {
    Session& s = Session::instance();
    s.dialogs().message(this,
                        QString::fromUtf8("Fonction en cours de développement. Utiliser le bouton droit de la souris "
                                          "pour copier et coller manuellement..."),
                        s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
  }

 protected:
  Generation genere(const Boites& b) override { return genereTriangle(b); }
};

}  // namespace

FenetreGenerateur* ouvreForm29() { return ouvreGenerateur(kModele.nom, [] { return new Form29; }, nullptr); }

}  // namespace gelva::calvorin
