#pragma once
// The common error box of file commands: the error number with its sign position, " : " and
// the description, in a critical box titled with message 3 followed by the product name.
#include <QString>

#include "base/file_error.h"

class QWidget;

namespace gelva {

QString errorReportText(int number, const QString& description);
void afficheErreur(QWidget* parent, int number, const QString& description);
inline void afficheErreur(QWidget* parent, const FileError& error) {
  afficheErreur(parent, error.number, QString::fromStdString(error.description));
}

}  // namespace gelva
