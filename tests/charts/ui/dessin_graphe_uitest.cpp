#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>
#include <vector>

#include "frame/ui/session.h"
#include "charts/services_graphe.h"
#include "charts/ui/commandes_graphe.h"
#include "charts/ui/dessin_graphe.h"
#include "charts/ui/etat_graphes.h"
#include "charts/ui/marques.h"
#include "charts/ui/vue_graphe.h"
#include "charts/ui/recording_device.h"

using namespace gelva;
using namespace gelva::charts;
using gelva::testing::RecordingDevice;
using gelva::testing::RecordingEngine;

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

// The texts one chart writes, drawn by its view on screen and into a 600-dpi page, the page's
// brought back to the chart's pixels.
struct ScreenAndPage {
  std::vector<RecordingEngine::Text> screen, page;
};
ScreenAndPage textsOnScreenAndPage(const ModeleGraphe& g, QSize size) {
  VueGraphe vue;
  vue.resize(size);
  vue.modele() = g;
  vue.redessine();
  RecordingDevice screen(vue.size(), 96);
  vue.render(&screen);
  const double scale = 600.0 / 96.0;
  RecordingDevice page(QSize(qRound(size.width() * scale), qRound(size.height() * scale)), 600);
  {
    QPainter p(&page);
    dessineGraphe(p, QRectF(0, 0, size.width() * scale, size.height() * scale), g);
  }
  ScreenAndPage texts{screen.texts(), page.texts()};
  for (auto& t : texts.page) {
    t.at /= scale;
    t.width /= scale;
  }
  return texts;
}

bool reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90; }


// The pixel of data value (x, y) when the chart is drawn into `target` at `dpi`.
QPoint pixelOf(const ModeleGraphe& g, const QRectF& target, double dpi, double x, double y) {
  const double f = 96.0 / dpi;
  const Disposition d = disposition(g, target.width() * f, target.height() * f);
  return QPoint(qRound(target.x() + d.px(x) / f), qRound(target.y() + d.py(y) / f));
}

