#pragma once
// What a fill draws on the chart tabs, left for when they are first wanted. A window opens on
// its listing, and the charts of a large result take longer to draw than all the rest. The
// results window holds one; each chart tab draws it before it shows or is read or acted on.
#include <functional>

class QWidget;

namespace gelva::results {

class GraphesDifferes {
 public:
  // `fenetre` parents the box of a drawing that fails.
  explicit GraphesDifferes(QWidget* fenetre) : fenetre_(fenetre) {}
  // A later drawing replaces the one left.
  void differe(std::function<void()> dessin) { dessin_ = std::move(dessin); }
  // Draws now what was left for later, if anything; an error says so in its box.
  void acheve() const;
  void oublie() { dessin_ = nullptr; }
  // What must hold for the drawing to read the files it was left for: when it does not, nothing
  // is drawn (the window says why).
  void setGarde(std::function<bool()> garde) { garde_ = std::move(garde); }

 private:
  QWidget* fenetre_;
  mutable std::function<void()> dessin_;
  std::function<bool()> garde_;
};

}  // namespace gelva::results
