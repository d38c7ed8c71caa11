#pragma once
// The JORAVEN window: a strip of ten pile tabs beside six data tabs (the pile, the soil layers,
// the pile-group load files, loadings 1 and 2, loadings 3 and 4, the calculation) over the
// current pile's data, which it fills (affecte) and stores back with its checks (Valider).
#include <array>
#include <memory>
#include <vector>

#include "calc/joraven/donnees_joraven.h"
#include "calc/joraven/saisie_joraven.h"
#include "frame/ui/module_window.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/grid_adapter.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QTableWidget;

namespace gelva {

class TabRows;

class Form20 final : public ModuleWindow {
  Q_OBJECT
 public:
  Form20();
  ~Form20() override;

  static Form20* loaded();
  // The foot condition the 3D view draws: the one the window shows while it is loaded, which
  // its Valider stores, else the data's.
  static int conditionScene(const joraven::DonneesJoraven& d);

  void affecte() override;
  int Valider() override;
  bool pending() const override;
  void selectFirstTab() override;
  // Every data cell of the five grids emptied.
  void nettoyer();
  // Blanks every data cell of the session's current grid, with the progress window.
  void Initialiser();
  // The switch to pile k (1..10) of the pile strip.
  void PieuT(int k);
  // A tab's "Valider": the validation, then the 3D view redrawn without a new fit. Returns the
  // input-error code.
  int valideOnglet();

  // The load files: one added at the end of both lists (false, with a message, when the pile
  // holds as many as it can), the first one selected removed, all removed.
  bool ajouteFichier(const QString& chemin);
  void Command16_Click();
  void Command29_Click();

  TabRows* rangeesOnglets() const { return rangees_; }

  QGroupBox* Frame12;
  QTabBar* SSTab2;
  QTabWidget* SSTab1;
  QLineEdit *Text1, *Text2, *Text9, *Text10;
  QComboBox* Combo1;
  QCheckBox *Check2, *Check3;
  // Option1 .. Option21 by number (entry 0 unused).
  std::array<QRadioButton*, 22> Option{};
  QTableWidget *Grid1, *Grid2, *Grid3, *Grid4, *Grid5;
  QListWidget *List1, *List2;
  QPushButton *Command8, *Command16, *Command19, *Command21, *Command23, *Command29, *Command46;

 private:
  joraven::DonneesJoraven& donnees() const;
  joraven::EcranJoraven ecran() const;
  // The stiffness mode the options show.
  int modeK() const;
  // The fields Valider judges, as the window shows them, for the layers the grid holds.
  std::vector<NumberFieldCheck> champsVerifies(int couches) const;
  // The grids on screen, as the module's fill, checks and reading take them.
  GridBundle<joraven::GrillesJoraven, 5> grillesEcran() const;
  // What Valider would store, read apart (ModuleWindow::pendingFrom) from what the window shows,
  // or with `donneesAffichees` from the window filled afresh from the module data.
  Lecture lit(bool donneesAffichees, joraven::EcranJoraven& e, soildb::BaseSols& base) const;
  void montreEcran(const joraven::EcranJoraven& e);
  void construit();
  void connecte();
  void Form_Load();
  void metEntetes();
  void metLegendesComposees();
  QTableWidget* grille(int n) const;
  void navigue(int onglet, int sens);
  void annule();

  // Display switches, run on a click and when the window sets the control.
  void Check2_Click();
  void Check3_Click();
  void optionCouples(int chargement, int type);
  void optionModeK(int mode);
  void optionPied();

  void Command46_Click();
  void Command23_Click();
  void Grid1_DblClick(int row, int col);

  TabRows* rangees_ = nullptr;
  int Ouverture_En_Cours = 0;
  bool grilleRefusee_ = false; // the last validation refused a grid: nothing was stored
};

}  // namespace gelva
