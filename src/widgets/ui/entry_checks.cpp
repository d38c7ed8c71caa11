/*
 * Judges number fields and tells the user what is wrong with them. One helper builds the list of
 * faults, which the public checks turn into messages, a yes or no, or a refusal that shows the
 * messages and moves the focus. Messages stay lists of pieces until they are shown, when their
 * numbers are looked up through the session.
 */
#include "widgets/ui/entry_checks.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "frame/ui/session.h"
#include "widgets/valeur_saisie.h"

namespace gelva {

QString captionName(const QWidget* label) {
  QString text;
  if (!label) return text;
  if (auto* l = qobject_cast<const QLabel*>(label)) text = l->text();
  else if (auto* b = qobject_cast<const QAbstractButton*>(label)) text = b->text();
  else if (auto* g = qobject_cast<const QGroupBox*>(label)) text = g->title();
  text.remove(QLatin1Char('&'));
  // Trimmed before the colon test, since a trailing blank would hide the colon, and again after
  // it: "&Width : " gives "Width".
  text = text.trimmed();
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

namespace {

struct FaultyField {
  QLineEdit* field;
  MessageSaisie message;
};

std::vector<FaultyField> faultyFields(const std::vector<NumberFieldCheck>& fields) {
  std::vector<FaultyField> faults;
  for (const NumberFieldCheck& f : fields) {
    const std::string text = f.field->text().toStdString();
    const DefautValeur defaut = defautValeur(text);
    if (defaut == DefautValeur::Vide && f.emptyAllowed) continue;
    const QString name = f.name.isEmpty() ? captionName(f.label) : f.name;
    // A field counts as faulty only when messageValeur gives a message for it.
    if (auto m = messageValeur(defaut, f.message, name.toStdString())) faults.push_back({f.field, std::move(*m)});
  }
  return faults;
}

// Every tab page the field lies on made current, then the focus.
void bringIntoView(QLineEdit* field) {
  // QTabWidget keeps its pages in an inner QStackedWidget, so a page is a widget whose parent is
  // that stack and whose grandparent is the tab widget. The climb goes on to the top, so nested
  // tabs are all switched.
  for (QWidget* w = field; w && w->parentWidget(); w = w->parentWidget())
    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
  field->setFocus();
  field->selectAll();
}

}  // namespace

std::vector<MessageSaisie> checkNumberFields(const std::vector<NumberFieldCheck>& fields) {
  std::vector<MessageSaisie> messages;
  for (FaultyField& f : faultyFields(fields)) messages.push_back(std::move(f.message));
  return messages;
}

bool holdsRefusedText(std::vector<NumberFieldCheck> fields) {
  // The list was taken by value, so the caller's own flags stay as they were.
  for (NumberFieldCheck& f : fields) f.emptyAllowed = true;
  return !faultyFields(fields).empty();
}

bool refuseFaultyFields(QWidget* parent, const std::vector<NumberFieldCheck>& fields) {
  const std::vector<FaultyField> faults = faultyFields(fields);
  if (faults.empty()) return false;
  std::vector<MessageSaisie> messages;
  for (const FaultyField& f : faults) messages.push_back(f.message);
  showEntryMessages(parent, messages);
  // The early return above guarantees a first element here.
  bringIntoView(faults.front().field);
  return true;
}

QString messageText(const MessageSaisie& message) {
  Session& s = Session::instance();
  return QString::fromStdString(texteMessage(message, [&s](int n) { return s.TabERR(n).toStdString(); }));
}

void showEntryMessages(QWidget* parent, const std::vector<MessageSaisie>& messages) {
  QStringList shown;
  // Duplicates are judged on the finished text, so different pieces that read the same appear
  // once.
  for (const MessageSaisie& m : messages)
    if (const QString text = messageText(m); !shown.contains(text)) shown << text;
  if (shown.isEmpty()) return;
  // One refusal, one box: every fault of it named, each once.
  Session& s = Session::instance();
  s.dialogs().message(parent, shown.join(QStringLiteral("\n\n")), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace gelva
