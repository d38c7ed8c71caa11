#pragma once
// "Imprimer" of the general chart window: the chart drawn from its model into the landscape
// picture page, on the session's printer.
class QWidget;

namespace gelva::charts {
class ModeleGraphe;
}

namespace gelva::printing {

void imprimeGrapheGeneral(QWidget* parent, const charts::ModeleGraphe& graphe);

}  // namespace gelva::printing
