#pragma once
// The HALIKO window: a strip of ten pile tabs beside eight data tabs (general parameters, the
// pile, the qs(y) curves of the point-by-point law, the pressuremeter layers, the tip, the
// imposed settlements, the calculation parameters, the calculation) over the current pile's
// data, which it fills (affecte) and stores back with its checks (Valider).
#include <QByteArray>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "frame/ui/module_window.h"
#include "calc/haliko/donnees_haliko.h"
#include "calc/haliko/saisie_haliko.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/grid_adapter.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QTabBar;
class QTabWidget;
class QTableWidget;

namespace gelva {

class TabRows;

class Form16 final : public ModuleWindow {
  Q_OBJECT
 public:
  // Data tabs.
  enum Onglet : int {
    kOngletGeneral = 0,
    kOngletPieu = 1,
    kOngletCourbes = 2,   // point-by-point law
    kOngletCouches = 3,   // pressuremeter law
    kOngletPointe = 4,
    kOngletTassements = 5,
    kOngletCalcul = 6,
    kOngletTassementsCalcules = 7,
  };
  static constexpr int kNbOnglets = 8;
  static constexpr int kColonneNom = 1;  // Grid1's layer names

  Form16();
  ~Form16() override;

  static Form16* loaded();

  void affecte() override;
  int Valider() override;
  bool pending() const override;
  void selectFirstTab() override;
  // Every data cell of the five grids emptied.
  void nettoyer();
  // The levels Grid5's rows stand for as the window shows them: an import writes each value
  // into the row of its level.
  haliko::CotesAffichees cotesAffichees() const;
  // Blanks every data cell of the session's current grid, with the progress window.
  void Initialiser();
  // The switch to pile k (1..10) of the pile strip.
  void PieuT(int k);
  // A tab's "Valider": the validation, then the 3D view redrawn without a new fit. Returns the
  // input-error code.
  int valideOnglet();

  // "Calculer les Tassements": true when the solver left its results. "Afficher les Résultats".
  bool Command38_Click();
  // Its run once the window is validated for it.
  IssueCalcul lanceCalcul();
  void Command36_Click();
  // "Importer ...": the import dialog of the source Combo2 names (the open one shown again).
  void Command30_Click();
  // "Importer qs dernier calcul": the layers' limit skin friction from the project's DORIMA
  // profile table; message 36 when it cannot be read.
  void Command50_Click();

  // 1 while the calculation validates: the checks then want yPMAX not below yPMIN.
  int Validation_Pour_Calcul = 0;

  TabRows* rangeesOnglets() const { return rangees_; }

  QGroupBox* Frame10;
  QTabBar* SSTab2;
  QTabWidget* SSTab1;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12, *Text13,
      *Text14;
  QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8, *Option9, *Option10,
      *Option11;
  QCheckBox *Check1, *Check2;
  QComboBox *Combo1, *Combo2;
  QLabel* Label17;
  QTableWidget *Grid1, *Grid2, *Grid3, *Grid4, *Grid5;
  QPushButton *Command29, *Command30, *Command36, *Command38, *Command39, *Command40, *Command41, *Command42, *Command43,
      *Command44, *Command46, *Command48, *Command50;

 private:
  haliko::DonneesHaliko& donnees() const;
  haliko::EcranHaliko ecran() const;
  // Whether the grid of imposed settlements counts, and the mobilisation law, as the window shows
  // them.
  bool tassementsImposes() const;
  int loi() const;
  // The fields Valider judges, as the window shows them, for the rows the grids hold.
  std::vector<NumberFieldCheck> champsVerifies(const haliko::ComptesHaliko& comptes) const;
  // The grid check and the fields judged as Valider judges them, a refusal shown as Valider
  // shows it: the check's result, kValeurInvalide when a field is refused.
  haliko::ResultatVerifier juge(const haliko::GrillesHaliko& g);
  // What Valider would store from the window, read into a copy of the module's data: what the
  // window shows, whole. Nothing is stored; nothing when Valider would refuse it (said).
  std::optional<haliko::DonneesHaliko> donneesAffichees();
  // The grids on screen, as the module's fill, checks and reading take them.
  GridBundle<haliko::GrillesHaliko, 5> grillesEcran() const;
  // What Valider would store, read apart (ModuleWindow::pendingFrom) from what the window shows,
  // or with `donneesAffichees` from the window filled afresh from the module data.
  Lecture lit(bool donneesAffichees, haliko::EcranHaliko& e, soildb::BaseSols& base) const;
  void montreEcran(const haliko::EcranHaliko& e);
  void construit();
  void connecte();
  void Form_Load();
  void metEntetes();
  void metLargeurs();
  void montreMessages(const std::vector<MessageSaisie>& messages);
  void navigue(int onglet, int sens);
  void annule();

  // Display switches, run on a click and when the window sets the control.
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  // The law chosen on screen: the layers go into its grid (haliko::basculeLoi).
  void basculeLoi(int loi);
  void Check1_Click();
  void Check2_Click();

  void parcourt(int sens);
  void Command29_Click();
  void Command43_Click();
  void Command44_Click();
  void Command46_Click();
  void Grid1_DblClick(int row, int col);
  void graphe(int bouton);

  TabRows* rangees_ = nullptr;
  // Beside Grid1 and Grid2, the room of the modulus column "Variable" hides: the window keeps
  // one width whichever the option, whatever it was when the window opened.
  QSpacerItem* placeModule1_ = nullptr;
  QSpacerItem* placeModule2_ = nullptr;
  int Ouverture_En_Cours = 0;
  // The law whose grid holds the layers: a fill sets it with the law it shows, a click on the
  // other law's option carries the layers over.
  int loiGrilles_ = haliko::kPressiometrique;
};

}  // namespace gelva
