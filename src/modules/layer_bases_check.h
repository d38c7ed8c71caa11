#pragma once
// The check of a layered soil that the module windows share: the level at the top stands above
// the base of layer 1, and each layer's base stands below the one above it.
#include <functional>

#include "widgets/input_message.h"

namespace gelva::modules {

// `n` layers, `base(i)` the base level of layer i (from 1). Adds to `r` message 15 (code
// `codeTete`, mended in `lieuTete`) when there is a layer and `tete` does not stand above the
// base of layer 1, then message 16, the layer's number and 17 (code `codeBases`, mended in
// `lieuBase(i)`) for each layer from 2 whose base does not stand below the one above.
void controleBases(ResultatSaisie& r, int n, double tete, const std::function<double(int)>& base, int codeTete,
                   int codeBases, const LieuSaisie& lieuTete, const std::function<LieuSaisie(int)>& lieuBase);

}  // namespace gelva::modules
