#pragma once
// Form21, the SARTOVINE window: seven tabs (general data, soil layers, loaded surfaces, the
// beam and its axis, nodal loads, detached nodes, trapezoidal loads and calculation) over the
// module data, which it fills (affecte) and stores back with its checks (Valider).
#include <array>
#include <memory>
#include <vector>

#include "frame/ui/module_window.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/grid_adapter.h"
#include "calc/sartovine/donnees_sartovine.h"
#include "calc/sartovine/saisie_sartovine.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace gelva::sartovine {

class SectionSartovine;

class Form21 final : public ModuleWindow {
  Q_OBJECT
 public:
  static constexpr int kNbOnglets = 7;
  static constexpr int kOngletNoeuds = 5;  // shown only while Check1 is ticked
  static constexpr int kOngletCalcul = 6;

  Form21();
  ~Form21() override;

  // The loaded window, or nothing.
  static Form21* loaded();

  void affecte() override;
  int Valider() override;
  bool pending() const override;
  void selectFirstTab() override;
  bool refitsOnActivation() const override { return false; }
  // Every data cell of the six grids emptied.
  void nettoyer();

  // "Calculer": validates as tab 5's "Valider" does, then writes <base>.szo, saves the
  // project and runs the solver. True when the run wrote its results.
  bool Command29_Click();
  // Its run once the window is validated for it.
  IssueCalcul lanceCalcul();
  // "Afficher les Résultats".
  void Command31_Click();
  // "Chargements courants automatiques": the load generators, their rows going to Grid3.
  void Command32_Click();
  // The hidden "avancé" box: another result table for the results window.
  void Check2_Click();

  QTabWidget* SSTab1;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
  QRadioButton *Option1, *Option2;
  QCheckBox *Check1, *Check2;
  QTableWidget *Grid1, *Grid2, *Grid3, *Grid4, *Grid5, *Grid6;
  QPushButton *Command25, *Command26, *Command27, *Command28, *Command29, *Command31, *Command32;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SectionSartovine& section() const;
  DonneesSartovine& donnees() const;
  EcranSartovine ecran() const;
  // The fields Valider judges, as the window shows them.
  std::vector<NumberFieldCheck> champsVerifies() const;
  // The grids on screen, as the module's fill, checks and reading take them.
  GridBundle<GrillesSartovine, 6> grillesEcran() const;
  // What Valider would store, read apart (ModuleWindow::pendingFrom) from what the window shows,
  // or with `donneesAffichees` from the window filled afresh from the module data.
  Lecture lit(bool donneesAffichees, EcranSartovine& e, soildb::BaseSols& base) const;
  void montreEcran(const EcranSartovine& e);
  void metEntetes();
  void construit();
  void connecte();
  // A tab's "Valider" (and a double click on the tabs): the validation, then the 3D view
  // redrawn whatever it found; data stored that the project leaves out are said.
  void valideEtRedessine();
  // Précédent (-1) and Suivant (+1): the next tab shown, the detached nodes' tab stepped over
  // while it is hidden.
  void changeOnglet(int sens);
  void boutonsResultats(bool actifs);

  std::array<QTableWidget*, 6> grilles_{};
};

}  // namespace gelva::sartovine
