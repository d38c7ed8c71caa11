// Number fields and editable number lists take what a French keyboard types as a number and
// nothing that can no longer become one; texts the program sets are left to the checks.
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "base/ui/number_field.h"

using namespace gelva;

class NumberFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void typedAndPastedTextsKeepOnlyWhatCanBeANumber() {
    const struct {
      const char* what;
      const char* typed;  // empty: `pasted` is pasted instead
      const char* pasted;
      const char* shown;
    } cases[] = {
        {"a decimal comma", "2,5", "", "2.5"},
        // Blanks at either end are harmless: the checks trim them.
        {"a word typed over a number", "Grave sableuse 12", "", "  12"},
        {"an exponent only after a digit", "e1e-3", "", "1e-3"},
        {"one point, one sign", "--1.2.5", "", "-1.25"},
        {"a paste with a comma", "", "1,5", "1.5"},
        {"a paste with a unit, refused whole", "", "1,5 m", ""},
    };
    for (const auto& c : cases) {
      QLineEdit field;
      numberField(&field);
      if (*c.typed) QTest::keyClicks(&field, c.typed);
      else field.insert(c.pasted);
      QCOMPARE(field.text(), QString(c.shown));
    }
    // What the program writes is not judged here: the window's checks judge it whole.
    QLineEdit field;
    numberField(&field);
    field.setText(" 5 ");
    QCOMPARE(field.text(), QString(" 5 "));
  }

  void editableListsTakeNumbersOnly() {
    QComboBox list;
    list.setEditable(true);
    numberCombo(&list);
    QTest::keyClicks(list.lineEdit(), "1x2,5");
    QCOMPARE(list.currentText(), QString("12.5"));
  }
};

QTEST_MAIN(NumberFieldTest)
#include "number_field_uitest.moc"
