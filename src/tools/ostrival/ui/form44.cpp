#include "tools/ostrival/ui/form44.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/twips.h"
#include "base/file_error.h"
#include "frame/ui/child_window.h"
#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_run.h"
#include "frame/ui/status_hints.h"
#include "tools/ostrival/curve_files.h"
#include "tools/ostrival/ui/combination_files.h"
#include "tools/ostrival/ui/combination_module.h"
#include "tools/ostrival/ui/frm_graphostrival.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

const CaptionSetting kCaptions[] = {{126, "Form44"},   {127, "Frame1"},   {128, "Command1"}, {129, "Command2"},
                                    {130, "Command3"}, {131, "Command4"}, {6, "Command5"}};
// The tool has no hint of its own: over it, the status bar says nothing rather than what the
// window the mouse came from said.
const StatusHint kHints[] = {{"Form44", 0, ""}};

QLabel* pathLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Box);
  label->setStyleSheet("color: blue;");
  label->setMinimumWidth(twips::px(8655));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

Form44::Form44(ostrival::CombinationFiles& choix) : choix_(choix) {
  setObjectName("Form44");
  setWindowTitle("OSTRIVAL");
  const char* captions[] = {"Sélectionner le Premier fichier :", "Sélectionner le Second fichier :",
                            "Combiner les deux fichiers", "Graphiques", "Quitter"};
  for (int i = 0; i < 5; ++i) {
    commands_[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
    commands_[i]->setObjectName(QString("Command%1").arg(i + 1));
  }
  frame1_ = new QGroupBox(QString::fromUtf8("Choix des fichiers à combiner "), this);
  frame1_->setObjectName("Frame1");
  label1_ = pathLabel("Label1", frame1_);
  label2_ = pathLabel("Label2", frame1_);
  auto* files = new QVBoxLayout(frame1_);
  for (auto [button, label] : {std::pair{commands_[0], label1_}, std::pair{commands_[1], label2_}}) {
    button->setParent(frame1_);
    files->addWidget(button, 0, Qt::AlignLeft);
    files->addWidget(label);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (int i = 2; i < 5; ++i) buttons->addWidget(commands_[i]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame1_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(commands_[0], &QPushButton::clicked, this, &Form44::Command1_Click);
  connect(commands_[1], &QPushButton::clicked, this, &Form44::Command2_Click);
  connect(commands_[2], &QPushButton::clicked, this, &Form44::Command3_Click);
  connect(commands_[3], &QPushButton::clicked, this, &Form44::Command4_Click);
  connect(commands_[4], &QPushButton::clicked, this, &Form44::Command5_Click);
}

Form44* Form44::load() {
  Session& s = Session::instance();
  if (auto* loaded = s.windowAs<Form44>("Form44")) {
    bringForward(loaded);
    return loaded;
  }
  auto* w = new Form44(s.combinaison());
  w->Form_Load();
  showChild(w, QPoint(), true);
  // Over the client area of the main window whose menu opened it.
  centreOver(w, s.mainWindow);
  return w;
}

void Form44::Form_Load() {
  Session& s = Session::instance();
  ostrival::entreCombinaison();
  commands_[3]->setEnabled(false);
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  installStatusHints(this, kHints);
}

std::optional<QString> Form44::chooseFile() {
  Session& s = Session::instance();
  s.Filtre_Fichiers = kFiltreCombinaison;
  const auto path = s.dialogs().openFile(this, QString(), s.Filtre_Fichiers, QString());
  if (!path) return std::nullopt;  // cancelled: path and label stay
  const QFileInfo info(*path);
  if (!info.isFile()) {
    afficheErreur(this, FileError::fileNotFound(QDir::toNativeSeparators(*path).toStdString()));
    return std::nullopt;
  }
  return info.absoluteFilePath();
}

void Form44::Command1_Click() {
  const auto path = chooseFile();
  if (!path) return;
  choix_.Premier_Fichier_Combinaison = *path;
  choix_.Dossier_Combinaison = QFileInfo(*path).absolutePath();
  label1_->setText(*path);
  // The combined file on disk is no longer that of the files named: no chart until "Combiner".
  commands_[3]->setEnabled(false);
}

void Form44::Command2_Click() {
  const auto path = chooseFile();
  if (!path) return;
  choix_.Second_Fichier_Combinaison = *path;
  label2_->setText(*path);
  commands_[3]->setEnabled(false);
}

void Form44::Command3_Click() {
  Session& s = Session::instance();
  if (label1_->text().trimmed().isEmpty() || label2_->text().trimmed().isEmpty()) {
    s.dialogs().message(this, s.TabERR(kMessageChoisirDeuxFichiers), s.messageTitle(), MsgButtons::Ok,
                        MsgIcon::Critical);
    return;
  }
  // Another calculation is waited for: this one is refused.
  if (s.Calcul_En_Cours) {
    s.dialogs().message(this, s.TabERR(kMsgCalculEnCours), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  commands_[3]->setEnabled(false);
  commands_[4]->setEnabled(false);
  // The charts of the last combination go: the run writes it again.
  s.runViews.closeModule(ostrival::kModuleCombinaison);
  // Both names relative to the first file's folder, the solver's working folder: the second
  // file may lie elsewhere. The program's own current folder stays the project's.
  const QDir folder(choix_.Dossier_Combinaison);
  const QString first = folder.relativeFilePath(choix_.Premier_Fichier_Combinaison);
  SolverRunRequest run;
  run.solver = "ostrival";
  run.projectFolder = choix_.Dossier_Combinaison;
  run.arguments = {first, folder.relativeFilePath(choix_.Second_Fichier_Combinaison)};
  run.resultFiles = {QString::fromStdString(ostrival::combinedFileName(first.toStdString()))};
  // Failures and the stop are told by the run.
  const SolverRunResult result = runSolver(this, run);
  commands_[3]->setEnabled(result.succeeded);
  commands_[4]->setEnabled(true);
}

void Form44::Command4_Click() {
  Session& s = Session::instance();
  s.unload("frmGraphostrival");
  ostrival::entreCombinaison();
  frmGraphostrival::load();
}

void Form44::Command5_Click() { Session::instance().unload("Form44"); }

void Form44::closeEvent(QCloseEvent* event) {
  ostrival::quitteCombinaison(this);
  QWidget::closeEvent(event);
}

}  // namespace gelva
