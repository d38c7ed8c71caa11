// Reads its input, then dies on a signal, as a solver that crashes.
#include <cstdlib>

#include "standin_frame.h"

int main(int argc, char** argv) {
  auto input = gelva::standin::readInput(argc, argv);
  (void)input;
  std::abort();
}
