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
#include "soildb/fichier_base.h"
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
  // The module rows linked to a layer follow it where the grid moved it (its row's identity,
  // whatever the row is named now); those whose layer is gone (its row cleared, or the grid
  // filled by an import) become independent layers, their values kept, and are named in one
  // box, the piles kept in side files with them.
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
  // The layers of an imported file fill the grid, every row after them emptied: the grid then
  // holds that database and nothing of the one shown before, and no row stands for a layer of
  // the project's database until the grid is stored or filled again.
  void RempliImport(const soildb::DatabaseRead& read);
  // Shows characteristics `caracteristiques` of database layer `layer` again in the row that
  // carries the layer (wherever it moved; none when no row does), its other cells and the other
  // rows untouched.
  void RempliCouche(int layer, const std::vector<int>& caracteristiques);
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

 protected:
  // Closed by the user (its close box, the window menu): what it shows and has not stored is
  // asked about first. "Quitter SANS Valider" and the program's unloads ask nothing.
  void closeEvent(QCloseEvent* event) override;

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
  // What a store replaced: the database before it and the layer each open module grid's rows
  // named in it, by module.
  struct Remplacee {
    soildb::BaseSols avant;
    std::vector<std::vector<int>> liensGrilles;
  };
  // Valider, telling what it replaced; nothing when the check refused the grid.
  std::optional<Remplacee> stocke(const QString& suite);
  // After the store: the module rows' links (in the project's modules, in the open layer grids,
  // whose rows' links are those found in `avant`, and in the piles' side files) follow their
  // layers; the rows whose layer is gone are named.
  void suitCouches(const Remplacee& remplacee);
  // A cell in the messages: its layer's name (its row number when unnamed) and its column.
  QString nomCellule(int row, int col) const;
  // Valider, then the stored layers into the layer grids of the open module windows; false
  // when Valider refused the grid (its message followed by `suite`).
  bool valideEtMetAJour(const QString& suite = {});

  int ligneFautive_ = 0, colonneFautive_ = 0;  // the empty value the check found
  // The unit the options showed when the window opened or last stored it: the project's unit
  // is the title dialog's, written here only when the user chose the other option.
  int uniteMontree_ = 1000;
  // The grid shows an imported database: its rows stand for none of the project's layers.
  bool importee_ = false;
  std::vector<std::string> entetes_;  // the headings template, as read
};

// Opens the qs assistant on `row` of the database grid: calling context (0, row, 11), the
// current column becomes pl*'s, whose text the assistant receives.
void ouvreAssistantQs(QTableWidget* grid, int row);

}  // namespace gelva
