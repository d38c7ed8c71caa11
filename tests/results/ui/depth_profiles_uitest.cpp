#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "results/ui/depth_profiles_tab.h"
#include "results/ui/form10.h"
#include "translation/french_tables.h"

using namespace gelva;
using namespace gelva::results;

namespace {

constexpr int kModule = 3;

size_t pasDeCourbe(const ImageProfils& p) {
  size_t n = 0;
  for (const auto& d : p.dessins()) n += d.pasDeCourbe ? 1 : 0;
  return n;
}

size_t pointilles(const ImageProfils& p) {
  size_t n = 0;
  for (const auto& d : p.dessins())
    for (const auto& t : d.traits) n += t.style == 2 ? 1 : 0;
  return n;
}

}  // namespace

class DepthProfilesTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  MDIForm1* main_ = nullptr;
  RoutinesResultats routines_;
  std::unique_ptr<charts::PointStore> points_;

  // The profiles tab of a results window, drawing from the test's store unless `sessionStore`.
  OngletProfils* open(bool sessionStore = false) {
    routines_.enregistre(kModule, {[](Form10&) {}, nullptr, nullptr, nullptr, nullptr});
    Form10* w = afficheResultats(routines_, kModule, nullptr);
    QCoreApplication::processEvents();
    OngletProfils* o = w ? w->findChild<OngletProfils*>() : nullptr;
    if (!o) return nullptr;
    o->Picture4()->resize(1000, 500);
    if (!sessionStore) o->setPoints([p = points_.get()] { return p; });
    // Quantity 1 (column 3) in the first two frames, nothing chosen in the three others.
    for (int n = 1; n <= 5; ++n) {
      o->Combo(n)->addItems({Session::instance().TabTXT(758), "Qp (kN)"});
      o->Combo(n)->setCurrentIndex(n <= 2 ? 1 : 0);
    }
    o->Combo(7)->addItems({"Incrément - 1", " ", "Incrément - 120"});
    return o;
  }
  void click(OngletProfils* o, const char* name) { o->findChild<QPushButton*>(name)->click(); }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    main_ = gelva::testing::startedMainWindow();
    QCoreApplication::processEvents();
    routines_ = RoutinesResultats{};
    points_ = std::make_unique<charts::PointStore>();
    for (int k : {1, 120})
      for (int i = 1; i <= 4; ++i) {
        points_->set(k, 2, i, static_cast<float>(i));
        points_->set(k, 3, i, static_cast<float>(k * i));
      }
    points_->computeBounds(120);
  }

  void cleanup() {
    Form10::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void theCurveButtonsFillTheDrawnListAndRedraw() {
    OngletProfils* o = open();
    QVERIFY(o);
    QVERIFY(o->Picture4() && o->Shape(5) && !o->Combo(6)->isEnabled());
    // A blank curve adds nothing and draws nothing.
    o->Picture4()->efface();
    o->Combo(7)->setCurrentIndex(1);
    click(o, "Command8");
    QCOMPARE(o->Combo(8)->count(), 0);
    QVERIFY(o->Picture4()->dessins().empty());
    // The same curve twice is listed twice; each click redraws the five frames.
    o->Combo(7)->setCurrentIndex(2);
    click(o, "Command8");
    click(o, "Command8");
    QCOMPARE(o->Combo(8)->count(), 2);
    QCOMPARE(o->Picture4()->dessins().size(), size_t{5});
    QCOMPARE(pasDeCourbe(*o->Picture4()), size_t{3});
    // ">>" puts every curve that is not blank.
    click(o, "Command1");
    QCOMPARE(o->Combo(8)->count(), 2);
    QCOMPARE(o->Combo(8)->itemText(1), QString("Incrément - 120"));
    QCOMPARE(o->Picture4()->dessins().size(), size_t{5});
  }

  void theChartMenuEntriesRedrawTheProfiles() {
    OngletProfils* o = open();
    QVERIFY(o);
    click(o, "Command1");
    QCOMPARE(pointilles(*o->Picture4()), size_t{0});
    main_->findChild<QAction*>("Quadrillage")->trigger();
    QVERIFY(pointilles(*o->Picture4()) > 0);
    QCOMPARE(o->Picture4()->dessins().size(), size_t{5});
    // Emptying the points leaves every frame without curves.
    main_->findChild<QAction*>("Effacer_Points")->trigger();
    QCOMPARE(o->Combo(8)->count(), 0);
    QCOMPARE(pasDeCourbe(*o->Picture4()), size_t{5});
  }

  // The session's store is the combination tool's to make: a results window opened before it
  // draws no curve, then draws from it once it is made.
  void theProfilesDrawFromTheSessionsStoreOnceItIsMade() {
    OngletProfils* o = open(true);
    QVERIFY(o);
    Session& s = Session::instance();
    QVERIFY(!s.Trace_Points.ifMade());
    click(o, "Command1");
    QCOMPARE(pasDeCourbe(*o->Picture4()), size_t{5});
    QVERIFY(!s.Trace_Points.ifMade());
    s.Trace_Points() = *points_;
    click(o, "Command1");
    QCOMPARE(pasDeCourbe(*o->Picture4()), size_t{3});
  }
};

QTEST_MAIN(DepthProfilesTest)
#include "depth_profiles_uitest.moc"
