#pragma once
// What every module window's checks share on screen: its number fields judged whole (a text
// that is not wholly a number, an empty field that the data need, a value no foundation can
// have), and the messages of a check shown together, once each.
#include <QString>
#include <vector>

#include "widgets/input_message.h"

class QLineEdit;
class QWidget;

namespace gelva {

struct NumberFieldCheck {
  QLineEdit* field;
  // The field's own message in the window's checks, for an empty text or one that is not a
  // number; empty: the shared message naming the field.
  MessageSaisie message;
  // The control whose caption names the field (a label, an option, a frame).
  const QWidget* label;
  bool emptyAllowed = false;  // an empty field stands for 0
  QString name = {};          // the field's name when no single caption gives it
};

// The messages of the faulty fields, in order.
std::vector<MessageSaisie> checkNumberFields(const std::vector<NumberFieldCheck>& fields);

// Whether a field holds a text the checks refuse (not wholly a number, a value no foundation
// can have); a field left empty is none, even where the checks ask for a value.
bool holdsRefusedText(std::vector<NumberFieldCheck> fields);

// The fields judged before anything is stored: each fault's message shown, the first faulty
// field's tab selected and the focus put in it. True when a field is faulty: the window then
// stores nothing, so no value its checks refuse ever reaches the data, the files or the 3D view.
bool refuseFaultyFields(QWidget* parent, const std::vector<NumberFieldCheck>& fields);

// A control's caption as a name: without its "&" and its trailing ":".
QString captionName(const QWidget* label);

// The text of a message, numbered pieces from the message table.
QString messageText(const MessageSaisie& message);

// Shows every distinct message once, in order, in one critical box titled as every entry
// message: one refusal, one box.
void showEntryMessages(QWidget* parent, const std::vector<MessageSaisie>& messages);

}  // namespace gelva
