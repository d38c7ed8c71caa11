// A new study's model in the 3D window as the user first sees it: after "Valider" of a new
// WINDAXEL pile the view is fitted to the soil block, and each "+", "-" or turn of the wheel
// shows a visible step.
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>

#include "app/ui/program_bench.h"
#include "scene3d/ui/form63.h"
#include "scene3d/ui/scene_refresh.h"

using namespace gelva;

namespace {

// The rectangle the soil block's dark-blue lines take in the picture.
QRect soilBlock(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == 0x000080) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

class FirstModelTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ProgramBench> bench_;

  Form63* scene() { return Session::instance().windowAs<Form63>("Form63"); }

  // A new pile, validated on its first tab.
  void validatedPile() {
    bench_ = std::make_unique<gelva::testing::ProgramBench>();
    bench_->main->loadSceneWindow = [] {
      if (!Session::instance().isLoaded("Form63")) actualise_3D(false);
    };
    bench_->main->actualise3D = [](bool refit) { actualise_3D(refit); };
    bench_->layers();
    windaxel::Form49* w = bench_->pile();
    QVERIFY(w);
    QVERIFY(scene());
    w->SSTab1->setCurrentIndex(0);
    w->findChild<QPushButton*>("Command1")->click();
    QCoreApplication::processEvents();
  }

 private slots:
  void cleanup() { bench_.reset(); }

  void aNewPileFillsThePicture() {
    validatedPile();
    const QImage& image = scene()->image();
    QVERIFY(!image.isNull());
    const QRect block = soilBlock(image);
    QVERIFY2(block.width() >= image.width() / 2 || block.height() >= image.height() / 2,
             qPrintable(QString("%1 x %2 in %3 x %4").arg(block.width()).arg(block.height())
                            .arg(image.width()).arg(image.height())));
    QVERIFY(QRect(QPoint(0, 0), image.size()).contains(block));
  }

  void zoomStepsShowOnThePicture() {
    validatedPile();
    const int before = soilBlock(scene()->image()).height();
    scene()->findChild<QPushButton*>("Command20")->click();  // "-"
    const int smaller = soilBlock(scene()->image()).height();
    QVERIFY2(smaller <= 0.92 * before, qPrintable(QString("%1 after %2").arg(smaller).arg(before)));
    QWidget* picture = scene()->findChild<QWidget*>("Picture1");
    const QPointF middle(picture->width() / 2.0, picture->height() / 2.0);
    QWheelEvent wheel(middle, picture->mapToGlobal(middle), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(picture, &wheel);
    const int larger = soilBlock(scene()->image()).height();
    QVERIFY2(qAbs(larger - before) <= 2, qPrintable(QString("%1, back from %2").arg(larger).arg(before)));
    scene()->findChild<QPushButton*>("Command17")->click();  // "+"
    QVERIFY(soilBlock(scene()->image()).height() >= 1.08 * larger);
  }
};

QTEST_MAIN(FirstModelTest)
#include "first_model_uitest.moc"
