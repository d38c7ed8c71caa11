// A saved TARVELO footing and WINDAXEL pile, their windows shown and every tab and case tab
// clicked, then left by Annuler, by the close box or as they are: nothing is pending, nothing is
// asked, and the project saved again keeps its bytes. The projects hold what a window works out
// differently (a soil category chosen by hand, reduction coefficients typed apart from those of
// the profile and soil chosen, a layer value that is no number).
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>

#include "app/ui/close_box_click.h"
#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "frame/ui/edits_holder.h"
#include "frame/ui/module_windows.h"

using namespace gelva;
using gelva::testing::clickCloseBox;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {

// A saved project: the fixture, some of its lines replaced.
struct Project {
  const char* name;
  const char* fixture;
  std::vector<std::pair<std::string, std::string>> replaced;
};

const Project kProjects[] = {
    {"as saved", "projet_tarvelo_windaxel.gvx", {}},
    {"three modules", "projet_calvorin_tarvelo_windaxel.gvx", {}},
    // TARVELO: "Choix manuel" ticked on the third category; WINDAXEL: the profile correction
    // on, with coefficients other than those of the profile and soil chosen.
    {"chosen by hand",
     "projet_tarvelo_windaxel.gvx",
     {{"\r\n 1   1   0 \r\n", "\r\n 1   2   1 \r\n"}, {"\r\n 0 \r\n1 1 0 0\r\n", "\r\n 1 \r\n .95   .9   1   1 \r\n"}}},
};

struct Window {
  const char* name;
  ModuleId module;
  const char* annuler;  // the caption of its "Annuler" button
};

const Window kWindows[] = {{"TARVELO", ModuleId::Tarvelo, "Annuler"}, {"WINDAXEL", ModuleId::Windaxel, "Annuler"}};

enum class Exit { Annuler, CloseBox, Open };
const char* const kExits[] = {"Annuler", "close box", "left open"};

void clickTab(QTabBar* tabs, int t) {
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(t).center());
  QCOMPARE(tabs->currentIndex(), t);
}

QPushButton* visibleButton(QWidget* w, const QString& caption) {
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->text() == caption && b->isVisible()) return b;
  return nullptr;
}

}  // namespace

class WindowsVisitedTest : public QObject {
  Q_OBJECT

 private slots:
  void aVisitOfEveryTabKeepsTheProjectsBytes_data() {
    QTest::addColumn<int>("project");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("exit");
    for (size_t p = 0; p < std::size(kProjects); ++p)
      for (size_t w = 0; w < std::size(kWindows); ++w)
        for (size_t e = 0; e < std::size(kExits); ++e)
          QTest::newRow((std::string(kProjects[p].name) + ", " + kWindows[w].name + ", " + kExits[e]).c_str())
              << int(p) << int(w) << int(e);
  }
  void aVisitOfEveryTabKeepsTheProjectsBytes() {
    QFETCH(int, project);
    QFETCH(int, window);
    QFETCH(int, exit);
    const Project& p = kProjects[project];
    const Window& win = kWindows[window];
    ProgramBench b;
    const fs::path gvx = b.project("Visite.gvx");
    std::string text = *readFileBytes(fs::path(GELVA_FIXTURES) / "project" / p.fixture, nullptr);
    for (const auto& [from, to] : p.replaced) {
      const size_t at = text.find(from);
      QVERIFY2(at != std::string::npos && text.find(from, at + 1) == std::string::npos, from.c_str());
      text.replace(at, from.size(), to);
    }
    QVERIFY(!writeFileBytes(gvx, text));
    QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(QString::fromStdString(gvx.string()), QString()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    b.dialogs->messages.clear();

    ModuleWindow* w = b.s().moduleWindows().affiche(moduleNumber(win.module));
    QVERIFY(w);
    QVERIFY2(!w->pending(), "as shown");
    auto* pages = w->findChild<QTabWidget*>("SSTab1");
    QVERIFY(pages);
    QTabBar* pageTabs = pages->tabBar();
    auto* cases = w->findChild<QTabBar*>("SSTab2");
    QVERIFY(cases);
    for (int t = 0; t < pages->count(); ++t) {
      clickTab(pageTabs, t);
      if (!cases->isVisible()) continue;
      const int shown = cases->currentIndex();
      for (int c = 0; c < cases->count(); ++c) clickTab(cases, c);
      clickTab(cases, shown);
    }
    clickTab(pageTabs, 0);
    QVERIFY2(!w->pending(), "after the visit");

    const QPointer<QWidget> kept(w);
    b.dialogs->answers = {MsgAnswer::No};
    if (Exit(exit) == Exit::Annuler) {
      // The window's Annuler lies on its last page or below the pages.
      clickTab(pageTabs, pages->count() - 1);
      QPushButton* annuler = visibleButton(w, win.annuler);
      QVERIFY(annuler);
      QTest::mouseClick(annuler, Qt::LeftButton);
      QVERIFY2(!w->pending(), "after Annuler");
    }
    if (Exit(exit) == Exit::CloseBox) {
      clickCloseBox(w);
      QVERIFY(!kept);
    }
    b.dialogs->answers = {MsgAnswer::No};
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QStringList said;
    for (const auto& m : b.dialogs->messages) said << m.text;
    QVERIFY2(said.isEmpty(), qPrintable(said.join(" | ")));
    QVERIFY(*readFileBytes(gvx, nullptr) == text);
  }
};

QTEST_MAIN(WindowsVisitedTest)
#include "windows_visited_uitest.moc"
