#include "base/ui/number_field.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

#include "base/number_forms.h"

namespace gelva {

namespace {

// The decimal comma becomes the point before the field shows the text or tells anyone of it,
// and a text that can no longer become a number is refused as it is typed or pasted. Texts the
// program sets are not judged here: the window's checks judge every text whole.
class NumberValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input.replace(QLatin1Char(','), QLatin1Char('.'));
    return isNumberPrefix(input.toStdString()) ? Acceptable : Invalid;
  }
};

}  // namespace

QLineEdit* numberField(QLineEdit* field) {
  if (field) field->setValidator(new NumberValidator(field));
  return field;
}

void numberFields(std::initializer_list<QLineEdit*> fields) {
  for (QLineEdit* f : fields) numberField(f);
}

QComboBox* numberCombo(QComboBox* combo) {
  if (combo && combo->isEditable()) combo->setValidator(new NumberValidator(combo));
  return combo;
}

}  // namespace gelva
