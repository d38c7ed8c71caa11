// The pages a user prints, into a PDF file, read back word by word as pdftotext finds them:
// every word on the printable area and none over another, the chart's texts inside the chart at
// a reading size, and the database table's bars in one column per field.
#include <QCheckBox>
#include <QComboBox>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "app/ui/program_bench.h"
#include "charts/ui/vue_graphe.h"
#include "results/ui/quantity_charts_tab.h"
#include "calc/calvorin/ui/form46.h"
#include "tools/ostrival/ui/frm_graphostrival.h"
#include "printing/ui/frm_impression.h"
#include "results/ui/form10.h"

using namespace gelva;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {

struct Word {
  QRectF box;  // points, from the page's top-left corner
  QString text;
};
struct Page {
  QSizeF size;  // points
  QList<Word> words;
};

// The words of every page of a PDF file, as pdftotext places them.
QList<Page> pdfWords(const fs::path& pdf) {
  QProcess run;
  run.start("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
  if (!run.waitForFinished(60000) || run.exitCode() != 0) return {};
  const QString html = QString::fromUtf8(run.readAllStandardOutput());
  QList<Page> pages;
  static const QRegularExpression tag(
      R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (!m.captured(1).isEmpty()) {
      pages.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
    } else if (!pages.isEmpty()) {
      QString text = m.captured(7);
      text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&#39;", "'").replace("&apos;", "'").replace("&amp;", "&");
      pages.last().words.append({QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                                        QPointF(m.captured(5).toDouble(), m.captured(6).toDouble())),
                                 text});
    }
  }
  return pages;
}

// What is wrong with a page: a word beyond the printable area (a margin of 5 % of the page
// around the frame's 5 to 95 %), a word over another.
QStringList misplacedWords(const Page& page) {
  QStringList faults;
  const QRectF paper(QPointF(0, 0), page.size);
  for (int i = 0; i < page.words.size(); ++i) {
    const Word& a = page.words[i];
    if (!paper.contains(a.box)) faults << "off the page: " + a.text;
    // Boxes take the font's whole height: lines that merely touch are not over each other.
    const QRectF core = a.box.adjusted(0.5, a.box.height() * 0.2, -0.5, -a.box.height() * 0.2);
    for (int j = i + 1; j < page.words.size(); ++j) {
      const Word& b = page.words[j];
      if (core.intersects(b.box.adjusted(0.5, b.box.height() * 0.2, -0.5, -b.box.height() * 0.2)))
        faults << QString("\"%1\" over \"%2\"").arg(a.text, b.text);
    }
  }
  return faults;
}

bool landscape(const Page& p) { return p.size.width() > p.size.height(); }

// The height of a word's line: across the box, for a word written upwards (an axis title).
double lineHeight(const Word& w) { return std::min(w.box.width(), w.box.height()); }

// The printable area of an A4 page of the PDF printer, in points from the page's corner.
QRectF printableArea(QPageLayout::Orientation orientation) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
  return printer.pageLayout().paintRect(QPageLayout::Point);
}

}  // namespace

class PrintedPagesTest : public QObject {
  Q_OBJECT

  // The WINDAXEL tabs `tabs` printed from the results window into `pdf`.
  static void printTabs(ProgramBench& b, std::initializer_list<int> tabs, const fs::path& pdf) {
    printing::frmImpression* w = printing::frmImpression::load();
    QVERIFY(w);
    for (int i = 0; i < printing::frmImpression::kBoxes; ++i) w->Check1(i)->setChecked(false);
    for (int i : tabs) w->Check1(i)->setChecked(true);
    b.dialogs->files.push_back(QString::fromStdString(pdf.string()));
    QTest::mouseClick(w->findChild<QPushButton*>("CmdValider"), Qt::LeftButton);
    QVERIFY(fs::exists(pdf));
  }

