#pragma once
// Tab 4 of the results window: five depth profiles side by side in Picture4 (frames Shape1 to
// Shape5), the quantity list of each frame (Combo1 to Combo5) and the curves drawn in all of
// them (Combo7 the curves that can be drawn, Combo8 those drawn).
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "results/depth_profiles.h"

class QComboBox;
class QFrame;
class QPushButton;

namespace gelva::results {

// The drawing surface: keeps what is drawn on it until it is cleared.
class ImageProfils : public QWidget {
  Q_OBJECT
 public:
  explicit ImageProfils(QWidget* parent = nullptr);
  // Shape1 to Shape5: the five frames, side by side over the picture's width.
  QFrame* Shape(int n) const { return shapes_[static_cast<size_t>(n - 1)]; }
  void placeFormes();
  void efface();
  void ajoute(DessinProfil dessin);
  const std::vector<DessinProfil>& dessins() const { return dessins_; }
  // Picture units: twips.
  double twipsParPixel() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::array<QFrame*, 5> shapes_{};
  std::vector<DessinProfil> dessins_;
};

class OngletProfils : public QWidget {
  Q_OBJECT
 public:
  explicit OngletProfils(QWidget* parent = nullptr);
  ~OngletProfils() override;

  // Where the profiles find the point table when they draw; nothing is drawn from it while
  // there is none.
  using PointSource = std::function<const charts::PointStore*()>;
  void setPoints(PointSource points) { points_ = std::move(points); }
  // The module of the results window the tab stands in (SARTOVINE's depths are abscissas).
  void setModule(int module) { module_ = module; }

  ImageProfils* Picture4() const { return picture4_; }
  QFrame* Shape(int n) const { return picture4_->Shape(n); }
  QComboBox* Combo(int n) const { return combos_[static_cast<size_t>(n - 1)]; }

  // Frame n (1 to 5) drawn over what the picture holds.
  void dessine(int n);
  // The picture cleared, then the five frames.
  void Dessine_Profils();
  void Command8_Click();  // ">"
  void Command1_Click();  // ">>"

 private:
  EntreeProfil entree(int n) const;

  PointSource points_;
  int module_ = 0;
  ImageProfils* picture4_;
  std::array<QComboBox*, 8> combos_{};
};

}  // namespace gelva::results
