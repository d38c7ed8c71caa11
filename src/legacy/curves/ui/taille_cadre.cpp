/*
 * Converts between the inner size of a window and the outer size of the frame around it, and sizes
 * that frame. A window that stands alone is its own frame and takes the size as given.
 */
#include "legacy/curves/ui/taille_cadre.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "charts/ui/fenetre_enfant.h"

namespace gelva {

namespace {

// The outer width at which the frame's title bar holds its caption whole.
int largeurTitre(QMdiSubWindow* cadre, int largeur) {
  QStyleOptionTitleBar barre;
  barre.initFrom(cadre);
  barre.text = cadre->windowTitle();
  barre.titleBarFlags = cadre->windowFlags();
  barre.titleBarState = cadre->windowState();
  barre.subControls = QStyle::SC_All;
  barre.rect = QRect(0, 0, largeur, cadre->style()->pixelMetric(QStyle::PM_TitleBarHeight, &barre, cadre));
  const QRect libelle = cadre->style()->subControlRect(QStyle::CC_TitleBar, &barre, QStyle::SC_TitleBarLabel, cadre);
  const int titre = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(barre.text);
  // With a label area of 150 pixels and a caption of 180 in a frame of 300, the result is 300 + 30
  // + 2 = 332.
  return titre <= libelle.width() ? largeur : largeur + titre - libelle.width() + 2;
}

}  // namespace

// The frame's share is measured as the difference between the two current sizes, so the window
// must already sit in its frame.
QSize exterieurPour(QWidget* fenetre, QSize interieur) {
  QWidget* cadre = cadreDe(fenetre);
  if (cadre == fenetre) return interieur;
  return interieur + (cadre->size() - fenetre->size());
}

// Only the width may grow for the caption; the height is applied as asked.
void dimensionneCadre(QWidget* fenetre, QSize exterieur) {
  QWidget* cadre = cadreDe(fenetre);
  if (auto* sous = qobject_cast<QMdiSubWindow*>(cadre)) exterieur.setWidth(largeurTitre(sous, exterieur.width()));
  cadre->resize(exterieur);
}

}  // namespace gelva
