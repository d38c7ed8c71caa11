#pragma once
// One print run on the session's printer (or PDF file): the page context taken from the
// session, the pages drawn, the run ended; a printer that fails is reported and the run
// dropped, so no half document goes out.
#include <QString>
#include <functional>

#include "printing/canvas.h"
#include "printing/page_context.h"

class QWidget;

namespace gelva::printing {

// The module of pages that name none (the database, a help figure, a validation report).
inline constexpr int kPagesSansModule = 0;

// A print to a PDF file asks for the file first, proposing one named after the project and
// `page` (outputForPrint). The pages name the study of `module` (1 to 8; 9 the combination
// tool's charts, which name no study; kPagesSansModule none): each window names the module it
// prints for, never the one activated last, which may be another's. A PDF file is proposed in
// `folder` when one is given (outputForPrint). False when the user cancelled, or when the run
// failed (the error box has been shown).
bool imprimeSurChoix(QWidget* parent, int module, const std::function<void(Canvas&, const PageContext&)>& pages,
                     const QString& page = {}, const QString& folder = {});

}  // namespace gelva::printing
