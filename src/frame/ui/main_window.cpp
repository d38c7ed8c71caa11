/*
 * Makes the main window: the area of child windows, the menus, two tool bars and the status bar.
 * Menu entries and most tool buttons meet in trigger(), which runs the command stored under the
 * entry's name by setCommand(); work that belongs elsewhere is reached through optional hooks,
 * tested before each call. The constructor builds the controls, then MDIForm_Load() ties them to
 * the session and starts the first project. Afterwards the activation of a child window decides
 * which context menu shows and which module is current.
 */
#include "frame/ui/main_window.h"
#include "frame/ui/independent_layer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "frame/ui/child_window.h"
#include "frame/ui/dialog_keys.h"
#include "frame/ui/first_field.h"
#include "frame/ui/main_menu_table.h"
#include "frame/ui/main_window_captions.h"
#include "frame/ui/session.h"
#include "frame/ui/toolbar_icons.h"
#include "frame/ui/when_on_screen.h"
#include "frame/ui/module_window.h"
#include "project/module_descriptors.h"

namespace gelva {

namespace {

struct ToolButton {
  const char* key;
  const char* tip;
};

// A key serves as icon name, as the end of the button's objectName and as the argument of
// Toolbar1_ButtonClick(). "Enregistrer" has no row in kToolCommands because that method handles it
// apart.
const ToolButton kToolbar1[] = {
    {"Nouveau", "Nouveau projet complet"},
    {"Module", "Nouveau module"},
    {"Ouvrir", "Ouvrir un projet"},
    {"Enregistrer", "Enregistrer le projet"},
    {"Importer", "Importer des données pour un module de calcul"},
    {"Imprimer", "Définir les paramètres de l'imprimante"},
    {"Titre", "Titre - Commentaire - Unités"},
    {"Base", "Accés à la Base de Données des couches de sol"},
    {"Copier", "Copier les données d'un tableau"},
    {"Coller", "Coller les données dans un tableau"},
    {"Supprimer", "Supprimer des données dans un tableau"},
    {"Help", "Aide générale de GeLva"},
};

// The general tool bar's keys and the entries they run; the grid keys act only while a
// data grid has the focus.
struct ToolCommand {
  // The button's key in kToolbar1, which may differ from the entry: "Imprimer" runs
  // "Configuration_Imp", not the "Imprim" entry.
  const char* key;
  const char* entry;
  bool needsActiveGrid;
};

const ToolCommand kToolCommands[] = {
    {"Nouveau", "Nouveau_Projet", false}, {"Module", "Nouveau_Module", false},
    {"Ouvrir", "Ouvrir_Projet", false},   {"Importer", "Importer", false},
    {"Imprimer", "Configuration_Imp", false}, {"Titre", "Titre_et_commentaires", false},
    {"Base", "Base_caract", false},       {"Copier", "Copier", true},
    {"Coller", "Coller", true},           {"Supprimer", "Supprimer", true},
    {"Help", "Aide", false},
};

}  // namespace

// The menus and tool bars must exist before setBandVisible() or action() is used, since both work
// on what the build methods create.
MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MDIForm1");
  setWindowTitle("GELVA");
  setWindowIcon(toolbarIcon("Programme"));
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName("MDIArea");
  mdi_->setBackground(QApplication::palette().color(QPalette::Dark));
  // A window that closes hands the front to the one used before it (the window that called a
  // dialog, the window a generator filled), not to the next one made (the 3D window).
  mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  installDialogKeys();
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &MDIForm1::onSubWindowActivated);
  buildMenus();
  buildToolbars();
  buildStatusBar();
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, &MDIForm1::Timer1_Timer);
  resize(1100, 760);

  // Goes through close() so that closeEvent() can still ask about unsaved work.
  setCommand("Quitter", [this] { close(); });
  // Qt has already flipped the entry's check mark when this runs. The new state is taken from the
  // bar itself, and setBandVisible() then sets the mark to match.
  setCommand("Module", [this] { setBandVisible(2, !bandVisible(2)); });
  setCommand("général", [this] { setBandVisible(1, !bandVisible(1)); });
}

// The area outlives the menus while the window is destroyed: stop following its activations.
MDIForm1::~MDIForm1() { disconnect(mdi_, nullptr, this, nullptr); }

