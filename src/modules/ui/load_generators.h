#pragma once
// "Chargements courants automatiques": the load generators' chooser, opened by a module window
// for its number and the grid its loads go to. The module that has the generators installs it
// (CALVORIN); until then it is empty and the windows' button does nothing. The session holds
// it: Session::loadGenerators().
#include <functional>

class QTableWidget;

namespace gelva {

struct LoadGenerators {
  std::function<void(int module, QTableWidget* destination)> chargementsCourants;
};

}  // namespace gelva
