#pragma once
// The CALVORIN window: six tabs (general data, soil layers, loads, consolidation times,
// calculation points, calculation) over the module data, which it fills (affecte) and stores
// back with its checks (Valider).
#include <QByteArray>
#include <array>
#include <memory>
#include <vector>

#include "frame/ui/module_window.h"
#include "calc/calvorin/scene_calvorin.h"
#include "calc/calvorin/donnees_calvorin.h"
#include "calc/calvorin/saisie_calvorin.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/grid_adapter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace gelva {
class LigneMarquee;

class Form3 final : public ModuleWindow {
  Q_OBJECT
 public:
  static constexpr int kOngletDates = 3;

  Form3();
  ~Form3() override;

  void affecte() override;
  int Valider() override;
  bool pending() const override;
  void selectFirstTab() override;
  // Also the water's unit weight: shown at its default in the unit left, it takes the default
  // of the new one.
  void montreUnites() override;
  // Every data cell of the five grids emptied.
  void nettoyer();

  // The load the 3D view marks: the stored load that the row the loads tab names stands for;
  // none while that row is gone.
  calvorin::ChargeMarquee chargeMarquee() const;
  // Whether the consolidation tab is shown (oedometric type without "no consolidation").
  bool ongletDatesVisible() const;

  QTabWidget* SSTab1;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
  QRadioButton *Option1, *Option2, *Option5, *Option6;
  QCheckBox *Check1, *Check2, *Check3;
  QLabel *Label5, *Label6, *Label9, *Label10;
  QComboBox* Combo1;
  QTableWidget *Grid1, *Grid2, *Grid3, *Grid4, *Grid5;
  QPushButton *Command19, *Command27, *Command33;

 private:
  calvorin::DonneesCalvorin& donnees() const;
  calvorin::EcranCalvorin ecran() const;
  void montreEcran(const calvorin::EcranCalvorin& e);
  void metEntetes();
  // The fields Valider judges, as the window shows them.
  std::vector<NumberFieldCheck> champsVerifies() const;
  // The grids on screen, as the module's fill, checks and reading take them.
  GridBundle<calvorin::GrillesCalvorin, 5> grillesEcran() const;
  // What Valider would store, read apart (ModuleWindow::pendingFrom) from what the window shows,
  // or with `donneesAffichees` from the window filled afresh from the module data.
  Lecture lit(bool donneesAffichees, calvorin::EcranCalvorin& e, soildb::BaseSols& base) const;
  void metLibellesRestants();
  void montreMessage(const QString& text);
  void montreMessages(const std::vector<calvorin::MessageSaisie>& messages);
  // Whether the user agrees that Valider store the window without the times and degrees of the
  // hidden consolidation tab.
  bool laisseTempsMasques();
  // A tab's "Valider": the validation, then the 3D view redrawn whatever it found; data stored
  // that the project leaves out are said.
  void valideEtRedessine(bool libellesDegres);
  void changeOnglet(int sens);
  void typeCalcul();
  void Combo1_Click();
  void marqueCharge();
  QTableWidget* nouvelleGrille(const char* name, int rows, int cols);

  std::array<QTableWidget*, 5> grilles_{};
  LigneMarquee* chargeMarquee_ = nullptr;  // the load row Label6 names
  bool uniteMN_ = false;  // the unit the fields were filled in (MN and MPa)
  QByteArray indiceCalculer_;  // status hint of "Calculer", a message
};

}  // namespace gelva
