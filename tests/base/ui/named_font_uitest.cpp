// The families that listings, charts and pages name show, on a Linux desktop with the fonts the
// program installs, in faces of the same pitch: a listing's columns line up.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QtTest>

#include "base/font_families.h"
#include "base/ui/named_font.h"

using namespace gelva;

class NamedFontTest : public QObject {
  Q_OBJECT

 private slots:
  void namedFamiliesShowInFacesOfTheirPitch() {
    const struct {
      const char* family;
      bool fixed;
    } cases[] = {
        {"Lucida Console", true}, {"lucida console", true},  {"Courier New", true},     {"Arial", false},
        {"Times New Roman", false}, {"MS Sans Serif", false}, {"Arial Narrow", false},
    };
    for (const auto& c : cases) {
      const QFont font = namedFont(c.family, 6);
      const QFontInfo shown(font);
      // The family found is the one named or the installed one that stands for it.
      QVERIFY2(shown.family() == c.family || shown.family().toStdString() == installedFamily(c.family),
               qPrintable(QString("%1 shows as %2").arg(c.family, shown.family())));
      QCOMPARE(shown.fixedPitch(), c.fixed);
      const QFontMetricsF m(font);
      QCOMPARE(m.horizontalAdvance("iiiiiiiiii") == m.horizontalAdvance("MMMMMMMMMM"), c.fixed);
      QCOMPARE(shown.pointSizeF(), 6.0);
    }
  }

  void namesOutsideTheTableAreKept() {
    QCOMPARE(installedFamily("Verdana"), std::string("Verdana"));
    QVERIFY(!fixedPitchFamily("Verdana"));
  }
};

QTEST_MAIN(NamedFontTest)
#include "named_font_uitest.moc"
