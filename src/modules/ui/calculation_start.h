#pragma once
// What a module window's "Calculer" checks before it calculates, each refusal told in one box:
// no run already under way, a soil layer on screen (a calculation without one says so, not
// what the checks of an empty soil would say), then the window's own validation.
#include <functional>
#include <optional>

#include "frame/ui/validation_run.h"

class QTableWidget;
class QWidget;

namespace gelva {

// The validation's outcome; nothing when the calculation was refused before it (the reason
// shown). `couches`: the grid the window's layers are typed in now, where it is not the module's
// layer grid (HALIKO's point law).
std::optional<Validation> valideAvantCalcul(QWidget* fenetre, int module, const std::function<int()>& valider,
                                            QTableWidget* couches = nullptr);

}  // namespace gelva
