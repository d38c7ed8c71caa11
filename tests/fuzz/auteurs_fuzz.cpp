// The author lines file auteurs.dat that the page frames print.
#include "fuzz_support.h"
#include "printing/page_context.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile(printing::kAuthorsFile, fuzz::asText(data, size));
  for (const std::string& line : printing::readAuthorLines(path))
    fuzz::require(line.find_first_of("\r\n") == std::string::npos, "an author line holds a line break");
  return 0;
}