 private slots:
  void windaxelTableListingAndChartPages() {
    ProgramBench b;
    b.layers();
    QVERIFY(b.windaxelResults());
    const fs::path tablePdf = b.project("tableau.pdf"), otherPdf = b.project("listing_graphique.pdf");
    printTabs(b, {0}, tablePdf);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    printTabs(b, {1, 2}, otherPdf);

    // The table: every page's words within the page, none over another, within the frame, all
    // in one size (a long number does not shrink alone) and at a reading size.
    const QList<Page> tables = pdfWords(tablePdf);
    QVERIFY(!tables.isEmpty());
    const QRectF area = printableArea(QPageLayout::Portrait);
    const double L = area.left() + 0.05 * area.width(), R = area.left() + 0.95 * area.width();
    const double B = 0.95 * area.height(), T = area.top() + 0.05 * area.height();
    const double top = T + 0.075 * B, bottom = area.top() + 0.94 * B;
    std::optional<double> height;
    for (const Page& page : tables) {
      const QStringList faults = misplacedWords(page);
      QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
      for (const Word& w : page.words) {
        if (w.box.top() < top || w.box.bottom() > bottom) continue;
        QVERIFY2(w.box.left() >= L && w.box.right() <= R, qPrintable(QString("out of the frame: %1").arg(w.text)));
        if (!height) height = w.box.height();
        QVERIFY2(std::abs(w.box.height() - *height) < 0.5,
                 qPrintable(QString("%1 points high, %2 elsewhere: %3").arg(w.box.height()).arg(*height).arg(w.text)));
      }
    }
    QVERIFY(height && *height > 7);

    // The listing's pages, then the chart's: its words in its rectangle above the title block,
    // at a reading size, whole.
    const QList<Page> pages = pdfWords(otherPdf);
    QVERIFY(pages.size() >= 2);
    int charts = 0;
    for (int n = 0; n < pages.size(); ++n) {
      const Page& page = pages[n];
      QVERIFY2(!page.words.isEmpty(), qPrintable(QString("page %1 is blank").arg(n + 1)));
      const QStringList faults = misplacedWords(page);
      QVERIFY2(faults.isEmpty(), qPrintable(QString("page %1:\n").arg(n + 1) + faults.join("\n")));
      if (!landscape(page)) continue;
      ++charts;
      const double W = page.size.width(), H = page.size.height();
      const QRectF chart(0.07 * W - 20, 0.15 * H - 20, 0.86 * W + 40, 0.55 * H + 40);
      int inChart = 0;
      for (const Word& w : page.words) {
        if (w.box.top() > 0.8 * H) continue;  // the title block
        ++inChart;
        QVERIFY2(chart.contains(w.box), qPrintable("outside the chart: " + w.text));
        QVERIFY2(lineHeight(w) < 30, qPrintable(QString("%1 points high: %2").arg(lineHeight(w)).arg(w.text)));
        QVERIFY2(!w.text.contains("...") && !w.text.contains(QChar(0x2026)), qPrintable("cut: " + w.text));
      }
      QVERIFY(inChart > 10);  // title, axis titles, graduations, legend
    }
    QCOMPARE(charts, 1);
  }

  // The footing sketch, its texts in points beside its lines, and the page of the result
  // charts, every graduation whole.
  void tarveloSketchAndChartsPages() {
    ProgramBench b;
    b.layers();
    QVERIFY(b.tarveloResults());
    const fs::path pdf = b.project("semelle.pdf");
    printTabs(b, {3, 6}, pdf);
    const QList<Page> pages = pdfWords(pdf);
    QCOMPARE(pages.size(), 3);  // the sketch, the pressuremeter chart, the result charts
    for (int n = 0; n < pages.size(); ++n) {
      QVERIFY(landscape(pages[n]));
      const QStringList faults = misplacedWords(pages[n]);
      QVERIFY2(faults.isEmpty(), qPrintable(QString("page %1:\n").arg(n + 1) + faults.join("\n")));
      for (const Word& w : pages[n].words) {
        QVERIFY2(!w.text.contains("...") && !w.text.contains(QChar(0x2026)), qPrintable("cut: " + w.text));
        QVERIFY2(lineHeight(w) < 30, qPrintable(QString("%1 points high: %2").arg(lineHeight(w)).arg(w.text)));
      }
    }
    auto holds = [&](int page, const QString& word) {
      return std::any_of(pages[page].words.begin(), pages[page].words.end(), [&](const Word& w) { return w.text == word; });
    };
    QVERIFY(holds(0, "Largeur"));
    QVERIFY(holds(0, "Longueur"));
    // The result charts page draws the three charts the window shows, under their quantities.
    for (const char* word : {"ELU", "ELS", "Tassement"}) QVERIFY2(holds(2, word), word);
  }

