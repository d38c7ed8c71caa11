#pragma once
// The figure number printed in the frame of the pages (0: none), set by the figure-number
// dialog and kept for the program's run. The session holds it: Session::figure().
#include <cstdint>

namespace gelva::printing {

struct FigureNumber {
  std::int16_t Numero_Figure = 0;
};

}  // namespace gelva::printing
