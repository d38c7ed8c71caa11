#pragma once
// Fields that hold a number: a "," typed or pasted becomes "." as it comes in, so the decimal
// comma of a French keyboard gives the number the checks and the files read, and a key or a
// paste that leaves a text no longer able to become a number ("e" before any digit, a second
// point, a letter) is refused. Whether the whole text is a number stays for the window's checks
// to judge ("1e" can still become one).
#include <initializer_list>

class QComboBox;
class QLineEdit;

namespace gelva {

// Makes `field` a number field and returns it.
QLineEdit* numberField(QLineEdit* field);
void numberFields(std::initializer_list<QLineEdit*> fields);
// The same for the text of an editable list box.
QComboBox* numberCombo(QComboBox* combo);

}  // namespace gelva
