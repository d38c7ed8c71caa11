#include "modules/ui/form6.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/ui/child_window.h"
#include "frame/ui/dialog_folder.h"
#include "frame/ui/main_window.h"
#include "frame/ui/edits_holder.h"
#include "frame/ui/pending_edits.h"
#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "modules/ui/module_commands.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

const CaptionSetting kCaptions[] = {
    {180, "Form6"},   {181, "Frame1"},  {182, "Option1"}, {25, "Option2"},   {26, "Option3"},  {27, "Option4"},
    {183, "Option5"}, {28, "Option6"},  {29, "Option7"},  {30, "Option8"},   {184, "Command1"}, {34, "Command2"},
};

struct ImportChoice {
  const char* caption;
  const char* filter;
};

// By module number; TarVelo's label has no blank before its parenthesis here.
const ImportChoice kChoices[] = {
    {"Calvorin", "Calvorin (*.cvr *.F02)|*.cvr;*.F02|"},  {"Dorima", "Dorima (*.drm)|*.drm|"},
    {"Haliko", "Haliko (*.hlk *.hlo)|*.hlk;*.hlo|"},      {"Joraven", "Joraven (*.jrv)|*.jrv|"},
    {"Quendra", "Quendra (*.qnd *.qnr)|*.qnd;*.qnr|"},    {"Sartovine", "Sartovine (*.szo *.szp)|*.szo;*.szp|"},
    {"TarVelo", "TarVelo(*.tvq)|*.tvq|"},                 {"WindAxel", "WindAxel (*.wdx)|*.wdx|"},
};

// Windows a successful import closes.
const char* const kClosedAfterImport[] = {"Form9", "Form22", "Form30"};

}  // namespace

Form6::Form6() {
  setObjectName("Form6");
  setWindowTitle("Importation de fichiers");
  auto* layout = new QHBoxLayout(this);
  auto* frame = new QGroupBox(QString::fromUtf8("Fichier à importer"), this);
  frame->setObjectName("Frame1");
  auto* options = new QVBoxLayout(frame);
  auto* group = new QButtonGroup(this);
  for (int k = 0; k < 8; ++k) {
    option_[k] = new QRadioButton(kChoices[k].caption, frame);
    option_[k]->setObjectName(QString("Option%1").arg(k + 1));
    group->addButton(option_[k], k + 1);
    options->addWidget(option_[k]);
  }
  layout->addWidget(frame);
  auto* buttons = new QVBoxLayout;
  auto* command1 = new QPushButton("Importer un fichier", this);
  command1->setObjectName("Command1");
  auto* command2 = new QPushButton("Annuler", this);
  command2->setObjectName("Command2");
  buttons->addWidget(command1);
  buttons->addStretch();
  buttons->addWidget(command2);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(command1, &QPushButton::clicked, this, &Form6::Command1_Click);
  connect(command2, &QPushButton::clicked, this, &Form6::Command2_Click);
}

Form6* Form6::load() {
  Session& s = Session::instance();
  if (auto* loaded = s.windowAs<Form6>("Form6")) {
    loaded->parentWidget()->raise();
    return loaded;
  }
  auto* w = new Form6();
  w->Form_Load();
  showChild(w, QPoint(0, 0));
  centreOver(w, s.mainWindow.data());
  return w;
}

void Form6::Form_Load() {
  Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  twips::fixClientSize(this, 4080, 2685);
  // The module of the last open or import started; CALVORIN before any.
  const int k = s.Module_Importe >= 1 && s.Module_Importe <= 8 ? s.Module_Importe : 1;
  option_[k - 1]->setChecked(true);
}

void Form6::Command1_Click() {
  Session& s = Session::instance();
  int k = 1;
  while (k < 8 && !option_[k - 1]->isChecked()) ++k;
  s.Module_Importe = k;
  // The windows a successful import closes ask first about what they show and have not stored
  // (Oui stores it, Non drops it); Annuler leaves everything, this dialog too, as it was.
  for (const char* name : kClosedAfterImport)
    if (auto* holder = dynamic_cast<EditsHolder*>(s.window(name)))
      if (!settlePendingEdits(this, *holder)) return;
  auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data());
  // The file replaces the module's data: they may be saved first.
  if (main && !mayReplaceModuleData(*main, this, k)) {
    s.unload("Form6");
    return;
  }
  const auto chosen = s.dialogs().openFile(this, windowTitle(), kChoices[k - 1].filter, dialogFolder());
  // The dialog closes however the import ends. Only the chosen file's read is a module-file
  // read: a project opened meanwhile reads its sections as usual.
  s.unload("Form6");
  if (!chosen || !main) return;
  if (!openModuleFile(*main, k, *chosen, false)) return;
  for (const char* name : kClosedAfterImport) s.unload(name);
}

void Form6::Command2_Click() { Session::instance().unload("Form6"); }

}  // namespace gelva
