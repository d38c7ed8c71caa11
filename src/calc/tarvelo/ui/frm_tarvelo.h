#pragma once
// frmTarvelo, the TARVELO window: the footing, its pressuremeter profile, the soil class, the
// settlement and slope options and ten load cases, with the evaluations and the calculation.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/ui/module_window.h"
#include "calc/tarvelo/contexte_tarvelo.h"
#include "calc/tarvelo/croquis_fondation.h"
#include "calc/tarvelo/saisie_charges.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "widgets/ui/entry_checks.h"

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

namespace gelva {
class VueGraphe;
}

namespace gelva::tarvelo {

using CasTarvelo = std::array<CasCharges, kNbCas + 1>;

class FrmTarvelo : public ModuleWindow {
  Q_OBJECT
 public:
  explicit FrmTarvelo(QWidget* parent = nullptr);

  void affecte() override;
  // Stores the case shown into its slot with the rest of the window.
  int Valider() override;
  bool pending() const override;
  void selectFirstTab() override;
  void selectFirstTabs() override;
  // Also the pressuremeter chart's axis.
  void montreUnites() override;
  bool hiddenInValidationMode() const override { return true; }

  // The "Valider" button: stores the window, steps every load-case tab once and rebuilds the
  // 3D scene; each distinct message shows once.
  void Command2_Click();
  // The calculations at level Zd (mode 0) and down the whole profile (mode 1).
  void calcul(int mode);
  void Command38_Click();
  // "Evaluer": ple*, De and kp of the shown case; false when what the window shows was refused.
  bool evalue();
  void Command3_Click();
  // "Copier": the sketch's bitmap replaces the clipboard's contents.
  void Command7_Click();
  // The pressuremeter chart, from the grid and the last evaluation.
  void GraphPressio();
  // The sketch's input as the controls now hold it.
  EntreeCroquis entreeCroquis() const;

  // The load-case tab of slot `slot` (case 10 - slot).
  void setOngletCas(int slot);
  int ongletCas() const { return ongletCas_; }

  const ResultatsTarvelo& resultats() const { return res_; }

  // --- controls, by their established names
  QTabWidget* SSTab1;
  QTabBar* SSTab2;
  QLineEdit *Text6, *Text1, *Text3, *Text2, *Text21, *Text9, *Text22;
  QComboBox* Combo1;
  QLabel *Label1, *Label5, *Label22, *Label49, *Picture1;
  QCheckBox *Check1, *Check2, *Check3;
  QTableWidget* Grid1;
  VueGraphe* tvqChart;
  QRadioButton *Option3, *Option4, *Option5, *Option6, *Option7;
  QComboBox* Combo2;
  QLineEdit* Text13;
  QRadioButton *OptQvQhtvq, *OptQdeltatvq;
  QLineEdit *Text16, *Text24, *Text25, *Text7, *Text17, *Text18, *Text19, *Text20;
  QLabel *Label30, *Label31, *Label24, *Label44, *Label45, *Label46, *Label47;
  QRadioButton *Option1, *Option2, *Option10, *Option11;
  QLineEdit *Text4, *Text5, *Text11;
  QLabel *Label7, *Label8;
  QGroupBox* Frame2;
  // Result strips (ple*, De, Kp) on tabs 1, 2 and 3, and the other result labels.
  QLabel *Label19, *Label11, *Label29, *Label59, *Label63, *Label57, *Label67, *Label71, *Label65;
  QLabel *Label20, *Label41, *Label14, *Label15, *Label38, *Label34, *Label35;
  QLabel *LabelSc, *LabelSd, *LabelS;
  QPushButton *Command2, *Command4, *Command5, *Command6, *Command3, *Command7, *Command8, *Command9,
      *Command10, *Command11, *Command30, *Command31, *Command33, *Command34, *Command35, *Command37,
      *Command38, *Command1, *Command39, *Command40, *Command42, *Command43;

 private:
  // calcul's run: the window stored as Valider stores it, then calculated; whether the run went
  // past its refusals (no layer, what its checks refuse, the save's questions, a project never
  // saved).
  IssueCalcul lanceCalcul(int mode);
  DonneesTarvelo& donnees() const;
  OptionsTarvelo options() const;
  ContexteTarvelo contexte() const;

  void construitOnglet0(QWidget* page);
  void construitOnglet1(QWidget* page);
  void construitOnglet2(QWidget* page);
  void construitOnglet3(QWidget* page);
  void construitOnglet4(QWidget* page);
  void connecte();
  void Form_Load();

  // Load entry.
  ChampsCharges champs() const;
  void ecritChamps(const ChampsCharges& c);
  std::array<QLineEdit*, 8> champsCas() const;
  void SSTab2_Click(int precedent);
  void montreModeSaisie(bool qDelta);

  // The footing's fields (L, B, Zd, ground levels, unit weight) from `d`.
  void montreSemelle(const DonneesTarvelo& d);

