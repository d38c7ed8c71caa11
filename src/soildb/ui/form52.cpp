/*
 * Builds a modal question about one layer row and holds it open until a remedy is confirmed. The
 * constructor creates the widgets with French texts, then lays the interface texts over them by
 * object name. The button's click ends in accept(), while reject() is emptied, so the caller reads
 * the answer from choice() once the dialog has closed.
 */
#include "soildb/ui/form52.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "widgets/ui/grid_adapter.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

// Each name must match an objectName set in the constructor. Label3 is absent because it carries
// the row number.
const CaptionSetting kCaptions[] = {
    {156, "Label1"}, {157, "Form52"}, {158, "Frame1"}, {159, "Option1"},
    {160, "Option2"}, {161, "Option3"}, {162, "Command1"},
};

// The order fixes the answer: index k is returned by choice() as k + 1.
const char* const kOptions[] = {
    "Transformer cette couche en \"Couche indépendante\".",
    "Corriger les données de la couche en conformité avec la [Base de données].",
    "Modifier automatiquement les données dans la [Base de données].",
};

const QString kDarkRed = "color: rgb(192, 0, 0);";

}  // namespace

Form52::Form52(int row, int preselected, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("Form52");
  setWindowTitle(QString::fromUtf8("Contrôle de cohérence des données avec la [Base de données]"));
  setModal(true);

  Label1 = new QLabel(QString::fromUtf8("Une incohérence a été détectée entre la [Base de données] et la couche n° "), this);
  Label1->setObjectName("Label1");
  Label1->setStyleSheet("color: blue;");
  Label3 = new QLabel(QString::number(row), this);  // a row number: digits only
  Label3->setObjectName("Label3");
  Label3->setFrameShape(QFrame::Box);
  Label3->setAlignment(Qt::AlignCenter);
  Label3->setStyleSheet(kDarkRed + " font-weight: bold;");
  Label3->setMinimumWidth(40);

  Frame1 = new QGroupBox(QString::fromUtf8("Voulez-vous : "), this);
  Frame1->setObjectName("Frame1");
  Frame1->setStyleSheet("QGroupBox { " + kDarkRed + " }");
  auto* options = new QVBoxLayout(Frame1);
  for (int k = 0; k < 3; ++k) {
    Option[static_cast<size_t>(k)] = new QRadioButton(QString::fromUtf8(kOptions[k]), Frame1);
    Option[static_cast<size_t>(k)]->setObjectName(QString("Option%1").arg(k + 1));
    // Set on each button so that the options don't take the dark red of the frame's title.
    Option[static_cast<size_t>(k)]->setStyleSheet("color: palette(button-text);");
    options->addWidget(Option[static_cast<size_t>(k)]);
  }
  // Out-of-range values fall back to the first option: 3 checks index 2, while 0 or 4 checks index
  // 0. One option is therefore checked from the start.
  Option[static_cast<size_t>(preselected >= 1 && preselected <= 3 ? preselected - 1 : 0)]->setChecked(true);

  Command1 = new QPushButton("Mettre à jour et Quitter", this);
  Command1->setObjectName("Command1");
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &Form52::Command1_Click);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(Label1, 1);
  top->addWidget(Label3);
  layout->addLayout(top);
  layout->addWidget(Frame1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(Command1);
  bottom->addStretch();
  layout->addLayout(bottom);

  const Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  setFixedSize(twips::size(6435, 2550));
}

// Spontaneous events come from the window system, such as a restore after minimising; recentring
// then would undo a move by the user.
void Form52::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Over the window whose layer it asks about.
  if (!event->spontaneous()) centreOver(this, parentWidget());
}

int Form52::choice() const {
  for (int k = 0; k < 3; ++k)
    if (Option[static_cast<size_t>(k)]->isChecked()) return k + 1;
  return 1;
}

void Form52::Command1_Click() { accept(); }

// QDialog routes Escape and close requests here, so calling the base version would let the dialog
// end without an answer.
void Form52::reject() {}

}  // namespace gelva
