#include "calc/dorima/ui/dialogue_import.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "base/number_forms.h"
#include "calc/dorima/ui/form18.h"
#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/target_cell.h"

namespace gelva::dorima {

namespace {
constexpr int kMessageBasesSansContrainte = 211;
// Q1 typed (%1) replaced by the results' (%2).
constexpr int kMessageQ1Remplacee = 238;
}  // namespace

DialogueImport::DialogueImport(const char* nom, const QString& motif, const std::array<int, 3>& largeurs,
                               ModuleId source)
    : FileImportDialog(nom, {motif}, "Transférer les données vers Dorima >>", {QString(), "Z", "Sigma"}, largeurs) {
  lie(moduleNumber(source), moduleNumber(ModuleId::Dorima));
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
  if (lignes_.empty() || !luTient()) return;
  Session& s = Session::instance();
  // The window it was to fill was closed: nothing written, the list kept for when it is open.
  Form18* dorima = Form18::loaded();
  if (!dorima) {
    s.dialogs().message(this, s.TabERR(kMessageCibleFermee), s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  // The levels of the rows shown, validated or not: a layer inserted or deleted since the
  // last Valider moves the rows, and each stress goes to the row of its level.
  const std::optional<NiveauxDorima> niveaux = dorima->niveaux();
  if (!lignesLisibles(niveaux.has_value())) return;
  if (const std::optional<Transfert> t = transfert(lignes_, *niveaux)) {
    const QString q1 = dorima->Text4->text().trimmed();
    dorima->recoitTransfert(*t);
    // Q1 may lie out of sight, on another tab: a stress it held that the import replaces is
    // said, with the bases no row stood at (left empty), in one box.
    QStringList dit;
    const std::string ancien = q1.toStdString();
    const bool tenu = !q1.isEmpty() && !(isNumber(ancien) && Val(ancien) == 0);
    if (t->q1 && tenu && !(isNumber(ancien) && Val(ancien) == Val(*t->q1)))
      dit << s.TabERR(kMessageQ1Remplacee).arg(q1, QString::fromStdString(*t->q1));
    if (const std::vector<std::string> vides = basesSansContrainte(*t); !vides.empty()) {
      QStringList bases;
      for (const std::string& z : vides) bases << QString::fromStdString(z);
      dit << s.TabERR(kMessageBasesSansContrainte) + bases.join(", ");
    }
    if (!dit.isEmpty())
      s.dialogs().message(this, dit.join("\n\n"), s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
  }
  s.unload(objectName());
}

}  // namespace gelva::dorima
