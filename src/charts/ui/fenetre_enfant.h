#pragma once
// Shows a chart window as a child of the main window (registered in the session by its
// name), or on its own when there is no main window.
#include <QPoint>

class QWidget;

namespace gelva {

void afficheEnfant(QWidget* fenetre, bool tailleFixe, QPoint position = {});
// The window's frame in the main window (the window itself when it has none).
QWidget* cadreDe(QWidget* fenetre);

}  // namespace gelva
