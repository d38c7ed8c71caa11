#pragma once
// A tab of the results window that holds one chart (DORIMA's tab 8, MSChart1), and the
// increment-chart tab (tab 7): its chart (MSChart10) and, once a module fills it, the increment
// chooser (Combo17) with its caption (Label3); a change of the chooser draws the increment its
// text names.
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;

namespace gelva {
class VueGraphe;
}

namespace gelva::results {

class OngletGraphe : public QWidget {
  Q_OBJECT
 public:
  explicit OngletGraphe(const char* chart, QWidget* parent = nullptr);
  VueGraphe* graphe() const { return chart_; }

 private:
  VueGraphe* chart_;
};

class OngletIncrements : public OngletGraphe {
  Q_OBJECT
 public:
  explicit OngletIncrements(QWidget* parent = nullptr);
  // What draws increment k in the chart (the module's, through the window).
  void setAfficheIncrement(std::function<void(int k)> affiche) { affiche_ = std::move(affiche); }

  QComboBox* Combo17() const { return combo17_; }
  // The chooser and its caption shown, the chooser holding `increments`, the first chosen;
  // nothing drawn.
  void remplitIncrements(const QStringList& increments);
  // An entry chosen in the list, or a typed text given: draws the increment its text names, when
  // the chooser lists it; a text naming none draws nothing.
  void Combo17_Change();
  // The typed text given (Enter, or the chooser left): drawn when it names a listed increment;
  // one naming none is refused with a message naming the range, and the chooser shows the
  // increment drawn again.
  void Combo17_Valide();
  // The chooser placed after its caption, however wide the caption's font makes it.
  void placeChooser();

 private:
  std::function<void(int)> affiche_;
  QString dessine_;  // the chooser's text of the increment drawn
  std::optional<int> dessineK_;
  bool refus_ = false;
  QComboBox* combo17_;
  QLabel* label3_;
};

}  // namespace gelva::results
