// A scroll bar drawn from its pictures looks as the style draws it, at every position and
// state it is shown in, and follows each change at once.
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include "base/ui/scroll_bar_pictures.h"

using namespace gelva;

class ScrollBarPicturesTest : public QObject {
  Q_OBJECT

  static QImage drawn(QWidget* w) {
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    w->render(&image);
    return image;
  }

 private slots:
  void looksAsTheStyleDrawsItAtEachPosition() {
    QPlainTextEdit plain, pictured;
    drawScrollBarsFromPictures(&pictured);
    QString text;
    for (int i = 0; i < 400; ++i) text += QString("ligne %1\n").arg(i);
    for (QPlainTextEdit* box : {&plain, &pictured}) {
      box->resize(300, 400);
      box->setPlainText(text);
      box->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&pictured));
    QScrollBar* bars[] = {plain.verticalScrollBar(), pictured.verticalScrollBar()};
    QVERIFY(bars[1]->maximum() > 0);
    QCOMPARE(bars[0]->maximum(), bars[1]->maximum());
    // Each position twice: the second time from the picture kept of the first.
    QImage first;
    for (const int value : {0, bars[0]->maximum() / 2, bars[0]->maximum(), bars[0]->maximum() / 2, 0}) {
      for (QScrollBar* bar : bars) bar->setValue(value);
      const QImage want = drawn(bars[0]), got = drawn(bars[1]);
      QCOMPARE(got, want);
      if (first.isNull()) first = got;
      else if (value != 0) QVERIFY(got != first);
    }
    // Disabled, it is drawn anew.
    for (QScrollBar* bar : bars) bar->setEnabled(false);
    QCOMPARE(drawn(bars[1]), drawn(bars[0]));
  }
};

QTEST_MAIN(ScrollBarPicturesTest)
#include "scroll_bar_pictures_uitest.moc"
