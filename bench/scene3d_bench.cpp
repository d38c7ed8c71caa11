// Frame time of the 3D window on a full store: 7,500 points in 2,500 polylines, every stroke
// labelled, projected and painted into the window's picture as one turn of the view does.
// Prints the median frame time and its ratio to a bare picture (an empty store) measured in
// the same run. Run it offscreen: QT_QPA_PLATFORM=offscreen ./scene3d_bench
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/ui/session.h"
#include "base/qb_color.h"
#include "scene3d/scene_store.h"
#include "scene3d/ui/form63.h"

using namespace gelva;

namespace {

constexpr int kImages = 120;

std::string nombre(double v) {
  char buf[32];
  auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return std::string(buf, fin);
}

void remplit(scene3d::Scene3D& scene) {
  scene.vide();
  int k = 0;
  for (int i = 0; i < scene3d::Scene3D::kMaxPolylignes; ++i) {
    std::vector<scene3d::ScenePoint> pts;
    for (int j = 0; j < 3; ++j, ++k) {
      const double x = (k % 50) * 2.0 - 50, y = (k / 50 % 50) * 2.0 - 50, z = (k % 7) * 3.0;
      pts.push_back(scene3d::pointScene(x, y, z, QBColor(1 + k % 14), "P" + std::to_string(k + 1)));
    }
    scene.ajoutePolyligne(pts);
  }
}

// Median time of one frame, in ms, over a turn of the view.
double mediane(Form63& form) {
  std::vector<double> temps;
  QElapsedTimer chrono;
  for (int n = 0; n < kImages; ++n) {
    chrono.start();
    form.rotation({n - 10.0, static_cast<double>(n), n - 30.0});
    temps.push_back(chrono.nsecsElapsed() / 1e6);
  }
  std::nth_element(temps.begin(), temps.begin() + kImages / 2, temps.end());
  return temps[kImages / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Form63 form;
  form.resize(960, 1000);  // the left half of a full-HD main window
  form.show();
  QApplication::processEvents();
  form.MAJ_3D(true);

  Session::instance().scene3D().vide();
  const double nu = mediane(form);
  remplit(Session::instance().scene3D());
  const double plein = mediane(form);

  const auto taille = form.image().size();
  const std::string lignes =
      "3D view, " + std::to_string(form.dessin().traits.size()) + " strokes labelled, picture " +
      std::to_string(taille.width()) + "x" + std::to_string(taille.height()) + "\n" +
      "median frame: " + nombre(plein) + " ms (60 frames a second needs 16.67 ms or less)\n" +
      "bare picture: " + nombre(nu) + " ms; ratio " + nombre(plein / std::max(nu, 1e-6)) + "\n";
  std::fputs(lignes.c_str(), stdout);
  return 0;
}
