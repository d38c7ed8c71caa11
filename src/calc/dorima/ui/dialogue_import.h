#pragma once
// What the two stress imports of the DORIMA window share: the folder-and-file chooser, the
// study title, the list of the rows found (level and stress) and the transfer to the DORIMA
// window, which takes Q1 and the supplement grid's rows and closes the dialog. The readings
// report what they cannot read; nothing is transferred from an empty list.
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "base/file_error.h"
#include "calc/dorima/import_contraintes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QGridLayout;

namespace gelva {
class FolderChooser;
}

namespace gelva::dorima {

class DialogueImport : public QWidget {
  Q_OBJECT
 public:
  // The folder the lists show; false, the lists unchanged, when it cannot be listed.
  bool setDossier(const QString& chemin);
  // The path of the file selected in the file list; empty when none is.
  QString fichierSelectionne() const;
  // The rows listed.
  const std::vector<LigneContrainte>& lignes() const { return lignes_; }

  QGroupBox *Frame1, *Frame2, *Frame3;
  QComboBox* Drive1;
  QListWidget *Dir1, *File1;
  QLabel* Label8;
  QComboBox* Combo1;
  QTableWidget* Grid1;
  QPushButton *Command1, *Command2;

  // The transfer: Q1 and the supplements into the DORIMA window, then the dialog closes.
  void Command1_Click();
  void Command2_Click();

 protected:
  // `nom` the dialog's object name, `motif` its file pattern, `largeurs` the twips widths of
  // the list's columns.
  DialogueImport(const char* nom, const QString& motif, const std::array<int, 3>& largeurs);

  // The dialog's own reading of the chosen file and of the chosen list entry.
  virtual void File1_Click() = 0;
  virtual void Combo1_Click() = 0;
  // What the rows give the DORIMA levels.
  virtual std::optional<Transfert> transfert(const std::vector<LigneContrainte>& lignes,
                                             const NiveauxDorima& niveaux) const = 0;

  // The layout of Frame1, for the dialog's own controls.
  QGridLayout* cadre1() const { return cadre1_; }
  // The list of `lignes` (what a reading found); `erreur` reported first when set, the list
  // then emptied.
  void montreLignes(std::vector<LigneContrainte> lignes, const FileError& erreur = {});
  // Reports a file that cannot be read in the common error box.
  void signale(const FileError& erreur);
  // Entries "1" to "n" of Combo1, the first selected, without running its click.
  void numerote(int n);

 private:
  FolderChooser* chooser_;
  QGridLayout* cadre1_;
  std::vector<LigneContrainte> lignes_;
};

}  // namespace gelva::dorima
