#pragma once
// Form34: the curve window. One chart of the curve kind its opener chose, "Imprimer" prints
// it on a landscape page with its title block, "Quitter" closes it. Nothing in the menus opens
// it; its opener is the increment chooser.
#include <QWidget>

#include "legacy/curves/graphe_courbe.h"
#include "legacy/curves/types_courbes.h"

class QPushButton;

namespace gelva {

class VueGraphe;

class Form34 : public QWidget {
  Q_OBJECT
 public:
  // Loads a new curve window for `entrees` (any open one is unloaded first) and shows it, with
  // the message its loading ended with, if any.
  static Form34* charge(const legacy::EntreesCourbes& entrees);
  static Form34* ouverte();

  VueGraphe* Graph1 = nullptr;
  QPushButton* Command1 = nullptr;  // "Imprimer"
  QPushButton* Command2 = nullptr;  // "Quitter"

  const legacy::GrapheCourbe& graphe() const { return graphe_; }
  // The result table the window read (its own Fichier_Resultat); empty when none.
  const std::string& Fichier_Resultat() const { return graphe_.fichier; }

  void Form_Resize();
  // Prints the page; false when the print failed or was not made.
  bool Command1_Click();
  void Command2_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  Form34();
  legacy::GrapheCourbe graphe_;
};

}  // namespace gelva
