#pragma once
// The load the 3D view marks: chosen in the CALVORIN window's loads tab, read by the scene
// builder. It belongs to the window, not to the module data: nothing is marked while the
// window is closed.
namespace gelva::calvorin {

struct ChargeMarquee {
  bool visible = false;  // draw the load numbered `numero` in black, labelled "q" and its number
  bool etendue = false;  // the label adds " = ", the pressure and the unit
  int numero = 1;        // load number, 1-based; a number beyond the loads marks nothing
  bool operator==(const ChargeMarquee&) const = default;
};

}  // namespace gelva::calvorin
