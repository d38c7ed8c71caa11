// Writes a listing and a table named after the input file and the solver's letter.
#include "standin_frame.h"

int main(int argc, char** argv) {
  auto input = gelva::standin::readInput(argc, argv);
  if (!input) return 2;
  return gelva::standin::writeEchoResults(*input) ? 0 : 1;
}
