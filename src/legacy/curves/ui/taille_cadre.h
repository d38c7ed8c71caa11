#pragma once
// Sizes of the curve windows in the main window: the frame that gives a window its inner size,
// widened where its caption would not show whole in the title bar.
#include <QSize>

class QWidget;

namespace gelva {

// Gives the window shown in the main window the outer size `exterieur` (its own size when it
// stands alone), at least as wide as its caption needs.
void dimensionneCadre(QWidget* fenetre, QSize exterieur);
// The outer size that gives the window the inner size `interieur`.
QSize exterieurPour(QWidget* fenetre, QSize interieur);

}  // namespace gelva
