// A window brought to the front keeps its place, size and tab, and only the window the user
// acts on comes forward: the show entries and module tool bar on an open window, a new
// calculation, a pile switch (an empty pile, or one whose file cannot be read), a generator's
// transfer, a run of any end; and controls stay under the mouse while a choice shows and hides
// others.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "app/ui/program_bench.h"
#include "calc/calvorin/ui/fenetre_generateur.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/dorima/ui/form18.h"
#include "calc/haliko/ui/form16.h"
#include "calc/joraven/ui/form20.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "calc/windaxel/ui/form49.h"
#include "widgets/ui/grid_adapter.h"
#include "modules/ui/pile_switch.h"
#include "scene3d/ui/form63.h"
#include "scene3d/ui/scene_refresh.h"

using namespace gelva;
using Bench = gelva::testing::ProgramBench;

namespace {

QMdiSubWindow* frameOf(QWidget* w) { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }
QTabWidget* tabsOf(QWidget* w) { return w->findChild<QTabWidget*>("SSTab1"); }

// Where each control of `names` stands in its window.
QList<QPoint> placesIn(QWidget* window, const QStringList& names) {
  QList<QPoint> places;
  for (const QString& name : names) {
    auto* c = window->findChild<QWidget*>(name);
    places << (c ? c->mapTo(window, QPoint()) : QPoint(-1, -1));
  }
  return places;
}

// Brings to the front the tab that holds `control`.
void showTabOf(QWidget* window, QWidget* control) {
  QTabWidget* tabs = tabsOf(window);
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(control)) tabs->setCurrentIndex(i);
  QCoreApplication::processEvents();
}

}  // namespace

class WindowsKeptTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> bench_;

 private slots:
  void cleanup() { bench_.reset(); }

  // Shown again from its menu entry or its tool button, an open module window stays where the
  // user put it, on the tab the user chose, and comes to the front.
  void anOpenWindowShownAgainStaysAsItWas_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("toolButton");
    for (const ModuleDescriptor& m : kModules)
      for (bool tool : {false, true})
        QTest::newRow(QString("%1 %2").arg(q(m.name), tool ? "tool button" : "menu").toUtf8())
            << moduleNumber(m.id) << tool;
  }

  void anOpenWindowShownAgainStaysAsItWas() {
    QFETCH(int, module);
    QFETCH(bool, toolButton);
    bench_ = std::make_unique<Bench>();
    const ModuleDescriptor& m = moduleInfo(*moduleOfNumber(module));
    QWidget* w = bench_->show<QWidget>(m.show.name.data(), m.window.data());
    QVERIFY(w);
    QCOMPARE(tabsOf(w)->currentIndex(), 0);
    tabsOf(w)->setCurrentIndex(1);
    frameOf(w)->move(25, 35);
    bench_->show<QWidget>("Afficher_Calvorin", "Form3");  // another window in front
    if (module == 1) bench_->show<QWidget>("Afficher_Dorima", "Form18");
    if (toolButton) bench_->main->findChild<QAction*>("Toolbar2_" + q(m.toolKey))->trigger();
    else bench_->main->trigger(q(m.show.name));
    QCOMPARE(bench_->s().window(q(m.window)), w);
    QCOMPARE(frameOf(w)->pos(), QPoint(25, 35));
    QCOMPARE(tabsOf(w)->currentIndex(), 1);
    QCOMPARE(bench_->main->mdiArea()->activeSubWindow(), frameOf(w));
  }

  // "Nouveau calcul" empties the window where it stands, on the tab it showed.
  void aNewCalculationKeepsPlaceAndTab() {
    bench_ = std::make_unique<Bench>();
    auto* w = bench_->show<Form3>("Afficher_Calvorin", "Form3");
    QVERIFY(w);
    w->findChild<QLineEdit*>("Text1")->setText("Dallage");
    tabsOf(w)->setCurrentIndex(2);
    frameOf(w)->move(40, 20);
    const QSize size = frameOf(w)->size();
    bench_->dialogs->answers.push_back(MsgAnswer::No);  // no save first
    bench_->main->trigger("Nouveau_Calvorin");
    auto* fresh = bench_->s().windowAs<Form3>("Form3");
    QVERIFY(fresh);
    QCOMPARE(fresh->findChild<QLineEdit*>("Text1")->text(), QString());
    QCOMPARE(frameOf(fresh)->pos(), QPoint(40, 20));
    QCOMPARE(frameOf(fresh)->size(), size);
    QCOMPARE(tabsOf(fresh)->currentIndex(), 2);
  }

  // A pile switch reloads the window where it stood, at its size, on the data tab it showed:
  // to a pile never saved, to one read back, and to one whose file cannot be read that the user
  // starts empty; the window stays inside the area, its buttons in view.
  void aPileSwitchKeepsPlaceSizeAndTab() {
    bench_ = std::make_unique<Bench>();
    bench_->saveAs("Quai.gvx");
    gelva::testing::ScratchProgramFolder::writeAt(bench_->project("Quai_3.hlo"), "illisible\r\n");
    for (const char* entry : {"Afficher_Haliko", "Afficher_joraven"}) {
      QWidget* w = bench_->show<QWidget>(entry, entry[9] == 'H' ? "Form16" : "Form20");
      QVERIFY(w);
      const QString name = w->objectName();
      const QSize area = bench_->main->mdiArea()->viewport()->size();
      tabsOf(w)->setCurrentIndex(1);
      frameOf(w)->move(area.width() - frameOf(w)->width() - 10, 15);
      const QRect before = frameOf(w)->geometry();
      for (int pile : {2, 3, 1}) {
        bench_->dialogs->answers.push_back(MsgAnswer::Yes);  // pile 3 of HALIKO: start it empty
        auto* strip = w->findChild<QTabBar*>("SSTab2");
        strip->setCurrentIndex(tabOfPile(pile));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->tabRect(tabOfPile(pile)).center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = bench_->s().window(name);
        QVERIFY(w);
        const QString at = QString("%1, pile %2").arg(name).arg(pile);
        QCOMPARE(w->findChild<QTabBar*>("SSTab2")->currentIndex(), tabOfPile(pile));
        QVERIFY2(frameOf(w)->geometry() == before,
                 qPrintable(at + QString(": %1,%2 %3x%4").arg(frameOf(w)->x()).arg(frameOf(w)->y())
                                     .arg(frameOf(w)->width()).arg(frameOf(w)->height())));
        QVERIFY2(tabsOf(w)->currentIndex() == 1, qPrintable(at));
      }
      bench_->dialogs->answers.clear();
    }
  }

  // The window whose pile changes stays the current one, where it stood at its size: while the
  // box says the pile chosen starts empty, the window is on screen and in front, its module
  // current, though another module's window stands behind it.
  void aPileSwitchKeepsTheWindowCurrent_data() {
    QTest::addColumn<int>("module");
    QTest::newRow("HALIKO") << 3;
    QTest::newRow("JORAVEN") << 4;
  }
  void aPileSwitchKeepsTheWindowCurrent() {
    QFETCH(int, module);
    const ModuleDescriptor& m = moduleInfo(*moduleOfNumber(module));
    const QString window = q(m.window);
    bench_ = std::make_unique<Bench>();
    bench_->saveAs("Quai.gvx");
    bench_->show<QWidget>("Afficher_WindAxel", "Form49");
    QWidget* w = bench_->show<QWidget>(m.show.name.data(), m.window.data());
    QVERIFY(w);
    const QRect before = frameOf(w)->geometry();

    struct Seen {
      QString current;
      bool shown = false;
      int module = 0;
    };
    std::vector<Seen> seen;
    bench_->dialogs->onMessage = [&] {
      QMdiSubWindow* active = bench_->main->mdiArea()->activeSubWindow();
      QWidget* now = bench_->s().window(window);
      seen.push_back({active && active->widget() ? active->widget()->objectName() : QString(),
                      now && now->isVisible(), bench_->s().Module_Courant});
    };
    auto* strip = w->findChild<QTabBar*>("SSTab2");
    strip->setCurrentIndex(tabOfPile(2));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->tabRect(tabOfPile(2)).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bench_->dialogs->onMessage = nullptr;
    QCOMPARE(seen.size(), size_t(1));
    QCOMPARE(seen[0].current, window);
    QVERIFY(seen[0].shown);
    QCOMPARE(seen[0].module, module);

    w = bench_->s().window(window);
    QVERIFY(w);
    QCOMPARE(bench_->main->mdiArea()->activeSubWindow(), frameOf(w));
    QCOMPARE(bench_->s().Module_Courant, module);
    QCOMPARE(frameOf(w)->geometry(), before);
  }

  // A choice that shows or hides other controls moves none of those the mouse may reach next:
  // the options of WINDAXEL's stopping criterion and pile shape, TARVELO's slope question and
  // DORIMA's uniform stress supplement, each chosen with the mouse one after the other.
  void controlsStayUnderTheMouse_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QStringList>("watched");
    QTest::newRow("WINDAXEL criterion") << "Afficher_WindAxel" << "Form49" << QStringList{"Option5", "Option3", "Option4", "Option5"}
                                        << QStringList{"Option3", "Option4", "Option5", "Text8", "Command19", "Command27"};
    QTest::newRow("WINDAXEL shape") << "Afficher_WindAxel" << "Form49" << QStringList{"Option2", "Option1"}
                                    << QStringList{"Option1", "Option2", "Label7", "Text4"};
    QTest::newRow("TARVELO slope") << "Afficher_TarVelo" << "frmTarvelo" << QStringList{"Option1", "Option2", "Option1"}
                                   << QStringList{"Option1", "Option2", "Command10", "Command37", "Option10"};
    QTest::newRow("DORIMA supplement") << "Afficher_Dorima" << "Form18" << QStringList{"Option4", "Option3", "Option4"}
                                       << QStringList{"Option3", "Option4", "Text4"};
  }

  void controlsStayUnderTheMouse() {
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QStringList, clicked);
    QFETCH(QStringList, watched);
    bench_ = std::make_unique<Bench>();
    QWidget* w = bench_->show<QWidget>(entry.toUtf8().constData(), window.toUtf8().constData());
    QVERIFY(w);
    auto* first = w->findChild<QRadioButton*>(clicked.first());
    QVERIFY(first);
    showTabOf(w, first);
    const QList<QPoint> before = placesIn(w, watched);
    const QSize size = frameOf(w)->size();
    for (const QString& name : clicked) {
      auto* option = w->findChild<QRadioButton*>(name);
      QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->height() / 2, option->height() / 2));  // its dot
      QCoreApplication::processEvents();
      QVERIFY2(option->isChecked(), qPrintable(name));
      QCOMPARE(placesIn(w, watched), before);
      QCOMPARE(frameOf(w)->size(), size);
    }
  }

  // Reopened on data that hide other controls (a round footing, loads typed as Q and delta, a
  // slope nearby), the TARVELO window has its size of before and its buttons where they were.
  void tarveloReopensAsItWas() {
    bench_ = std::make_unique<Bench>();
    bench_->layers();
    tarvelo::FrmTarvelo* w = bench_->footing();
    QVERIFY(w);
    const QSize size = frameOf(w)->size();
    const QStringList buttons{"Command10", "Command37", "Command38", "Command2", "Command6"};
    const QList<QPoint> before = placesIn(w, buttons);
    auto* kind = w->findChild<QComboBox*>("Combo1");
    auto* length = w->findChild<QLineEdit*>("Text3");
    for (int i = 0; i < kind->count() && length->isVisibleTo(w); ++i) {
      kind->setCurrentIndex(i);
      emit kind->activated(i);
    }
    QVERIFY(!length->isVisibleTo(w));
    w->findChild<QRadioButton*>("OptQdeltatvq")->click();
    w->findChild<QRadioButton*>("Option1")->click();
    w->findChild<QLineEdit*>("Text4")->setText("2");
    w->findChild<QLineEdit*>("Text5")->setText("10");
    w->findChild<QPushButton*>("Command2")->click();  // Valider
    frameOf(w)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!bench_->s().isLoaded("frmTarvelo"));
    auto* again = bench_->show<tarvelo::FrmTarvelo>("Afficher_TarVelo", "frmTarvelo");
    QVERIFY(again);
    QVERIFY(!again->findChild<QLineEdit*>("Text3")->isVisibleTo(again));  // reopened on the round footing
    QCOMPARE(frameOf(again)->size(), size);
    QCOMPARE(placesIn(again, buttons), before);
  }

  // The rows a generator transfers land in the window that opened it, which comes to the
  // front; the 3D window behind stays behind.
  void aTransferLeavesItsCallerInFront() {
    bench_ = std::make_unique<Bench>();
    QWidget* scene = &chargeForm63();  // loaded with the main window, before any module window
    auto* w = bench_->show<Form3>("Afficher_Calvorin", "Form3");
    QVERIFY(w);
    QWidget* generator = calvorin::ouvreForm26(w->Grid2);
    QVERIFY(generator);
    const std::pair<const char*, const char*> typed[] = {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"},
                                                         {"Text5", "5"}, {"Text6", "100"}, {"Text7", "0"}};
    for (const auto& [box, text] : typed)
      if (auto* e = generator->findChild<QLineEdit*>(box)) e->setText(text);
    QTest::mouseClick(generator->findChild<QPushButton*>("Command2"), Qt::LeftButton);  // Générer
    QTest::mouseClick(generator->findChild<QPushButton*>("Command3"), Qt::LeftButton);  // Transférer
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!bench_->s().isLoaded("Form26"));
    QVERIFY(!GridAdapter(w->Grid2).TextMatrix(1, 1).isEmpty());
    QMdiArea* area = bench_->main->mdiArea();
    QCOMPARE(area->activeSubWindow(), frameOf(w));
    const auto order = area->subWindowList(QMdiArea::StackingOrder);
    QVERIFY(order.indexOf(frameOf(scene)) < order.indexOf(frameOf(w)));
  }

  // The window that started a run is still the one in front once it ends, whatever its end:
  // not the 3D window, which the run redraws and which was loaded first.
  void aRunLeavesItsWindowInFront_data() {
    QTest::addColumn<int>("run");
    const char* names[] = {"JORAVEN with loads, two solver runs", "JORAVEN refused", "TARVELO refused",
                           "TARVELO calculated", "WINDAXEL refused", "CALVORIN failed"};
    for (int k = 0; k < int(std::size(names)); ++k) QTest::newRow(names[k]) << k;
  }

  void aRunLeavesItsWindowInFront() {
    QFETCH(int, run);
    bench_ = std::make_unique<Bench>();
    Bench& b = *bench_;
    QWidget* scene = &chargeForm63();
    const auto link = [&b](const char* standin, const char* solver) {
      QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin,
                  QString::fromStdString((b.folder().program() / solver).string()));
    };
    QWidget* w = nullptr;
    QPushButton* calculer = nullptr;
    if (run <= 1) {
      link("standin_rumbex", "rumbex");
      auto* f = b.show<Form20>("Afficher_joraven", "Form20");
      QVERIFY(f);
      f->Text9->setText("Quai");
      f->Text10->setText("2");
      f->Text1->setText(run == 1 ? "-1" : "0.6");
      f->Text2->setText("0");
      GridAdapter g(f->Grid1);
      const QStringList rows[] = {{"Limon", "-3", "10", "0", "12000", "", "", "1", "0"},
                                  {"Sable", "-10", "10", "0", "30000", "", "", "1", "0"}};
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < rows[r].size(); ++c) g.setTextMatrix(r + 1, c + 1, rows[r][c]);
      f->Check3->click();
      GridAdapter loads(f->Grid2);
      loads.setTextMatrix(1, 1, "100");
      loads.setTextMatrix(1, 2, "50");
      b.saveAs("Quai.gvx");
      w = f;
      calculer = f->findChild<QPushButton*>("Command19");
    } else if (run <= 3) {
      tarvelo::FrmTarvelo* f = b.footing();
      QVERIFY(f);
      if (run == 2) f->Text1->setText("0");  // a footing of no width
      b.saveAs("Semelle.gvx");
      w = f;
      calculer = f->Command10;
    } else if (run == 4) {
      windaxel::Form49* f = b.pile();
      QVERIFY(f);
      f->Text1->setText("1e8");
      b.saveAs("Quai.gvx");
      w = f;
      calculer = f->Command19;
    } else {
      link("standin_fail", "calvorin");
      auto* f = b.show<Form3>("Afficher_Calvorin", "Form3");
      QVERIFY(f);
      b.s().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees() = gelva::testing::exempleCalvorin();
      f->affecte();
      b.saveAs("Dallage.gvx");
      w = f;
      calculer = f->findChild<QPushButton*>("Command19");
    }
    QVERIFY(calculer);
    showTabOf(w, calculer);
    QMdiArea* area = b.main->mdiArea();
    b.main->activateWindow();
    area->setActiveSubWindow(frameOf(w));
    calculer->setFocus();
    QCoreApplication::processEvents();
    QTest::mouseClick(calculer, Qt::LeftButton);
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
    if (run == 0) QVERIFY(w->findChild<QPushButton*>("Command8")->isEnabled());  // both runs went through
    QCOMPARE(area->currentSubWindow(), frameOf(w));
    QVERIFY(w->isAncestorOf(b.main->focusWidget()));
    const auto order = area->subWindowList(QMdiArea::StackingOrder);
    QVERIFY(order.indexOf(frameOf(scene)) < order.indexOf(frameOf(w)));
  }
};

QTEST_MAIN(WindowsKeptTest)
#include "windows_kept_uitest.moc"
