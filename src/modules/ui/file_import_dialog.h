#pragma once
// The layout the module windows' file imports share: the folder-and-file chooser, the study
// title, a frame for the dialog's own controls, the list of what the chosen file holds (row
// number and two columns), and the transfer and "Quitter" buttons. The dialog reads the file
// chosen and writes what it transfers itself; "Quitter" closes it and changes nothing.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <filesystem>
#include <vector>

class QComboBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace gelva {

class FolderChooser;

// The window an import writes into shows rows whose levels cannot all be read: nothing was
// transferred.
inline constexpr int kMessageLignesIllisibles = 276;

class FileImportDialog : public QWidget {
  Q_OBJECT
 public:
  // The folder the lists show; false, the lists unchanged, when it cannot be listed.
  bool setDossier(const QString& chemin);
  // The path of the file selected in the file list; empty when none is.
  QString fichierSelectionne() const;

  QGroupBox *Frame1, *Frame2, *Frame3;
  QComboBox* Drive1;
  QListWidget *Dir1, *File1;
  QLabel* Label8;
  QComboBox* Combo1;
  QTableWidget* Grid1;
  QPushButton *Command1, *Command2;

  void Command2_Click();

 protected:
  // `nom` the dialog's object name, `motifs` its file patterns, `transfert` the caption of its
  // transfer button (Command1, which the dialog connects), `entetes` the list's headings (the
  // first one empty for the row number's own) and `largeurs` its column widths in twips. The
  // lists show the working folder.
  FileImportDialog(const char* nom, const QStringList& motifs, const char* transfert,
                   const std::array<QString, 3>& entetes, const std::array<int, 3>& largeurs);

  // The dialog's own reading of the chosen file and of the chosen Combo1 entry.
  virtual void File1_Click() = 0;
  virtual void Combo1_Click() {}

  // The dialog reads files that runs of the module `source` wrote, and writes into the window
  // of the module `cible`: it goes when that window gives way to other data (another pile, a
  // new calculation, the module removed), when the source module runs again, and when the
  // files it read are removed (RunViews).
  void lie(int source, int cible);
  // The files the dialog read last (none: it shows nothing read), as they stand now.
  void retientLu(std::vector<std::filesystem::path> fichiers);
  // Before the transfer: whether the files read still stand as they were read. When not, the
  // user is told and the dialog closes: it would transfer what they no longer hold.
  bool luTient();
  // Before the transfer: whether the rows of the window it writes into tell the level each
  // stands for (`lisibles`), so that each value goes to the row of its level. When not, the
  // user is told, nothing is written and the dialog stays, to transfer again once the rows
  // are completed.
  bool lignesLisibles(bool lisibles);

  // The layout of Frame1, for the dialog's own controls.
  QGridLayout* cadre1() const { return cadre1_; }
  // The list's least width: its columns at their design widths, each as wide as its heading, and
  // its scroll bar. Values wider than that scroll it sideways: the dialog keeps the width it
  // opened with whatever file is chosen. Run again when a heading changes.
  void tiensLargeurListe();
  FolderChooser* chooser() const { return chooser_; }

 private:
  FolderChooser* chooser_;
  QGridLayout* cadre1_;
  std::array<int, 3> largeurs_{};  // the columns' design widths, in pixels
  int source_ = 0;
};

}  // namespace gelva
