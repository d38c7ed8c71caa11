/*
 * Drives the alpha dialog Form41 through the real main window: the menu action opens the TARVELO
 * window, its Command34 opens the dialog over it, and Command1 writes the chosen alpha back into
 * Text13. Both tests read the global Session, so each one gets a new folder, session and main
 * window and tears them down afterwards. Closing is checked only after the deferred deletions have
 * been flushed by hand.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QPointer>
#include <QtTest>
#include <tuple>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "calc/tarvelo/ui/form41.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "widgets/ui/grid_adapter.h"
#include "translation/french_tables.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "message_numbers.h"

using namespace gelva;
using namespace gelva::tarvelo;

class Form41Test : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  MDIForm1* main_ = nullptr;

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    main_ = gelva::testing::startedMainWindow();
  }

  // Undoes init in reverse, so the main window is destroyed while the session and the folder still
  // exist.
  void cleanup() {
    delete main_;
    Session::reset();
    folder_.reset();
  }

  // "Choix de Alpha" opens on the kind of the window's class; ">>" writes alpha into Text13.
  void choiceGoesIntoTheAlphaField() {
    Session& s = Session::instance();
    main_->findChild<QAction*>("Afficher_TarVelo")->trigger();
    auto* w = s.windowAs<FrmTarvelo>("frmTarvelo");
    QVERIFY(w);
    GridAdapter g(w->Grid1);
    const QString nom = QString::fromStdString(s.projet.Base.Noms_Sols[0]);
    // Each row fills grid columns 2 to 4. The last row has 0 in column 3, so no ratio can be
    // formed from it.
    const char* const lignes[][3] = {{"0", "800", "9000"}, {"-2", "1200", "12000"}, {"-3", "0", "5000"}};
    for (int r = 1; r <= 3; ++r) {
      g.setTextMatrix(r, 1, nom);
      for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c + 2, lignes[r - 1][c]);
    }
    w->Valider();
    QTest::mouseClick(w->Option5, Qt::LeftButton);  // "Craies"
    w->Text13->setText("0.3");
    QTest::mouseClick(w->Command34, Qt::LeftButton);
    Form41* f = Form41::loaded();
    QVERIFY(f);
    QVERIFY(f->Option6->isChecked());
    QVERIFY(f->Option7->isChecked());
    // The label follows the checked options and does not echo the 0.3 already in Text13.
    QCOMPARE(f->Label2->text(), QString("0.67"));
    QCOMPARE(f->Option10->text(), s.TabTXT(757));
    QCOMPARE(f->Combo1->count(), 3);
    // The ratio is column 4 over column 3 of the first row: 9000 / 800 = 11.25. The third row,
    // with 0 as divisor, is listed by level and name alone.
    QCOMPARE(f->Combo1->currentText(), "z=0 " + nom + " E/pl* = 11.25");
    QCOMPARE(f->Combo1->itemText(2), "z=-3 " + nom);

    QTest::mouseClick(f->Option1, Qt::LeftButton);  // "Tourbe": the second state only
    QCOMPARE(f->Label2->text(), QString("1.00"));
    QVERIFY(f->Option8->isChecked());
    // isHidden reads the button's own hidden state, whereas isVisible would also depend on its
    // parents being shown.
    for (QRadioButton* o : {f->Option7, f->Option9, f->Option10}) QVERIFY(o->isHidden());
    QCOMPARE(f->Option10->text(), s.TabTXT(757));  // a hidden state keeps its caption
    QTest::mouseClick(f->Option5, Qt::LeftButton);
    QTest::mouseClick(f->Option8, Qt::LeftButton);
    QCOMPARE(f->Label2->text(), QString("0.25"));
    QCOMPARE(w->Text13->text(), QString("0.3"));  // nothing written before ">>"

    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QCOMPARE(w->Text13->text(), QString("0.25"));
    // A deleteLater takes effect only when its event is delivered, and the test does not return to
    // the event loop here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Form41::loaded());
  }

  // The dialog writes into the TARVELO window it was opened over: that window closed by the
  // user, ">>" says so and writes nothing; a new calculation of the module closes the dialog.
  void aWindowGoneIsSaidAndANewFootingClosesIt() {
    Session& s = Session::instance();
    auto* dialogs = static_cast<ScriptedDialogs*>(&s.dialogs());
    // The QPointer turns null when the dialog is destroyed, which the later checks on f rely on. A
    // window that does not open gives an empty pair for the caller to verify, as QVERIFY's bare
    // return cannot be used in a lambda that returns a value.
    auto ouvre = [&]() -> std::pair<FrmTarvelo*, QPointer<Form41>> {
      main_->findChild<QAction*>("Afficher_TarVelo")->trigger();
      auto* w = s.windowAs<FrmTarvelo>("frmTarvelo");
      if (!w) return {};
      w->Text13->setText("0.3");
      QTest::mouseClick(w->Command34, Qt::LeftButton);
      return {w, Form41::loaded()};
    };
    auto [w, f] = ouvre();
    QVERIFY(w && f);
    QVERIFY(gelva::testing::closeAsTheUser(w));
    QVERIFY(!s.windowAs<FrmTarvelo>("frmTarvelo"));
    // Emptied so that the count below covers the click on Command1 alone.
    dialogs->messages.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(dialogs->messages.size(), size_t(1));
    QCOMPARE(dialogs->messages[0].text, s.TabERR(gelva::testing::msg::kCibleFermee));
    // Still set after the flush: the refusal leaves the dialog open.
    QVERIFY(f);
    // The window's own close stored what it showed, and nothing of the dialog.
    QCOMPARE(s.projet.sectionAs<SectionTarvelo>(ModuleId::Tarvelo)->donnees().Alpha_Tarvelo, 0.3);

    std::tie(w, f) = ouvre();
    QVERIFY(w && f);
    // Queued before the trigger, because the question is asked while the action runs.
    dialogs->answers.push_back(MsgAnswer::No);  // not saved first
    main_->findChild<QAction*>("Nouveau_TarVelo")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f);
    QVERIFY(s.windowAs<FrmTarvelo>("frmTarvelo"));
  }
};

QTEST_MAIN(Form41Test)
#include "form41_uitest.moc"
