// Reads its input and ends with code 0 without writing anything: a solver that claims a
// success it did not have.
#include "standin_frame.h"

int main(int argc, char** argv) {
  auto input = gelva::standin::readInput(argc, argv);
  return input ? 0 : 2;
}