// Relies on the table's order: a submenu, entry or separator uses its parent at once, so a parent
// row that came later would leave a null pointer here.
void MDIForm1::buildMenus() {
  for (const MenuItem& item : mainMenuTable()) {
    const QString name = QString::fromUtf8(item.name ? item.name : "");
    const QString caption = QString::fromUtf8(item.caption);
    QMenu* parent = item.parent ? menus_.value(QString::fromUtf8(item.parent)) : nullptr;
    switch (item.kind) {
      case MenuItemKind::Menu: {
        auto* m = new QMenu(caption, this);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name + "_menu");
        menus_.insert(name, m);
        // A pop-up menu is still kept in menus_, so menu() can hand it out to be opened elsewhere.
        if (!item.popup) menuBar()->addMenu(m);
        m->menuAction()->setVisible(!item.hidden);
        break;
      }
      case MenuItemKind::Submenu: {
        auto* m = parent->addMenu(caption);
        m->setObjectName(name);
        menus_.insert(name, m);
        break;
      }
      case MenuItemKind::Separator: {
        QAction* a = parent->addSeparator();
        // Only a named separator can be found again through action(); "rien" is one.
        if (!name.isEmpty()) {
          a->setObjectName(name);
          actions_.insert(name, a);
        }
        break;
      }
      case MenuItemKind::Entry: {
        QAction* a = parent->addAction(caption);
        a->setObjectName(name);
        a->setCheckable(item.checkable);
        a->setEnabled(!item.disabled);
        a->setVisible(!item.hidden);
        actions_.insert(name, a);
        connect(a, &QAction::triggered, this, [this, name] { trigger(name); });
        break;
      }
    }
  }
  // The window list is filled each time the menu opens, so opening and closing child windows needs
  // no upkeep here.
  connect(menus_.value("Fenêtres"), &QMenu::aboutToShow, this, &MDIForm1::fillWindowList);
}

void MDIForm1::buildToolbars() {
  toolbar1_ = new QToolBar(this);
  toolbar1_->setObjectName("Toolbar1");
  toolbar1_->setIconSize(QSize(24, 24));
  toolbar1_->setMovable(false);
  for (const auto& b : kToolbar1) {
    QAction* a = toolbar1_->addAction(toolbarIcon(b.key), QString::fromUtf8(b.tip));
    a->setObjectName(QString("Toolbar1_") + b.key);
    a->setToolTip(QString::fromUtf8(b.tip));
    const QString key = b.key;
    connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
  }
  addToolBar(Qt::TopToolBarArea, toolbar1_);
  // Puts the module bar on a second row below the general one.
  addToolBarBreak(Qt::TopToolBarArea);
  toolbar2_ = new QToolBar(this);
  toolbar2_->setObjectName("Toolbar2");
  toolbar2_->setMovable(false);
  toolbar2_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const ModuleDescriptor& m : kModules) {
    QAction* a = toolbar2_->addAction(q(m.toolCaption));
    const QString key = q(m.toolKey);
    a->setObjectName("Toolbar2_" + key);
    a->setToolTip(q(m.toolTip.caption));
    connect(a, &QAction::triggered, this, [this, key] { Toolbar2_ButtonClick(key); });
  }
  addToolBar(Qt::TopToolBarArea, toolbar2_);
}

void MDIForm1::buildStatusBar() {
  auto* bar = new QStatusBar(this);
  bar->setObjectName("StatusBar1");
  panel1_ = new QLabel(bar);
  panel1_->setObjectName("Panel1");
  panel1_->setMinimumWidth(220);
  panel2_ = new QLabel(bar);
  panel2_->setObjectName("Panel2");
  bar->addWidget(panel1_);
  // The stretch of 1 gives the help text the width left over by the clock panel.
  bar->addWidget(panel2_, 1);
  setStatusBar(bar);
}

// Null for an unknown name, so a caller that uses the result directly must pass a name from the
// menu table.
QAction* MDIForm1::action(const QString& name) const { return actions_.value(name); }
QMenu* MDIForm1::menu(const QString& name) const { return menus_.value(name); }
QLabel* MDIForm1::panel(int number) const { return number == 1 ? panel1_ : panel2_; }

// Frames the window, places it and registers it with the session. With show false it stops there:
// the caller gets a hidden frame, neither grown to its layout nor activated.
QMdiSubWindow* MDIForm1::addChild(QWidget* window, QPoint position, bool fixedSize, bool show) {
  Qt::WindowFlags flags = Qt::SubWindow;
  if (fixedSize) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  QMdiSubWindow* frame = mdi_->addSubWindow(window, flags);
  // Closing deletes the frame and the window inside it, so a pointer kept to either must not be
  // used after that.
  frame->setAttribute(Qt::WA_DeleteOnClose);
  if (fixedSize) {
    // The area maximises a window made active while another is maximised: a window without a
    // maximise button would then have no Restore either. It keeps its own size instead.
    connect(frame, &QMdiSubWindow::windowStateChanged, frame, [frame](Qt::WindowStates, Qt::WindowStates now) {
      // The zero delay lets the area finish the state change before the frame is put back to
      // normal.
      if (now & Qt::WindowMaximized) QTimer::singleShot(0, frame, [frame] { frame->showNormal(); });
    });
  }
  frame->setWindowTitle(window->windowTitle());
  frame->move(position);
  Session::instance().registerWindow(window);
  if (!show) return frame;
  frame->show();
  growToLayout(window);
  mdi_->setActiveSubWindow(frame);
  return frame;
}

