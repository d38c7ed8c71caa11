#include "app/decimal_test.h"

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

namespace gelva::app {

DecimalTest testDecimalSeparator(const std::filesystem::path& scratchFile) {
  DecimalTest result;
  // The displayed form of 2.5, read back as the data readers read numbers.
  const double shown = Val(Trim(Str(2.5)));
  TextWriter w;
  w.number(shown).endLine();
  result.error = writeFileBytes(scratchFile, w.bytes());
  if (!result.error) {
    if (auto reader = TextReader::open(scratchFile, &result.error)) {
      const double item = reader->readItemNumber();
      result.warn = Trim(numberDigits(item)) == "2";
    }
  }
  std::error_code ec;
  std::filesystem::remove(scratchFile, ec);
  return result;
}

}  // namespace gelva::app
