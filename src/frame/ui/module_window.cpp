#include "frame/ui/module_window.h"

#include <QCloseEvent>

#include "frame/ui/session.h"

namespace gelva {

ModuleWindow::ModuleWindow(ModuleId module, QWidget* parent) : QWidget(parent), module_(module) {
  setObjectName(qtext(moduleInfo(module).window));
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
  Session& s = Session::instance();
  if (validatesOnClose() && s.Ouverture_Projet_En_Cours != 1) Valider();
  s.Aide_Barre_Etat(QString());
  QWidget::closeEvent(event);
}

}  // namespace gelva
