/*
 * Checks the main window as the user meets it: captions, module menus, toolbars, status bar,
 * start-up and the question asked on closing. Each test builds its own MDIForm1 and calls
 * MDIForm_Load, which takes a width, before looking at anything. Window and test meet in the
 * Session singleton, which holds the texts, the dialogs, the program's arguments, the current
 * module and the status help. Function members such as startWithProject, actualise3D and
 * enregistre are replaced by counters, so a test sees what the window asked for without a real
 * project.
 */
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QtTest>

#include "frame/ui/child_window.h"
#include "frame/ui/main_window.h"
#include "frame/ui/module_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "translation/language_tables.h"

using namespace gelva;

namespace {

// The session takes ownership of the scripted dialogs. The pointer returned is only for queuing
// answers and reading messages, and must not be used once other dialogs are installed.
ScriptedDialogs* installScript() {
  auto dialogs = std::make_unique<ScriptedDialogs>();
  ScriptedDialogs* raw = dialogs.get();
  Session::instance().setDialogs(std::move(dialogs));
  return raw;
}

// Reads the texts and the error messages from the data folder the build names, so the captions
// expected below are those of the real language files.
translation::LanguageTables frenchTables() {
  const std::string folder = std::string(GELVA_DATA_DIR) + "/langues/";
  return translation::Charge_Langue(folder + "Francais.txt", folder + "FrancaisERR.txt").tables;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // A child window without a maximise button is never left maximised, where it would offer no
  // Restore; a dialog stands over the area, never maximised inside it.
  void fixedChildrenStayRestorableAndDialogsStayOut() {
    MDIForm1 w;
    w.MDIForm_Load(1280);
    w.resize(1000, 700);
    w.show();
    // The session now points at a local window, so the pointer is cleared at the end of the test,
    // before w is destroyed.
    Session::instance().mainWindow = &w;
    auto* large = new QWidget;
    large->setObjectName("Grande");
    large->resize(300, 200);
    QMdiSubWindow* grande = w.addChild(large, {}, false);
    auto* small = new QWidget;
    small->setObjectName("Petite");
    small->resize(200, 100);
    // The last argument is what separates the two children: Grande, added with false, may be
    // maximised, while Petite, added with true, must not stay so.
    QMdiSubWindow* petite = w.addChild(small, {}, true);
    grande->showMaximized();
    QVERIFY(grande->isMaximized());
    // By default QMdiArea maximises the window it activates when the one before was maximised.
    // That would catch Petite here, and the check retries because the restore may need a turn of
    // the event loop.
    w.mdiArea()->setActiveSubWindow(petite);
    QTRY_VERIFY(!petite->isMaximized());
    QCOMPARE(w.mdiArea()->activeSubWindow(), petite);

    // Grande is maximised again so that the dialog appears in the state where a child of the area
    // would be maximised too.
    grande->showMaximized();
    auto* dialog = new QWidget;
    dialog->setObjectName("Dialogue");
    showDialog(dialog, QPoint(10, 10));
    QVERIFY(dialog->isWindow());
    QVERIFY(!qobject_cast<QMdiSubWindow*>(dialog->parentWidget()));
    QVERIFY(!w.mdiArea()->subWindowList().contains(qobject_cast<QMdiSubWindow*>(dialog->parentWidget())));
    QVERIFY(!dialog->isMaximized());
    QCOMPARE(Session::instance().window("Dialogue"), dialog);
    Session::instance().unload("Dialogue");
    Session::instance().mainWindow = nullptr;
  }

  // Qt Test calls this before each test function. The reset comes first, so that nothing set by an
  // earlier test remains, and the language is in place before a window loads its captions.
  void init() {
    Session::reset();
    Session::instance().setLanguage(frenchTables());
  }

  void menuTreeHasItsFrenchCaptions() {
    MDIForm1 w;
    w.MDIForm_Load(1280);
    struct Expected {
      const char* name;
      const char* text;
    } entries[] = {
        {"Nouveau_Projet", "Nouveau projet &complet"}, {"Ouvrir_Projet", "&Ouvrir un projet..."},
        {"Enregistrer_sous", "Enregistrer le projet &sous..."}, {"Quitter", "&Quitter"},
        {"Afficher_WindAxel", "Afficher Win&dAxel"},   {"Ouvrir_Dorima", "&Ouvrir un fichier Dorima"},
        {"Copier", "Copier sélection GELVA"},           {"Ajust_Auto", "Ajuster la largeur des colonnes"},
        {"A_propos", "A pr&opos"},                      {"Validation", "Outils de Validation"},
    };
    for (const auto& e : entries) {
      // Checked first because the next line dereferences the action; the message names the missing
      // entry.
      QVERIFY2(w.action(e.name), e.name);
      QCOMPARE(w.action(e.name)->text(), QString::fromUtf8(e.text));
    }
    QCOMPARE(w.menu("Fichier")->title(), QString("&Fichier"));
    QCOMPARE(w.menu("Options")->title(), QString::fromUtf8("Données &générales"));
    QCOMPARE(w.windowTitle(), Session::instance().TabTXT(901));
    // Entry 502 is "-": the separator stays a bare line, with no text a style could draw.
    QVERIFY(w.action("rien")->isSeparator());
    QVERIFY(w.action("rien")->text().isEmpty());
    QVERIFY(!w.action("Enregistrer_Projet")->isEnabled());
    QVERIFY(!w.action("Imprim")->isVisible());
    QCOMPARE(w.toolbar2()->actions().at(0)->toolTip(), QString("Appel du Module CALVORIN"));
    QVERIFY(!w.menu("Menu_Calvorin")->menuAction()->isVisible());
  }

  // The French texts repeat the design captions, so an entry number that points elsewhere
  // shows as a changed caption.
  void moduleEntriesTakeTheirOwnTexts() {
    MDIForm1 w;
    w.MDIForm_Load(1280);
    for (const ModuleDescriptor& m : kModules) {
      for (const ModuleEntry* e : {&m.show, &m.fresh, &m.open, &m.save, &m.remove}) {
        QAction* a = w.findChild<QAction*>(q(e->name));
        QVERIFY2(a, e->name.data());
        QCOMPARE(a->text(), q(e->caption));
      }
      QCOMPARE(w.menu(q(m.menu.name))->title(), q(m.menu.caption));
      // A module's button is found by its object name, the prefix "Toolbar2_" followed by the
      // module's key.
      QAction* button = w.findChild<QAction*>("Toolbar2_" + q(m.toolKey));
      QVERIFY(button);
      QCOMPARE(button->toolTip(), q(m.toolTip.caption));
      QCOMPARE(button->text(), q(m.toolCaption));
    }
  }

  void statusHelpOutlivesTheMainWindow() {
    // Allocated on the heap so that it can be destroyed in mid-test while the session lives on.
    auto* w = new MDIForm1;
    w->MDIForm_Load(1280);
    Session::instance().Aide_Barre_Etat("  Aide  ");
    QCOMPARE(w->panel(2)->text(), QString("Aide"));
    delete w;
    Session::instance().Aide_Barre_Etat("after");  // reaches no destroyed panel
  }

  void commandLineOpensTheProjectItNames() {
    // The path carries literal quotes, which must be gone from what is opened, and the second
    // argument must open nothing.
    Session::instance().arguments = {"\"/p/Mon projet.gvx\"", "--autre"};
    MDIForm1 w;
    QStringList opened;
    int newProjects = 0;
    // Both hooks are set before MDIForm_Load, since it is the load that calls one of them.
    w.startWithProject = [&opened](const QString& path) { opened << path; };
    w.startWithoutProject = [&newProjects] { ++newProjects; };
    w.MDIForm_Load(1280);
    QCOMPARE(opened, QStringList{"/p/Mon projet.gvx"});
    QCOMPARE(newProjects, 0);
  }

  void moduleMenuShowsOnlyWhileItsWindowIsActive() {
    MDIForm1 w;
    w.MDIForm_Load(1280);
    w.show();
    int refits = 0;
    w.actualise3D = [&refits](bool refit) { refits += refit ? 1 : 0; };
    auto* calvorin = new QWidget;
    // The object name ties a window to its module: activating "Form3" shows the Calvorin menu and
    // makes module 1 current, while "Form99" shows no Calvorin menu.
    calvorin->setObjectName("Form3");
    auto* other = new QWidget;
    other->setObjectName("Form99");
    QMdiSubWindow* sub1 = w.mdiArea()->addSubWindow(calvorin);
    QMdiSubWindow* sub2 = w.mdiArea()->addSubWindow(other);
    sub1->show();
    sub2->show();
    w.mdiArea()->setActiveSubWindow(sub1);
    QVERIFY(w.menu("Menu_Calvorin")->menuAction()->isVisible());
    QVERIFY(!w.menu("Menu_Dorima")->menuAction()->isVisible());
    QCOMPARE(Session::instance().Module_Courant, 1);
    QCOMPARE(refits, 1);
    w.mdiArea()->setActiveSubWindow(sub2);
    QVERIFY(!w.menu("Menu_Calvorin")->menuAction()->isVisible());
    w.mdiArea()->setActiveSubWindow(sub1);
    QVERIFY(w.menu("Menu_Calvorin")->menuAction()->isVisible());
    QCOMPARE(refits, 1);  // same module again: no new fit

    // The hint in the status bar belongs to the window left: it goes with the activation.
    QString aide;
    // Takes the place of the status panel as receiver, so aide first holds the hint and must be
    // empty once sub2 is active.
    Session::instance().statusHelpSink = [&aide](const QString& t) { aide = t; };
    Session::instance().Aide_Barre_Etat("Lancer le calcul.");
    w.mdiArea()->setActiveSubWindow(sub2);
    QCOMPARE(aide, QString());
    // The sink refers to aide, which is destroyed before w, so it is removed while both still
    // exist.
    Session::instance().statusHelpSink = {};
  }

  void toolbarRuleAt899And900Pixels() {
    struct Case {
      int width;
      bool visible;
    } cases[] = {{899, false}, {900, true}};
    for (const auto& c : cases) {
      // A new window for each width, as the rule is applied at load: 899 hides both bands and
      // unchecks their actions, 900 shows and checks them.
      MDIForm1 w;
      w.MDIForm_Load(c.width);
      QCOMPARE(w.bandVisible(1), c.visible);
      QCOMPARE(w.bandVisible(2), c.visible);
      QCOMPARE(w.action("général")->isChecked(), c.visible);
      QCOMPARE(w.action("Module")->isChecked(), c.visible);
    }
    MDIForm1 w;
    w.MDIForm_Load(1280);
    w.findChild<QAction*>("Module")->trigger();
    QVERIFY(!w.bandVisible(2));
    QVERIFY(!w.action("Module")->isChecked());
    w.findChild<QAction*>("Module")->trigger();
    QVERIFY(w.bandVisible(2));
    QVERIFY(w.action("Module")->isChecked());
  }

  void statusHelpAndClock() {
    MDIForm1 w;
    w.MDIForm_Load(1280);
    QVERIFY(w.panel(1)->text().isEmpty());
    Session::instance().Aide_Barre_Etat("   Aide du bouton  ");
    QCOMPARE(w.panel(2)->text(), QString("Aide du bouton"));
    // Called directly rather than waiting for the timer; the clock panel is empty until this first
    // tick.
    w.Timer1_Timer();
    QVERIFY(w.panel(1)->text().contains(" - "));
  }

  void gridKeysActOnlyWithAnActiveGrid() {
    MDIForm1 w;
    w.MDIForm_Load(1280);
    int copies = 0;
    w.setCommand("Copier", [&copies] { ++copies; });
    Session::instance().Tableau_Actif = 0;
    // The button is triggered both times, but the command runs only when Tableau_Actif is not 0,
    // so copies goes from 0 to 1.
    w.findChild<QAction*>("Toolbar1_Copier")->trigger();
    QCOMPARE(copies, 0);
    Session::instance().Tableau_Actif = 1;
    w.findChild<QAction*>("Toolbar1_Copier")->trigger();
    QCOMPARE(copies, 1);
  }

  void closingQuestion() {
    struct Case {
      const char* name;
      MsgAnswer answer;
      bool saveSucceeds;
      bool closes;
      int saveCalls;
    } cases[] = {
        {"No ends at once", MsgAnswer::No, false, true, 0},
        {"Cancel keeps everything", MsgAnswer::Cancel, false, false, 0},
        {"Yes then a cancelled save keeps the program", MsgAnswer::Yes, false, false, 1},
        {"Yes then a save ends", MsgAnswer::Yes, true, true, 1},
    };
    for (const auto& c : cases) {
      // Fresh dialogs for each case keep the message count at one per closing, and the answer must
      // be queued before close() asks for it.
      ScriptedDialogs* dialogs = installScript();
      dialogs->answers.push_back(c.answer);
      MDIForm1 w;
      w.MDIForm_Load(1280);
      int saves = 0;
      // Returning false stands for a cancelled save: after Yes, saves is 1 and close() returns
      // false.
      w.enregistre = [&] { ++saves; return c.saveSucceeds; };
      w.show();
      const bool closed = w.close();
      QVERIFY2(closed == c.closes, c.name);
      QCOMPARE(saves, c.saveCalls);
      QCOMPARE(dialogs->messages.size(), size_t(1));
      QCOMPARE(dialogs->messages[0].text, Session::instance().TabERR(157));
      QCOMPARE(dialogs->messages[0].title, Session::instance().TabTXT(1));
      QVERIFY(dialogs->messages[0].buttons == MsgButtons::YesNoCancel);
      // A window that refused is still open. Answering No closes it without a save, after the
      // counts have been checked, so this second question does not disturb them.
      if (!closed) {
        dialogs->answers.push_back(MsgAnswer::No);
        w.close();
      }
    }
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_uitest.moc"
