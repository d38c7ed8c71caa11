/*
 * Shows the project's job number, title, comment lines and working unit, and writes them back when
 * they are stored. Loading copies the values out of the session's project into the widgets, where
 * edits stay until storeEdits puts them back; pending compares the two sides in between. The
 * constructor must come before Form_Load, which reaches the widgets by position and object name.
 * Storing a different unit also makes the other loaded windows update.
 */
#include "frame/ui/title_dialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/ui/child_window.h"
#include "frame/ui/default_button.h"
#include "frame/ui/main_window.h"
#include "frame/ui/pending_edits.h"
#include "frame/ui/session.h"
#include "frame/ui/unit_captions.h"
#include "frame/ui/status_hints.h"
#include "base/ui/twips.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

const CaptionSetting kCaptions[] = {
    {67, "Label2"}, {68, "Form30"}, {69, "Label1"},   {70, "Label3"},
    {71, "Label4"}, {72, "Label5"}, {73, "Command2"}, {108, "Command1"},
};

// An entry of 0 goes with a fixed text, which the hint filter prefers to the table entry.
const StatusHint kHints[] = {
    {"Command1", 732}, {"Command2", 733}, {"Form30", 734}, {"Option1", 736}, {"Option2", 737},
    {"Text1", 738},    {"Text2", 0, "Introduire le titre du projet."},       {"Text3", 739},
    {"Text4", 740},
};

struct Field {
  const char* label;
  const char* caption;
  int maxLength;
};

// Row k feeds text_[k], named "Text" followed by k + 1. The label numbers do not follow the rows:
// Label2 stands first and Label1 second. The loops count to 4, so a new row also needs a larger
// text_ and another project value.
const Field kFields[] = {
    {"Label2", "Numéro d'affaire :", 10},
    {"Label1", "Titre général du projet :", 39},
    {"Label3", "Commentaire 1 :", 39},
    {"Label4", "Commentaire 2 :", 39},
};

QFrame* separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

Form30::Form30() {
  setObjectName("Form30");
  setWindowTitle("Titre - n° Affaire - Commentaires");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  for (int k = 0; k < 4; ++k) {
    auto* label = new QLabel(QString::fromUtf8(kFields[k].caption), this);
    label->setObjectName(kFields[k].label);
    text_[k] = new QLineEdit(this);
    text_[k]->setObjectName(QString("Text%1").arg(k + 1));
    text_[k]->setMaxLength(kFields[k].maxLength);
    if (k == 0) text_[k]->setMaximumWidth(twips::px(1335));
    grid->addWidget(label, k, 0);
    grid->addWidget(text_[k], k, 1);
  }
  layout->addLayout(grid);
  layout->addWidget(separator(this));
  auto* units = new QHBoxLayout;
  auto* label5 = new QLabel(QString::fromUtf8("Choix de l'unité principale de travail :"), this);
  label5->setObjectName("Label5");
  // Both radio buttons have the dialog as parent, so Qt makes them exclusive: checking one
  // unchecks the other.
  option1_ = new QRadioButton("MPa", this);
  option1_->setObjectName("Option1");
  option1_->setEnabled(false);  // MN and MPa are kept when read, never chosen here
  option2_ = new QRadioButton("kPa", this);
  option2_->setObjectName("Option2");
  units->addWidget(label5);
  units->addWidget(option1_);
  units->addWidget(option2_);
  units->addStretch();
  layout->addLayout(units);
  layout->addWidget(separator(this));
  auto* buttons = new QHBoxLayout;
  command1_ = new QPushButton("Valider", this);
  command1_->setObjectName("Command1");
  command2_ = new QPushButton("Annuler et Quitter", this);
  command2_->setObjectName("Command2");
  buttons->addStretch();
  buttons->addWidget(command1_);
  buttons->addStretch();
  buttons->addWidget(command2_);
  buttons->addStretch();
  layout->addLayout(buttons);
  useDefaultButton(this, command1_, text_[0]);
  connect(command1_, &QPushButton::clicked, this, &Form30::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &Form30::Command2_Click);
}

Form30* Form30::load(bool newProject) {
  Session& s = Session::instance();
  // A dialog already loaded keeps its texts and button states; newProject has no effect on it.
  if (auto* loaded = s.windowAs<Form30>("Form30")) {
    loaded->parentWidget()->raise();
    loaded->setFocus();
    return loaded;
  }
  auto* w = new Form30();
  w->Form_Load();
  // This enabled state is also the only record that the project is new: Command1_Click reads it
  // back.
  w->command2_->setEnabled(!newProject);
  showChild(w, QPoint(0, 0));
  centreOver(w, s.mainWindow.data());
  return w;
}

void Form30::Form_Load() {
  Session& s = Session::instance();
  const Projet& p = s.projet;
  // The order must match the rows of kFields, here and in pending and storeEdits, or a text would
  // land in another project value.
  const std::string* values[] = {&p.Numero_Affaire, &p.Titre_Projet, &p.Commentaire1, &p.Commentaire2};
  for (int k = 0; k < 4; ++k) text_[k]->setText(QString::fromStdString(*values[k]));
  (p.Unites_Projet == 1 ? option1_ : option2_)->setChecked(true);
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  twips::fixClientSize(this, 6705, 3210);
  installStatusHints(this, kHints);
}

QString Form30::editsName() const { return windowTitle(); }

// Texts are trimmed as storeEdits trims them, so "123 " against a stored "123" is no edit.
bool Form30::pending() const {
  const Projet& p = Session::instance().projet;
  const std::string* values[] = {&p.Numero_Affaire, &p.Titre_Projet, &p.Commentaire1, &p.Commentaire2};
  for (int k = 0; k < 4; ++k)
    if (text_[k]->text().trimmed().toStdString() != *values[k]) return true;
  return option1_->isChecked() != (p.Unites_Projet == 1);
}

bool Form30::storeEdits() {
  Projet& p = Session::instance().projet;
  std::string* values[] = {&p.Numero_Affaire, &p.Titre_Projet, &p.Commentaire1, &p.Commentaire2};
  for (int k = 0; k < 4; ++k) *values[k] = text_[k]->text().trimmed().toStdString();
  const int avant = p.Unites_Projet;
  // Any unit other than 1 shows as kPa and is stored as 1000; a project read with 0 thus counts as
  // changed here.
  p.Unites_Projet = option1_->isChecked() ? 1 : 1000;
  // The windows open name the new unit at once.
  if (p.Unites_Projet != avant) uniteProjetChangee();
  return true;
}

void Form30::Command1_Click() {
  Session& s = Session::instance();
  storeEdits();
  // Read before the unload, since the button belongs to the dialog being unloaded.
  const bool newProject = !command2_->isEnabled();
  s.unload("Form30");
  if (newProject) {
    if (auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data())) main->trigger("Base_caract");
  }
}

void Form30::Command2_Click() { Session::instance().unload("Form30"); }

void Form30::closeEvent(QCloseEvent* event) {
  // The base handler, which lets the close go on, runs only when mayCloseHolder agrees.
  if (mayCloseHolder(this, *this, event)) QWidget::closeEvent(event);
}

// k counts from 1 as in the object names: Text(1) is text_[0], Text(4) the last. The range is not
// checked.
QLineEdit* Form30::Text(int k) const { return text_[k - 1]; }
QRadioButton* Form30::Option(int k) const { return k == 1 ? option1_ : option2_; }
QPushButton* Form30::Command(int k) const { return k == 1 ? command1_ : command2_; }

}  // namespace gelva
