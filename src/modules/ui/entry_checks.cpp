/*
 * Checks number fields and tells the user what is wrong. checkNumberFields collects the messages
 * in field order without showing them; showEntryMessages turns each into text in the session's
 * language and shows it in a box of its own.
 */
#include "modules/ui/entry_checks.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "frame/ui/session.h"
#include "modules/valeur_saisie.h"

namespace gelva {

QString captionName(const QWidget* label) {
  QString text;
  if (!label) return text;
  if (auto* l = qobject_cast<const QLabel*>(label)) text = l->text();
  else if (auto* b = qobject_cast<const QAbstractButton*>(label)) text = b->text();
  else if (auto* g = qobject_cast<const QGroupBox*>(label)) text = g->title();
  // "&" marks a keyboard shortcut in Qt captions. "&Longueur :" becomes "Longueur :", loses its
  // colon, and the second trim drops the space left before it.
  text.remove(QLatin1Char('&'));
  text = text.trimmed();
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

std::vector<MessageSaisie> checkNumberFields(const std::vector<NumberFieldCheck>& fields) {
  std::vector<MessageSaisie> messages;
  for (const NumberFieldCheck& f : fields) {
    const std::string text = f.field->text().toStdString();
    const DefautValeur defaut = defautValeur(text);
    // Only emptiness is excused here: text that is present but faulty is reported even where the
    // field may stay empty.
    if (defaut == DefautValeur::Vide && f.emptyAllowed) continue;
    const QString name = f.name.isEmpty() ? captionName(f.label) : f.name;
    if (auto m = messageValeur(defaut, f.message, name.toStdString())) messages.push_back(std::move(*m));
  }
  return messages;
}

QString messageText(const MessageSaisie& message) {
  Session& s = Session::instance();
  return QString::fromStdString(texteMessage(message, [&s](int n) { return s.TabERR(n).toStdString(); }));
}

void showEntryMessages(QWidget* parent, const std::vector<MessageSaisie>& messages) {
  Session& s = Session::instance();
  QStringList shown;
  for (const MessageSaisie& m : messages) {
    const QString text = messageText(m);
    // Compared as final text, so several fields giving the same sentence bring up one box.
    if (shown.contains(text)) continue;
    shown << text;
    s.dialogs().message(parent, text, s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
  }
}

}  // namespace gelva
