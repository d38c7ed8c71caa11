// A result file replaced by hand under an open results window: every action that reads the
// files again (an increment chosen, a chart tab shown the first time, a step through the
// cases, the curves reloaded, a print) tells it in one real box, and the window goes;
// the program lives on. The boxes are the desktop's own, answered with the mouse, so that what
// their event loop lets through (the chooser's text given up as the box takes the keys, a
// second click) is what the user's desktop lets through.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/ui/haliko_study.h"
#include "app/ui/program_bench.h"
#include "message_numbers.h"
#include "printing/ui/frm_impression.h"
#include "results/ui/form10.h"
#include "results/ui/results_routines.h"

using namespace gelva;
using gelva::testing::msg::kFichiersChanges;
using gelva::testing::ProgramBench;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

// The desktop's message boxes, each answered OK with the mouse once it is on screen; their
// texts kept. A file or printer dialog would be a print that went on: none is shown.
class BoitesReelles : public QtDialogServices {
 public:
  std::optional<QString> openFile(QWidget*, const QString& title, const QString&, const QString&) override {
    textes << title;
    return std::nullopt;
  }
  std::optional<QString> saveFile(QWidget*, const QString& title, const QString&, const QString&,
                                  ExistingFile) override {
    textes << title;
    return std::nullopt;
  }
  bool printerSetup(QWidget*, PrinterTarget&) override {
    textes << "imprimante";
    return false;
  }
  BoitesReelles() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (!ok) return;
      // A box that takes no click (a second one opened while the first dropped what was typed
      // ahead) is answered all the same after a while: the test fails on its count, not by
      // waiting for ever.
      if (box != vue_) {
        vue_ = box;
        essais_ = 0;
      }
      if (++essais_ < 50)
        QTest::mouseClick(ok, Qt::LeftButton);
      else
        ok->click();
    });
    timer_.start();
  }
  QStringList textes;

 protected:
  MsgAnswer showMessage(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                        std::optional<MsgAnswer> defaultButton) override {
    textes << text;
    return QtDialogServices::showMessage(parent, text, title, buttons, icon, defaultButton);
  }

 private:
  QTimer timer_;
  QPointer<QMessageBox> vue_;
  int essais_ = 0;
};

void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// A tab shown by a click on it.
void onglet(results::Form10* r, int tab) {
  QTabBar* barre = r->SSTab1()->tabBar();
  QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(tab).center());
}

// An entry of a chooser picked in its list, with the mouse.
void choisit(QComboBox* combo, const QString& entree) {
  const int k = combo->findText(entree);
  QVERIFY(k >= 0);
  combo->setFocus();
  combo->showPopup();
  QAbstractItemView* liste = combo->view();
  QTRY_VERIFY(liste->isVisible());
  const QModelIndex i = liste->model()->index(k, 0);
  liste->scrollTo(i);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
}

}  // namespace

class ResultsFileReplacedTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramBench> b_;

  Session& s() const { return Session::instance(); }

  // The module's results calculated once, the window opened afresh on them.
  results::Form10* ouvre(int module) { return results::afficheResultats(module, s().moduleWindows().window(module)); }

 private slots:
  void initTestCase() {
    b_ = std::make_unique<ProgramBench>();
    // One project, Quai.gvx: the WINDAXEL pile and the HALIKO pile beside it.
    QVERIFY(b_->windaxelResults());
    auto* haliko = gelva::testing::halikoStudy(*b_);
    QVERIFY(haliko);
    haliko->SSTab1->setCurrentIndex(Form16::kOngletTassementsCalcules);
    QVERIFY(haliko->Command38_Click());
    results::Form10::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    b_->dialogs->messages.clear();
    // From here the boxes are the desktop's.
    s().setDialogs(std::make_unique<BoitesReelles>());
    b_->dialogs = nullptr;
  }
  void cleanupTestCase() { b_.reset(); }

  // Each action that reads the files again, after one of them was replaced by hand.
  void oneBoxAndTheWindowGoes_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("fichier");
    // What the window showed before the file was replaced, then the action.
    QTest::addColumn<int>("ongletAvant");
    QTest::addColumn<QString>("action");
    QTest::newRow("HALIKO, an increment chosen") << 3 << "Quai_1.B02" << 7 << "increment";
    QTest::newRow("HALIKO, the increments tab shown the first time") << 3 << "Quai_1.B02" << 1 << "onglet 7";
    QTest::newRow("HALIKO, the quantity charts shown the first time") << 3 << "Quai_1.B02" << 1 << "onglet 6";
    QTest::newRow("HALIKO, every curve drawn") << 3 << "Quai_1.B02" << 6 << "Command11";
    QTest::newRow("HALIKO, printed") << 3 << "Quai_1.B01" << 1 << "imprimer";
    QTest::newRow("WINDAXEL, the next case") << 8 << "Quai.H01" << 1 << "Command6";
    QTest::newRow("WINDAXEL, the previous case") << 8 << "Quai.H02" << 1 << "Command7";
    QTest::newRow("WINDAXEL, printed") << 8 << "Quai.H02" << 6 << "imprimer";
  }
  void oneBoxAndTheWindowGoes() {
    QFETCH(int, module);
    QFETCH(QString, fichier);
    QFETCH(int, ongletAvant);
    QFETCH(QString, action);
    auto* boites = static_cast<BoitesReelles*>(&s().dialogs());
    QPointer<results::Form10> r = ouvre(module);
    QVERIFY(r);
    if (ongletAvant != 1) onglet(r, ongletAvant);
    QCOMPARE(r->SSTab1()->currentIndex(), ongletAvant);
    boites->textes.clear();

    ScratchProgramFolder::replaceByHand(b_->project(fichier.toStdString()));
    if (action == "increment") {
      choisit(r->ongletIncrements().Combo17(), "4");
    } else if (action.startsWith("onglet")) {
      onglet(r, action.section(' ', 1).toInt());
    } else if (action == "imprimer") {
      clic(r->findChild<QPushButton*>("Command5"));
      auto* p = s().windowAs<printing::frmImpression>("frmImpression");
      QVERIFY(p);
      clic(p->findChild<QPushButton*>("CmdValider"));
    } else {
      clic(r->findChild<QPushButton*>(action));
    }
    // Whatever the box's loop let through comes now, before the window is looked at.
    QTest::qWait(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(boites->textes, QStringList{s().TabERR(kFichiersChanges)});
    QVERIFY(!r);
    QVERIFY(!results::Form10::loaded());
    QVERIFY(!s().isLoaded("frmImpression"));
    // The program goes on: the module's results button answers (its run's files no longer
    // stand: it says so).
    QVERIFY(!QApplication::activeModalWidget());
  }
};

QTEST_MAIN(ResultsFileReplacedTest)
#include "results_file_replaced_uitest.moc"