// The chart `size` pixels large at 96 dpi: on screen by its view at 96 dpi, else on a white page
// of that resolution.
QImage drawn(const ModeleGraphe& g, QSize size, double dpi) {
  if (dpi == 96) {
    VueGraphe vue;
    vue.resize(size);
    vue.modele() = g;
    vue.redessine();
    return vue.grab().toImage();
  }
  const double scale = dpi / 96.0;
  QImage page(qRound(size.width() * scale), qRound(size.height() * scale), QImage::Format_RGB32);
  page.setDotsPerMeterX(qRound(dpi / 0.0254));
  page.setDotsPerMeterY(qRound(dpi / 0.0254));
  page.fill(Qt::white);
  QPainter p(&page);
  dessineGraphe(p, QRectF(0, 0, page.width(), page.height()), g);
  return page;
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

  // One chart drawn by its view on screen and into a 600-dpi page: the same texts at the same
  // places of the chart, the round ticks, titles and legend included.
  void screenAndPaperDrawTheSameTexts() {
    ModeleGraphe g;
    Init_Graphique(g, 16, "Module pressiométrique", "EM (kPa)", "Cote (m)", true, 1);
    int16_t serie = 0;
    Affecte_Donnees(g, {{1000.0, -2.0, 1200.0, -2.0}, {2800.0, -8.0, 2000.0, -9.0}}, serie, true);
    g.axes[kAxeX].echelle = {false, 0, 2800, 3, 1};
    const ScreenAndPage drawn = textsOnScreenAndPage(g, QSize(480, 320));
    const auto& a = drawn.screen;
    const auto& b = drawn.page;
    QStringList shown;
    for (const auto& t : a) shown << t.text;
    for (const char* expected : {"Module pressiométrique", "EM (kPa)", "Cote (m)", "0", "1000", "2000", "-2", "C1", "C3"})
      QVERIFY2(shown.contains(QString::fromUtf8(expected)), qPrintable(expected + QString(" in ") + shown.join('|')));
    QVERIFY2(!shown.join('|').contains("933"), qPrintable(shown.join('|')));  // 2800 / 3 is no step
    QCOMPARE(b.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i) {
      QCOMPARE(b[i].text, a[i].text);
      const QPointF onPaper = b[i].at;
      QVERIFY2(std::abs(onPaper.x() - a[i].at.x()) < 1.5 && std::abs(onPaper.y() - a[i].at.y()) < 1.5,
               qPrintable(QString("%1: screen %2,%3 paper %4,%5").arg(a[i].text).arg(a[i].at.x()).arg(a[i].at.y())
                              .arg(onPaper.x()).arg(onPaper.y())));
    }
  }

  // The texts of single points (the curve window's point numbers) are drawn once each, on the
  // side of the point their series' labels take.
  void pointTextsStandWhereTheirSeriesPlacesThem() {
    const QRectF cible(0, 0, 400, 300);
    for (const int place : {0, 1, 2, 3}) {
      ModeleGraphe g = diagonal();
      g.setEtiquettePoint(1, 0, " 1");
      g.setEtiquettePoint(1, 1, " 2");
      g.serie(1)->etiquettes.emplacement = place;
      RecordingDevice page(cible.size().toSize(), 96);
      {
        QPainter p(&page);
        dessineGraphe(p, cible, g);
      }
      const QPoint point = pixelOf(g, cible, 96, 10, 10);
      std::vector<QPointF> at;
      for (const auto& t : page.texts())
        if (t.text == " 2") at.push_back(t.at);
      QCOMPARE(at.size(), size_t{1});
      QCOMPARE(std::count_if(page.texts().begin(), page.texts().end(), [](const auto& t) { return t.text == " 1"; }), 1);
      // The text's baseline and start against the point.
      const bool ok = place == 0 ? at[0].y() < point.y() - 2
                    : place == 1 ? at[0].y() > point.y() + 2
                    : place == 2 ? at[0].x() < point.x() - 2
                                 : at[0].x() > point.x() + 2;
      QVERIFY2(ok, qPrintable(QString("place %1: point %2,%3 text %4,%5").arg(place).arg(point.x()).arg(point.y())
                                  .arg(at[0].x()).arg(at[0].y())));
    }
    // A point off the scale typed has no text beside the plot.
    ModeleGraphe g = diagonal();
    g.setEtiquettePoint(1, 0, " 1");
    g.setEtiquettePoint(1, 1, " 2");
    g.axes[kAxeY].echelle = {false, 0, 5, 5, 1};
    RecordingDevice page(cible.size().toSize(), 96);
    {
      QPainter p(&page);
      dessineGraphe(p, cible, g);
    }
    QStringList shown;
    for (const auto& t : page.texts()) shown << t.text;
    QVERIFY2(shown.contains(" 1") && !shown.contains(" 2"), qPrintable(shown.join('|')));
  }

  // A pick shows its marks on screen, a pick of the plot takes them away, and the copy of the
  // chart never carries them.
  void aPickShowsItsMarksOnScreenOnly() {
    VueGraphe vue;
    vue.resize(420, 320);
    vue.modele() = diagonal();
    vue.modele().titre.texte = "Titre";
    vue.redessine();
    const Disposition d = vue.disposition();
    const QPoint corner(qRound(d.titre.x + 2), qRound(d.titre.y + 2));
    auto dark = [](const QImage& i, QPoint p) { return qGray(i.pixel(p)) < 60; };
    QVERIFY(!dark(vue.grab().toImage(), corner));
    QTest::mouseClick(&vue, Qt::LeftButton, {}, QPoint(qRound(d.titre.x + d.titre.largeur / 2), qRound(d.titre.y + 3)));
    QVERIFY(dark(vue.grab().toImage(), corner));
    QVERIFY(!dark(imageCopie(vue), corner));
    QTest::mouseClick(&vue, Qt::LeftButton, {}, vue.positionValeur(8, 2).toPoint());
    QVERIFY(!dark(vue.grab().toImage(), corner));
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

  // A curve of many short steps keeps its line style along its whole length, on screen and on a
  // page: solid, dashed and dotted give three different pictures, and the dashes leave gaps in
  // the line they draw.
  void lineStylesRunAlongTheWholeCurve() {
    ModeleGraphe g = diagonal();
    DonneesGraphe flat;
    for (int i = 0; i <= 200; ++i) flat.push_back({i / 20.0, 5.0});
    int16_t serie = 0;
    Affecte_Donnees(g, flat, serie);
    g.serie(1)->largeurTrait = 30;  // two pixels
    for (const double dpi : {96.0, 600.0}) {
      const double scale = dpi / 96.0;
      const QRectF target(0, 0, 420 * scale, 320 * scale);
      QList<QImage> pictures;
      QList<int> inked;
      for (const int style : {1, 2, 3}) {
        g.serie(1)->styleTrait = style;
        const QImage picture = drawn(g, QSize(420, 320), dpi);
        // The red pixels along the line, from a tenth to nine tenths of it.
        const QPoint a = pixelOf(g, target, dpi, 1, 5), b = pixelOf(g, target, dpi, 9, 5);
        int red = 0;
        for (int x = a.x(); x <= b.x(); ++x)
          red += reddish(picture.pixel(x, a.y() - 1)) || reddish(picture.pixel(x, a.y())) ||
                         reddish(picture.pixel(x, a.y() + 1))
                     ? 1
                     : 0;
        pictures << picture;
        inked << red * 100 / (b.x() - a.x() + 1);
      }
      const QString at = QString("dpi %1: %2 %3 %4 %").arg(dpi).arg(inked[0]).arg(inked[1]).arg(inked[2]);
      QVERIFY2(pictures[0] != pictures[1] && pictures[1] != pictures[2] && pictures[0] != pictures[2], qPrintable(at));
      QVERIFY2(inked[0] > 95 && inked[1] < 85 && inked[2] < 70 && inked[1] > 20 && inked[2] > 10, qPrintable(at));
    }
  }

  // Two curves or more are named in a legend across the chart's foot, on screen and on a
  // page's narrow chart alike: every word of every name, within the chart's width, clear of
  // the axis labels above it. A name too long for one line goes on to the next.
  void legendAcrossTheFootNamesEveryCurve() {
    ModeleGraphe g;
    Init_Graphique(g, 16, "", "Moment fléchissant (kN.m)", "Cote (m)", false, 1, 0.92f);
    int16_t serie = 0;
    Affecte_Donnees(g, {{1.0, 0.0, 2.0, 0.0, 3.0, 0.0}, {4.0, -10.0, 5.0, -10.0, 6.0, -10.0}}, serie);
    const std::vector<std::string> noms = {"Fichier 1 - Chargement 1 - 1", "Fichier 2 - Chargement 1 - 4",
                                           "Combinaison - Chargement 1B1 - 7"};
    Nomme_Courbes(g, noms);
    QVERIFY(g.legende.visible);
    for (const QSize taille : {QSize(300, 600), QSize(151, 500)}) {
      const ScreenAndPage t = textsOnScreenAndPage(g, taille);
      QCOMPARE(t.page.size(), t.screen.size());
      for (const auto* textes : {&t.screen, &t.page}) {
        QStringList mots;
        double bas = 0;  // the axis title's foot
        for (const auto& x : *textes) {
          QVERIFY2(x.at.x() >= -0.5 && x.at.x() + x.width <= taille.width() + 0.5,
                   qPrintable(QString("%1 at %2 + %3 in %4").arg(x.text).arg(x.at.x()).arg(x.width).arg(taille.width())));
          if (x.text == QString::fromUtf8("Moment fléchissant (kN.m)")) bas = x.at.y();
          else mots << x.text.split(' ');
        }
        for (const std::string& nom : noms)
          for (const QString& mot : QString::fromStdString(nom).split(' '))
            QVERIFY2(mots.contains(mot), qPrintable(mot + " in " + mots.join('|')));
        for (const auto& x : *textes)
          if (x.text.contains("Chargement") || x.text.startsWith("Fichier") || x.text.startsWith("Combinaison"))
            QVERIFY2(x.at.y() > bas, qPrintable(x.text));
      }
      for (size_t i = 0; i < t.screen.size(); ++i) QCOMPARE(t.page[i].text, t.screen[i].text);
    }
    // One curve left: no legend.
    Affecte_Donnees(g, {{1.0, 0.0}, {4.0, -10.0}}, serie);
    Nomme_Courbes(g, {"Fichier 1 - Chargement 1 - 1"});
    QVERIFY(!g.legende.visible);
  }

  // An axis title longer than a page's narrow chart is printed whole, smaller, as on screen.
  void axisTitlesShowWholeOnANarrowChart() {
    ModeleGraphe g;
    Init_Graphique(g, 16, "", "Subgrade reaction modulus (kPa)", "Depth below the pile head (m)", false, 1, 0.92f);
    int16_t serie = 0;
    Affecte_Donnees(g, {{1000.0, 0.0}, {2600.0, -14.0}}, serie);
    g.axes[kAxeX].policeTitre.taille = 8;
    for (const QSize taille : {QSize(151, 120), QSize(151, 500), QSize(400, 300)}) {
      const ScreenAndPage t = textsOnScreenAndPage(g, taille);
      for (const auto* textes : {&t.screen, &t.page}) {
        QStringList titres;
        for (const auto& x : *textes) {
          if (!x.text.contains("(")) continue;
          titres << x.text;
          if (x.text.startsWith("Subgrade"))
            QVERIFY2(x.at.x() >= -0.5 && x.at.x() + x.width <= taille.width() + 0.5,
                     qPrintable(QString("%1: %2 + %3").arg(taille.width()).arg(x.at.x()).arg(x.width)));
        }
        QVERIFY2(titres.contains("Subgrade reaction modulus (kPa)") && titres.contains("Depth below the pile head (m)"),
                 qPrintable(titres.join('|')));
      }
    }
  }

  // Every curve of one chart in its own colour, on screen and on a page: a colour table whose
  // entries 4 and 9 are two oranges hard to tell apart (as a colour file may hold), and whose
  // entries repeat after 6, still draws nine curves no two of which look alike.
  void everyCurveOfAChartInItsOwnColour() {
    CouleursCourbes& table = Session::instance().graphes().Couleurs_Courbes;
    const uint32_t six[] = {255, 40960, 16711680, 41215, 10485920, 32896};
    for (int k = 1; k <= kCurveColourCount; ++k) table[static_cast<size_t>(k)] = six[(k - 1) % 6];
    table[9] = 33023;  // (255, 128, 0) beside entry 4's (255, 160, 0)
    ModeleGraphe g;
    Init_Graphique(g, 16, "", "", "", false, 1);
    DonneesGraphe d(2, std::vector<Cellule>(18));
    for (int c = 0; c < 9; ++c) {
      d[0][static_cast<size_t>(2 * c)] = 0.0;
      d[1][static_cast<size_t>(2 * c)] = 10.0;
      d[0][static_cast<size_t>(2 * c + 1)] = d[1][static_cast<size_t>(2 * c + 1)] = 1.0 + c;
    }
    int16_t serie = 0;
    Affecte_Donnees(g, d, serie);
    for (Axe& a : g.axes) a.echelle = {false, 0, 10, 5, 1};
    g.axes[kAxeY].echelle.maximum = 10;
    for (int s = 1; s <= g.nbSeries(); ++s) g.serie(s)->largeurTrait = 60;
    std::vector<QRgb> ecran, page;
    for (const double dpi : {96.0, 300.0}) {
      const QImage image = drawn(g, QSize(420, 420), dpi);
      const QRectF cible(0, 0, 420 * dpi / 96, 420 * dpi / 96);
      for (int c = 0; c < 9; ++c) (dpi == 96 ? ecran : page).push_back(image.pixel(pixelOf(g, cible, dpi, 5, 1.0 + c)));
    }
    auto ecart = [](QRgb a, QRgb b) {
      return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    for (int a = 0; a < 9; ++a) {
      QVERIFY2(ecart(ecran[static_cast<size_t>(a)], page[static_cast<size_t>(a)]) < 8,
               qPrintable(QString("curve %1: screen and page differ").arg(a + 1)));
      QVERIFY2(ecran[static_cast<size_t>(a)] != QColor(Qt::white).rgb(), qPrintable(QString("curve %1 not drawn").arg(a + 1)));
      for (int b = a + 1; b < 9; ++b)
        QVERIFY2(ecart(ecran[static_cast<size_t>(a)], ecran[static_cast<size_t>(b)]) >= 60,
                 qPrintable(QString("curves %1 and %2 look alike").arg(a + 1).arg(b + 1)));
    }
    // The colour a user gave a curve stays its own.
    Couleur_Courbe(g, 9, RGB(255, 128, 0));
    const QImage image = drawn(g, QSize(420, 420), 96);
    QCOMPARE(image.pixel(pixelOf(g, QRectF(0, 0, 420, 420), 96, 5, 5)), QColor(255, 128, 0).rgb());
  }

  // A profile of one pressure lies on the right end of its automatic axis (the level lines run
  // from 0 to it): its line and its markers are drawn whole there, on screen and on a page.
  void aCurveOnAnAxisEndIsDrawnWhole() {
    ModeleGraphe g;
    Init_Graphique(g, 16, "", "pl - po (kPa)", "Cote (m)", false, 1);
    int16_t serie = 0;
    Affecte_Donnees(g, {{1000.0, 0.0, 0.0, 0.0}, {1000.0, -2.0, 1000.0, 0.0}, {1000.0, -5.0, Cellule(), Cellule()}},
                    serie);
    Couleur_Courbe(g, 1, RGB(255, 0, 0));
    g.serie(1)->marquesVisibles = true;
    g.serie(1)->styleMarque = 4;
    g.serie(1)->tailleMarque = 120;
    QCOMPARE(disposition(g, 300, 400).echelleX.maximum, 1000.0);
    for (const double dpi : {96.0, 600.0}) {
      const double scale = dpi / 96.0;
      const QRectF target(0, 0, 300 * scale, 400 * scale);
      const QImage picture = drawn(g, QSize(300, 400), dpi);
      const QPoint top = pixelOf(g, target, dpi, 1000, -0.5), bottom = pixelOf(g, target, dpi, 1000, -4.5);
      int red = 0;
      for (int y = top.y(); y <= bottom.y(); ++y) {
        bool here = false;
        for (int dx = -1; dx <= 1; ++dx) here = here || reddish(picture.pixel(top.x() + dx, y));
        red += here ? 1 : 0;
      }
      const QString at = QString("dpi %1: %2 of %3").arg(dpi).arg(red).arg(bottom.y() - top.y() + 1);
      QVERIFY2(red > 0.95 * (bottom.y() - top.y() + 1), qPrintable(at));
      // The marker at -2 shows its right half, beyond the axis end.
      const QPoint marker = pixelOf(g, target, dpi, 1000, -2);
      bool right = false;
      for (int dx = qRound(2 * scale); dx <= qRound(4 * scale); ++dx)
        for (int dy = -qRound(4 * scale); dy <= qRound(4 * scale); ++dy)
          right = right || reddish(picture.pixel(marker.x() + dx, marker.y() + dy));
      QVERIFY2(right, qPrintable(QString("dpi %1: no right half").arg(dpi)));
    }
  }

  // A number format of one decimal too few is written with the decimals that tell the ticks
  // apart, the same on screen and on a page.
  void formattedTicksReadApartOnScreenAndPaper() {
    ModeleGraphe g = diagonal();
    for (Axe& a : g.axes) a.format = "0";
    g.axes[kAxeY].echelle = {false, -2, -1, 5, 1};
    const ScreenAndPage drawn = textsOnScreenAndPage(g, QSize(300, 400));
    for (const auto* texts : {&drawn.screen, &drawn.page}) {
      QStringList shown;
      for (const auto& t : *texts) shown << t.text;
      for (const char* level : {"-2.0", "-1.8", "-1.6", "-1.4", "-1.2", "-1.0"})
        QVERIFY2(shown.contains(level), qPrintable(level + QString(" in ") + shown.join('|')));
      QVERIFY2(!shown.contains("-1") && !shown.contains("-2"), qPrintable(shown.join('|')));
      QVERIFY2(shown.contains("0") && shown.contains("10"), qPrintable(shown.join('|')));  // X: whole steps
    }
  }

  // A curve of one point shows its marker, on screen and on a page, markers on or off.
  void aSinglePointShowsItsMarker() {
    for (const bool markers : {false, true}) {
      ModeleGraphe g;
      Init_Graphique(g, 16, "", "", "", false, 1);
      int16_t serie = 0;
      Affecte_Donnees(g, {{250.0, -5.0}}, serie, markers);
      Couleur_Courbe(g, 1, RGB(255, 0, 0));
      for (const double dpi : {96.0, 600.0}) {
        const double scale = dpi / 96.0;
        const QRectF target(0, 0, 300 * scale, 400 * scale);
        const QImage picture = drawn(g, QSize(300, 400), dpi);
        const QPoint point = pixelOf(g, target, dpi, 250, -5);
        int red = 0;
        const int around = qRound(4 * scale);
        for (int y = point.y() - around; y <= point.y() + around; ++y)
          for (int x = point.x() - around; x <= point.x() + around; ++x) red += reddish(picture.pixel(x, y)) ? 1 : 0;
        QVERIFY2(red >= 4 * scale, qPrintable(QString("markers %1, dpi %2: %3").arg(markers).arg(dpi).arg(red)));
      }
    }
  }

  // A scale typed far narrower than the data (-1E-09 to 1E-09 under loads of hundreds of kN):
  // the points lie 1E+14 pixels away, beyond what a page's coordinates hold (a PDF wrote them
  // as numbers its readers refuse, and left the lines out). The lines reach the page cut near
  // the plot, and still show there: the one across 0 at mid-height, the one along 0 whole.
  void aScaleFarNarrowerThanTheDataDrawsWhatShows() {
    ModeleGraphe g;
    Init_Graphique(g, 16, "", "", "", false, 1);
    int16_t serie = 0;
    Affecte_Donnees(g, {{-500.0, 2.0, 0.0, 0.0, 500.0, 0.0}, {500.0, 8.0, 0.0, 10.0, 600.0, 10.0}}, serie);
    Couleur_Courbe(g, 1, RGB(255, 0, 0));
    g.axes[kAxeX].echelle = {false, -1e-9, 1e-9, 5, 1};
    g.axes[kAxeY].echelle = {false, 0, 10, 5, 1};
    for (const double dpi : {96.0, 600.0}) {
      const double scale = dpi / 96.0;
      const QSize size(qRound(420 * scale), qRound(320 * scale));
      RecordingDevice page(size, qRound(dpi));
      {
        QPainter p(&page);
        dessineGraphe(p, QRectF(QPointF(0, 0), QSizeF(size)), g);
      }
      const double far = 10 * (size.width() + size.height());
      for (const QPolygonF& line : page.polylines())
        for (const QPointF& v : line)
          QVERIFY2(std::abs(v.x()) < far && std::abs(v.y()) < far,
                   qPrintable(QString("dpi %1: (%2, %3)").arg(dpi).arg(v.x()).arg(v.y())));
      const QRectF target(0, 0, size.width(), size.height());
      const QImage picture = drawn(g, QSize(420, 320), dpi);
      const QPoint left = pixelOf(g, target, dpi, -0.8e-9, 5), right = pixelOf(g, target, dpi, 0.8e-9, 5);
      int red = 0;
      for (int x = left.x(); x <= right.x(); ++x)
        red += reddish(picture.pixel(x, left.y() - 1)) || reddish(picture.pixel(x, left.y())) ||
                       reddish(picture.pixel(x, left.y() + 1))
                   ? 1
                   : 0;
      QVERIFY2(red > 0.95 * (right.x() - left.x() + 1), qPrintable(QString("dpi %1: %2").arg(dpi).arg(red)));
    }
  }
};

QTEST_MAIN(DessinGrapheTest)
#include "dessin_graphe_uitest.moc"
