#include "base/ui/number_field.h"

#include <QLineEdit>
#include <QValidator>

namespace gelva {

namespace {

// Every text is acceptable: the validator only turns the decimal comma into the point, before
// the field shows the text or tells anyone of it.
class DecimalPoint : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input.replace(QLatin1Char(','), QLatin1Char('.'));
    return Acceptable;
  }
};

}  // namespace

QLineEdit* numberField(QLineEdit* field) {
  if (field) field->setValidator(new DecimalPoint(field));
  return field;
}

void numberFields(std::initializer_list<QLineEdit*> fields) {
  for (QLineEdit* f : fields) numberField(f);
}

}  // namespace gelva
