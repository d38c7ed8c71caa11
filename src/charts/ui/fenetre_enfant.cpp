#include "charts/ui/fenetre_enfant.h"

#include <QMdiSubWindow>

#include "app/ui/main_window.h"
#include "app/ui/session.h"

namespace gelva {

void afficheEnfant(QWidget* fenetre, bool tailleFixe, QPoint position) {
  Session& s = Session::instance();
  if (auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data())) {
    main->addChild(fenetre, position, tailleFixe);
    return;
  }
  s.registerWindow(fenetre);
  fenetre->setAttribute(Qt::WA_DeleteOnClose);
  fenetre->show();
}

QWidget* cadreDe(QWidget* fenetre) {
  if (auto* cadre = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget())) return cadre;
  return fenetre;
}

}  // namespace gelva
