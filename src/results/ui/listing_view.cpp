#include "results/ui/listing_view.h"

#include <QTextCursor>
#include <QTextEdit>

#include "results/listing_display.h"

namespace gelva::results {

void afficheSectionListing(QTextEdit* box, const ListingSection& section) {
  box->clear();
  QTextCursor cursor(box->document());
  for (const ListingLine& line : section.lines) {
    const FontSpec police = listingDisplayFont(line);
    QTextCharFormat format;
    QFont font(QString::fromStdString(police.name));
    font.setPointSizeF(police.size);
    font.setBold(police.bold);
    font.setItalic(police.italic);
    font.setUnderline(police.underline);
    format.setFont(font);
    cursor.insertText(QString::fromStdString(line.text) + "\n", format);
  }
}

}  // namespace gelva::results
