#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <array>
#include <vector>

#include "widgets/ui/tab_buttons.h"

using namespace gelva;

// Each tab's buttons run the window's action with their own tab, including a first tab that
// has its "Suivant" only.
class TabButtonsTest : public QObject {
  Q_OBJECT

 private slots:
  void eachButtonRunsItsActionForItsTab() {
    QWidget window;
    std::array<QVBoxLayout*, 3> pages{};
    for (QVBoxLayout*& p : pages) p = new QVBoxLayout(new QWidget(&window));
    constexpr std::array<TabFootButtons, 3> names{{
        {nullptr, nullptr, nullptr, "Command1"},
        {"Command2", "Command3", "Command4", "Command5"},
        {"Command6", "Command7", "Command8", "Command9"},
    }};
    QStringList done;
    addTabButtons(&window, pages, names,
                  {[&done](int tab) { done << QString("valide %1").arg(tab); }, [&done] { done << "annule"; },
                   [&done](int tab, int step) { done << QString("change %1 %2").arg(tab).arg(step); }});

    const struct {
      const char* button;
      const char* action;
    } cases[] = {
        {"Command1", "change 0 1"}, {"Command2", "valide 1"},    {"Command3", "annule"},
        {"Command4", "change 1 -1"}, {"Command5", "change 1 1"}, {"Command6", "valide 2"},
        {"Command8", "change 2 -1"}, {"Command9", "change 2 1"},
    };
    for (const auto& c : cases) {
      done.clear();
      auto* b = window.findChild<QPushButton*>(c.button);
      QVERIFY2(b, c.button);
      b->click();
      QCOMPARE(done, QStringList{c.action});
    }
    // The first tab's row holds its "Suivant" alone.
    QCOMPARE(pages[0]->parentWidget()->findChildren<QPushButton*>().size(), 1);
  }

  // The page "Suivant" or "Précédent" shows takes the keys in its first field: the button
  // pressed went away with the page left, and what is typed next would go nowhere.
  void theShownPageTakesTheKeys() {
    QWidget window;
    auto* tabs = new QTabWidget(&window);
    (new QVBoxLayout(&window))->addWidget(tabs);
    std::array<QVBoxLayout*, 2> pages{};
    std::array<QLineEdit*, 2> fields{};
    for (size_t t = 0; t < 2; ++t) {
      auto* page = new QWidget;
      pages[t] = new QVBoxLayout(page);
      fields[t] = new QLineEdit(page);
      pages[t]->addWidget(fields[t]);
      tabs->addTab(page, QString::number(t));
    }
    constexpr std::array<TabFootButtons, 2> names{{
        {"Command1", "Command2", "Command3", "Command4"},
        {"Command5", "Command6", "Command7", "Command8"},
    }};
    addTabButtons(&window, pages, names,
                  {[](int) {}, [] {}, [tabs](int tab, int step) { tabs->setCurrentIndex((tab + step + 2) % 2); }});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const char* button : {"Command4", "Command7"}) {  // Suivant of the first page, Précédent of the second
      auto* b = window.findChild<QPushButton*>(button);
      b->setFocus();
      QTest::mouseClick(b, Qt::LeftButton);
      QLineEdit* shown = fields[static_cast<size_t>(tabs->currentIndex())];
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(shown));
      QTest::keyClicks(QApplication::focusWidget(), "12");
      QCOMPARE(shown->text(), QString("12"));
    }
  }
};

QTEST_MAIN(TabButtonsTest)
#include "tab_buttons_uitest.moc"
