// The curve-colour file couleurs.dat.
#include "charts/curve_colours.h"
#include "fuzz_support.h"

using namespace gelva;

// Whatever the file holds, the returned table must keep 0 in entry 0, which belongs to no curve.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("couleurs.dat", fuzz::asText(data, size));
  const CouleursCourbes colours = readCurveColours(path);
  fuzz::require(colours[0] == 0, "entry 0 is not a curve");
  return 0;
}
