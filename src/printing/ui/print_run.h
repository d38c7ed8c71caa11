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

// A print to a PDF file asks for the file first, proposing one named after the project and
// `page` (outputForPrint). The pages name the study of `module` (1 to 8; 9 the combination
// tool's charts, which name no study), or of the current module when it is 0: a window printing
// for its own module or tool passes it, since another window may have been activated since it
// opened. A PDF file is proposed in `folder` when one is given (outputForPrint). False when
// the user cancelled, or when the run failed (the error box has been shown).
bool imprimeSurChoix(QWidget* parent, const std::function<void(Canvas&, const PageContext&)>& pages,
                     const QString& page = {}, int module = 0, const QString& folder = {});

}  // namespace gelva::printing
