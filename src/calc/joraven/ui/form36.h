#pragma once
// Form36: the head stiffness coefficients R1 to R6 and the values Tx0, My0, Ty0, Mx0 of the
// pile shown, read from its .D02, with the pile family. Not modal; closing it changes nothing.
// It goes with the run it read and with the pile shown: another pile in the JORAVEN window
// closes it.
#include <QWidget>
#include <array>
#include <filesystem>

class QLabel;

namespace gelva::joraven {

class Form36 final : public QWidget {
  Q_OBJECT
 public:
  // Unloads the dialog if it is loaded, then loads it afresh, centred over the window that
  // calls it (`appelant`), on the coefficients `d02` holds and the family `famille` ("0", "A"..).
  static Form36* affiche(const std::filesystem::path& d02, const QString& famille, const QWidget* appelant = nullptr);
  static Form36* loaded();

  QLabel* Label2() const { return label2_; }
  // Value labels: [0] the XZ column (Label25 .. Label33), [1] the YZ column (Label26 .. Label34).
  QLabel* valeur(size_t axe, size_t rang) const { return valeurs_.at(axe).at(rang); }

 private:
  Form36();
  void Form_Load(const std::filesystem::path& d02, const QString& famille);

  QLabel* label2_;
  std::array<std::array<QLabel*, 5>, 2> valeurs_{};
};

}  // namespace gelva::joraven
