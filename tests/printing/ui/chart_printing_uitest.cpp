#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/file_io.h"
#include "charts/disposition_graphe.h"
#include "charts/echelle_auto.h"
#include "charts/ui/vue_graphe.h"
#include "printing/five_chart_page.h"
#include "printing/recording_canvas.h"
#include "printing/ui/chart_printing.h"
#include "printing/ui/general_chart_print.h"
#include "printing/ui/printer_choice.h"
#include "charts/ui/recording_device.h"
#include "scratch_folder.h"
#include "translation/language_files.h"
#include "translation/french_tables.h"

using namespace gelva;
using namespace gelva::printing;

namespace {

void fill(VueGraphe& view, double x0) {
  charts::DonneesGraphe data;
  for (int i = 0; i < 5; ++i)
    data.push_back({charts::Cellule(x0 + 2.0 * i), charts::Cellule(-1.0 * i), charts::Cellule(), charts::Cellule(std::string("7"))});
  view.modele().setDonnees(data);
  view.redessine();
}

}  // namespace

class ChartPrintingTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { Session::reset(); }

  void positiveXMinimumComesToZeroOnScreenToo() {
    const struct {
      double x0;
      bool anchored;
    } cases[] = {{2, true}, {0, false}, {-4, false}};
    for (const auto& k : cases) {
      VueGraphe view;
      fill(view, k.x0);
      const charts::Echelle before = view.modele().echelleTracee(charts::kAxeX);
      PrintableChartView chart("MSChart9", view);
      // Prepared for the page on a copy: the chart on screen is not touched.
      const std::shared_ptr<const PainterPicture> prepared = chart.anchoredPicture();
      QVERIFY(prepared);
      QCOMPARE(view.modele().axes[charts::kAxeX].echelle.automatique, true);
      QCOMPARE(view.modele().echelleTracee(charts::kAxeX).minimum, before.minimum);
      chart.anchorXAxisAtZero();
      const charts::Echelle after = view.modele().echelleTracee(charts::kAxeX);
      QCOMPARE(view.modele().axes[charts::kAxeX].echelle.automatique, !k.anchored);
      QCOMPARE(after.minimum, k.anchored ? 0.0 : before.minimum);
      QCOMPARE(after.maximum, before.maximum);
      // The step stays: a scale from 2 to 10 by 2 runs from 0 to 10 by 2.
      QCOMPARE((after.maximum - after.minimum) / after.divisionsPrincipales,
               (before.maximum - before.minimum) / before.divisionsPrincipales);
    }
  }

  // A scale the user typed prints as typed, its minimum above 0 kept, on the page and on the
  // chart on screen after the print.
  void aTypedScalePrintsAsTyped() {
    VueGraphe view;
    view.resize(300, 400);
    fill(view, 2);
    charts::Echelle typed{false, 100, 105, 5};
    typed.divisionsTapees = true;
    view.modele().axes[charts::kAxeX].echelle = typed;
    PrintableChartView chart("MSChart9", view);
    const std::shared_ptr<const PainterPicture> prepared = chart.anchoredPicture();
    const auto* printed = dynamic_cast<const ModelPicture*>(prepared.get());
    QVERIFY(printed);
    const charts::Disposition page = charts::disposition(printed->modele(), 600, 300);
    QCOMPARE(page.echelleX.minimum, 100.0);
    QCOMPARE(page.echelleX.maximum, 105.0);
    chart.anchorXAxisAtZero();
    QCOMPARE(view.modele().echelleTracee(charts::kAxeX).minimum, 100.0);
    QCOMPARE(view.modele().echelleTracee(charts::kAxeX).maximum, 105.0);
  }

  // The charts of one page side by side write their labels at one size, as on screen, however
  // much room one of them needs for the ticks its window drew (the Qp chart's labels once came
  // out at half the size of its neighbours'): each is laid out as large as the one that needs
  // most, and drawn down into its cell.
  void theChartsOfARowWriteTheirTextsAtOneSize() {
    const auto chart = [](VueGraphe& view, double x0, double step) {
      view.resize(250, 530);
      charts::DonneesGraphe data;
      for (int i = 0; i <= 10; ++i) data.push_back({charts::Cellule(x0 + step * i), charts::Cellule(-1.0 * i)});
      view.modele().setDonnees(data);
    };
    VueGraphe narrow, wide;
    chart(narrow, 0, 1);          // a few short labels
    chart(wide, 1.5e5, 12345.6);  // long ones, many ticks
    PrintableChartView a("MSChart4", narrow), b("MSChart5", wide);
    const PictureRow row({&a.picture(), &b.picture()});
    gelva::testing::RecordingDevice page(QSize(3300, 2550), 300);
    const QRectF cells[] = {QRectF(100, 100, 300, 1000), QRectF(700, 100, 300, 1000)};
    {
      QPainter p(&page);
      // Alone, the two need different layouts for their window's ticks to stand apart.
      const double alone[] = {a.picture().layoutFactor(p, cells[0]), b.picture().layoutFactor(p, cells[1])};
      QVERIFY2(std::fabs(alone[0] - alone[1]) > 0.1, qPrintable(QString("%1 and %2").arg(alone[0]).arg(alone[1])));
      row.picture(0).paint(p, cells[0]);
      row.picture(1).paint(p, cells[1]);
    }
    // The depth labels both charts write ("-4", the same text) are as wide in each.
    std::vector<double> widths[2];
    for (const auto& t : page.texts())
      for (int k = 0; k < 2; ++k)
        if (t.text == "-4" && cells[k].contains(t.at)) widths[k].push_back(t.width);
    QVERIFY(!widths[0].empty() && !widths[1].empty());
    QVERIFY2(std::fabs(widths[0].front() - widths[1].front()) < 0.01 * widths[0].front(),
             qPrintable(QString("%1 against %2").arg(widths[0].front()).arg(widths[1].front())));
  }

  void cellsAsTextsAndTheChartDrawnIntoThePage() {
    QWidget form10;  // a chart on a tab not shown still counts as shown
    VueGraphe& view = *new VueGraphe(&form10);
    fill(view, 2);
    PrintableChartView chart("MSChart10", view);
    const GridTexts cells = chart.dataCells();
    QCOMPARE(cells.size(), size_t(5));
    QCOMPARE(cells[1][0], std::string("4"));
    QCOMPARE(cells[1][2], std::string(""));
    QCOMPARE(cells[1][3], std::string("7"));
    QVERIFY(chart.isShown());
    view.hide();
    QVERIFY(!chart.isShown());

    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      QPainter p(&page);
      chart.picture().paint(p, QRectF(50, 50, 300, 200));
    }
    int drawn = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) drawn += page.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(drawn > 100);
    QCOMPARE(page.pixel(10, 10), qRgb(255, 255, 255));  // nothing outside its rectangle
    RecordingCanvas canvas;
    canvas.PaintPicture(chart.picture(), 1, 2, 3, 4);
    QCOMPARE(QString::fromStdString(canvas.text()), QString("picture MSChart10 1 2 3 4\n"));
  }
  // One chart, one scale: a page's cell, narrower or wider than the chart on screen, draws the
  // scale the window shows (a reaction from 20 to 23, from 0 as the results window draws it:
  // 0 to 24 on screen, where the narrow cell alone would draw 0 to 25), and so does the page of
  // the results window's chart, anchored at 0.
  void thePageTakesTheWindowsScale() {
    VueGraphe view;
    view.resize(247, 535);
    charts::DonneesGraphe data;
    const double reaction[] = {20, 22.12, 23, 22.12, 20};
    for (int i = 0; i < 5; ++i) data.push_back({charts::Cellule(reaction[i]), charts::Cellule(-2.5 * i)});
    view.modele().setDonnees(data);
    view.modele().axes[charts::kAxeX].echelle = charts::echelleDepuisZero(view.modele().echelleTracee(charts::kAxeX));
    PrintableChartView chart("MSChart8", view);
    const charts::Disposition shown = view.disposition();
    QVERIFY(charts::disposition(view.modele(), 151, 495).echelleX.maximum != shown.echelleX.maximum);
    const auto* picture = dynamic_cast<const ChartPicture*>(&chart.picture());
    QVERIFY(picture);
    const std::shared_ptr<const PainterPicture> anchored = chart.anchoredPicture();
    const auto* printed = dynamic_cast<const ModelPicture*>(anchored.get());
    QVERIFY(printed);
    for (auto [w, h] : {std::pair{151.0, 495.0}, std::pair{650.0, 430.0}})
      for (const charts::ModeleGraphe& page : {picture->modele(), printed->modele()}) {
        const charts::Disposition d = charts::disposition(page, w, h);
        QCOMPARE(d.echelleX.minimum, shown.echelleX.minimum);
        QCOMPARE(d.echelleX.maximum, shown.echelleX.maximum);
        QCOMPARE(d.echelleY.minimum, shown.echelleY.minimum);
        QCOMPARE(d.echelleY.maximum, shown.echelleY.maximum);
      }
    // The chart on screen is left as it was.
    QVERIFY(view.modele().axes[charts::kAxeX].echelle.bornesAuPas);
  }

  // The page's Max and Min are read from the cells of the points the chart draws: a value it
  // cannot draw leaves its cell empty, as its point.
  void cellsOfPointsNotDrawnAreEmpty() {
    VueGraphe view;
    view.modele().setDonnees({{charts::Cellule(0.0), charts::Cellule(0.0)},
                              {charts::Cellule(1e308), charts::Cellule(2.5)},
                              {charts::Cellule(std::string("1e999")), charts::Cellule(5.0)},
                              {charts::Cellule(-0.031), charts::Cellule(std::string("-1.7e308"))},
                              {charts::Cellule(-0.0221), charts::Cellule(10.0)},
                              {charts::Cellule(std::string("nan")), charts::Cellule(12.5)},
                              {charts::Cellule(std::string("-inf")), charts::Cellule(15.0)}});
    PrintableChartView chart("MSChart4", view);
    const GridTexts cells = chart.dataCells();
    const GridTexts expected = {{"0", "0"},          {"", "2.5"},         {"", "5"}, {"-0.031", ""},
                                {"-0.0221", "10"}, {"", "12.5"}, {"", "15"}};
    QCOMPARE(cells, expected);
    const ChartExtremes e = chartExtremes(cells);
    QCOMPARE(e.smallest, std::string("-0.031"));
    QCOMPARE(e.largest, std::string("0"));
  }

  void generalChartPrintsIntoTheChosenPdfOrReportsTheFailure() {
    gelva::testing::ScratchFolder folder;
    Session& s = Session::instance();
    s.setLanguage(gelva::testing::frenchTables());
    auto owned = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs& dialogs = *owned;
    s.setDialogs(std::move(owned));
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    VueGraphe view;
    fill(view, 2);
    const struct {
      std::optional<QString> answer;  // the PDF file dialog's answer
      bool written;
      bool error;
    } cases[] = {
        {QString::fromStdString((folder / "graphe").string()), true, false},
        {std::nullopt, false, false},
        {QString::fromStdString((folder / "absent" / "graphe").string()), false, true},
    };
    for (const auto& c : cases) {
      std::filesystem::remove(folder / "graphe.pdf");
      dialogs.messages.clear();
      dialogs.files.push_back(c.answer);
      imprimeGrapheGeneral(nullptr, view.modele());
      const auto bytes = readFileBytes(folder / "graphe.pdf", nullptr);
      QCOMPARE(bytes.has_value(), c.written);
      if (c.written) QVERIFY(bytes->rfind("%PDF-", 0) == 0);
      QCOMPARE(dialogs.messages.size(), size_t(c.error ? 1 : 0));
    }
  }
};

QTEST_MAIN(ChartPrintingTest)
#include "chart_printing_uitest.moc"
