#pragma once
// Form31: the load/displacement curve of a single-pile HALIKO calculation drawn straight on
// the window: the frame, the black polyline and the points' labels, redrawn at every size from
// the bounds computed once at loading. Nothing in the menus opens it.
#include <QWidget>

#include "legacy/curves/trace_charges_deplacements.h"

class QFrame;
class QPushButton;

namespace gelva {

class Form31 : public QWidget {
  Q_OBJECT
 public:
  // Loads a new window on the table of the project saved as `cheminProjet` and shows it; an
  // unsaved project or a table that cannot be read is said in a message and draws the frame.
  static Form31* charge(const std::string& cheminProjet);

  QFrame* Shape1 = nullptr;
  QPushButton* Command1 = nullptr;  // "Quitter"
  QPushButton* Command2 = nullptr;  // "Imprimer", without action

  const legacy::CourbeChargesDeplacements& courbe() const { return courbe_; }
  // What the last redraw drew, in twips.
  const legacy::TraceChargesDeplacements& trace() const { return trace_; }
  const std::string& Fichier_Resultat() const { return fichier_; }

  void Command1_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Form31();
  void redessine();
  legacy::CourbeChargesDeplacements courbe_;
  legacy::TraceChargesDeplacements trace_;
  std::string fichier_;
};

}  // namespace gelva
