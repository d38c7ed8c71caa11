#pragma once
// frmGraphique_général (class frmGraphique_general, the name moc can read): the general chart window, one instance, showing the chart an input-grid
// routine put into MSChart1; "Imprimer" hands the chart to the printing hook, "Quitter" closes.
#include <QSize>
#include <QWidget>
#include <functional>

#include "charts/graphes_saisie.h"
#include "charts/modele_graphe.h"

class QPushButton;

namespace gelva {

class VueGraphe;

class frmGraphique_general : public QWidget {
  Q_OBJECT
 public:
  // The open window (reloaded afresh when `recharge`), shown and given the outer size `taille`
  // (height first, then width).
  static frmGraphique_general* charge(bool recharge, QSize taille);
  static frmGraphique_general* ouverte();

  // Prints the chart page; set by printing. The button is disabled while it runs.
  static std::function<void(const charts::ModeleGraphe&)>& imprimeGraphe();

  VueGraphe* MSChart1 = nullptr;
  QPushButton* Cmdimprimer = nullptr;
  QPushButton* CmdQuitter = nullptr;

  void Form_Resize();
  void Cmdimprimer_Click();
  void CmdQuitter_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  frmGraphique_general();
};

// Shows an input-grid chart of the window of `module`: its refusal in a message box, or the
// general chart window at the 3D window's size with its caption, set-up and data, going with
// the data that window shows.
void afficheGrapheSaisie(const charts::GrapheSaisie& g, int module);

// The 3D window's outer size, or the general chart window's design size when it is not open.
QSize tailleFenetre3D();

}  // namespace gelva
