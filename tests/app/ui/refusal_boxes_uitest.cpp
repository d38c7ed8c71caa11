// One fault, one box: a calculation or an import that the window's own checks refuse says so
// once, in the check's words; a calculation without a soil layer says that, and nothing of the
// checks an empty soil fails; and a refused import opens no import window.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>

#include "app/ui/program_bench.h"
#include "calc/windaxel/ui/form49.h"
#include "widgets/ui/grid_adapter.h"
#include "message_numbers.h"

using namespace gelva;
using Bench = gelva::testing::ProgramBench;
namespace msg = gelva::testing::msg;

namespace {

constexpr int kWindaxelRefuse = 117;  // the WINDAXEL run refused, said after the check's own box

QStringList texts(const ScriptedDialogs& d) {
  QStringList t;
  for (const auto& m : d.messages) t << m.text;
  return t;
}

}  // namespace

class RefusalBoxesTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> bench_;

  // The project folder's files, with their sizes.
  QStringList files() const {
    QStringList f;
    for (const auto& e : std::filesystem::directory_iterator(bench_->project("")))
      f << QString::fromStdString(e.path().filename().string()) + " " + QString::number(e.file_size());
    f.sort();
    return f;
  }

 private slots:
  void init() { bench_ = std::make_unique<Bench>(); }
  void cleanup() { bench_.reset(); }

  // Values the WINDAXEL checks refuse: their own box, not a second one saying the run is off;
  // nothing written.
  void windaxelRefusesInOneBox_data() {
    QTest::addColumn<int>("kind");
    const char* names[] = {"empty criterion", "empty kp", "kp 1e300", "diameter 1e8"};
    for (int k = 0; k < 4; ++k) QTest::newRow(names[k]) << k;
  }

  void windaxelRefusesInOneBox() {
    QFETCH(int, kind);
    windaxel::Form49* w = bench_->pile();
    QVERIFY(w);
    bench_->saveAs("Quai.gvx");
    const std::function<void()> typed[] = {
        [w] { w->Text6->clear(); },
        [w] { GridAdapter(w->Grid1).setTextMatrix(2, 5, ""); },
        [w] { GridAdapter(w->Grid1).setTextMatrix(1, 5, "1e300"); },
        [w] { w->Text1->setText("1e8"); },
    };
    typed[kind]();
    bench_->dialogs->messages.clear();
    QVERIFY(!w->Command19_Click());
    const QStringList shown = texts(*bench_->dialogs);
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first() != bench_->s().TabERR(kWindaxelRefuse));
    QVERIFY(!std::filesystem::exists(bench_->project("Quai.wdx")));
    QVERIFY(!w->Command27->isEnabled());
  }

  // "Calculer" with no layer on screen: the module's no-layer message alone, naming the module as
  // its Valider does, whatever the empty soil's checks would say, and nothing written.
  void noLayerIsSaidAlone_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("CALVORIN") << "Afficher_Calvorin" << "Form3" << "Command19";
    QTest::newRow("DORIMA") << "Afficher_Dorima" << "Form18" << "Command19";
    QTest::newRow("HALIKO") << "Afficher_Haliko" << "Form16" << "Command38";
    QTest::newRow("JORAVEN") << "Afficher_joraven" << "Form20" << "Command19";
    QTest::newRow("SARTOVINE") << "Afficher_Sartovine" << "Form21" << "Command29";
    QTest::newRow("TARVELO") << "Afficher_TarVelo" << "frmTarvelo" << "Command10";
    QTest::newRow("WINDAXEL") << "Afficher_WindAxel" << "Form49" << "Command19";
  }

  void noLayerIsSaidAlone() {
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QString, button);
    bench_->saveAs("Vide.gvx");
    auto* w = bench_->show<QWidget>(entry.toUtf8().constData(), window.toUtf8().constData());
    QVERIFY(w);
    auto* calculer = w->findChild<QPushButton*>(button);
    QVERIFY(calculer);
    const QStringList before = files();
    bench_->dialogs->messages.clear();
    calculer->click();
    const QString named = bench_->s().TabERR(msg::kSansCoucheModule) + QTest::currentDataTag() + ".";
    QCOMPARE(texts(*bench_->dialogs), QStringList{named});
    QCOMPARE(files(), before);
  }

  // Valider with no layer in a module whose checks want one names the module in the same words
  // as its "Calculer".
  void noLayerIsSaidAloneAtValider_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("CALVORIN") << "Afficher_Calvorin" << "Form3" << "Command2";
    QTest::newRow("DORIMA") << "Afficher_Dorima" << "Form18" << "Command2";
  }

  void noLayerIsSaidAloneAtValider() {
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QString, button);
    auto* w = bench_->show<QWidget>(entry.toUtf8().constData(), window.toUtf8().constData());
    QVERIFY(w);
    bench_->dialogs->messages.clear();
    w->findChild<QPushButton*>(button)->click();
    const QString named = bench_->s().TabERR(msg::kSansCoucheModule) + QTest::currentDataTag() + ".";
    QVERIFY2(texts(*bench_->dialogs).contains(named), qPrintable(texts(*bench_->dialogs).join(" | ")));
  }

  // DORIMA's imports validate the window first: refused data give the check's box, and no
  // import window opens on them.
  void aRefusedImportOpensNothing_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("import");
    QTest::newRow("from CALVORIN") << "Command22" << "Form43";
    QTest::newRow("from HALIKO") << "Command26" << "Form57";
  }

  void aRefusedImportOpensNothing() {
    QFETCH(QString, button);
    QFETCH(QString, import);
    auto* w = bench_->show<QWidget>("Afficher_Dorima", "Form18");
    QVERIFY(w);
    w->findChild<QRadioButton*>("Option4")->click();  // supplements by layer: the imports show
    w->findChild<QLineEdit*>("Text5")->setText("12,5 m");
    bench_->dialogs->messages.clear();
    w->findChild<QPushButton*>(button)->click();
    QCOMPARE(bench_->dialogs->messages.size(), size_t{1});
    QVERIFY(!bench_->s().isLoaded(import));

    // Accepted, the same button opens it.
    w->findChild<QLineEdit*>("Text5")->setText("12,5");
    bench_->dialogs->messages.clear();
    w->findChild<QPushButton*>(button)->click();
    QCOMPARE(texts(*bench_->dialogs), QStringList());
    QVERIFY(bench_->s().isLoaded(import));
  }
};

QTEST_MAIN(RefusalBoxesTest)
#include "refusal_boxes_uitest.moc"
