#include "base/ui/named_font.h"

#include <QStringList>

#include "base/font_families.h"

namespace gelva {

QFont namedFont(std::string_view family, double points, bool bold, bool italic, bool underline) {
  // The named family first, the installed one that stands for it next: the font's matching
  // takes the first the desktop has, without asking the font database at every drawing.
  const QString named = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
  const QString installed = QString::fromStdString(installedFamily(family));
  QFont font;
  font.setFamilies(installed == named ? QStringList{named} : QStringList{named, installed});
  if (fixedPitchFamily(family)) {
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
  }
  font.setPointSizeF(points > 0 ? points : 8);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

}  // namespace gelva
