/*
 * Builds an error's text and shows it through the session's dialogs; being a box with OK alone, it
 * is held back while a Gathering lives.
 */
#include "frame/ui/error_report.h"

#include "frame/ui/session.h"
#include "base/number_forms.h"

namespace gelva {

QString errorReportText(int number, const QString& description) {
  return QString::fromStdString(Str(number)) + " : " + description;
}

void afficheErreur(QWidget* parent, int number, const QString& description) {
  Session& s = Session::instance();
  s.dialogs().message(parent, errorReportText(number, description), s.messageTitle(), MsgButtons::Ok,
                      MsgIcon::Critical);
}

}  // namespace gelva
