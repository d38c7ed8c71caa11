/*
 * Gives the advanced-mode notice for module 6 before anything is drawn, then disables the window
 * around the drawing call.
 */
#include "printing/ui/complete_graph_print.h"

#include <QPointer>
#include <QWidget>

#include "frame/ui/session.h"

namespace gelva::printing {

void imprimGraphComplet(QWidget* form10, Canvas& canvas, const PageContext& context,
                        const CompleteGraphInputs& inputs, bool sartovineAdvanced) {
  Session& s = Session::instance();
  if (context.Module_Courant == 6 && sartovineAdvanced)
    s.dialogs().message(form10, s.TabERR(155), s.TabERR(37), MsgButtons::Ok, MsgIcon::Exclamation);
  // Turns null if the window is destroyed during the print, so the guard's destructor then has
  // nothing to enable.
  QPointer<QWidget> window(form10);
  struct Enable {
    QPointer<QWidget>& w;
    ~Enable() {
      if (w) w->setEnabled(true);
    }
  } enable{window};
  if (window) window->setEnabled(false);
  imprim_graph_complet(canvas, context, inputs);
}

}  // namespace gelva::printing
