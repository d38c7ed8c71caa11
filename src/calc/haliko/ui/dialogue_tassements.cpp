#include "calc/haliko/ui/dialogue_tassements.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "base/number_forms.h"
#include "base/paths.h"
#include "base/text_reader.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "calc/haliko/ui/messages_haliko.h"
#include "frame/ui/folder_chooser.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "project/projet.h"

namespace gelva::haliko {

namespace {
constexpr std::array<int, 3> kLargeurs = {350, 600, 1000};
constexpr int kColonneCote = 1, kColonneTassement = 2;  // of the HALIKO window's Grid5
}  // namespace

std::vector<std::string> lignesFichier(const QString& chemin) {
  if (chemin.isEmpty()) return {};
  const auto r = TextReader::open(chemin.toStdString(), nullptr);
  return r ? r->lines() : std::vector<std::string>{};
}

QString fichierVoisin(const QString& chemin, const char* extension) {
  if (chemin.size() < 4) return {};
  return QString::fromStdString(findFileNoCase((chemin.left(chemin.size() - 4) + extension).toStdString()).string());
}

std::vector<std::filesystem::path> fichiersLus(const QString& chemin, const char* extension) {
  if (chemin.isEmpty() || (extension && chemin.size() < 4)) return {};
  const QString lu = extension ? chemin.left(chemin.size() - 4) + extension : chemin;
  return {std::filesystem::path(lu.toStdString())};
}

DialogueTassements::DialogueTassements(const char* nom, const QStringList& motifs,
                                       const std::array<QString, 3>& entetes, ModuleId source)
    : FileImportDialog(nom, motifs, "Transférer les données vers Haliko >>", entetes, kLargeurs) {
  lie(moduleNumber(source), moduleNumber(ModuleId::Haliko));
  Label8->setFrameShape(QFrame::Box);
  Label8->setStyleSheet("color: blue;");
  Combo1->setStyleSheet("color: blue;");
  // Another folder shows no preview of a file that is no longer listed.
  connect(chooser(), &FolderChooser::folderChanged, this, [this] {
    Label8->clear();
    montreLignes({});
    retientLu({});
  });
  connect(Command1, &QPushButton::clicked, this, &DialogueTassements::Command1_Click);
}

void DialogueTassements::numerote(int n) {
  const QSignalBlocker calme(Combo1);
  Combo1->clear();
  for (int k = 1; k <= n; ++k) Combo1->addItem(QString::number(k));
  Combo1->setCurrentIndex(n > 0 ? 0 : -1);
}

void DialogueTassements::setEnteteValeur(const QString& texte) {
  GridAdapter(Grid1).setTextMatrix(0, 2, texte);
  tiensLargeurListe();
}

void DialogueTassements::montreLignes(std::vector<LigneApercu> lignes) {
  lignes_ = std::move(lignes);
  GridAdapter g(Grid1);
  g.setRows(static_cast<int>(lignes_.size()) + 2);
  for (int r = 1; r < g.Rows(); ++r) {
    const bool ligne = r <= static_cast<int>(lignes_.size());
    const LigneApercu vide;
    const LigneApercu& l = ligne ? lignes_[static_cast<size_t>(r - 1)] : vide;
    g.setTextMatrix(r, 0, ligne ? QString::number(r) : QString());
    g.setTextMatrix(r, 1, QString::fromStdString(l.z));
    g.setTextMatrix(r, 2, QString::fromStdString(l.valeur));
    for (int c = 1; c < 3; ++c)
      if (QTableWidgetItem* item = Grid1->item(r, c)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

void DialogueTassements::Command1_Click() {
  // What the preview shows is no longer in the files it was read from: nothing of it goes.
  if (!luTient()) return;
  Session& s = Session::instance();
  if (s.projet.sectionAs<SectionHaliko>(ModuleId::Haliko) && !lignes_.empty()) {
    Form16* f = Form16::loaded();
    if (!f) {
      s.moduleWindows().affiche(moduleNumber(ModuleId::Haliko));
      f = Form16::loaded();
    }
    if (f) {
      // The levels of the rows shown, validated or not: a layer inserted or deleted since the
      // last Valider moves the rows, and each value goes to the row of its level.
      const CotesAffichees cotes = f->cotesAffichees();
      if (!lignesLisibles(cotes.lisibles)) return;
      const auto valeurs = transfert(cotes.cotes, lignes_);
      // Every level takes the new results' settlement, or none: a value left from another
      // source would be calculated with them. The levels emptied are said.
      GridAdapter g(f->Grid5);
      QStringList vides;
      for (size_t k = 0; k < valeurs.size() && static_cast<int>(k) + 1 < g.Rows(); ++k) {
        const int r = static_cast<int>(k) + 1;
        g.setTextMatrix(r, kColonneCote, QString::fromStdString(cotes.cotes[k]));
        g.setTextMatrix(r, kColonneTassement, valeurs[k] ? QString::fromStdString(*valeurs[k]) : QString());
        if (!valeurs[k]) vides << QString::fromStdString(cotes.cotes[k]);
      }
      f->Grid5->viewport()->update();
      if (!vides.isEmpty())
        s.dialogs().message(this, s.TabERR(kMsgTassementsVides) + vides.join(", "), s.messageTitle(), MsgButtons::Ok,
                            MsgIcon::Exclamation);
    }
  }
  s.unload(objectName());
}

}  // namespace gelva::haliko