  // A chart tab ticked in the print dialog without ever being shown prints as it prints once
  // shown: the same words at the same places. And as the window draws it: every tick label of
  // its charts at the scale the window shows, and under the five charts the minimum and maximum
  // their labels show, the minimum above the maximum.
  void chartPagesAsTheirTabsShow() {
    const struct {
      const char* name;
      results::Form10* (ProgramBench::*results)() const;
      int tab;
      QStringList charts;
    } cases[] = {
        {"WINDAXEL, combinations", &ProgramBench::windaxelResults, 2, {"MSChart9"}},
        {"WINDAXEL, five charts", &ProgramBench::windaxelResults, 6, {"MSChart4", "MSChart5", "MSChart6", "MSChart7", "MSChart8"}},
        {"TARVELO, pressuremeter chart", &ProgramBench::tarveloResults, 3, {"Graphimprim"}},
        {"TARVELO, result charts", &ProgramBench::tarveloResults, 6, {"MSChart4", "MSChart5", "MSChart6"}},
    };
    // The words of the pages above their title blocks, by page.
    const auto chartWords = [](const fs::path& pdf) {
      QList<QList<Word>> pages;
      for (const Page& page : pdfWords(pdf)) {
        QList<Word>& words = pages.emplace_back();
        for (const Word& w : page.words)
          if (w.box.top() < 0.8 * page.size.height()) words.append(w);
      }
      return pages;
    };
    for (const auto& c : cases) {
      ProgramBench b;
      b.layers();
      results::Form10* f = (b.*c.results)();
      QVERIFY2(f, c.name);
      QVERIFY(f->SSTab1()->currentIndex() != c.tab);
      const fs::path unseen = b.project("avant.pdf"), seen = b.project("apres.pdf");
      printTabs(b, {c.tab}, unseen);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // The tab shown, then the listing again, as a user looks before printing.
      QTest::mouseClick(f->SSTab1()->tabBar(), Qt::LeftButton, {}, f->SSTab1()->tabBar()->tabRect(c.tab).center());
      QCOMPARE(f->SSTab1()->currentIndex(), c.tab);
      QCoreApplication::processEvents();
      QTest::mouseClick(f->SSTab1()->tabBar(), Qt::LeftButton, {}, f->SSTab1()->tabBar()->tabRect(1).center());
      printTabs(b, {c.tab}, seen);

      const QList<QList<Word>> before = chartWords(unseen), after = chartWords(seen);
      QCOMPARE(before.size(), after.size());
      for (int p = 0; p < after.size(); ++p) {
        QCOMPARE(before[p].size(), after[p].size());
        for (int i = 0; i < after[p].size(); ++i) {
          const Word &x = before[p][i], &y = after[p][i];
          QVERIFY2(x.text == y.text && (x.box.topLeft() - y.box.topLeft()).manhattanLength() < 0.5,
                   qPrintable(QString("%1, page %2: \"%3\" unseen, \"%4\" seen").arg(c.name).arg(p + 1).arg(x.text, y.text)));
        }
      }

      // Every label the window's charts show, as many times as they show it.
      QMap<QString, int> printed;
      for (const QList<Word>& page : after)
        for (const Word& w : page) ++printed[w.text];
      QMap<QString, int> shown;
      int charts = 0;
      for (const QString& name : c.charts) {
        VueGraphe* v = f->graphe(name);
        if (!v || v->isHidden()) continue;
        ++charts;
        const charts::Disposition d = v->disposition();
        for (const auto* g : {&d.graduationsX, &d.graduationsY})
          for (const std::string& t : g->textes) ++shown[QString::fromStdString(t)];
      }
      QVERIFY2(charts > 0, c.name);
      for (auto it = shown.begin(); it != shown.end(); ++it)
        QVERIFY2(printed.value(it.key()) >= it.value(),
                 qPrintable(QString("%1: \"%2\" shown %3 times, printed %4").arg(c.name, it.key()).arg(it.value()).arg(printed.value(it.key()))));
      if (c.tab != 6) continue;
      QList<double> minima, maxima;
      for (const Word& w : after[0]) {
        if (w.text == "Min") minima << w.box.top();
        if (w.text == "Max") maxima << w.box.top();
      }
      QCOMPARE(minima.size(), charts);
      QCOMPARE(maxima.size(), charts);
      QVERIFY(*std::max_element(minima.begin(), minima.end()) < *std::min_element(maxima.begin(), maxima.end()));
      for (int k = 0; k < 5; ++k)
        if (const auto e = f->quantites().extremesEcrits(static_cast<size_t>(k))) {
          QVERIFY2(printed.contains(QString::fromStdString(e->minimum)), e->minimum.c_str());
          QVERIFY2(printed.contains(QString::fromStdString(e->maximum)), e->maximum.c_str());
        }
    }
  }

