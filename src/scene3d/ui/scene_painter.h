#pragma once
// Paints the 3D view: strokes given in picture units, mapped through the picture's scale
// onto an image of the picture's pixel size. The window, its copy and the benchmark share it.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QPoint>
#include <string>
#include <unordered_map>
#include <vector>

#include "scene3d/scene_drawing.h"
#include "scene3d/view_state.h"

namespace gelva {

// A palette colour &HBBGGRR as a Qt colour.
QColor couleurQt(Couleur couleur);

inline constexpr Couleur kFondJaune = 0xC0FFFF;  // the picture's light yellow
inline constexpr Couleur kFondBlanc = 0xFFFFFF;  // the background of a copy

// What one drawing shows: the background, the rubber band (drawn first) and the scene.
struct DessinScene {
  Couleur fond = kFondJaune;
  scene3d::EchelleImage echelle;
  std::vector<scene3d::TraitEcran> cadre;
  std::vector<scene3d::TraitEcran> traits;
};

// Label size in points: 10 x picture height / picture width; 0 for a picture without size.
double tailleLibelles(QSize picture);

// The pixels of each label, laid out once and kept for the next drawings: a turn of the
// view redraws the same labels many times a second.
class CacheLibelles {
 public:
  // Labels are laid out at this size (points) from now on.
  void taille(double points);
  // The pixels the label covers, from its top-left corner.
  const std::vector<QPoint>& masque(const std::string& libelle);

 private:
  static constexpr std::size_t kMaxTextes = 20000;
  double points_ = 0;
  std::unordered_map<std::string, std::vector<QPoint>> masques_;
};

// Clears `image` to the background and paints the band and the strokes, each label in its
// stroke's colour with its top-left corner at the stroke's far end, unless it would fall on a
// label painted before it. An image or a scale without size is left untouched.
void peintDessin(QImage& image, const DessinScene& dessin, CacheLibelles& cache);
void peintDessin(QImage& image, const DessinScene& dessin);

}  // namespace gelva
