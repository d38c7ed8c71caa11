/*
 * Finds or creates the 3D window and sends scene rebuilds to it. chargeForm63 looks the window up
 * in the session and otherwise places a new one in the main window, or shows it on its own when
 * there is none. actualise_3D and rectangleForm63 both go through it, so either call may open the
 * window.
 */
#include "scene3d/ui/scene_refresh.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"
#include "scene3d/ui/form63.h"

namespace gelva {

namespace {

const QString kNom = QStringLiteral("Form63");

void place(MDIForm1& main, Form63& form) {
  // Read before the new window is added and shown, which may change the active one, so that it can
  // be reactivated below.
  QMdiSubWindow* avant = main.mdiArea()->activeSubWindow();
  QMdiSubWindow* cadre = main.addChild(&form, QPoint(0, 0), true, false);
  // Half the main window, and never narrower than the row of commands under the picture.
  cadre->setFixedSize(std::max(main.width() / 2, cadre->minimumSizeHint().width()),
                      main.mdiArea()->viewport()->height());
  cadre->show();
  main.mdiArea()->setActiveSubWindow(avant ? avant : cadre);
  // Activated later by the user: the scene is rebuilt, the view kept.
  QObject::connect(cadre, &QMdiSubWindow::windowStateChanged, &form,
                   [&form](Qt::WindowStates avant, Qt::WindowStates apres) {
                     // Only a change from inactive to active rebuilds; other state changes, such
                     // as maximising, are ignored.
                     if (!(avant & Qt::WindowActive) && (apres & Qt::WindowActive)) form.Form_GotFocus();
                   });
}

}  // namespace

Form63& chargeForm63() {
  Session& s = Session::instance();
  if (auto* form = s.windowAs<Form63>(kNom)) return *form;
  auto* form = new Form63;
  if (auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data())) {
    place(*main, *form);
  } else {
    s.registerWindow(form);
    form->show();
  }
  return *form;
}

void actualise_3D(bool MAJ_echelle) {
  Session& s = Session::instance();
  Form63& form = chargeForm63();
  // The function of the same name in scene3d does the rebuild; this is not a recursive call.
  scene3d::actualise_3D(MAJ_echelle, s.scene3D(), s.sceneBuilders(), s.Module_Courant, form);
}

QRect rectangleForm63() {
  Form63& form = chargeForm63();
  auto* cadre = qobject_cast<QMdiSubWindow*>(form.parentWidget());
  return cadre ? cadre->geometry() : form.geometry();
}

}  // namespace gelva
