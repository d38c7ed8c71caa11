#pragma once
// Fields that hold a number: a "," typed or pasted becomes "." as it comes in, so the decimal
// comma of a French keyboard gives the number the checks and the files read. Whether the whole
// text is a number stays for the window's checks to judge.
#include <initializer_list>

class QLineEdit;

namespace gelva {

// Makes `field` a number field and returns it.
QLineEdit* numberField(QLineEdit* field);
void numberFields(std::initializer_list<QLineEdit*> fields);

}  // namespace gelva