  // Field reactions.
  void Combo1_Click();
  void Text1_Change();
  void libelleEncastrement(bool apresTerrain);
  void remplitCategories(int classe);
  int classeChoisie() const;
  void Check1_Click();
  // B' and L' of the footing and case on screen.
  void evalBL();
  void Check3_Click();
  void Option2_Click();
  void Option1_Click();
  void redessine();

  // Stores the window into the module data and runs the range checks on `c`; false on a
  // grid error or a field that is not wholly a number (its messages collected in `c`).
  bool stocke(ContexteTarvelo& c, bool controles);
  // The controls read into `d` as stocke stores them, the profile's first `n` rows named from
  // `base` (its Ref_Sols row kept in step).
  void litEcran(DonneesTarvelo& d, soildb::BaseSols& base, int n) const;
  // What Valider would store, read apart (ModuleWindow::pendingFrom), from what the window
  // shows and from the window filled afresh from the module data.
  std::unique_ptr<ModuleSection> litFenetre(soildb::BaseSols& base) const;
  std::unique_ptr<SectionTarvelo> litDonnees() const;
  // The controls of the case shown, which each case tab fills from its slot.
  std::vector<QWidget*> controlesCas() const;
  // The shown case as its fields read.
  CasCharges casEcran() const;
  // The window's cases with the case shown as its fields now read (a case whose fields are as
  // its tab showed them stays as it is): what Valider stores, into `d` by rangeCas.
  CasTarvelo casFenetre() const;
  void rangeCas(DonneesTarvelo& d) const;
  // A case tab's visit: the case shown evaluated on the window as Valider would read it,
  // nothing stored.
  void evalueVisite();
  // The number fields the checks judge, as the window now shows them.
  std::vector<NumberFieldCheck> champsVerifies() const;
  // A value of a load case the checks refuse: of the case shown as its fields read, then, with
  // `tous`, of the other cases as their slots hold them. Its message names the value and the case.
  struct FauteCas {
    int slot;
    int colonne;
    MessageSaisie message;
  };
  std::optional<FauteCas> fauteCas(bool tous) const;
  // The refused case's field in view, when it is the case shown.
  void montreFauteCas(const FauteCas& f);
  // The calculation's result labels marked as not calculated; with `evaluationsAussi`, the
  // strips of ple*, De and kp too.
  void resultatsNonCalcules(bool evaluationsAussi);
  // The end of a command: the alerts kept, each distinct message shown once.
  void termine(ContexteTarvelo& c);
  // The load fields as the current case.
  CasCourant casAffiche() const;
  // Runs Calcul_KP and CalculPleDe for the shown case, then EvalBL, on `c`; `categorie` as
  // for prendResultats.
  void evalueCas(ContexteTarvelo& c, bool categorie = true);
  // The window stored as Valider stores it (what the checks refuse is not kept), and the case
  // shown evaluated on it unless what it read was refused; false then.
  bool stockeEtEvalue();
  // The results of an evaluation taken; with `categorie`, the category it proposed stored too
  // (a visit of a case tab stores nothing).
  void prendResultats(const ContexteTarvelo& c, bool kpCalcule, bool categorie = true);
  // The results of an evaluation, shown when it went through; a refused one leaves ple*, De,
  // kp and the chart as last evaluated.
  void prendEvaluation(const ResultatsTarvelo& r, bool kpCalcule);
  void afficheLibelles();
  // One value of the three result strips (0 ple*, 1 De, 2 Kp), kept equal on every strip.
  void setResultat(int valeur, const QString& text);
  // Shows each distinct message once, in order; then, when one was shown, the keys go to `lieu`,
  // where the refusal is mended.
  void montre(const std::vector<MessageTarvelo>& messages, const std::optional<LieuSaisie>& lieu = std::nullopt);

  int ongletCas_ = 9;
  // The case tab whose results (q'ref, q ELU, q ELS, settlements) the window holds: the one a run
  // calculated while it was shown; -1 when none. Another case's tab shows none of them.
  int ongletDesResultats_ = -1;
  // The ten cases as the window holds them: filled from the module data (affecte), each case
  // left stored here by its tab, all of them stored into the data by Valider only.
  CasTarvelo cas_{};
  CasCharges casMontre_{};  // casEcran() when the case shown was shown
  AlertesTarvelo alertes_;
  ResultatsTarvelo res_;
  bool pleValide_ = false;
  bool evaluationRefusee_ = false;  // the last evaluation refused the data shown
  bool kpValide_ = false;
  bool chargement_ = false;
  ContexteTarvelo* commande_ = nullptr;  // the command under way, whose messages wait
  // What the controls but the case's held when the window last filled from its data or stored
  // into them: the round trips of its fields are no edit.
  std::string enPhase_;
};

}  // namespace gelva::tarvelo
