#pragma once
// The complete graph page printed from the results window, which stays disabled while the
// page is drawn.
#include "printing/complete_graph_page.h"

class QWidget;

namespace gelva::printing {

// SARTOVINE results in advanced mode are announced first (message 155); the results window is
// enabled again on every path, a print error included.
void imprimGraphComplet(QWidget* form10, Canvas& canvas, const PageContext& context,
                        const CompleteGraphInputs& inputs, bool sartovineAdvanced);

}  // namespace gelva::printing
