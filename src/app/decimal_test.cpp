#include "app/decimal_test.h"

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"

namespace gelva::app {

DecimalTest testDecimalSeparator() {
  DecimalTest result;
  // The displayed form of 2.5, written and read back as the data files are, with no file: the
  // program folder is not touched at every start.
  const double shown = Val(Trim(Str(2.5)));
  TextWriter w;
  w.number(shown).endLine();
  TextReader reader(decodeFileText(w.bytes()));
  result.warn = Trim(numberDigits(reader.readItemNumber())) == "2";
  return result;
}

}  // namespace gelva::app
