#pragma once
// Form4, the perspective window: the current module's scene in central perspective on a
// surface that keeps its drawing, redrawn on each resize, double click and change of focus;
// two small images in its lower right corner print the page and open the preview.
#include <QImage>
#include <QWidget>

#include "legacy/view3d/camera.h"
#include "legacy/view3d/renderer.h"
#include "legacy/view3d/ui/program_picture.h"

class QLabel;
class QLineEdit;

namespace gelva::legacy {

class ImageCanvas;

class Form4 : public QWidget {
  Q_OBJECT
 public:
  explicit Form4(QWidget* parent = nullptr);
  ~Form4() override;

  // Loading: the pictures and the camera, once, before the window is first shown.
  void Form_Load();
  bool isLoaded() const { return loaded_; }

  // The scene rebuilt from the current module and drawn on the cleared window.
  void redessine();
  // Clears the drawing: the back colour and the window's picture remain.
  void efface_3D();

  void Image1_Click();  // prints the page
  void Image2_Click();  // opens the preview of the page

  PerspectiveRenderer& renderer() { return renderer_; }
  const CameraPosition& camera() const { return camera_; }
  float Recul_Camera() const { return recul_; }
  const ProgramPicture& logo() const { return logo_; }
  // The drawing as it stands, over the back colour and the window's picture.
  QImage picture() const;
  // The drawing surface in twips.
  double ScaleWidth() const;
  double ScaleHeight() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Resize();
  void placeImages();
  void dessineScene(printing::Canvas& cible, bool estImprimante, double demiLargeur, double demiHauteur);

  PerspectiveRenderer renderer_;
  CameraPosition camera_;
  float recul_ = 0;
  ProgramPicture logo_, fond_;
  QImage image_;
  ImageCanvas* canvas_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLabel* picture1_ = nullptr;
  QLabel* image1_ = nullptr;
  QLabel* image2_ = nullptr;
  bool loaded_ = false;
};

// The perspective window: the loaded one, else one created (neither loaded nor shown) and
// registered in the session, as the program's drawing target waiting to be shown.
Form4* ciblePerspective();

// Loads the perspective window, if not yet, and shows it in the main window.
Form4* afficheForm4();

}  // namespace gelva::legacy
