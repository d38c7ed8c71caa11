#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "frame/ui/dialog_services.h"
#include "app/ui/modal_watch.h"
#include "scratch_folder.h"

using namespace gelva;

using gelva::testing::whenModalShows;

// The real dialogs of the program, not scripted ones.
class DialogServicesTest : public QObject {
  Q_OBJECT
 private slots:
  // The detail view, large enough for name, size, type and date, and the user's size kept for
  // the run.
  void fileDialogShowsItsColumnsAndKeepsItsSize() {
    gelva::testing::ScratchFolder folder;
    QtDialogServices dialogs;
    QSize first;
    bool detailed = false;
    whenModalShows([&](QWidget* modal) {
      first = modal->size();
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) detailed = dialog->viewMode() == QFileDialog::Detail;
      modal->resize(1000, 640);
      modal->close();
    });
    QVERIFY(!dialogs.saveFile(nullptr, "t", "Projet GELVA (*.gvx)|*.gvx", QString::fromStdString(folder.path().string())));
    QCOMPARE(first, QtDialogServices::kFileDialogSize);
    QVERIFY(detailed);

    QSize second;
    whenModalShows([&](QWidget* modal) {
      second = modal->size();
      modal->close();
    });
    QVERIFY(!dialogs.openFile(nullptr, "t", "Projet GELVA (*.gvx)|*.gvx", QString::fromStdString(folder.path().string())));
    QCOMPARE(second, QSize(1000, 640));
  }

  // A caller that renames the chosen file asks about the real one itself: the dialog must not ask
  // about the typed name as well.
  void saveDialogLeavesTheQuestionToTheCallerWhenAsked() {
    QtDialogServices dialogs;
    for (ExistingFile existing : {ExistingFile::Ask, ExistingFile::LeaveToCaller}) {
      bool confirms = false;
      whenModalShows([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal))
          confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        modal->close();
      });
      dialogs.saveFile(nullptr, "t", "Projet GELVA (*.gvx)|*.gvx", QString(), existing);
      QCOMPARE(confirms, existing == ExistingFile::Ask);
    }
  }

  // The dialog opens in the folder given, offers the name given only when its filter names it
  // (whatever the case), and lists only the files its filter names: a name offered that the
  // filter does not name would be listed among them.
  void fileDialogHonoursFolderNameAndFilter() {
    gelva::testing::ScratchFolder folder;
    const QString root = QString::fromStdString(folder.path().string());
    for (const char* name : {"projet.gvx", "a.cvr", "b.F02", "c.f02", "d.tvq"})
      std::ofstream(folder.path() / name) << "x";
    const QString filter = "Calvorin (*.cvr *.F02)|*.cvr;*.F02|";
    const struct {
      QString initial, folder, name;
    } cases[] = {
        {root + "/projet.gvx", root, ""},
        {root + "/B.f02", root, "B.f02"},
        {root, root, ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
      const FileDialogStart start = fileDialogStart(filter, c.initial);
      QCOMPARE(start.folder, c.folder);
      QCOMPARE(start.name, c.name);
    }

    QtDialogServices dialogs;
    for (const QString& initial : {root + "/projet.gvx", root + "/a.cvr"}) {
      QString shownFolder, typed;
      QStringList listed;
      whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog) {
          shownFolder = dialog->directory().absolutePath();
          if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) typed = edit->text();
          auto* model = dialog->findChild<QFileSystemModel*>();
          const QModelIndex parent = model->index(root);
          QVERIFY(QTest::qWaitFor([&] { return model->rowCount(parent) >= 3; }, 5000));
          QTest::qWait(100);  // a name let through would come with the others
          for (int r = 0; r < model->rowCount(parent); ++r) listed << model->index(r, 0, parent).data().toString();
        }
        modal->close();
      });
      QVERIFY(!dialogs.openFile(nullptr, "t", filter, initial));
      QCOMPARE(shownFolder, root);
      QCOMPARE(typed, initial.endsWith(".cvr") ? QString("a.cvr") : QString());
      listed.sort();
      QCOMPARE(listed, QStringList({"a.cvr", "b.F02", "c.f02"}));
    }
  }

  // A save dialog offers the name it is given, a file that is there (the project saved under
  // its own name) as well as a new one.
  void saveDialogOffersTheNameGiven() {
    gelva::testing::ScratchFolder folder;
    const QString root = QString::fromStdString(folder.path().string());
    std::ofstream(folder.path() / "projet.gvx") << "x";
    QtDialogServices dialogs;
    for (const QString& name : {QString("projet.gvx"), QString("nouveau.gvx")}) {
      QString typed;
      whenModalShows([&](QWidget* modal) {
        if (auto* edit = modal->findChild<QLineEdit*>("fileNameEdit")) typed = edit->text();
        modal->close();
      });
      QVERIFY(!dialogs.saveFile(nullptr, "t", "GELVA (*.gvx)|*.gvx|", root + "/" + name, ExistingFile::LeaveToCaller));
      QCOMPARE(typed, name);
    }
  }

  // Enter presses the default button the caller gives; without one the box keeps its own.
  void messageTakesTheDefaultButton() {
    QtDialogServices dialogs;
    struct Case {
      MsgButtons buttons;
      std::optional<MsgAnswer> defaultButton;
      MsgAnswer enter;
    } cases[] = {
        {MsgButtons::YesNo, MsgAnswer::No, MsgAnswer::No},
        {MsgButtons::YesNo, std::nullopt, MsgAnswer::Yes},
        {MsgButtons::YesNoCancel, MsgAnswer::Cancel, MsgAnswer::Cancel},
        {MsgButtons::OkCancel, MsgAnswer::Cancel, MsgAnswer::Cancel},
    };
    for (const auto& c : cases) {
      whenModalShows([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
      QCOMPARE(dialogs.message(nullptr, "?", "t", c.buttons, MsgIcon::Question, c.defaultButton), c.enter);
    }
  }

  // Keys typed and clicks made while the program was busy, before a box came, are not taken as
  // what follows the box: they act on nothing (the Enter meant for the start window while a
  // project named on the command line opens). The box itself answers as the user then does.
  void inputMadeBeforeABoxIsDropped() {
    QtDialogServices dialogs;
    QWidget window;
    auto* button = new QPushButton("Effacer", &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setFocus();
    int pressed = 0;
    connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    const QPointF centre = QRectF(button->rect()).center();
    const std::function<void()> typedAhead[] = {
        [button] {
          QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
          QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
        },
        [button, centre] {
          for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(button, new QMouseEvent(t, centre, button->mapToGlobal(centre), Qt::LeftButton,
                                                                t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                Qt::NoModifier));
        },
    };
    for (const auto& type : typedAhead) {
      type();
      whenModalShows([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click(); });
      QCOMPARE(dialogs.message(&window, "?", "t", MsgButtons::YesNo, MsgIcon::Question), MsgAnswer::No);
      QCoreApplication::processEvents();
      QCOMPARE(pressed, 0);
    }
    // Once the box is gone, the keys act again.
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(pressed, 1);
  }

  // A press that went through and opened a box (a pile tab pressed) is not dropped half-way: its
  // release, queued when the box comes, still reaches the control, which is not left drawn
  // pressed.
  void theReleaseOfAPressThatOpenedABoxReachesItsControl() {
    QtDialogServices dialogs;
    QWidget window;
    auto* button = new QPushButton("Pieu 2", &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPointF centre = QRectF(button->rect()).center();
    bool asked = false;
    connect(button, &QPushButton::pressed, [&] {
      QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre),
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
      whenModalShows([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); });
      dialogs.message(&window, "?", "t", MsgButtons::Ok, MsgIcon::Information);
      asked = true;
    });
    QTest::mousePress(button, Qt::LeftButton, {}, centre.toPoint());
    QCoreApplication::processEvents();
    QVERIFY(asked);
    QVERIFY(!button->isDown());
  }

  // A box that comes unasked (at the opening of a project named on the command line) takes no
  // key in its first second on screen, counted from when it shows, however long the desktop took
  // to show it: the Enter meant for the start window, or a few in a row, leave it on screen. A
  // key a moment later, or a click at once, answers it; a box asked for takes the key at once.
  void anUnaskedBoxTakesNoKeyAtFirst() {
    QtDialogServices dialogs;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    struct Case {
      const char* name;
      bool unasked;
      unsigned long showsAfterMs;  // from when the box was made to when it is on screen
      std::vector<int> enterAtMs;  // Enter pressed at these moments after it shows
      bool click;
      bool answeredAtOnce;
    } cases[] = {
        {"unasked, Enter at once", true, 0, {0}, false, false},
        {"unasked, shown late, Enter 0.4 s after", true, 700, {400}, false, false},
        {"unasked, four Enters within 0.8 s", true, 0, {0, 250, 500, 750}, false, false},
        {"unasked, a click at once", true, 0, {}, true, true},
        {"asked for, Enter at once", false, 0, {0}, false, true},
    };
    for (const Case& c : cases) {
      // A desktop slow to show the box: its showing waits.
      struct SlowShow : QObject {
        unsigned long ms;
        bool eventFilter(QObject* o, QEvent* e) override {
          if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o)) QThread::msleep(std::exchange(ms, 0));
          return false;
        }
      } slow;
      slow.ms = c.showsAfterMs;
      qApp->installEventFilter(&slow);
      bool stillShown = false;
      whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QElapsedTimer shown;
        shown.start();
        auto enter = [box] { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return); };
        if (c.click) QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        for (int at : c.enterAtMs) {
          QTest::qWait(std::max<int>(0, at - int(shown.elapsed())));
          enter();
        }
        QCoreApplication::processEvents();
        stillShown = box->isVisible();
        if (!stillShown) return;
        // A second on screen, the same key answers.
        QTest::qWait(std::max<int>(0, 1100 - int(shown.elapsed())));
        enter();
      });
      std::optional<DialogServices::Unasked> scope;
      if (c.unasked) scope.emplace(dialogs);
      QCOMPARE(dialogs.message(&window, "?", "t", MsgButtons::YesNo, MsgIcon::Question, MsgAnswer::Yes), MsgAnswer::Yes);
      qApp->removeEventFilter(&slow);
      QVERIFY2(stillShown != c.answeredAtOnce, c.name);
    }
  }
};

QTEST_MAIN(DialogServicesTest)
#include "dialog_services_uitest.moc"
