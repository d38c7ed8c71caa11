/*
 * Draws one settlement plan on a recording device and on a recording canvas, then compares where
 * the labels fall. The two use different units and margins, so each set of positions is first
 * scaled to its own bounding box. This is done with and without bubbles, at two window sizes.
 */
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "calc/calvorin/plan_ligne_cercle.h"
#include "calc/calvorin/plan_tassement_page.h"
#include "calc/calvorin/ui/form46.h"
#include "charts/ui/recording_device.h"
#include "printing/recording_canvas.h"

using namespace gelva;
using namespace gelva::calvorin;

namespace {

// Each label's place within the box that all the labels take, from 0 to 1 across and down.
std::map<std::string, QPointF> spread(const std::map<std::string, QPointF>& at) {
  // Starts inside out, so the first label sets all four limits.
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const auto& [text, p] : at) {
    x0 = std::min(x0, p.x());
    x1 = std::max(x1, p.x());
    y0 = std::min(y0, p.y());
    y1 = std::max(y1, p.y());
  }
  std::map<std::string, QPointF> out;
  // With labels from x = 100 to 300, one at 150 gets 0.25. The labels must differ in both x and y,
  // or the division is by zero.
  for (const auto& [text, p] : at) out[text] = QPointF((p.x() - x0) / (x1 - x0), (p.y() - y0) / (y1 - y0));
  return out;
}

}  // namespace

// The settlement plan on screen and on its printed page: every label at the same place
// relative to the others, so that each stands by the same point on both.
class PlanTassementTest : public QObject {
  Q_OBJECT
 private slots:
  void screenAndPageSetEachLabelAlike() {
    for (const bool bubbles : {false, true}) {
      const Plan plan = calvorin::testing::planLigneEtCercle(bubbles);
      std::map<std::string, QPointF> screen, page;
      for (const QSize size : {QSize(700, 380), QSize(1100, 600)}) {
        GraphePlan view;
        view.resize(size);
        view.setPlan(plan);
        gelva::testing::RecordingDevice device(size, 96);
        view.render(&device);
        screen.clear();
        for (const auto& t : device.texts())
          if (t.text.startsWith("-") && t.text.contains("E")) screen[t.text.toStdString()] = t.at;
        // The maps are keyed by text, so equal counts also require that no two points share a
        // label.
        QCOMPARE(screen.size(), plan.points.size());

        printing::RecordingCanvas canvas;
        imprimePlan(canvas, plan, true, printing::PageContext{});
        page.clear();
        for (const std::string& op : canvas.operations()) {
          if (op.rfind("text ", 0) != 0) continue;
          // The label lies between the first and last bar of the operation; its position follows
          // the word "text".
          const std::string text = op.substr(op.find('|') + 1, op.rfind('|') - op.find('|') - 1);
          if (text.empty() || text[0] != '-' || text.find('E') == std::string::npos) continue;
          std::istringstream numbers(op.substr(5));
          double x = 0, y = 0;
          numbers >> x >> y;
          page[text] = QPointF(x, y);
        }
        QCOMPARE(page.size(), plan.points.size());
        const auto a = spread(screen), b = spread(page);
        for (const auto& [text, p] : a) {
          const QPointF q = b.at(text);
          // The tolerances are fractions of the box: 2 % across, 4 % down.
          QVERIFY2(std::abs(p.x() - q.x()) < 0.02 && std::abs(p.y() - q.y()) < 0.04,
                   qPrintable(QString("%1 (bubbles %2, %3 px): screen %4,%5 page %6,%7")
                                  .arg(QString::fromStdString(text)).arg(bubbles).arg(size.width())
                                  .arg(p.x()).arg(p.y()).arg(q.x()).arg(q.y())));
        }
      }
    }
  }
};

QTEST_MAIN(PlanTassementTest)
#include "plan_tassement_uitest.moc"
