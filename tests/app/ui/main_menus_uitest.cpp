// The main window's menus as a user reads them, in French and in English: a letter marks one
// entry only in each menu (the menu bar's module and database menus, shown one at a time, count
// together), and the file menu shows no blank lines where the history holds fewer than four
// projects.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "app/ui/program_bench.h"

using namespace gelva;
using Bench = gelva::testing::ProgramBench;
using gelva::testing::kEnglish;
using gelva::testing::kFrench;

namespace {

// The letter that "&" marks in a caption, in lower case; none for a caption without one ("&&"
// is an ampersand).
std::optional<QChar> mnemonic(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return std::nullopt;
}

// The letters marked more than once among `actions`, with the captions that share each.
QStringList sharedLetters(const QList<QAction*>& actions) {
  QMap<QChar, QStringList> byLetter;
  for (QAction* a : actions)
    if (const auto letter = mnemonic(a->text())) byLetter[*letter] << a->text();
  QStringList shared;
  for (auto it = byLetter.begin(); it != byLetter.end(); ++it)
    if (it.value().size() > 1) shared << QString("'%1': %2").arg(it.key(), it.value().join(" | "));
  return shared;
}

QStringList visibleEntries(QMenu* menu) {
  QStringList entries;
  for (QAction* a : menu->actions())
    if (a->isVisible() && !a->isSeparator()) entries << a->text();
  return entries;
}

}  // namespace

class MainMenusTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> bench_;

 private slots:
  void cleanup() { bench_.reset(); }

  void eachLetterMarksOneEntry_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("fr") << kFrench;
    QTest::newRow("en") << kEnglish;
  }

  void eachLetterMarksOneEntry() {
    QFETCH(int, language);
    bench_ = std::make_unique<Bench>(language);
    QStringList shared = sharedLetters(bench_->main->menuBar()->actions());
    if (!shared.isEmpty()) shared.prepend("menu bar");
    for (QMenu* menu : bench_->main->findChildren<QMenu*>()) {
      const QStringList here = sharedLetters(menu->actions());
      if (!here.isEmpty()) shared << menu->title() + ": " + here.join("; ");
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join("\n")));
  }

  // Where the history holds no project, or one, the file menu lists what it holds and no blank
  // entry.
  void historyShowsOnlyItsProjects() {
    bench_ = std::make_unique<Bench>();
    QMenu* file = bench_->main->menu("Fichier");
    const auto blank = [file] { return visibleEntries(file).filter(QRegularExpression("^\\s*$")); };
    QVERIFY2(blank().isEmpty(), qPrintable(QString::number(blank().size()) + " blank entries"));
    for (int k = 1; k <= 4; ++k) QVERIFY(!bench_->main->action(QString("hist%1").arg(k))->isVisible());

    bench_->saveAs("Quai.gvx");
    QVERIFY(bench_->main->action("hist1")->isVisible());
    QVERIFY(bench_->main->action("hist1")->text().endsWith("Quai.gvx"));
    for (int k = 2; k <= 4; ++k) QVERIFY(!bench_->main->action(QString("hist%1").arg(k))->isVisible());
    QVERIFY(blank().isEmpty());
  }
};

QTEST_MAIN(MainMenusTest)
#include "main_menus_uitest.moc"
