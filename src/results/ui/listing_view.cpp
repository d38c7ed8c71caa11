#include "results/ui/listing_view.h"

#include <QFont>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <map>
#include <string>
#include <string_view>

#include "results/listing_display.h"

namespace gelva::results {
namespace {

// Lines of one font share a paragraph, up to this many: a paragraph costs far more memory than
// a line, and a section may hold tens of thousands of lines. Inside a paragraph the lines end
// in forced line breaks, which show and read back as line breaks.
constexpr int kLinesPerParagraph = 64;
constexpr std::string_view kLineBreak = "\u2028";       // QChar::LineSeparator
constexpr std::string_view kParagraphBreak = "\u2029";  // QChar::ParagraphSeparator

QTextCharFormat formatOfTag(std::string_view tag) {
  const FontSpec police = listingDisplayFont(tag);
  QFont font(QString::fromStdString(police.name));
  font.setPointSizeF(police.size);
  font.setBold(police.bold);
  font.setItalic(police.italic);
  font.setUnderline(police.underline);
  QTextCharFormat format;
  format.setFont(font);
  return format;
}

// A document for the box, made apart from it: with no layout attached the text goes in at
// once, and the box then lays out what is in view first and the rest while it waits.
QTextDocument* sectionDocument(const ListingSection& section, const QTextDocument& model, QObject* parent) {
  auto* doc = new QTextDocument(parent);
  doc->setUndoRedoEnabled(false);
  doc->setDefaultFont(model.defaultFont());
  QTextOption option = model.defaultTextOption();
  // Listings read left to right: the layout need not look at every character for its direction.
  option.setTextDirection(Qt::LeftToRight);
  doc->setDefaultTextOption(option);

  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  std::map<std::string_view, QTextCharFormat> formats;  // a listing uses a handful of tags
  std::string paragraph;
  int lines = 0;
  for (const ListingLine& line : section.lines) {
    paragraph += line.text;
    const std::string_view tag = line.tag;
    const ListingLine* next = &line == &section.lines.back() ? nullptr : &line + 1;
    // A paragraph ends at a change of font or when full; its lines go in together.
    if (!next || next->tag != tag || ++lines == kLinesPerParagraph) {
      paragraph += kParagraphBreak;
      auto it = formats.find(tag);
      if (it == formats.end()) it = formats.emplace(tag, formatOfTag(tag)).first;
      cursor.insertText(QString::fromUtf8(paragraph.data(), static_cast<qsizetype>(paragraph.size())), it->second);
      paragraph.clear();
      lines = 0;
    } else {
      paragraph += kLineBreak;
    }
  }
  cursor.endEditBlock();
  return doc;
}

}  // namespace

void prepareListingBox(QTextEdit* box) {
  box->setReadOnly(true);
  box->document()->setUndoRedoEnabled(false);
}

void showListingSection(QTextEdit* box, const ListingSection& section) {
  // The box deletes the document it made itself; one made here is deleted here.
  const QPointer<QTextDocument> old = box->document();
  box->setDocument(sectionDocument(section, *old, box));
  if (old && old->parent() == box) delete old.data();
}

}  // namespace gelva::results
