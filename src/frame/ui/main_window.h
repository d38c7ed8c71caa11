#pragma once
// MDIForm1, the frame of the program: menus, the two tool bars, the status bar with its clock
// and status help, the area that holds the module windows, and the closing question.
#include <QHash>
#include <QMainWindow>
#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;

namespace gelva {

class MDIForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIForm1(QWidget* parent = nullptr);
  ~MDIForm1() override;

  // The start-up sequence. `screenWidthPx` < 0 takes the screen's width. Its end (the 3D
  // window, then the project named on the command line or the title dialog of a new one) comes
  // at once, or once the window stands on screen at the size the desktop gives it.
  enum class StartWhen { Now, OnScreen };
  void MDIForm_Load(int screenWidthPx = -1, StartWhen when = StartWhen::Now);

  QAction* action(const QString& name) const;
  QMenu* menu(const QString& name) const;
  QMdiArea* mdiArea() const { return mdi_; }
  QToolBar* toolbar1() const { return toolbar1_; }
  QToolBar* toolbar2() const { return toolbar2_; }
  QLabel* panel(int number) const;
  // Shows `window` as a child window of the main window at `position` (pixels of the client
  // area), registered in the session by its name.
  // A fixed-size window gets no minimise or maximise button. A window added without being
  // shown is left hidden for its caller to place.
  QMdiSubWindow* addChild(QWidget* window, QPoint position = {}, bool fixedSize = true, bool show = true);
  // Sets the caption that tells the project's state.
  void setCaption(const QString& caption) { setWindowTitle(caption); }

  // What a menu entry does; entries without a command do nothing.
  void setCommand(const QString& entry, std::function<void()> command);
  // Runs an entry as its click would.
  void trigger(const QString& entry);
  void Toolbar1_ButtonClick(const QString& key);
  void Toolbar2_ButtonClick(const QString& key);

  // Tool-bar rule: both bars hidden on screens narrower than 900 pixels.
  void applyToolbarRule(int screenWidthPx);
  void setBandVisible(int band, bool visible);
  bool bandVisible(int band) const;

  // The clock of panel 1.
  void Timer1_Timer();
  // Shows `menuName` alone among the module and database menus (nothing: all hidden).
  void showContextMenu(const QString& menuName);

  // Hooks of the subsystems the frame calls.
  std::function<bool()> Enregistrer_Projet_Sous;  // save-as: true once saved
  // The tool bar's "Enregistrer": under the project's name when it has one and the plain save
  // is enabled, else save-as; true once saved.
  std::function<bool()> enregistre;
  // Whether the project holds work its files do not (the closing asks to save only then; without
  // the hook it always asks).
  std::function<bool()> holdsUnsavedWork;
  // Every save of the project under its name, made by a calculation, ends with it.
  std::function<void()> projectSaved;
  std::function<void(int module)> afficheModule;  // Affiche_Fenetre_* by module number
  std::function<void(bool refit)> actualise3D;
  std::function<void()> loadSceneWindow;          // the 3D window, loaded with the main window
  std::function<void()> loadCurveColours;         // couleurs.dat, read at start-up
  std::function<void()> startWithoutProject;      // the title dialog of a new project
  std::function<void(const QString& path)> startWithProject;  // command-line project

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildToolbars();
  void buildStatusBar();
  void onSubWindowActivated(QMdiSubWindow* window);
  void fillWindowList();

  QMdiArea* mdi_ = nullptr;
  QToolBar* toolbar1_ = nullptr;
  QToolBar* toolbar2_ = nullptr;
  QLabel* panel1_ = nullptr;
  QLabel* panel2_ = nullptr;
  QTimer* timer1_ = nullptr;
  QHash<QString, QAction*> actions_;
  QHash<QString, QMenu*> menus_;
  QHash<QString, std::function<void()>> commands_;
};

}  // namespace gelva
