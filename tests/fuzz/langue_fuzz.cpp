// A language's interface-text and message files, loaded into their tables.
#include "fuzz_support.h"
#include "translation/language_tables.h"

using namespace gelva;

// Loads the two parts of the input as a pair and checks the tables whether or not the load
// reported an error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::splitFiles(fuzz::asText(data, size), 2);
  const auto texts = fuzz::putPart(parts, 0, "Langue.txt");
  const auto messages = fuzz::putPart(parts, 1, "LangueERR.txt");
  const translation::LanguageLoad load = translation::Charge_Langue(texts, messages);
  using T = translation::LanguageTables;
  // Indices run from 0 to kLastText inclusive, hence the one more; neither a short nor a long file
  // may change the size.
  fuzz::require(load.tables.texts().size() == T::kLastText + 1, "interface-text table resized");
  fuzz::require(load.tables.messages().size() == T::kLastMessage + 1, "message table resized");
  fuzz::require(!load.error == load.failedFile.empty(), "error without its file, or a file without error");
  // Asks just outside both ends too: the lookup has to cope with -1 and kLastText + 1, and its
  // answer is ignored.
  for (int k : {-1, 0, 1, T::kLastText, T::kLastText + 1}) (void)load.tables.TabTXT(k);
  for (int k : {-1, 0, 1, T::kLastMessage, T::kLastMessage + 1}) (void)load.tables.TabERR(k);
  return 0;
}
