// TARVELO's "Proposition" with "Choix manuel" off shows the soil category the last evaluation
// proposes; the module data keep theirs until Valider, the close box's Oui or the save's Oui
// stores the window. Each way out is checked on the data, on the list shown and on the bytes the
// project's save writes.
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>

#include "app/ui/close_box_click.h"
#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "frame/ui/module_windows.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::clickCloseBox;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {

// The footing of the fixture: "Argiles, limons" with the category of list index 1 stored and
// "Choix manuel" off; its profile (300, 800 and 1600 kPa) gives a ple* below 950 kPa, the first
// category's.
constexpr int kStored = 1, kProposed = 0;
constexpr const char* kClassLine = " 1   1   0 \r\n";
constexpr const char* kClassLineProposed = " 1   0   0 \r\n";

int storedCategory() {
  return Session::instance().projet.sectionAs<tarvelo::SectionTarvelo>(ModuleId::Tarvelo)->donnees().Categorie_Sol_Tarvelo;
}

void clickTab(QTabBar* tabs, int t) {
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(t).center());
  QCOMPARE(tabs->currentIndex(), t);
}

enum class Exit { Annuler, CloseYes, CloseNo, CloseCancel, Valider, SaveYes, SaveNo };

// What a way out leaves: the proposal in the data, the window still open, and how many times
// the question about data not validated was asked (at the close box, then at the save).
struct Outcome {
  const char* name;
  Exit exit;
  bool stored;
  bool kept;
  size_t asked;
};

const Outcome kOutcomes[] = {
    // The window's "Annuler" carries no action: the list goes on showing the proposal, which the
    // save asks about.
    {"Annuler", Exit::Annuler, false, true, 1},
    {"close box, Oui", Exit::CloseYes, true, false, 1},
    {"close box, Non", Exit::CloseNo, false, false, 1},
    {"close box, Annuler", Exit::CloseCancel, false, true, 2},
    {"Valider", Exit::Valider, true, true, 0},
    {"save, Oui", Exit::SaveYes, true, true, 1},
    {"save, Non", Exit::SaveNo, false, true, 1},
};

size_t questions(const ProgramBench& b) {
  const QString question = Session::instance().TabERR(msg::kNonValidees).section("%1", 0, 0);
  size_t n = 0;
  for (const auto& m : b.dialogs->messages) n += m.text.startsWith(question);
  return n;
}

}  // namespace

class CategoryProposalTest : public QObject {
  Q_OBJECT

 private slots:
  void theProposalIsShownAndStoredByValiderOnly_data() {
    QTest::addColumn<int>("outcome");
    for (size_t o = 0; o < std::size(kOutcomes); ++o) QTest::newRow(kOutcomes[o].name) << int(o);
  }
  void theProposalIsShownAndStoredByValiderOnly() {
    QFETCH(int, outcome);
    const Outcome& o = kOutcomes[outcome];
    ProgramBench b;
    const fs::path gvx = b.project("Proposition.gvx");
    fs::copy_file(fs::path(GELVA_FIXTURES) / "project" / "projet_tarvelo_windaxel.gvx", gvx);
    const std::string before = *readFileBytes(gvx, nullptr);
    QVERIFY(before.find(std::string("TARVELO\r\n")) != std::string::npos);
    QVERIFY(before.find(kClassLine) != std::string::npos);
    QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(QString::fromStdString(gvx.string()), QString()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* w = qobject_cast<tarvelo::FrmTarvelo*>(b.s().moduleWindows().affiche(moduleNumber(ModuleId::Tarvelo)));
    QVERIFY(w);
    QCOMPARE(storedCategory(), kStored);
    QCOMPARE(w->Combo2->currentIndex(), kStored);

    // A visit of case 2 and back evaluates ple* on what the window shows, storing nothing.
    w->SSTab1->setCurrentIndex(3);
    clickTab(w->SSTab2, 8);
    clickTab(w->SSTab2, 9);
    QVERIFY(!w->pending());
    b.dialogs->messages.clear();

    w->SSTab1->setCurrentIndex(2);
    QVERIFY(w->Command3->isVisible());
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    QCOMPARE(w->Combo2->currentIndex(), kProposed);
    QCOMPARE(storedCategory(), kStored);
    QVERIFY(w->pending());
    QCOMPARE(*readFileBytes(gvx, nullptr), before);

    const QPointer<QWidget> window(w);
    switch (o.exit) {
      case Exit::Annuler: QTest::mouseClick(w->Command4, Qt::LeftButton); break;
      case Exit::Valider: QTest::mouseClick(w->Command2, Qt::LeftButton); break;
      case Exit::CloseYes: b.dialogs->answers = {MsgAnswer::Yes}; clickCloseBox(w); break;
      case Exit::CloseNo: b.dialogs->answers = {MsgAnswer::No}; clickCloseBox(w); break;
      case Exit::CloseCancel: b.dialogs->answers = {MsgAnswer::Cancel}; clickCloseBox(w); break;
      case Exit::SaveYes: case Exit::SaveNo: break;
    }
    QCOMPARE(!window.isNull(), o.kept);
    b.dialogs->answers = {o.exit == Exit::SaveYes ? MsgAnswer::Yes : MsgAnswer::No};
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QCOMPARE(questions(b), o.asked);
    QCOMPARE(storedCategory(), o.stored ? kProposed : kStored);
    if (window) QCOMPARE(w->Combo2->currentIndex(), kProposed);

    const std::string after = *readFileBytes(gvx, nullptr);
    if (!o.stored) {
      QVERIFY(after == before);
      return;
    }
    QVERIFY(after.find(kClassLineProposed) != std::string::npos);
    QVERIFY(after.find(kClassLine) == std::string::npos);
  }
};

QTEST_MAIN(CategoryProposalTest)
#include "category_proposal_uitest.moc"
