#pragma once
// The soil-layer database window: a grid of 50 layers (name and twelve characteristics), the
// module filters that hide the columns a module does not use, the project's unit, and the
// buttons that store the grid, push it into the open module windows, reload it or print it.
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/ui/edits_holder.h"
#include "frame/ui/unit_captions.h"
#include "soildb/grille_base.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace gelva {

class Form22 : public QWidget, public EditsHolder, public UnitesAffichees {
  Q_OBJECT
 public:
  Form22();
  ~Form22() override;

  // Its caption; whether the grid shows other names or values than the stored database; what
  // "Valider et Mettre à jour" does, the window left open.
  QString editsName() const override;
  bool pending() const override;
  bool storeEdits() override;
  // The unit options show the project's unit, the only one enabled (also after the title
  // dialog changed it while the window was open).
  void montreUnites() override;

  // Loads the window (or brings the loaded one forward) as a child of the main window.
  static Form22* load();
  // The loaded window, or nothing.
  static Form22* loaded();

  void Form_Load();
  // Checks the grid; on success stores it into the project's database and returns true, else
  // shows the check's message, followed by `suite` when given, in one box and returns false
  // (the database is left as it was).
  // The module rows linked to a layer follow it where the grid moved it; those whose layer is
  // gone become independent layers, their values kept, and are named in one box.
  bool Valider(const QString& suite = {});
  // The database as the grid shows it, the project's left as it is (the export and the print);
  // nothing, after the check's message followed by `suite`, when the check refuses the grid.
  std::optional<soildb::BaseSols> baseAffichee(const QString& suite = {});
  // The unit the window shows.
  int uniteAffichee() const { return uniteMontree_; }
  // The check alone: leaves its code in Erreur_Saisie and the named rows in Nb_Sols_Saisis.
  void Verifier();
  void Occulte();
  void RempliComplet();
  // Shows database layer `layer` again in its row (the row that showed it, wherever it moved),
  // the other rows untouched.
  void RempliCouche(int layer);
  // Chooses a module filter (0..8), as a click on its option does.
  void choisitFiltre(int filtre);

  int Filtre_Module = 0;
  int Erreur_Saisie = 0;

  QTableWidget* Grid1;
  QGroupBox* Frame1;
  QGroupBox* Frame2;
  std::array<QRadioButton*, soildb::kNbFiltres> filterOptions{};  // Option1..Option8, Option11
  QRadioButton* Option9;   // m/s/MN/MPa
  QRadioButton* Option10;  // m/s/kN/kPa
  QPushButton* Command1;   // "Quitter SANS Valider"
  QPushButton* Command2;   // store and update the module windows
  QPushButton* Command3;   // print
  QPushButton* Command4;   // "Annuler"

 public slots:
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();

 private:
  void Grid1_DblClick(int row, int col);
  void loadHeadings();
  // The headings as the template gives them, shown naming the unit the window shows.
  void montreEntetes();
  // Grows from the design size by what the grid hides, as far as the main window's client
  // area allows: the whole table when there is room for it.
  void fitArea();
  // The check, its message (followed by `suite`) shown when it refuses the grid.
  bool controle(const QString& suite);
  // After the store: the module rows' links (in the project's modules and in the open layer
  // grids, whose rows' links are those found in `avant`) follow their layers; the rows whose
  // layer is gone are named.
  void suitCouches(const soildb::BaseSols& avant, const std::vector<std::vector<int>>& liensGrilles);
  // A cell in the messages: its layer's name (its row number when unnamed) and its column.
  QString nomCellule(int row, int col) const;
  // Valider, then the stored layers into the layer grids of the open module windows; false
  // when Valider refused the grid (its message followed by `suite`).
  bool valideEtMetAJour(const QString& suite = {});

  int ligneFautive_ = 0, colonneFautive_ = 0;  // the empty value the check found
  // The unit the options showed when the window opened or last stored it: the project's unit
  // is the title dialog's, written here only when the user chose the other option.
  int uniteMontree_ = 1000;
  std::vector<std::string> entetes_;  // the headings template, as read
};

// Opens the qs assistant on `row` of the database grid: calling context (0, row, 11), the
// current column becomes pl*'s, whose text the assistant receives.
void ouvreAssistantQs(QTableWidget* grid, int row);

}  // namespace gelva
