// Form15: a mesh of calculation points over a quadrilateral ABCD, line by line from AB to DC.
#include <QLineEdit>

#include "calc/calvorin/ui/fenetre_generateur.h"

namespace gelva::calvorin {

namespace {

const CaptionSetting kCaptions[] = {
    {16, "Form15"}, {3, "Frame1"},  {4, "Frame2"},    {17, "Frame4"},
    {18, "Frame5"}, {19, "Frame3"}, {5, "Command1"}, {6, "Command2"},
};
// The numbers shared with Form12, such as 632 and 652, give the same hint for the same coordinate
// of B.
const StatusHint kHints[] = {
    {"Command1", 645}, {"Command2", 627},
    {"Form15", 0, "Cette fenêtre permet de définir des points situés sur un quadrilatère ABCD"},
    {"Grid5", 646},    {"Text1", 630},    {"Text2", 637},  {"Text3", 631},  {"Text6", 653},
    {"Text4", 632},    {"Text5", 652},    {"Text11", 648}, {"Text9", 656},  {"Text10", 647},
    {"Text14", 651},   {"Text12", 649},   {"Text13", 650}, {"Text7", 654},  {"Text8", 655},
};

const ModeleGenerateur kModele{
    "Form15", "Définition des points situés sur un quadrilatère ABCD", 8310, 6510, FamilleGenerateur::Points,
    "prive/losange1.svg", "prive/losange2.svg", ">>", {11, 6}, kCaptions, kHints,
};

class Form15 final : public FenetreGenerateur {
 public:
  Form15() : FenetreGenerateur(kModele) {
    // The coins are listed from A to D, but their box numbers are not in order: C is read from
    // b[11], b[9], b[10] and D from b[14], b[12], b[13]. Text14 is the highest box, so Boites must
    // reach index 14.
    const CadrePoint coins[] = {{"Frame1", "Point A", {1, 2, 3}, kLibellesA},
                                {"Frame2", "Point B", {6, 4, 5}, {"Xb :", "Yb :", "Zb :"}},
                                {"Frame4", "Point C", {11, 9, 10}, {"Xc :", "Yc :", "Zc :"}},
                                {"Frame5", "Point D", {14, 12, 13}, {"Xd :", "Yd :", "Zd :"}}};
    // Two frames to a row: A (k = 0) at 0, 0 and B at 0, 1, then C (k = 2) at 1, 0 and D at 1, 1.
    for (int k = 0; k < 4; ++k) ajoutePoint(saisie(), coins[k], k / 2, k % 2);
    QGridLayout* n = ajouteCadre(saisie(), "Frame3", "Nombre de points", 0, 2, 2, 1);
    ajouteBoite(n, 0, 7, "N :");
    ajouteBoite(n, 1, 8, "M :");
    // The corners start at one level: Za goes to the other three, which stay editable.
    auto* za = findChild<QLineEdit*>("Text3");
    // The boxes must exist by now, as they are found by name. A new Za overwrites levels typed in
    // the other corners. When montreBoites writes Text3 the copy also runs, but it goes on to
    // boxes 5, 10 and 13 afterwards, so their own values win.
    for (const char* nom : {"Text5", "Text10", "Text13"})
      connect(za, &QLineEdit::textChanged, findChild<QLineEdit*>(nom), &QLineEdit::setText);
    acheveChargement();
  }

 protected:
  Generation genere(const Boites& b) override { return genereQuadrilatere(b); }
};

}  // namespace

FenetreGenerateur* ouvreForm15(QTableWidget* destination) {
  return ouvreGenerateur(kModele.nom, [] { return new Form15; }, destination);
}

}  // namespace gelva::calvorin
