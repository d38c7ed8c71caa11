// A heading template, read for a grid of a few columns and whole for printing.
#include "fuzz_support.h"
#include "translation/heading_template.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("cvrres1.txt", fuzz::asText(data, size));
  for (size_t columns : {size_t{1}, size_t{8}}) {
    const translation::Headings h = translation::readHeadingTemplate(path, columns);
    fuzz::require(h.headings.size() <= columns, "more headings than columns asked for");
    if (!h.error) fuzz::require(h.headings.size() == columns, "a short template without an error");
  }
  (void)translation::readHeadingTemplate(path);
  return 0;
}
