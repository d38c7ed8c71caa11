#include <array>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "frame/ui/session.h"
#include "charts/services_graphe.h"
#include "charts/ui/dessin_graphe.h"
#include "charts/ui/marques.h"
#include "charts/ui/vue_graphe.h"

using namespace gelva;
using namespace gelva::charts;

namespace {

// A thick red diagonal from (0, 0) to (10, 10), fixed scales, no title.
ModeleGraphe diagonal() {
  ModeleGraphe g;
  Init_Graphique(g, 16, "", "", "", false, 1);
  int16_t serie = 0;
  Affecte_Donnees(g, {{0.0, 0.0}, {10.0, 10.0}}, serie);
  g.serie(1)->largeurTrait = 90;
  Couleur_Courbe(g, 1, RGB(255, 0, 0));
  for (Axe& a : g.axes) a.echelle = {false, 0, 10, 5, 1};
  return g;
}

bool reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90; }

// The pixel of data value (x, y) when the chart is drawn into `target` at `dpi`.
QPoint pixelOf(const ModeleGraphe& g, const QRectF& target, double dpi, double x, double y) {
  const double f = 96.0 / dpi;
  const Disposition d = disposition(g, target.width() * f, target.height() * f);
  return QPoint(qRound(target.x() + d.px(x) / f), qRound(target.y() + d.py(y) / f));
}

}  // namespace

class DessinGrapheTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { Session::reset(); }

  // The print side draws straight into any painter rectangle, at any resolution.
  void drawsTheModelIntoAnyRectangle() {
    for (double dpi : {96.0, 600.0}) {
      const double scale = dpi / 96.0;
      QImage page(qRound(800 * scale), qRound(600 * scale), QImage::Format_RGB32);
      page.setDotsPerMeterX(qRound(dpi / 0.0254));
      page.setDotsPerMeterY(qRound(dpi / 0.0254));
      page.fill(Qt::blue);
      const QRectF target(200 * scale, 66 * scale, 400 * scale, 372 * scale);
      const ModeleGraphe g = diagonal();
      {
        QPainter p(&page);
        dessineGraphe(p, target, g);
      }
      QCOMPARE(page.pixel(qRound(target.x()) - 2, qRound(target.center().y())), QColor(Qt::blue).rgb());
      QCOMPARE(page.pixel(qRound(target.right()) + 2, qRound(target.y()) + 5), QColor(Qt::blue).rgb());
      QCOMPARE(page.pixel(qRound(target.x()) + 3, qRound(target.y()) + 3), QColor(Qt::white).rgb());
      const QPoint middle = pixelOf(g, target, dpi, 5, 5);
      QVERIFY2(reddish(page.pixel(middle)), qPrintable(QString("dpi %1").arg(dpi)));
      // Off the curve, the backdrop.
      QVERIFY(!reddish(page.pixel(pixelOf(g, target, dpi, 8, 2))));
    }
  }

  // Axis titles and the legend keep their size on a page of any resolution: the ink of the
  // X-axis title band, brought back to screen pixels, is about the same at 96 and 600 dpi.
  void textKeepsItsSizeAtAnyResolution() {
    ModeleGraphe g = diagonal();
    g.axes[kAxeX].titre = "Sigma max - pieu isolé (kPa)";
    g.axes[kAxeY].titre = "Cote (m)";
    for (Axe& a : g.axes) {
      a.titreVisible = true;
      a.policeTitre = {"Arial", 7};
    }
    std::array<double, 2> ink{};
    const std::array<double, 2> dpis{96.0, 600.0};
    for (size_t k = 0; k < dpis.size(); ++k) {
      const double scale = dpis[k] / 96.0;
      QImage page(qRound(400 * scale), qRound(300 * scale), QImage::Format_RGB32);
      page.setDotsPerMeterX(qRound(dpis[k] / 0.0254));
      page.setDotsPerMeterY(qRound(dpis[k] / 0.0254));
      page.fill(Qt::white);
      {
        QPainter p(&page);
        dessineGraphe(p, QRectF(0, 0, page.width(), page.height()), g);
      }
      const Disposition d = disposition(g, 400, 300);
      const QRect band(qRound(d.bandeX.x * scale), qRound(d.bandeX.y * scale), qRound(d.bandeX.largeur * scale),
                       qRound(d.bandeX.hauteur * scale));
      int dark = 0;
      for (int y = band.top(); y <= band.bottom() && y < page.height(); ++y)
        for (int x = band.left(); x <= band.right() && x < page.width(); ++x)
          if (qGray(page.pixel(x, y)) < 128) ++dark;
      ink[k] = dark / (scale * scale);
    }
    QVERIFY(ink[0] > 0);
    QVERIFY2(ink[1] > 0.5 * ink[0] && ink[1] < 2 * ink[0], qPrintable(QString("%1 %2").arg(ink[0]).arg(ink[1])));
  }

  void sixteenDistinctMarkers() {
    QList<QImage> images;
    for (int style = 0; style <= 15; ++style) images << imageMarque(style, Qt::red, 12);
    for (int a = 0; a < 16; ++a)
      for (int b = a + 1; b < 16; ++b) QVERIFY2(images[a] != images[b], qPrintable(QString("%1 %2").arg(a).arg(b)));
    // Style 15 is no marker at all.
    QImage none = images[15];
    none.fill(Qt::transparent);
    QCOMPARE(images[15], none);
  }

  void viewDrawsTheSameModel() {
    VueGraphe vue;
    vue.resize(420, 320);
    vue.modele() = diagonal();
    vue.redessine();
    const QImage shot = vue.grab().toImage();
    const QPointF middle = vue.positionValeur(5, 5);
    QVERIFY(reddish(shot.pixel(vue.viewport()->mapTo(&vue, middle.toPoint()))));
    QCOMPARE(vue.elementAt(middle).element, Element::Serie);

    // New data of the same shape are drawn, not the curves kept from before.
    int16_t serie = 0;
    Affecte_Donnees(vue.modele(), {{0.0, 10.0}, {10.0, 0.0}}, serie);
    vue.redessine();
    const QImage after = vue.grab().toImage();
    auto at = [&](double x, double y) { return after.pixel(vue.viewport()->mapTo(&vue, vue.positionValeur(x, y).toPoint())); };
    QVERIFY(reddish(at(2, 8)));
    QVERIFY(!reddish(at(8, 8)));
  }

  // A chart on a page not shown is drawn when the page shows, with the data it holds then,
  // never the curves of an earlier drawing.
  void hiddenChartDrawsItsModelWhenShown() {
    QWidget page;
    page.resize(440, 340);
    auto* vue = new VueGraphe(&page);
    vue->resize(420, 320);
    vue->modele() = diagonal();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    int16_t serie = 0;
    struct Step {
      double x0, y0, x1, y1;  // the segment drawn; (2, 8) lies on the second one only
      bool on28;
    } steps[] = {{0, 0, 10, 10, false}, {0, 10, 10, 0, true}, {0, 0, 10, 10, false}};
    for (const Step& s : steps) {
      page.hide();
      Affecte_Donnees(vue->modele(), {{s.x0, s.y0}, {s.x1, s.y1}}, serie);
      vue->redessine();
      page.show();
      QVERIFY(QTest::qWaitForWindowExposed(&page));
      const QImage shot = vue->grab().toImage();
      auto at = [&](double x, double y) {
        return shot.pixel(vue->viewport()->mapTo(vue, vue->positionValeur(x, y).toPoint()));
      };
      QCOMPARE(reddish(at(2, 8)), s.on28);
      QCOMPARE(reddish(at(8, 8)), !s.on28);
    }
  }
};

QTEST_MAIN(DessinGrapheTest)
#include "dessin_graphe_uitest.moc"
