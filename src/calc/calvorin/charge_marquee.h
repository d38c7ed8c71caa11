#pragma once
// The load the 3D view marks: chosen in the CALVORIN window's loads tab, read by the scene
// builder. It belongs to the window, not to the module data: nothing is marked while the
// window is closed.
#include <string>

namespace gelva::calvorin {

struct ChargeMarquee {
  bool marquee = false;       // Check2
  bool avecPression = false;  // Check3
  std::string numero = "1";   // Label6
};

}  // namespace gelva::calvorin
