#include "frame/ui/dialog_keys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <string_view>

namespace gelva {

namespace {

// A dialog's buttons, by object name: the one Enter presses when no button has the focus, and
// the one Escape presses (none: Escape closes the dialog as its close box does; several, blank
// separated: the one on the tab shown). A cancel button that is disabled keeps its dialog open:
// the title dialog of a new project ends only by OK, the validation tool while it runs.
struct DialogButtons {
  std::string_view dialog;
  const char* byDefault;
  const char* cancel;
};

constexpr DialogButtons kDialogs[] = {
    {"Form30", nullptr, "Command2"},          {"Rep_Défaut", "OKButton", "CancelButton"},
    {"Form6", "Command1", "Command2"},        {"Form9", nullptr, nullptr},
    {"Form24", nullptr, "Command1"},          {"Form55", "Command1", nullptr},
    {"Form39", "Command1", nullptr},          {"Form25", "Command1", "Command2"},
    {"Form26", nullptr, "Command1"},          {"Form27", nullptr, "Command1"},
    {"Form28", nullptr, "Command1"},          {"Form29", nullptr, nullptr},
    {"Form12", nullptr, "Command2"},          {"Form13", nullptr, "Command2"},
    {"Form14", nullptr, "Command2"},          {"Form15", nullptr, "Command2"},
    {"Form32", "Command1", nullptr},          {"Form33", nullptr, nullptr},
    {"Form35", nullptr, "Command2"},          {"Form36", nullptr, "Command2"},
    {"Form8", "Command1", nullptr},           {"Form37", nullptr, "Command2"},
    {"Form47", nullptr, "Command2"},          {"Form62", nullptr, "Command2"},
    {"Form43", nullptr, "Command2"},          {"Form57", nullptr, "Command2"},
    {"Form45", nullptr, nullptr},             {"Form41", nullptr, nullptr},
    {"Form19", nullptr, nullptr},
    {"Form50", nullptr, "Command1"},          {"Form51", nullptr, "Command2"},
    {"Form53", nullptr, "Command2"},          {"Form2", "Command1", "Command2"},
    {"Mise_Forme", "CmdOK", "CmdAnnuler"},    {"frmImpression", "CmdValider", "CmdAnnuler"},
    {"Form44", nullptr, "Command5"},          {"Form60", nullptr, nullptr},
    {"frmMot_passe2", nullptr, nullptr},      {"Form54", "Command1", nullptr},
    {"frmAbout", nullptr, "cmdOK"},
    // Two windows of the main window that close as the dialogs do: the database window by its
    // "Quitter SANS Valider", the validation tool by its "Quitter".
    {"Form22", nullptr, "Command1"},          {"frmvalid", nullptr, "CmdQuitter CmdQuitterValid CmdQuitterErr"},
};

const DialogButtons* dialogOf(const QWidget* w) {
  const QByteArray name = w->objectName().toUtf8();
  for (const DialogButtons& d : kDialogs)
    if (d.dialog == std::string_view(name.constData(), static_cast<size_t>(name.size()))) return &d;
  return nullptr;
}

// The widget a window is made of: a window of its own, or the window inside a frame of the main
// window. A key no control took reaches it last.
bool isWindowRoot(const QWidget* w) { return w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

// The window a key reached last: the window itself, or the one a frame of the main window holds
// (a window with no control to take the keys leaves them to its frame: the module chooser, the
// help figure).
QWidget* windowReached(QWidget* w) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) return frame->widget();
  return isWindowRoot(w) ? w : nullptr;
}

QPushButton* buttonOf(QWidget* root, const char* names) {
  if (!names) return nullptr;
  for (const QString& name : QString::fromUtf8(names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    if (auto* b = root->findChild<QPushButton*>(name); b && b->isVisible()) return b->isEnabled() ? b : nullptr;
  return nullptr;
}

QPushButton* defaultButtonOf(QWidget* root) {
  for (QPushButton* b : root->findChildren<QPushButton*>())
    if (b->isDefault() && b->isVisible() && b->isEnabled() && b->window() == root->window()) return b;
  return nullptr;
}

class DialogKeys : public QObject {
 public:
  explicit DialogKeys(QObject* parent) : QObject(parent) { setObjectName("gelvaDialogKeys"); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      markDefault(watched);
      return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return enter(w);
      case Qt::Key_Escape:
        return escape(w);
      default:
        return false;
    }
  }

 private:
  static void markDefault(QObject* watched) {
    if (!watched->isWidgetType()) return;
    auto* w = static_cast<QWidget*>(watched);
    if (!isWindowRoot(w)) return;
    if (const DialogButtons* d = dialogOf(w); d && d->byDefault)
      if (auto* b = w->findChild<QPushButton*>(QString::fromUtf8(d->byDefault))) b->setDefault(true);
  }

  static bool enter(QWidget* w) {
    // The button with the focus, as Space presses it.
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
      auto* b = static_cast<QAbstractButton*>(w);
      if (!b->hasFocus() || !b->isEnabled()) return false;
      b->click();
      return true;
    }
    // Reaching the window, the key was taken by no control: the default button. A dialog box of
    // the toolkit does this itself.
    if (!isWindowRoot(w) || qobject_cast<QDialog*>(w)) return false;
    QPushButton* b = defaultButtonOf(w);
    if (!b) return false;
    b->click();
    return true;
  }

  static bool escape(QWidget* reached) {
    QWidget* w = windowReached(reached);
    if (!w || qobject_cast<QDialog*>(w)) return false;
    const DialogButtons* d = dialogOf(w);
    if (!d) return false;
    if (d->cancel) {
      if (QPushButton* b = buttonOf(w, d->cancel)) b->click();
      return true;
    }
    QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    (frame ? frame : w)->close();
    return true;
  }
};

}  // namespace

void installDialogKeys() {
  auto* app = qApp;
  if (!app || app->findChild<QObject*>("gelvaDialogKeys", Qt::FindDirectChildrenOnly)) return;
  app->installEventFilter(new DialogKeys(app));
}

}  // namespace gelva
