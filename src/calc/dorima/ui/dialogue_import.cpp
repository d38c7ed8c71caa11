#include "calc/dorima/ui/dialogue_import.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "calc/dorima/ui/form18.h"
#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva::dorima {

namespace {
constexpr int kMessageBasesSansContrainte = 211;
}  // namespace

DialogueImport::DialogueImport(const char* nom, const QString& motif, const std::array<int, 3>& largeurs)
    : FileImportDialog(nom, {motif}, "Transférer les données vers Dorima >>", {QString(), "Z", "Sigma"}, largeurs) {
  Command1->setEnabled(false);
  connect(Command1, &QPushButton::clicked, this, &DialogueImport::Command1_Click);
}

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
    if (const std::optional<Transfert> t = transfert(lignes_, dorima->niveaux())) {
      dorima->recoitTransfert(*t);
      // The bases no row stood at are left empty, and said.
      if (const std::vector<std::string> vides = basesSansContrainte(*t); !vides.empty()) {
        QStringList niveaux;
        for (const std::string& z : vides) niveaux << QString::fromStdString(z);
        Session& s = Session::instance();
        s.dialogs().message(this, s.TabERR(kMessageBasesSansContrainte) + niveaux.join(", "), s.messageTitle(),
                            MsgButtons::Ok, MsgIcon::Exclamation);
      }
    }
  Session::instance().unload(objectName());
}

}  // namespace gelva::dorima
