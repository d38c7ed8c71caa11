/*
 * Runs the help and web entries of the "?" menu by turning each into a URL for open(). That method
 * hands it to the replaceable opener and reports a refusal in a message box.
 */
#include "frame/ui/help_commands.h"

#include <QDesktopServices>

#include "frame/help_file.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"

namespace gelva {

// The main window is the QObject parent and also keeps the two commands, whose lambdas hold this
// object's pointer.
HelpCommands::HelpCommands(MDIForm1& main)
    : QObject(&main), opener([](const QUrl& url) { return QDesktopServices::openUrl(url); }), main_(main) {
  main.setCommand("Aide", [this] { Aide_Click(); });
  main.setCommand("KESTOVAN", [this] { KESTOVAN_Click(); });
}

void HelpCommands::Aide_Click() {
  Session& s = Session::instance();
  const auto file = app::findHelpFile(s.Repertoire_Application.toStdString());
  if (!file) {
    s.dialogs().message(&main_, s.TabERR(kMessageAideIntrouvable), s.messageTitle(), MsgButtons::Ok,
                        MsgIcon::Exclamation);
    return;
  }
  open(QUrl::fromLocalFile(QString::fromStdString(file->string())));
}

void HelpCommands::KESTOVAN_Click() {
  open(QUrl(QString::fromUtf8(app::kAdresseWebKestovan.data(), qsizetype(app::kAdresseWebKestovan.size()))));
}

// An empty opener counts as a refusal. The message shows the address on its own line, so the user
// can still open it by hand.
void HelpCommands::open(const QUrl& url) {
  if (opener && opener(url)) return;
  Session& s = Session::instance();
  s.dialogs().message(&main_, s.TabERR(kMessageOuvertureImpossible) + "\n" + url.toDisplayString(), s.messageTitle(),
                      MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace gelva
