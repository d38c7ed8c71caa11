#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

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
};

QTEST_MAIN(DialogServicesTest)
#include "dialog_services_uitest.moc"
