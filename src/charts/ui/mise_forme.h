#pragma once
// Mise_Forme: the chart formatting dialog, a fixed child window with the pages of the element
// picked last (SSTab1 pages 0 to 7). It works on the chart and series it was opened on, and
// closes with that chart.
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "charts/mise_forme.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace gelva {

class VueGraphe;

class Mise_Forme : public QWidget {
  Q_OBJECT
 public:
  // varie: opens the dialog on the current chart, or brings the open one forward.
  static Mise_Forme* ouvre();

  void CmdOK_Click();
  void Command1_Click();
  void CmdAnnuler_Click();

  VueGraphe* graphe() const { return graphe_; }

 private:
  Mise_Forme(VueGraphe* graphe, int16_t element, int16_t serie, int16_t axe);
  void construit();
  void Form_Load();
  void ecrisChamps(const charts::ChampsMiseForme& c);
  charts::ChampsMiseForme lisChamps() const;
  void decharge();

  QPointer<VueGraphe> graphe_;
  int16_t element_;
  int16_t serie_;
  int16_t axe_;  // the axis picked: its page is shown first
  charts::ChampsMiseForme charges_;  // the fields as loaded: "OK" writes what differs

  QTabWidget* SSTab1 = nullptr;
  struct ControlesAxe {
    QLineEdit *titre, *maximum, *minimum, *principale, *secondaire, *coupe;
    QComboBox *police, *taille;
    QListWidget* styles;
  } axeX_{}, axeY_{};
  QLineEdit* TxtTitreGraph = nullptr;
  QComboBox *CmbPoliceG = nullptr, *CmbTailleG = nullptr;
  QListWidget* ListStyleGr = nullptr;
  struct ControlesQuadrillage {
    QRadioButton *autom, *aucun, *perso;
    QComboBox* liste;
    QButtonGroup* groupe;
  } principal_{}, secondaire_{};
  QCheckBox* ChkLegVisible = nullptr;
  QButtonGroup* positions_ = nullptr;  // ids 0-7 and 8 for "Position libre"
  QCheckBox* ChkCadre = nullptr;
  QComboBox* CmbCadre = nullptr;
  QLineEdit* TxtCadre = nullptr;
  QRadioButton *OptStandLabel = nullptr, *OptScientLabel = nullptr;
  QLineEdit* TxtDecimalLabel = nullptr;
  QComboBox *CmbEpaiCourbe = nullptr, *CmbStyleCourbe = nullptr, *CmbStylemark = nullptr;
  QCheckBox* ChkvoirMarque = nullptr;
  QLineEdit* TxtTailleMark = nullptr;
};

}  // namespace gelva
