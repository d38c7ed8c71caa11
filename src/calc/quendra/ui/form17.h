#pragma once
// The QUENDRA window: six tabs (general data, pile geometry, pile properties, the two stiffness
// grids at the origin, external loads and calculation) over the module data, which it fills
// (affecte) and stores back with its checks (Valider).
#include <QByteArray>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "calc/quendra/donnees_quendra.h"
#include "calc/quendra/saisie_quendra.h"
#include "frame/ui/module_window.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/target_cell.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace gelva {

class Form32;
class Form33;
class Form35;
class LigneMarquee;

class Form17 final : public ModuleWindow {
  Q_OBJECT
 public:
  static constexpr int kOngletAvance = 4;
  static constexpr int kNbOnglets = 6;

  Form17();
  ~Form17() override;

  void affecte() override;
  int Valider() override;
  bool pending() const override;
  void selectFirstTab() override;
  // Every data cell of the five grids emptied.
  void nettoyer();

  // The load case the 3D view shows: the stored case that the row Label4 names stands for ("1"
  // at first); "" while that row is gone.
  std::string casAffiche() const;
  // The pile row of Grid2 last clicked or entered, where a manual transfer goes: it follows
  // its pile through inserts, deletes and Annuler (row 0: none chosen; its current row 0: the
  // pile was deleted, cleared or pasted over since).
  const CelluleCible& pieuCible() const { return pieuChoisi_; }
  // The row the chosen pile stands at now, 0 when none is chosen or it is gone.
  int pieuSelectionne() const { return pieuChoisi_.ligneActuelle(); }

  // The manual assistant, at the top left of the main window.
  Form35* Command29_Click();
  // The automatic assistant: the HALIKO, JORAVEN and QUENDRA validations and the project save,
  // then every pile with a family from the project's pile files.
  void Command30_Click();

  QTabWidget* SSTab1;
  QLineEdit *Text1, *Text2;
  QRadioButton *Option1, *Option2;
  QCheckBox* Check1;
  QLabel *Label1, *Label3, *Label4;
  QTableWidget *Grid1, *Grid2, *Grid3, *Grid4, *Grid5;
  QPushButton *Command26, *Command27, *Command7, *Command28, *Command29, *Command30;

  // Window state read by the assistant and the choosers.
  int Mode_Assistant_Auto = 0;
  int Famille_Max_Quendra = 0;

 private:
  quendra::DonneesQuendra& donnees() const;
  // The fields Valider judges, as the window shows them.
  std::vector<NumberFieldCheck> champsVerifies() const;
  // The grids on screen, as the module's fill, checks and reading take them.
  GridBundle<quendra::GrillesQuendra, 5> grillesEcran() const;
  // What Valider would store, read apart (ModuleWindow::pendingFrom) from what the window shows,
  // or with `donneesAffichees` from the window filled afresh from the module data.
  Lecture lit(bool donneesAffichees, quendra::EcranQuendra& e) const;
  void metEntetes();
  void vue(bool etendu);
  // Shows the column `colonne` of Grid2 where the user mends a value refused there.
  void montreColonne(int colonne);
  void changeOnglet(int sens);
  void valideEtRedessine(bool ongletProprietes);
  void Command26_Click();
  void Command27_Click();
  void figure(int n);
  void Grid2_Click(int row);
  void pieuChoisi(int row);
  void montrePieuChoisi();
  void ouvreLiaison(int row);
  void ouvreFamille(int row);
  QTableWidget* nouvelleGrille(const char* name, int cols);

  std::array<QTableWidget*, 5> grilles_{};
  QPointer<Form32> form32_;
  QPointer<Form33> form33_;
  QPointer<Form35> form35_;
  CelluleCible pieuChoisi_;
  LigneMarquee* casMarque_ = nullptr;  // the load-case row Label4 names
  QByteArray indiceCalculer_;
};

}  // namespace gelva
