#pragma once
// frmvalid, the validation window: recalculates the data files of a folder for one module,
// compares each new listing with its reference, shows and prints the differences and makes
// the new results the references.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "printing/canvas.h"
#include "printing/page_context.h"
#include "tools/validation/list_rules.h"
#include "tools/validation/module_table.h"
#include "tools/validation/tool_files.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;

namespace gelva {
class FolderChooser;
}

namespace gelva::validation {

// What a calculation made in the program reports for one data file: empty when its listing
// was written, else why not.
using InProgramCalculation = std::function<QString(QWidget* caller, const QString& folder, const QString& dataName)>;

class frmvalid : public QWidget {
  Q_OBJECT
 public:
  // Loads the window (or brings forward the one loaded).
  static frmvalid* load();
  // The calculations of the modules calculated in the program, by module number; the
  // composition root sets them.
  static std::map<int, InProgramCalculation>& calculsInternes();

  // --- the "Calculs" tab
  void OptModuleCalc_Click(int k);
  void DirCalc_Change();
  void CmdTransferall_Click();   // "Charger"
  void CmdRetire1_Click();       // "Retirer la sélection"
  void CmdRetireall_Click();     // "Vider"
  void CmdSelectionAll_Click();  // "Tout sélectionner"
  void CmdCalcul_Click();        // the run
  void CmdStopCalc_Click();
  // --- the "Validation" tab
  void DirValid_Change();  // the pairing
  void ListValider_Click();
  void CmdComparValid_Click();
  // --- the "Erreurs" tab
  void ListFichErr_Click();
  void CmdImprimerErr_Click();
  // The print of the report selected (and of its marked copies when asked) through `imprime`:
  // the session's printer for the button, another canvas in the tests.
  using Pages = std::function<void(printing::Canvas&, const printing::PageContext&)>;
  using Impression = std::function<bool(QWidget* parent, const Pages& pages)>;
  void imprimeErreurs(const Impression& imprime);
  void CmdValidErr_Click();
  // The promotion, once the second password was given.
  void Valider_Version();

  QString calculationFolder() const;
  QString referenceFolder() const;
  bool running() const { return running_; }
  int16_t Arret_Validation = 0;
  QString Dossier_Calcul;  // calculation folder of the last run, ending with "/"

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  frmvalid();
  void Form_Load();
  void buildCalculs(QWidget* tab);
  void buildValidation(QWidget* tab);
  void buildErreurs(QWidget* tab);
  void apply(ListAction action);
  QListWidget* list(ListId id) const { return lists_[static_cast<size_t>(id)]; }
  QStringList names(ListId id) const;
  void setRunning(bool running);
  void endRun();
  // One data file through the module's solver, or through the calculation in the program;
  // empty when its listing was written.
  QString runOne(const ValidationModule& m, int index, const QString& dataName);
  const ValidationModule& chosenModule() const;
  // The module of the last run: print and promotion follow it.
  const ValidationModule& runModule() const;
  void pair();
  void showFailures(const QStringList& failed);

  std::array<QListWidget*, kListCount> lists_{};
  std::array<QRadioButton*, kModuleCount> options_{};
  QTabWidget* tabs_;
  QComboBox* driveCalc_;
  QListWidget* dirCalc_;
  QListWidget* fileCalc_;
  QComboBox* driveValid_;
  QListWidget* dirValid_;
  QListWidget* fileValid_;
  FolderChooser* calcChooser_;
  FolderChooser* validChooser_;
  QLabel* lblEffectValid_;
  QTextEdit* rtBoxErr_;
  QCheckBox* chkImprim_;
  QPushButton* cmdImprimerErr_;
  QPushButton* cmdStopCalc_;

  bool running_ = false;
  bool closeAfterRun_ = false;
  std::optional<int> runOption_;  // option of the last run
  // Calculated listings of the pairing shown that were compared with their reference.
  std::set<std::string> compared_;
  // What the tool wrote: it writes, replaces and removes nothing else.
  ToolFiles files_;
};

}  // namespace gelva::validation
