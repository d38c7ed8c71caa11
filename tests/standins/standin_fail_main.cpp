// Reads its input, then ends with an error code as a solver does on bad data.
#include "standin_frame.h"

int main(int argc, char** argv) {
  auto input = gelva::standin::readInput(argc, argv);
  return input ? 3 : 2;
}
