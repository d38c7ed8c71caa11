#include "modules/ui/point_chooser.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>

#include "base/ui/named_widgets.h"

namespace gelva {

namespace {

// The widest coordinate the boxes show: signed, in scientific form.
const QString kPlusLarge = QStringLiteral("-0.00E+00");

QLabel* coordonnee(const char* nom) {
  QLabel* l = libelle(nom, "");
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Box);
  l->setStyleSheet("color: blue;");
  // Laid out for its values from the start: a window shown before a file is read need not grow
  // (which a window manager may refuse) to show them whole, with a little room either side.
  const QFontMetrics m = l->fontMetrics();
  l->setMinimumWidth(m.horizontalAdvance(kPlusLarge) + m.averageCharWidth() + 2 * l->frameWidth());
  return l;
}

}  // namespace

QLabel* ChoixPoint::poseChoixPoint(QGridLayout* grille, QComboBox* points, const char* nomZ,
                                   const std::array<QWidget*, 3>& aCote) {
  Label1 = libelle("Label1", "Point considéré :");
  Label2 = libelle("Label2", "X :");
  Label3 = libelle("Label3", "Y :");
  QLabel* z = libelle(nomZ, "Z :");
  Label5 = coordonnee("Label5");
  Label6 = coordonnee("Label6");
  Label7 = coordonnee("Label7");
  grille->addWidget(Label1, 0, 0);
  grille->addWidget(points, 0, 1);
  const std::array<QLabel*, 3> noms{Label2, Label3, z}, valeurs{Label5, Label6, Label7};
  for (size_t k = 0; k < noms.size(); ++k) {
    const int ligne = static_cast<int>(k) + 1;
    grille->addWidget(noms[k], ligne, 0);
    grille->addWidget(valeurs[k], ligne, 1);
    if (aCote[k]) grille->addWidget(aCote[k], ligne, 2);
  }
  return z;
}

}  // namespace gelva
