#pragma once
// How the 3D view draws the store: the strokes each polyline gives, their labels, the
// vertical centring and the projection onto the picture.
#include <string>
#include <string_view>
#include <vector>

#include "scene3d/projection.h"
#include "scene3d/scene_store.h"

namespace gelva::scene3d {

// A stroke between two stored points (numbers from 1), in the colour of its first point,
// with the label shown at its far end (empty for none).
struct Trait {
  int de = 0;
  int a = 0;
  Couleur couleur = 0;
  std::string libelle;
};

// A stroke on the picture, in picture units; the label's top-left corner is at (u2, v2).
struct TraitEcran {
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  Couleur couleur = 0;
  std::string libelle;
};

inline constexpr std::size_t kLongueurLibelle = 50;

// A label as shown: its first 50 characters, blanks trimmed.
std::string libelleAffiche(std::string_view libelle);

// The drawing rule. Two points: one stroke, labelled by the first point or, when that one
// has none, by the second. Four or ten points: an open line. Any other count: an open line
// and one more stroke from the last point to the first point of the next polyline, when
// there is one. The drawing ends at polyline i when point i holds no x.
std::vector<Trait> traitsScene(const Scene3D& scene);

// Half the depth range of the dark-blue points (counted from the first point's depth, up to
// the first point without x); every point is drawn that much higher.
double decalageVertical(const Scene3D& scene);

// The whole store projected at the given angles, vertically centred.
std::vector<TraitEcran> rotation(const Scene3D& scene, const Angles& angles);

}  // namespace gelva::scene3d
