#include "soildb/ui/form42.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "widgets/ui/grid_adapter.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
// Leading and trailing spaces only: tabs and other blanks are the user's.
QString trimSpaces(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b);
}
}  // namespace

Form42::Form42(QTableWidget* grid, int row, int col, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      Ligne_Cellule_Editee(row),
      Colonne_Cellule_Editee(static_cast<int16_t>(col)),
      grid_(grid),
      cible_(grid, row, col) {
  setObjectName("Form42");
  setWindowTitle("Modification du contenu de la cellule");
  // Valider, Annuler, Escape and the close box all end the dialog, which then goes.
  connect(this, &QDialog::finished, this, &QObject::deleteLater);
  setModal(false);

  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Command2 = new QPushButton("Annuler", this);
  Command2->setObjectName("Command2");
  Command1 = new QPushButton("Valider", this);
  Command1->setObjectName("Command1");
  // Enter belongs to Text1 alone: no button of the dialog takes it.
  for (QPushButton* b : {Command1, Command2}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(Text1, 1);
  layout->addWidget(Command2);
  layout->addWidget(Command1);
  twips::fixClientSize(this, 6615, 555);

  // The editor has no caption routine: its buttons take the texts other windows' routines give.
  const CaptionSetting captions[] = {{108, "Command1"}, {34, "Command2"}};
  applyCaptions(this, captions, [](int entry) { return Session::instance().TabTXT(entry); });

  connect(Command1, &QPushButton::clicked, this, &Form42::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form42::Command2_Click);
  connect(Text1, &QLineEdit::returnPressed, this, &Form42::Command1_Click);
}

void Form42::Command1_Click() {
  if (grid_) {
    if (!cibleOuverte(cible_, this)) return;
    GridAdapter(grid_).setTextMatrix(cible_.ligneActuelle(), Colonne_Cellule_Editee, trimSpaces(Text1->text()));
    grid_->viewport()->update();
  }
  accept();
}

void Form42::Command2_Click() { reject(); }

Form42* openNameEditor(QTableWidget* grid, int row, int col) {
  if (!grid || col != 1 || row < 1) return nullptr;
  const QString text = GridAdapter(grid).TextMatrix(row, col);
  if (trimSpaces(text).isEmpty()) return nullptr;
  auto& session = Session::instance();
  session.Grille_Courante = grid;
  session.unload("Form42");
  auto* editor = new Form42(grid, row, col, session.mainWindow);
  session.registerWindow(editor);
  editor->Text1->setText(text);
  editor->show();
  // Over the grid whose name it edits.
  centreOver(editor, grid);
  editor->Text1->setFocus();
  return editor;
}

}  // namespace gelva
