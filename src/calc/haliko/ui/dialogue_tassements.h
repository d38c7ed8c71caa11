#pragma once
// What the three settlement imports of the HALIKO window share: the folder-and-file chooser,
// the study title, the preview of the lines found (level or depth, value) and the transfer,
// which writes each value into the imposed-settlement grid of the HALIKO window at the row of
// its level and closes the dialog. The dialogs show no message: a file that cannot be read
// leaves an empty preview.
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "calc/haliko/import_tassements.h"

class QComboBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace gelva {
class FolderChooser;
}

namespace gelva::haliko {

class DialogueTassements : public QWidget {
  Q_OBJECT
 public:
  // The folder the lists show; false, the lists unchanged, when it cannot be listed.
  bool setDossier(const QString& chemin);
  // The path of the file selected in the file list; empty when none is.
  QString fichierSelectionne() const;
  const std::vector<LigneApercu>& lignes() const { return lignes_; }

  QGroupBox *Frame1, *Frame2, *Frame3;
  QComboBox* Drive1;
  QListWidget *Dir1, *File1;
  QLabel* Label8;
  QComboBox* Combo1;  // Form37's points, Form62's steps
  QTableWidget* Grid1;
  QPushButton *Command1, *Command2;

  // The transfer into the HALIKO window (loaded again when it was closed), then the dialog
  // closes. "Quitter" closes it and changes nothing.
  void Command1_Click();
  void Command2_Click();

 protected:
  // `nom` the dialog's object name, `motifs` its file patterns, `entetes` the preview's
  // headings, `taille` its design size in twips.
  DialogueTassements(const char* nom, const QStringList& motifs, const std::array<QString, 3>& entetes);

  virtual void File1_Click() = 0;
  virtual void Combo1_Click() {}
  // How the preview's first column gives a level.
  virtual LectureNiveau lecture() const { return {}; }

  QGridLayout* cadre1() const { return cadre1_; }
  // The preview of `lignes`; the list grows with them.
  void montreLignes(std::vector<LigneApercu> lignes);
  void setEnteteValeur(const QString& texte);
  // Entries "1" to "n" of Combo1 (none for 0), the first selected, without running its click.
  void numerote(int n);

 private:
  FolderChooser* chooser_;
  QGridLayout* cadre1_;
  std::vector<LigneApercu> lignes_;
};

// The lines of a text file; none when it cannot be read.
std::vector<std::string> lignesFichier(const QString& chemin);
// `chemin` less its last four characters, then `extension`, looked up whatever its case.
QString fichierVoisin(const QString& chemin, const char* extension);

}  // namespace gelva::haliko
