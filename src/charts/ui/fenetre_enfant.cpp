/*
 * Hands a window to showChild and finds the frame to resize, raise or close.
 */
#include "charts/ui/fenetre_enfant.h"

#include <QMdiSubWindow>

#include "frame/ui/child_window.h"

namespace gelva {

void afficheEnfant(QWidget* fenetre, bool tailleFixe, QPoint position) {
  // When showChild returns false, closing the window deletes it.
  if (!showChild(fenetre, position, tailleFixe)) fenetre->setAttribute(Qt::WA_DeleteOnClose);
}

QWidget* cadreDe(QWidget* fenetre) {
  if (auto* cadre = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget())) return cadre;
  return fenetre;
}

}  // namespace gelva
