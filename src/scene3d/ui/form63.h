#pragma once
// Form63, the 3D window: the current module's scene as a line drawing that the user turns,
// zooms, pans, labels, copies and prints. The view state is the window's own; the scene
// store and its builders belong to the session.
#include <QWidget>
#include <optional>

#include "scene3d/scene_builders.h"
#include "scene3d/view_commands.h"
#include "scene3d/view_state.h"
#include "scene3d/ui/scene_painter.h"

class QCheckBox;
class QLabel;
class QTimer;

namespace gelva {

class ScenePicture;

class Form63 : public QWidget, public scene3d::SceneWindow {
  Q_OBJECT
 public:
  explicit Form63(QWidget* parent = nullptr);

  // SceneWindow: the legend boxes, and the redraw after a rebuild (refitted when asked, or
  // when the view is still the one the last fit gave).
  scene3d::LegendesScene legendes() const override;
  void MAJ_3D(bool MAJ_echelle) override;

  // Draws the whole store at these angles.
  void rotation(const scene3d::Angles& angles);
  void Translation(int vertical, int horizontal);
  // Refits the view to the soil block and draws.
  void mise_echelle();
  // The window got the focus: the scene is rebuilt, the view kept.
  void Form_GotFocus();

  const scene3d::VueScene& vue() const { return vue_; }
  scene3d::TailleImage tailleImage() const;
  // The picture as last drawn, and what it shows.
  const QImage& image() const;
  const DessinScene& dessin() const { return dessin_; }
  QTimer* Timer1() const { return timer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void construitControles();
  void connecteCommandes();
  void dessine(const scene3d::Angles& angles, std::optional<scene3d::CadreElastique> cadre = {});
  void redessine() { rotation(vue_.angles()); }
  void pictureResized();
  QPointF enUnites(QPointF pixel) const;  // a pixel of the picture in picture units
  void Picture1_MouseDown(Qt::MouseButton bouton, QPointF pixel);
  void Picture1_MouseMove(QPointF pixel);
  void Picture1_MouseUp(Qt::MouseButton bouton, QPointF pixel);
  void Timer1_Timer();
  // The drawing as shown, on white: what the copy and the print take.
  QImage imageSurBlanc();
  void Command19_Click();
  void Command18_Click();

  scene3d::VueScene vue_;
  DessinScene dessin_;
  CacheLibelles libelles_;
  ScenePicture* picture_ = nullptr;
  QTimer* timer_ = nullptr;
  QLabel* image2_ = nullptr;
  bool echelleAPrendre_ = true;  // the default scale waits for the picture's first size
  bool ajustementEnAttente_ = false;
  std::optional<scene3d::VueScene> ajustement_;  // the view the last fit gave
};

}  // namespace gelva
