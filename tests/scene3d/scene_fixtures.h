#pragma once
// The one-layer model of the scene tests: a layer whose base lies 10 m below the reference
// level 0, plan bounds +-2.5 with the first bound above the second, as a pile module sets them.
#include "scene3d/common_elements.h"

namespace gelva::scene3d::essais {

inline ElementsCommunsEntree uneCouche() {
  ElementsCommunsEntree e;
  e.coteSol = "0";
  e.couches = {{"-10", "Argile"}};
  e.borneX1 = e.borneY1 = 2.5;
  e.borneX2 = e.borneY2 = -2.5;
  e.borneZ1 = 0;
  e.borneZ2 = 10;
  return e;
}

}  // namespace gelva::scene3d::essais