  // The combination charts' page and the settlement plan's: one landscape page each, every
  // word on the page and none over another; the plan names CALVORIN's study.
  void combinationChartsAndSettlementPlanPages() {
    ProgramBench b;
    b.layers();
    frmGraphostrival* charts = b.combinationCharts();
    QVERIFY(charts);
    const fs::path chartsPdf = b.project("combinaison.pdf"), planPdf = b.project("plan.pdf");
    b.dialogs->files = {QString::fromStdString(chartsPdf.string())};
    charts->Command2_Click();
    QVERIFY(b.settlements());
    calvorin::Form46* plan = calvorin::Form46::load();
    QVERIFY(plan && plan->Combo1()->count() > 0);
    plan->PlanTassement();
    b.dialogs->files = {QString::fromStdString(planPdf.string())};
    plan->findChild<QPushButton*>("Command2")->click();
    for (const fs::path& pdf : {chartsPdf, planPdf}) {
      const QList<Page> pages = pdfWords(pdf);
      QCOMPARE(pages.size(), 1);
      QVERIFY(landscape(pages[0]));
      const QStringList faults = misplacedWords(pages[0]);
      QVERIFY2(faults.isEmpty(), qPrintable(QString::fromStdString(pdf.filename().string()) + ":\n" + faults.join("\n")));
    }
    const QList<Page> planPage = pdfWords(planPdf);
    QVERIFY(std::any_of(planPage[0].words.begin(), planPage[0].words.end(), [](const Word& w) { return w.text == "Dallage"; }));
  }

  void databaseListingPage() {
    ProgramBench b;
    b.layers();
    const fs::path pdf = b.project("base.pdf");
    b.dialogs->files.push_back(QString::fromStdString(pdf.string()));
    b.main->trigger("Imprimer_Base");
    const QList<Page> pages = pdfWords(pdf);
    QCOMPARE(pages.size(), 1);
    const Page& page = pages[0];
    QVERIFY(landscape(page));
    const QStringList faults = misplacedWords(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));

    // The table's lines, word by word: every character as wide as every other, and the bars at
    // the same places on every line.
    QMap<int, QList<Word>> lines;
    for (const Word& w : page.words)
      if (w.text.contains('|')) lines[qRound(w.box.top())].append(w);
    QCOMPARE(lines.size(), 2 + b.s().projet.Base.Nb_Sols);  // two heading lines, one a layer
    double pitch = 0;
    QList<double> firstBars;
    for (const QList<Word>& line : lines) {
      QList<double> bars;
      for (const Word& w : line) {
        const double each = w.box.width() / w.text.size();
        if (pitch == 0) pitch = each;
        QVERIFY2(qAbs(each - pitch) < 0.02 * pitch, qPrintable("not fixed-pitch: " + w.text));
        for (int k = 0; k < w.text.size(); ++k)
          if (w.text[k] == '|') bars.append(w.box.left() + k * pitch);
      }
      std::sort(bars.begin(), bars.end());
      QCOMPARE(bars.size(), 15);
      if (firstBars.isEmpty()) firstBars = bars;
      for (int k = 0; k < bars.size(); ++k)
        QVERIFY2(qAbs(bars[k] - firstBars[k]) < 0.5, qPrintable(QString("bar %1 at %2, not %3").arg(k).arg(bars[k]).arg(firstBars[k])));
    }
  }
};

QTEST_MAIN(PrintedPagesTest)
#include "printed_pages_uitest.moc"
