#pragma once
// "Imprimer" of the general chart window: the chart drawn from its model into the landscape
// picture page, on the session's printer.
class QWidget;

namespace gelva::charts {
class ModeleGraphe;
}

namespace gelva::printing {

// `moduleEtude`: the module whose study title the page names (0: the current module). The
// window gives its chart at the scales it draws (VueGraphe::modeleAuxEchellesVues).
void imprimeGrapheGeneral(QWidget* parent, const charts::ModeleGraphe& graphe, int moduleEtude = 0);

}  // namespace gelva::printing
