/*
 * Puts up a small application-modal window with a line of text and a bar while a command runs.
 * ProgressWindowScope makes and registers the window in its constructor and unloads it by name in
 * its destructor, so the scope object's life bounds the time on screen. In between, the command
 * reports through progress(), and each value is painted straight away.
 */
#include "widgets/ui/form48.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

constexpr CaptionSetting kCaptions[] = {
    {146, "Form48"},
    {147, "Label1"},
};

void Traduit_Form48(Form48* w) {
  applyCaptions(w, kCaptions, [](int entry) { return Session::instance().TabTXT(entry); });
}

}  // namespace

Form48::Form48(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("Form48");
  setWindowTitle("GELVA - Traitement Interne");
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(twips::size(3630, 1140));

  Label1 = new QLabel("Traitement en cours... Veuillez Patienter...", this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setStyleSheet("color: blue;");
  Label1->setGeometry(twips::rect(120, 240, 3375, 255));

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setGeometry(twips::rect(240, 600, 3135, 255));

  Traduit_Form48(this);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void Form48::setRange(int minimum, int maximum) { ProgressBar1->setRange(minimum, maximum); }

void Form48::setValue(int value) {
  ProgressBar1->setValue(value);
  // Painted at once: the command does not return to the event loop before it ends.
  ProgressBar1->repaint();
}

ProgressWindowScope::ProgressWindowScope() {
  auto& session = Session::instance();
  // A window still registered under this name goes first, so the destructor's unload by name
  // concerns the window made here.
  session.unload("Form48");
  window_ = new Form48();
  session.registerWindow(window_);
  window_->show();
}

ProgressWindowScope::~ProgressWindowScope() { Session::instance().unload("Form48"); }

// The window pointer turns null when the window is destroyed, and later calls then give the sink
// that shows nothing. A reference kept from an earlier call does not switch over.
modules::ProgressSink& ProgressWindowScope::progress() {
  if (window_) return *window_;
  return none_;
}

}  // namespace gelva