// A second command for the same entry replaces the first.
void MDIForm1::setCommand(const QString& entry, std::function<void()> command) {
  commands_.insert(entry, std::move(command));
}

// An entry with no command, or an empty one, does nothing.
void MDIForm1::trigger(const QString& entry) {
  auto it = commands_.find(entry);
  if (it != commands_.end() && *it) (*it)();
}

// To be called once the hooks are set, as the start runs them. A negative width means the width of
// the window's screen, or 1024 when there is none.
void MDIForm1::MDIForm_Load(int screenWidthPx, StartWhen when) {
  Session& s = Session::instance();
  s.mainWindow = this;
  // The session outlives this window: the sink must not reach a destroyed panel.
  s.statusHelpSink = [panel = QPointer<QLabel>(panel2_)](const QString& text) {
    if (panel) panel->setText(text);
  };
  const auto text = [&s](int entry) { return s.TabTXT(entry); };
  applyCaptions(this, captionsMDIForm1(), text);
  applyCaptions(this, captionsMDIForm1(), text);
  if (screenWidthPx < 0) screenWidthPx = screen() ? screen()->geometry().width() : 1024;
  applyToolbarRule(screenWidthPx);
  s.Ouverture_Projet_En_Cours = 0;
  // The independent layer named in the session's language.
  s.projet.Base.Noms_Sols[0] = nomCoucheIndependante();
  action("Enregistrer_Projet")->setEnabled(false);
  setWindowState(windowState() | Qt::WindowMaximized);
  if (loadCurveColours) loadCurveColours();
  timer1_->start();
  action("général")->setChecked(bandVisible(1));
  action("Module")->setChecked(bandVisible(2));
  // May run later than this method, hence the guarded pointer and the copied project path. The 3D
  // window loads first; then one of two starts follows, with the project from the command line or
  // without any.
  auto start = [main = QPointer<MDIForm1>(this), commandLine = s.commandLineProject()] {
    if (!main) return;
    if (main->loadSceneWindow) main->loadSceneWindow();
    if (commandLine.isEmpty()) {
      if (main->startWithoutProject) main->startWithoutProject();
    } else if (main->startWithProject) {
      main->startWithProject(commandLine);
    }
  };
  // The 3D window takes half the client area, the title dialog and the project's windows and
  // boxes stand over it: on the program's start, once the desktop has given the window its
  // maximised size.
  if (when == StartWhen::OnScreen) whenOnScreen(this, start);
  else start();
}

// Both bars go together: at 899 pixels they are hidden, at 900 they show, and the two check marks
// follow.
void MDIForm1::applyToolbarRule(int screenWidthPx) {
  const bool fits = screenWidthPx >= 900;
  toolbar1_->setHidden(!fits);
  toolbar2_->setHidden(!fits);
  action("général")->setChecked(fits);
  action("Module")->setChecked(fits);
}

void MDIForm1::setBandVisible(int band, bool visible) {
  (band == 1 ? toolbar1_ : toolbar2_)->setHidden(!visible);
  action(band == 1 ? "général" : "Module")->setChecked(visible);
}

// isHidden() reads the bar's own state. isVisible() would also be false whenever the main window
// is not on screen, as during the start.
bool MDIForm1::bandVisible(int band) const { return !(band == 1 ? toolbar1_ : toolbar2_)->isHidden(); }

// Save calls the same hook as closeEvent(), here without using its result. The other keys go
// through the table to the menu entry's command, and an unknown key does nothing.
void MDIForm1::Toolbar1_ButtonClick(const QString& key) {
  if (key == "Enregistrer") {
    if (enregistre) enregistre();
    return;
  }
  for (const auto& c : kToolCommands) {
    if (key != QLatin1String(c.key)) continue;
    // Without an active grid the click is dropped silently.
    if (c.needsActiveGrid && Session::instance().Tableau_Actif != 1) return;
    trigger(QString::fromUtf8(c.entry));
    return;
  }
}

