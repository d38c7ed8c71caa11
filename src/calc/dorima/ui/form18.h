#pragma once
// Form18, the DORIMA window: general parameters, soil layers with the soil model, Q1 and the
// stress supplements (typed, or imported from CALVORIN or HALIKO results), and the
// calculation, over the module data, which it fills (affecte) and stores back with its checks
// (Valider).
#include <QByteArray>
#include <memory>
#include <optional>
#include <vector>

#include "frame/ui/module_window.h"
#include "calc/dorima/donnees_dorima.h"
#include "calc/dorima/import_contraintes.h"
#include "calc/dorima/saisie_dorima.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/grid_adapter.h"

class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace gelva::dorima {

class Form18 final : public ModuleWindow {
  Q_OBJECT
 public:
  static constexpr int kNbOnglets = 4;

  Form18();
  ~Form18() override;

  // The loaded window, or nothing.
  static Form18* loaded();

  void affecte() override;
  int Valider() override;
  bool pending() const override;
  void selectFirstTab() override;
  // Every data cell of both grids emptied.
  void nettoyer();

  // A "Valider" of the general or calculation tab: the validation, then the 3D view redrawn
  // whatever it found. Those of the layer and supplement tabs also show the validated layer
  // bases in the supplement grid.
  // The action of a "Valider" button: Valider's code.
  int valideEtActualise(bool niveaux);
  // "Calculer le frottement négatif": true when the solver wrote its results.
  bool Command19_Click();
  // "Afficher les Résultats".
  void Command27_Click();
  // The two imports: the supplement tab's "Valider", then the import dialog.
  void Command22_Click();
  void Command26_Click();
  // What an import sends: Q1 when it found one, and the supplement grid's rows.
  void recoitTransfert(const Transfert& t);
  // The levels an import matches its rows against: those the window shows (niveauxAffiches).
  std::optional<NiveauxDorima> niveaux() const;

  QTabWidget* SSTab1;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
  QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7;
  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9;
  QLabel *Label1, *Label2, *Label5, *Label8, *Label9, *Label10, *Label12, *Label13, *Label14;
  QTableWidget *Grid1, *Grid2;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8;
  QPushButton *Command9, *Command10, *Command11, *Command12, *Command13, *Command14, *Command15, *Command16;
  QPushButton *Command17, *Command18, *Command19, *Command22, *Command24, *Command25, *Command26, *Command27;

 private:
  DonneesDorima& donnees() const;
  EcranDorima ecran() const;
  // The fields Valider judges, as the window shows them.
  std::vector<NumberFieldCheck> champsVerifies(const EcranDorima& e) const;
  // The grid checks and the fields judged as Valider judges them, a refusal shown as Valider
  // shows it: the checks' result, kValeurInvalide when a field is refused.
  ResultatVerifier juge(const GrillesDorima& g, const EcranDorima& e);
  // What Valider would store from the window, read into a copy of the module's data: what the
  // window shows, whole. Nothing is stored; nothing when Valider would refuse it (said).
  std::optional<DonneesDorima> donneesAffichees();
  // The grids on screen, as the module's fill, checks and reading take them.
  GridBundle<GrillesDorima, 2> grillesEcran() const;
  // What Valider would store, read apart (ModuleWindow::pendingFrom) from what the window shows,
  // or with `donneesAffichees` from the window filled afresh from the module data.
  Lecture lit(bool donneesAffichees, EcranDorima& e, soildb::BaseSols& base) const;
  void montreEcran(const EcranDorima& e);
  void construit();
  void connecte();
  void afficheAides();
  void piedOnglet(QBoxLayout* pied, int onglet);
  void annule();
  void navigue(int onglet);
  // The supplement options: "Oui" hides the supplement grid and its commands.
  void montreSupplements(bool uniforme);
  // The headings of columns 6 to 8 and the width of column 8 for a soil model.
  void montreModele(int modele);
  // The grids' columns at their design widths, widened to their headings.
  void largeurs();
  // A click on a model option: the headings and the database values shown; stored at Valider.
  void modeleChoisi(int modele);
  void mailleModifiee(QLineEdit* champ, int message);
  void Command13_Click();

  std::vector<QByteArray> aidesMessages_;  // status hints that are messages
};

}  // namespace gelva::dorima
