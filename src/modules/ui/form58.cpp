/*
 * Shows a small wait window while a longer task runs. load() raises the one already registered, or
 * builds it, applies its captions, registers it with the session and centres it on the primary
 * screen. Closing it deletes it.
 */
#include "modules/ui/form58.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
const CaptionSetting kCaptions[] = {{1, "Form58"}, {178, "Label1"}, {179, "Label2"}};

QLabel* blueLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet("color: blue");
  return label;
}
}  // namespace

// CustomizeWindowHint drops the default window decorations, so that the title and the close button
// named here are the ones asked for.
Form58::Form58() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form58");
  setWindowTitle("GELVA");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(blueLabel(this, "Label1", "Assistant automatique en cours..."));
  layout->addWidget(blueLabel(this, "Label2", "Veuillez patienter SVP."));
}

Form58* Form58::load() {
  Session& s = Session::instance();
  if (auto* loaded = s.windowAs<Form58>("Form58")) {
    loaded->raise();
    return loaded;
  }
  auto* w = new Form58();
  w->Form_Load();
  s.registerWindow(w);
  w->show();
  // Centred after show(), since the size of the window's frame is not reliably known before.
  // Without a primary screen the window stays where it was shown.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = frameRect(w);
    area.moveCenter(screen->availableGeometry().center());
    placeFrame(w, area.topLeft());
  }
  return w;
}

void Form58::Form_Load() {
  Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  twips::fixClientSize(this, 3840, 975);
}

}  // namespace gelva