void MDIForm1::Toolbar2_ButtonClick(const QString& key) {
  for (const ModuleDescriptor& m : kModules) {
    if (key != q(m.toolKey)) continue;
    const int k = moduleNumber(m.id);
    if (afficheModule) afficheModule(k);
    // Set even when no hook shows the module, and before the refresh below, so that the 3D view is
    // redrawn with the new module current.
    Session::instance().Module_Courant = k;
    break;
  }
  if (actualise3D) actualise3D(true);
}

void MDIForm1::Timer1_Timer() {
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale = QLocale::system();
  panel1_->setText(locale.toString(now.date(), QLocale::ShortFormat) + " - " +
                   locale.toString(now.time(), QLocale::LongFormat));
}

// Leaves at most one of the module and database menus visible. An empty name matches none and
// hides them all.
void MDIForm1::showContextMenu(const QString& menuName) {
  for (const ModuleDescriptor& m : kModules) {
    const QString name = q(m.menu.name);
    menus_.value(name)->menuAction()->setVisible(name == menuName);
  }
  const QString db = QString::fromUtf8(kDatabaseMenu.menu);
  menus_.value(db)->menuAction()->setVisible(db == menuName);
}

// The window is null when no child is active; the name is then empty, no module matches and the
// context menus are hidden.
void MDIForm1::onSubWindowActivated(QMdiSubWindow* window) {
  // The hint shown belonged to the window left.
  Session::instance().Aide_Barre_Etat(QString());
  // Once the area and the frame have moved the focus as they do on an activation (the frame's
  // last focus given back, a closed window's focus handed on).
  if (window)
    QTimer::singleShot(0, window, [this, window] {
      // Another window may have become active before the timer fired; its focus must not be taken
      // away.
      if (mdi_->activeSubWindow() == window) focusFieldOnReturn(window->widget());
    });
  const QString name = window && window->widget() ? window->widget()->objectName() : QString();
  if (name == QLatin1String(kDatabaseMenu.window)) {
    showContextMenu(QString::fromUtf8(kDatabaseMenu.menu));
    return;
  }
  if (const auto id = moduleOfWindow(name.toStdString())) {
    Session& s = Session::instance();
    const auto* w = qobject_cast<const ModuleWindow*>(window->widget());
    // In validation mode a window can ask for its menu to stay hidden; the rest of the activation
    // goes on as usual.
    const bool hideMenu = w && s.Mode_Validation == 1 && w->hiddenInValidationMode();
    showContextMenu(hideMenu ? QString() : q(moduleInfo(*id).menu.name));
    const int module = moduleNumber(*id);
    // Going between two windows of one module leaves the 3D view alone; only a change of module
    // refreshes it.
    if (s.Module_Courant != module) {
      s.Module_Courant = module;
      if (actualise3D) actualise3D(!w || w->refitsOnActivation());
    }
    return;
  }
  showContextMenu(QString());
}

void MDIForm1::fillWindowList() {
  QMenu* list = menus_.value("Fenêtres");
  // Deletes the old actions along with the window pointers they captured, some of which may belong
  // to closed windows.
  list->clear();
  for (QMdiSubWindow* w : mdi_->subWindowList()) {
    QAction* a = list->addAction(w->windowTitle());
    a->setCheckable(true);
    a->setChecked(w == mdi_->activeSubWindow());
    connect(a, &QAction::triggered, this, [this, w] { mdi_->setActiveSubWindow(w); });
  }
}

// Asks when there is unsaved work, or when no hook can tell. No ends the program, Cancel keeps it
// open, and Yes ends it only if the save hook exists and returns true.
void MDIForm1::closeEvent(QCloseEvent* event) {
  Session& s = Session::instance();
  // Nothing to lose: nothing to ask.
  const bool ask = !holdsUnsavedWork || holdsUnsavedWork();
  const MsgAnswer answer =
      ask ? s.dialogs().message(this, s.TabERR(157), s.TabTXT(1), MsgButtons::YesNoCancel, MsgIcon::Question)
          : MsgAnswer::No;
  bool end = answer == MsgAnswer::No;
  // Yes ends the program only once the project is saved, under its name as the tool bar's save
  // does: a cancelled or failed save keeps it.
  if (answer == MsgAnswer::Yes) end = enregistre && enregistre();
  if (!end) {
    event->ignore();
    return;
  }
  event->accept();
  timer1_->stop();
  // Ends the event loop explicitly, so a top-level window still open does not keep the program
  // running.
  QCoreApplication::quit();
}

}  // namespace gelva
