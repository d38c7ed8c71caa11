/*
 * Two windows shown while long work runs: one with an emergency stop, one with a progress bar. The
 * session holds each under its object name, so the static load and unload find them without a
 * pointer from the caller. The stop travels through the session's Arret_Calcul flag: load clears
 * it, a click on the stop label sets it, closes the window and then calls onStop.
 */
#include "frame/ui/calculation_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QVBoxLayout>

#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
const CaptionSetting kForm40Captions[] = {{109, "Label1"}, {110, "Label3"}, {112, "Label2"}};

QWidget* mainWindow() { return Session::instance().mainWindow.data(); }
}  // namespace

Form40::Form40(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint) {
  setObjectName("Form40");
  setStyleSheet("#Form40 { border: 1px solid palette(dark); background: palette(window); }");
  auto* layout = new QVBoxLayout(this);
  label1_ = new QLabel("Calcul en cours...", this);
  label1_->setObjectName("Label1");
  QFont bold = label1_->font();
  bold.setBold(true);
  label1_->setFont(bold);
  label3_ = new QLabel("(Veuillez patienter SVP)", this);
  label3_->setObjectName("Label3");
  label2_ = new QLabel(QString::fromUtf8("Arrêt d'Urgence"), this);
  label2_->setObjectName("Label2");
  label2_->setFrameShape(QFrame::Box);
  label2_->setStyleSheet("color: blue; padding: 2px 8px;");
  label2_->setCursor(Qt::PointingHandCursor);
  // A QLabel has no click signal, so the filter catches the mouse release on it.
  label2_->installEventFilter(this);
  for (QLabel* l : {label1_, label3_}) {
    l->setAlignment(Qt::AlignCenter);
    layout->addWidget(l);
  }
  label2_->setAlignment(Qt::AlignCenter);
  layout->addWidget(label2_, 0, Qt::AlignHCenter);
}

Form40* Form40::load(QWidget* caller) {
  Session& s = Session::instance();
  unload();
  QWidget* main = mainWindow();
  auto* w = new Form40(main);
  applyCaptions(w, kForm40Captions, [&s](int entry) { return s.TabTXT(entry); });
  // The size is fixed before centring, which works from it. Twips are 1/1440 inch: at 96 dots per
  // inch, 3165 by 1785 is 211 by 119 pixels.
  twips::fixClientSize(w, 3165, 1785);
  // Over the window whose run it shows, where the user looks, not in a corner over another.
  centreOver(w, caller ? caller : main);
  s.registerWindow(w);
  // Cleared at each load, in validation mode too, so that a stop asked of an earlier run does not
  // carry over to this one.
  s.Arret_Calcul = 0;
  if (s.Mode_Validation != 1) {
    w->setWindowModality(Qt::ApplicationModal);
    w->busy_ = std::make_unique<RunInProgress>(main, w);
    w->show();
  }
  return w;
}

void Form40::unload() {
  Session& s = Session::instance();
  if (auto* w = s.windowAs<Form40>("Form40")) {
    // Must come before the session's unload: while it is false, closeEvent refuses every close.
    w->closing_ = true;
    w->busy_.reset();
  }
  s.unload("Form40");
}

void Form40::Label2_Click() {
  Session::instance().Arret_Calcul = 1;
  label2_->setStyleSheet("color: black; padding: 2px 8px;");
  // Copied out first, because unload may destroy this window and its onStop member with it; from
  // there on no member may be touched.
  auto stop = onStop;
  unload();
  if (stop) stop();
}

bool Form40::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label2_ && event->type() == QEvent::MouseButtonRelease) {
    Label2_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Only the emergency stop or the caller close the window.
void Form40::closeEvent(QCloseEvent* event) {
  if (closing_) event->accept();
  else event->ignore();
}

void Form40::keyPressEvent(QKeyEvent* event) {
  // QDialog answers Escape by rejecting the dialog, which would take the window away while the run
  // goes on.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

FrmAttend::FrmAttend(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAttend");
  setWindowTitle("Calcul en cours");
  resize(twips::size(4290, 1680));
  auto* layout = new QVBoxLayout(this);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  QFont f = label1_->font();
  f.setPointSize(18);
  label1_->setFont(f);
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  progress_->setRange(0, 100);
  layout->addWidget(label1_);
  layout->addWidget(progress_);
}

FrmAttend* FrmAttend::load() {
  Session& s = Session::instance();
  // A second load hands back the window already open, with its text and progress as they stand.
  if (auto* existing = s.windowAs<FrmAttend>("frmAttend")) return existing;
  auto* w = new FrmAttend(mainWindow());
  s.registerWindow(w);
  w->show();
  // Over the main window's client area, title bar included.
  centreOver(w, mainWindow());
  return w;
}

void FrmAttend::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void FrmAttend::unload() { Session::instance().unload("frmAttend"); }

void FrmAttend::progression(int valeur) {
  // QProgressBar ignores a value outside its range: 120 would leave the bar where it was.
  progress_->setValue(valeur);
  repaint();
}

}  // namespace gelva
