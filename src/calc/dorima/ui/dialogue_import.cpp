#include "calc/dorima/ui/dialogue_import.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "calc/dorima/ui/form18.h"
#include "frame/ui/error_report.h"
#include "frame/ui/folder_chooser.h"
#include "frame/ui/session.h"
#include "modules/ui/grid_adapter.h"

namespace gelva::dorima {

namespace {
constexpr int kTexteNumero = 700;
}  // namespace

DialogueImport::DialogueImport(const char* nom, const QString& motif, const std::array<int, 3>& largeurs) {
  setObjectName(QString::fromLatin1(nom));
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
  GridAdapter::prepare(Grid1, 2, 3);
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridAdapter g(Grid1);
  g.setTextMatrix(0, 0, Session::instance().TabTXT(kTexteNumero));
  g.setTextMatrix(0, 1, "Z");
  g.setTextMatrix(0, 2, "Sigma");
  for (int c = 0; c < 3; ++c) g.setColWidth(c, largeurs[static_cast<size_t>(c)]);

  Command1 = bouton("Command1", "Transférer les données vers Dorima >>");
  Command2 = bouton("Command2", "Quitter");
  auto* gauche = new QVBoxLayout;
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
  Command1->setEnabled(false);

  chooser_ = new FolderChooser(Drive1, Dir1, File1);
  chooser_->setPatterns({motif});
  setDossier(QDir::currentPath());
  connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) File1_Click();
  });
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(Command1, &QPushButton::clicked, this, &DialogueImport::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &DialogueImport::Command2_Click);
}

bool DialogueImport::setDossier(const QString& chemin) { return chooser_->setFolder(chemin); }

QString DialogueImport::fichierSelectionne() const { return chooser_->selectedFile(); }

void DialogueImport::signale(const FileError& erreur) { afficheErreur(this, erreur); }

void DialogueImport::numerote(int n) {
  const QSignalBlocker calme(Combo1);
  Combo1->clear();
  for (int k = 1; k <= std::max(n, 1); ++k) Combo1->addItem(QString::number(k));
  Combo1->setCurrentIndex(0);
}

void DialogueImport::montreLignes(std::vector<LigneContrainte> lignes, const FileError& erreur) {
  if (erreur) {
    signale(erreur);
    lignes.clear();
  }
  lignes_ = std::move(lignes);
  GridAdapter g(Grid1);
  // Every row found is listed: the list grows with them.
  g.setRows(static_cast<int>(lignes_.size()) + 2);
  for (int r = 1; r < g.Rows(); ++r) {
    const bool ligne = r <= static_cast<int>(lignes_.size());
    g.setTextMatrix(r, 0, ligne ? QString::number(r) : QString());
    g.setTextMatrix(r, 1, ligne ? QString::fromStdString(lignes_[static_cast<size_t>(r - 1)].z) : QString());
    g.setTextMatrix(r, 2, ligne ? QString::fromStdString(lignes_[static_cast<size_t>(r - 1)].sigma) : QString());
    for (int c = 1; c < 3; ++c)
      if (QTableWidgetItem* item = Grid1->item(r, c)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  Command1->setEnabled(!lignes_.empty());
}

void DialogueImport::Command1_Click() {
  // An empty list transfers nothing: the supplements typed stay.
  if (lignes_.empty()) return;
  if (Form18* dorima = Form18::loaded())
    if (const std::optional<Transfert> t = transfert(lignes_, dorima->niveaux())) dorima->recoitTransfert(*t);
  Session::instance().unload(objectName());
}

void DialogueImport::Command2_Click() { Session::instance().unload(objectName()); }

}  // namespace gelva::dorima
