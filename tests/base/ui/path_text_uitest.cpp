// A file name's bytes through a QString and back: UTF-8 names as they are, the bytes of any
// other name unchanged, and the name shown as a user reads it.
#include <QtTest>

#include "base/ui/path_text.h"

using namespace gelva;

class PathTextTest : public QObject {
  Q_OBJECT

 private slots:
  void bytesComeBackWhole() {
    const struct {
      const char* what;
      std::string bytes;
      QString shown;
    } cases[] = {
        {"plain", "/p/Quai nord.gvx", "/p/Quai nord.gvx"},
        {"UTF-8", "/p/Proj\xC3\xA9t.gvx", QString::fromUtf8("/p/Projét.gvx")},
        {"beyond the first plane", "/p/\xF0\x9F\x8F\x97.gvx", QString::fromUtf8("/p/\xF0\x9F\x8F\x97.gvx")},
        {"Windows code page", "/p/Proj\xE9\xFF.gvx", QString::fromUtf8("/p/Projéÿ.gvx")},
        {"a UTF-8 folder and a code-page name", "/\xC3\xA9t\xC3\xA9/\x80\xE9.gvx",
         QString::fromUtf8("/Ã©tÃ©/€é.gvx")},
        {"a sequence cut short", "/p/a\xC3.gvx", QString::fromUtf8("/p/aÃ.gvx")},
    };
    for (const auto& c : cases) {
      const QString text = pathText(c.bytes);
      QVERIFY2(pathBytes(text) == c.bytes, c.what);
      QVERIFY2(pathShown(c.bytes) == c.shown, c.what);
    }
    // A UTF-8 name is the QString Qt would make of it.
    QCOMPARE(pathText("/p/Proj\xC3\xA9t.gvx"), QString::fromUtf8("/p/Projét.gvx"));
    QCOMPARE(pathBytes(QString::fromUtf8("/p/Projét.gvx")), std::string("/p/Proj\xC3\xA9t.gvx"));
  }
};

QTEST_APPLESS_MAIN(PathTextTest)
#include "path_text_uitest.moc"
