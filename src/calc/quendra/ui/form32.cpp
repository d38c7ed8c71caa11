/*
 * Shows an editable list of pile families and, on the button, writes the accepted text into one
 * cell of the target grid. The row is asked of cible_ at that click, not when the window opens,
 * because the grid can change in between. A refused text leaves the grid untouched and the window
 * open; an accepted one closes it.
 */
#include "calc/quendra/ui/form32.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "base/ui/named_widgets.h"
#include "calc/quendra/saisie_quendra.h"
#include "frame/ui/session.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/grid_adapter.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
const CaptionSetting kCaptions[] = {{76, "Label1"}, {77, "Form32"}, {108, "Command1"}};
}  // namespace

Form32::Form32(const CelluleCible& cible, const std::vector<std::string>& familles) : cible_(cible) {
  setObjectName("Form32");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8("Choix de la famille de pieux"));
  auto* h = new QHBoxLayout(this);
  Combo1 = nomme(new QComboBox, "Combo1");
  // The user may type a family that is not in the list, hence the check in Command1_Click.
  Combo1->setEditable(true);
  for (const std::string& f : familles) Combo1->addItem(QString::fromStdString(f));
  Combo1->setCurrentIndex(0);
  QPushButton* valider = bouton("Command1", "Valider");
  h->addWidget(libelle("Label1", "Famille :"));
  h->addWidget(Combo1);
  h->addWidget(valider);
  connect(valider, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
}

void Form32::Command1_Click() {
  if (!cibleOuverte(cible_, this)) return;
  GridAdapter a(cible_.grille);
  const int ligne = cible_.ligneActuelle();
  const QString famille = Combo1->currentText().trimmed();
  // Any other text would be shown as typed and stored as family 0: refused here, the box left
  // open on it.
  if (!quendra::familleValide(famille.toStdString())) {
    // The message names the cell by row number and column heading, with line breaks in the heading
    // folded to spaces: row 3 under "Fam" gives "3 : Fam".
    const std::string cellule = std::to_string(ligne) + " : " + a.TextMatrix(0, quendra::kColonneFamille).simplified().toStdString();
    showEntryMessages(this, {quendra::messageFamilleInvalide(cellule)});
    Combo1->setFocus();
    Combo1->lineEdit()->selectAll();
    return;
  }
  a.setTextMatrix(ligne, quendra::kColonneFamille, famille);
  a.setRow(ligne);
  a.setCol(quendra::kColonneFamille);
  close();
}

}  // namespace gelva
