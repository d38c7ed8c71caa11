/*
 * Builds the common part of the import dialogs and links it to the session's runViews, which keeps
 * track of the files read. The constructor lays out the widgets, fills the folder lists, then
 * connects the signals that lead to the derived dialog's File1_Click and Combo1_Click. A derived
 * dialog calls lie first, retientLu after each reading, and luTient and lignesLisibles before it
 * transfers anything.
 */
#include "modules/ui/file_import_dialog.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ui/named_widgets.h"
#include "frame/ui/dialog_folder.h"
#include "frame/ui/folder_chooser.h"
#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva {

namespace {
constexpr int kTexteNumero = 700;
}  // namespace

FileImportDialog::FileImportDialog(const char* nom, const QStringList& motifs, const char* transfert,
                                   const std::array<QString, 3>& entetes, const std::array<int, 3>& largeurs) {
  setObjectName(QString::fromLatin1(nom));
  // The widths are kept in pixels for tiensLargeurListe, while setColWidth below receives the
  // twips as given.
  for (size_t c = 0; c < largeurs_.size(); ++c) largeurs_[c] = twips::px(largeurs[c]);
  // Closing the dialog deletes it, so no pointer to it may be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);

  Frame2 = cadre("Frame2", "Disques - Répertoires - Fichiers");
  Drive1 = nomme(new QComboBox, "Drive1");
  Dir1 = nomme(new QListWidget, "Dir1");
  File1 = nomme(new QListWidget, "File1");
  auto* v2 = new QVBoxLayout(Frame2);
  for (QWidget* w : std::initializer_list<QWidget*>{Drive1, Dir1, File1}) v2->addWidget(w);
  Frame3 = cadre("Frame3", "Titre de l'étude");
  Label8 = libelle("Label8", "");
  Label8->setWordWrap(true);
  (new QVBoxLayout(Frame3))->addWidget(Label8);
  Frame1 = cadre("Frame1", "");
  cadre1_ = new QGridLayout(Frame1);
  Combo1 = nomme(new QComboBox, "Combo1");

  Grid1 = nomme(new QTableWidget, "Grid1");
  // Row 0 holds the headings as ordinary cells, and tiensLargeurListe measures them there.
  GridAdapter::prepare(Grid1, 2, 3);
  // Its rows come with the file chosen: the room of their scroll bar is kept from the start, so
  // that the dialog keeps its width once a file is chosen.
  Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridAdapter g(Grid1);
  g.setTextMatrix(0, 0, Session::instance().TabTXT(kTexteNumero));
  for (int c = 1; c < 3; ++c) g.setTextMatrix(0, c, entetes[static_cast<size_t>(c)]);
  if (!entetes[0].isEmpty()) g.setTextMatrix(0, 0, entetes[0]);
  for (int c = 0; c < 3; ++c) g.setColWidth(c, largeurs[static_cast<size_t>(c)]);
  tiensLargeurListe();

  Command1 = bouton("Command1", QString::fromUtf8(transfert));
  Command2 = bouton("Command2", "Quitter");
  auto* gauche = new QVBoxLayout;
  // The folder chooser takes the spare height of the left side, and the list takes the spare
  // width.
  gauche->addWidget(Frame2, 1);
  gauche->addWidget(Frame3);
  gauche->addWidget(Frame1);
  auto* haut = new QHBoxLayout;
  haut->addLayout(gauche);
  haut->addWidget(Grid1, 1);
  auto* bas = new QHBoxLayout;
  bas->addStretch();
  bas->addWidget(Command1);
  bas->addWidget(Command2);
  auto* racine = new QVBoxLayout(this);
  racine->addLayout(haut);
  racine->addLayout(bas);

  chooser_ = new FolderChooser(Drive1, Dir1, File1);
  // The patterns are in place before the first folder is listed. If the working folder cannot be
  // listed, setDossier's false is ignored and the dialog opens with its lists as they are.
  chooser_->setPatterns(motifs);
  setDossier(dialogFolder());
  // Connected after the lists are filled: File1_Click is pure virtual, and the derived dialog does
  // not exist yet while this constructor runs. Row -1 means that no file is current any more, as
  // when the list is emptied, and there is nothing to read then.
  connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) File1_Click();
  });
  // Another entry reads the files again: not once they are no longer what was read.
  connect(Combo1, &QComboBox::activated, this, [this] {
    // Qt sends activated for the user's choices only, so a dialog may fill or preset Combo1 in
    // code without starting a reading.
    if (luTient()) Combo1_Click();
  });
  connect(Command2, &QPushButton::clicked, this, &FileImportDialog::Command2_Click);
}

void FileImportDialog::tiensLargeurListe() {
  // Each column as wide as its heading asks, measured before any value comes.
  const QFontMetrics mesure(Grid1->font());
  const int marge = 2 * Grid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid1) + 8;
  // The sum starts with what surrounds the columns: the frame on both sides and the scroll bar,
  // which is permanently shown.
  int largeur = 2 * Grid1->frameWidth() + Grid1->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < Grid1->columnCount(); ++c) {
    const QTableWidgetItem* entete = Grid1->item(0, c);
    // The larger of design width and heading wins. With a margin of 14 pixels, a heading 70 wide
    // asks for 84 and widens a column designed at 60; a column without a heading cell keeps its
    // design width.
    largeur += std::max(largeurs_[static_cast<size_t>(c)],
                        entete ? mesure.horizontalAdvance(entete->text()) + marge : 0);
  }
  Grid1->setMinimumWidth(largeur);
}

bool FileImportDialog::setDossier(const QString& chemin) { return chooser_->setFolder(chemin); }

QString FileImportDialog::fichierSelectionne() const { return chooser_->selectedFile(); }

// The session unloads the window by its object name, the `nom` given to the constructor.
void FileImportDialog::Command2_Click() { Session::instance().unload(objectName()); }

// Must come before retientLu, which passes on the source_ stored here; until then it is 0.
void FileImportDialog::lie(int source, int cible) {
  source_ = source;
  Session::instance().runViews.aim(this, cible);
}

void FileImportDialog::retientLu(std::vector<std::filesystem::path> fichiers) {
  Session::instance().runViews.read(this, source_, std::move(fichiers));
}

bool FileImportDialog::luTient() { return Session::instance().runViews.confirms(this); }

bool FileImportDialog::lignesLisibles(bool lisibles) {
  if (lisibles) return true;
  Session& s = Session::instance();
  s.dialogs().message(this, s.TabERR(kMessageLignesIllisibles), s.messageTitle(), MsgButtons::Ok,
                      MsgIcon::Exclamation);
  return false;
}

}  // namespace gelva
