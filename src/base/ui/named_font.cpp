#include "base/ui/named_font.h"

#include <QFontDatabase>

#include "base/font_families.h"

namespace gelva {

QFont namedFont(std::string_view family, double points, bool bold, bool italic, bool underline) {
  const QString named = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
  QFont font(QFontDatabase::hasFamily(named) ? named : QString::fromStdString(installedFamily(family)));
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
