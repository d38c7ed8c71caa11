#pragma once
// Form49, the WINDAXEL window: the pile, its layers, the calculation settings and the ten
// calculation cases of the case strip. The cases typed belong to the window until its Valider
// stores them into Cas_Pieu.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/ui/module_window.h"
#include "calc/windaxel/donnees_windaxel.h"
#include "calc/windaxel/saisie_windaxel.h"
#include "calc/windaxel/scene_windaxel.h"
#include "calc/windaxel/section_windaxel.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/valeur_saisie.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace gelva::windaxel {

using CasWindaxel = std::array<CasPieu, kNbCasPieu>;

class Form49 : public ModuleWindow {
  Q_OBJECT
 public:
  static constexpr int kLignesGrille = 51;
  static constexpr int kColonnesGrille = 6;
  static constexpr int kOngletCouches = 1;
  static constexpr int kOngletCalcul = 3;
  static constexpr int kNbOnglets = 4;
  static constexpr int kOngletPremierCas = 9;  // slot 9: case 1

  Form49();
  ~Form49() override;

  // The loaded window, or nothing.
  static Form49* loaded();
  // The criterion the 3D pile is drawn to: the length typed in the open window, else the
  // working criterion of the data (a closed window is not loaded for it).
  static CritereScene critereScene(const DonneesWindaxel& d);

  void affecte() override;
  // Stores the case shown into its slot with the rest of the window.
  int Valider() override;
  bool pending() const override;
  void selectFirstTab() override;
  bool hiddenInValidationMode() const override { return true; }

  void nettoyer();
  // "Calculer": validates, writes the data file, saves the project and calculates every
  // defined case. True when the result files were written.
  bool Command19_Click();
  // "Afficher les résultats".
  void Command27_Click();
  void Check1_Click();

  // The criterion kind shown (0 stress, 1 load, 2 length), nothing when no option is set.
  std::optional<int> critereAffiche() const;
  // The criterion box of a kind.
  QLineEdit* texteCritere(int kind) const;

  // Controls, by their established names.
  QTabWidget* SSTab1;
  QTabBar* SSTab2;
  QTableWidget* Grid1;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label12, *Label13, *Label14, *Label50;
  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9, *Frame10, *Frame11;
  QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8, *Option9;
  QRadioButton *Option10, *Option11, *Option12, *Option13, *Option14, *Option15, *Option16, *Option17;
  QCheckBox *Check1, *Check2;
  QComboBox *Combo1, *Combo2;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8;
  QPushButton *Command9, *Command10, *Command11, *Command12, *Command13, *Command14, *Command15, *Command16;
  QPushButton *Command17, *Command18, *Command19, *Command20, *Command22, *Command24, *Command27;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DonneesWindaxel& donnees() const;
  void construit();
  void connecte();
  void Form_Load();
  void afficheAides();

  // Option handlers.
  void Option1_Click();
  void Option2_Click();
  void critereChoisi(int kind);
  // The design code the options show (0 Fascicule 62, 1 DTU 13.2).
  int codeAffiche() const;
  void cadresCombinaison();
  void Reduct_Click();

  // Case strip: stores the controls into the window's slot of the case left, shows slot `t`.
  void SSTab2_Click(int t);
  // The controls of the case shown read into slot `p` of `cas`, the combination under the
  // design code `codeCalcul`.
  void rangeCas(CasWindaxel& cas, int p, int codeCalcul) const;
  // The window's cases with the case shown as its controls now read: what Valider stores.
  CasWindaxel casFenetre() const;
  // The combination the options hold for a criterion kind and a design code.
  std::optional<int> combinaisonAffichee(std::optional<int> kind, int codeCalcul) const;
  void montreCas(int t);
  // What the criterion controls show, to tell whether they are as a case tab showed them.
  std::string etatCas() const;

  // Layer grid.
  void Grid1_DblClick(int row, int col);
  void ouvreAssistantKp(int row);
  // The "Pieu refoulant" option shown: Oui, Non, or neither chosen.
  std::optional<bool> refoulant() const;
  void ouvreAssistantQs(int row);

  // The Valider, Annuler, Précédent and Suivant buttons at the foot of each tab's page, wired.
  void piedsOnglets(const std::array<QVBoxLayout*, kNbOnglets>& pages);
  void navigue(int onglet);
  // The action of a "Valider" button: Valider's code.
  int valideEtActualise();
  void annule();
  // "Calculer" once the first case is shown: the window validated, then calculated; Refuse when
  // it stopped before writing anything.
  IssueCalcul lanceCalcul();
  IssueCalcul calcule();

  // Valider's reading: the layer rows the grid counts, the first faulty value of the first `n`
  // rows, the fields it judges, and the controls read into `d` with the first `n` rows named
  // from `base` (its Ref_Sols row kept in step).
  ComptageCouches compteCouches() const;
  std::optional<FauteCellule> fauteCouches(int n) const;
  std::vector<NumberFieldCheck> champsVerifies() const;
  // The criterion of a case as the checks name it: its option's caption and the case's number.
  std::string nomCritere(int kind, int slot) const;
  // The message of the case shown when its criterion is one the checks refuse (an empty one
  // makes no case).
  std::optional<MessageSaisie> critereRefuse() const;
  void litEcran(DonneesWindaxel& d, soildb::BaseSols& base, int n) const;
  // What Valider would store, read apart (ModuleWindow::pendingFrom), from what the window
  // shows and from the window filled afresh from the module data.
  std::unique_ptr<ModuleSection> litFenetre(soildb::BaseSols& base) const;
  std::unique_ptr<SectionWindaxel> litDonnees() const;
  // The criterion controls, which each case tab fills from its slot.
  std::vector<QWidget*> controlesCas() const;

  // The ten cases as the window holds them: filled from the module data (affecte), each case
  // left stored here by its tab, all of them stored into the data by Valider only.
  CasWindaxel cas_{};
  int casAffiche_ = 0;  // the slot the criterion controls belong to
  std::string casMontre_;  // etatCas() when that slot was shown
  // What the controls but the criterion's held when the window last filled from its data or
  // stored into them: the round trips of its fields are no edit.
  std::string enPhase_;
};

}  // namespace gelva::windaxel
