#pragma once
// What the three settlement imports of the HALIKO window share: the folder-and-file chooser,
// the study title, the preview of the lines found (level or depth, value) and the transfer,
// which writes each value into the imposed-settlement grid of the HALIKO window at the row of
// its level and closes the dialog. The dialogs show no message: a file that cannot be read
// leaves an empty preview.
#include <QString>
#include <array>
#include <filesystem>
#include <vector>

#include "calc/haliko/import_tassements.h"
#include "modules/ui/file_import_dialog.h"
#include "project/module_descriptors.h"

namespace gelva::haliko {

// Combo1 holds Form37's points, Form62's steps.
class DialogueTassements : public FileImportDialog {
  Q_OBJECT
 public:
  const std::vector<LigneApercu>& lignes() const { return lignes_; }

  // The transfer into the HALIKO window (loaded again when it was closed), then the dialog
  // closes.
  void Command1_Click();

 protected:
  // `nom` the dialog's object name, `motifs` its file patterns, `entetes` the preview's
  // headings; `source` the module whose results it reads.
  DialogueTassements(const char* nom, const QStringList& motifs, const std::array<QString, 3>& entetes,
                     ModuleId source);

  // The preview of `lignes`; the list grows with them.
  void montreLignes(std::vector<LigneApercu> lignes);
  void setEnteteValeur(const QString& texte);
  // Entries "1" to "n" of Combo1 (none for 0), the first selected, without running its click.
  void numerote(int n);

 private:
  std::vector<LigneApercu> lignes_;
};

// The files a preview was read from: `chemin`, or (`extension` given) its neighbour.
std::vector<std::filesystem::path> fichiersLus(const QString& chemin, const char* extension = nullptr);

// The lines of a text file; none when it cannot be read.
std::vector<std::string> lignesFichier(const QString& chemin);
// `chemin` less its last four characters, then `extension`, looked up whatever its case.
QString fichierVoisin(const QString& chemin, const char* extension);

}  // namespace gelva::haliko
