#pragma once
// The point chooser of the dialogs that import from a CALVORIN study: "Point considéré :" and
// the list of the study's points on the first row, then X, Y and Z, each beside a blue box
// that shows the chosen point's coordinate.
#include <QLabel>
#include <QString>
#include <array>

class QComboBox;
class QGridLayout;
class QWidget;

namespace gelva {

class ChoixPoint {
 public:
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;  // the coordinates

 protected:
  // Lays the chooser in `grille` around the list `points`; `aCote`, when given, stand beside
  // X, Y and Z in a third column. Returns the Z caption, named `nomZ`.
  QLabel* poseChoixPoint(QGridLayout* grille, QComboBox* points, const char* nomZ,
                         const std::array<QWidget*, 3>& aCote = {});

  // Shows columns 1 to 3 (X, Y, Z) of the point `p`, each as `forme` writes it.
  template <typename Point, typename Forme>
  void montreCoordonnees(const Point& p, Forme forme) {
    Label5->setText(forme(p[1]));
    Label6->setText(forme(p[2]));
    Label7->setText(forme(p[3]));
  }
};

}  // namespace gelva
