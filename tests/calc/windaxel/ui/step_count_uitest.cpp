// The number of calculation steps of a WINDAXEL pile is the one stored: a step count validated
// before the first layer, or read from a data file that holds no layer yet, is what the window
// shows when it opens again, what its Valider stores once the layers are typed, and what the
// project's save writes.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "app/ui/close_box_click.h"
#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "calc/windaxel/section_windaxel.h"
#include "calc/windaxel/ui/form49.h"
#include "frame/ui/module_windows.h"
#include "widgets/ui/grid_adapter.h"

using namespace gelva;
using gelva::testing::clickCloseBox;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {

windaxel::DonneesWindaxel& donnees() {
  return Session::instance().projet.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel)->donnees();
}

windaxel::Form49* shown(const ProgramBench& b) { return b.show<windaxel::Form49>("Afficher_WindAxel", "Form49"); }

void typeIn(QLineEdit* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

// The button of that caption on the page shown.
QPushButton* pageButton(QTabWidget* pages, const QString& caption) {
  for (QPushButton* b : pages->currentWidget()->findChildren<QPushButton*>())
    if (b->text() == caption && b->isVisible()) return b;
  return nullptr;
}

// A pile's data file as another session saved it before its first layer: 250 steps.
constexpr const char* kFileWithoutLayer =
    "Pieu sans couche\r\n"
    " 0             0             1 \r\n"
    " .6 \r\n"
    " 0 \r\n"
    " 0             250           0             0 \r\n"
    "@Gelva1.2@\r\n"
    "0             1\r\n"
    "5000\r\n"
    "              \r\n\r\n"
    "              \r\n\r\n"
    "              \r\n\r\n"
    "              \r\n\r\n"
    "              \r\n\r\n"
    "              \r\n\r\n"
    "              \r\n\r\n"
    "              \r\n\r\n"
    "              \r\n\r\n"
    " 0 \r\n"
    "1 1 0 0\r\n";

// A way the pile's window comes to show a module holding no layer and 250 steps.
struct Way {
  const char* name;
  std::function<windaxel::Form49*(ProgramBench&)> reach;
};

const Way kWays[] = {
    {"typed and validated before the first layer, the window closed and shown again",
     [](ProgramBench& b) -> windaxel::Form49* {
       windaxel::Form49* w = shown(b);
       if (!w) return nullptr;
       w->SSTab1->setCurrentIndex(0);
       typeIn(w->Text5, "Pieu sans couche");
       typeIn(w->Text1, "0.6");
       w->SSTab1->setCurrentIndex(windaxel::Form49::kOngletCalcul);
       QTest::mouseClick(w->Option3, Qt::LeftButton, {}, QPoint(6, w->Option3->height() / 2));
       typeIn(w->Text6, "5000");
       typeIn(w->Text11, "250");
       QTest::mouseClick(pageButton(w->SSTab1, "Valider"), Qt::LeftButton);
       if (b.s().Code_Erreur_Saisie != 0 || donnees().Nb_Pas != 250) return nullptr;
       b.dialogs->messages.clear();
       clickCloseBox(w);
       // Nothing pending: the close asked nothing.
       if (!b.dialogs->messages.empty() || b.s().moduleWindows().window(moduleNumber(ModuleId::Windaxel))) return nullptr;
       return shown(b);
     }},
    {"read from a data file that holds no layer",
     [](ProgramBench& b) -> windaxel::Form49* {
       const fs::path file = b.project("sans_couche.wdx");
       if (writeFileBytes(file, kFileWithoutLayer)) return nullptr;
       if (!shown(b)) return nullptr;
       b.dialogs->files.push_back(QString::fromStdString(file.string()));
       b.main->trigger("Ouvrir_WindAxel");
       return b.s().windowAs<windaxel::Form49>("Form49");
     }},
};

// The fifth line of the WINDAXEL block: layers, steps, design code, discretisation.
std::string stepLine(const std::string& gvx) {
  const size_t block = gvx.find("WINDAXEL\r\n");
  if (block == std::string::npos) return "<no WINDAXEL block>";
  size_t at = block;
  for (int k = 0; k < 6 && at != std::string::npos; ++k) at = gvx.find("\r\n", at) + 2;
  const size_t end = gvx.find("\r\n", at);
  return gvx.substr(at, end - at);
}

}  // namespace

class StepCountTest : public QObject {
  Q_OBJECT

 private slots:
  void theStepCountStoredIsKeptWithoutALayer_data() {
    QTest::addColumn<int>("way");
    for (size_t k = 0; k < std::size(kWays); ++k) QTest::newRow(kWays[k].name) << int(k);
  }
  void theStepCountStoredIsKeptWithoutALayer() {
    QFETCH(int, way);
    ProgramBench b;
    b.layers();
    windaxel::Form49* w = kWays[way].reach(b);
    QVERIFY(w);
    QCOMPARE(w->Text5->text(), QString("Pieu sans couche"));
    QCOMPARE(w->Text11->text().trimmed(), QString("250"));
    QCOMPARE(donnees().Nb_Pas, 250.0);
    QVERIFY(!w->pending());

    // The layers typed and validated, the project saved: its pile runs in 250 steps.
    GridAdapter g(w->Grid1);
    const char* rows[][5] = {{"Argile limoneuse grise", "-4", "1.2", "40", "1.1"},
                             {"Sable et graviers", "-15", "2.5", "80", "1.2"}};
    for (int r = 1; r <= 2; ++r)
      for (int c = 0; c < 5; ++c) g.setTextMatrix(r, c + 1, QString::fromUtf8(rows[r - 1][c]));
    w->SSTab1->setCurrentIndex(windaxel::Form49::kOngletCalcul);
    QTest::mouseClick(pageButton(w->SSTab1, "Valider"), Qt::LeftButton);
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    QCOMPARE(donnees().Nb_Couches_Pieu, 2);
    QCOMPARE(donnees().Nb_Pas, 250.0);
    b.saveAs("Pieu.gvx");
    const std::optional<std::string> gvx = readFileBytes(b.project("Pieu.gvx"), nullptr);
    QVERIFY(gvx);
    QCOMPARE(stepLine(*gvx), std::string(" 2             250           0             0 "));
  }
};

QTEST_MAIN(StepCountTest)
#include "step_count_uitest.moc"
