#include "widgets/cell_typing.h"

#include "base/number_forms.h"
#include "base/windows1252.h"

namespace gelva::modules {

namespace {

bool isNumberCharacter(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'-' || c == U'.' || c == U'E' || c == U'e'; }

// A name is written on a line of the database file: control characters (Enter, Tab, Escape)
// would break the line, so they are refused even in the name column.
bool isPrintable(char32_t c) { return c >= 32 && c != 127 && !(c >= 0x80 && c < 0xA0); }

}  // namespace

void removeLastCharacter(std::string& utf8) {
  if (utf8.empty()) return;
  size_t n = utf8.size() - 1;
  // Step back over continuation bytes so an accented letter goes as a whole.
  while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  utf8.erase(n);
}

void Edite_Cellule(SaisieCellule& s, int currentColumn) {
  if (s.Cellule_Editable != 1) return;
  char32_t key = s.Touche_Cellule;
  if (key == kBackspace && !s.Texte_Cellule.empty()) {
    removeLastCharacter(s.Texte_Cellule);
    s.Texte_Avant_Edition.clear();
  }
  const bool nameColumn = s.Saisie_Nom_Base == 1 && currentColumn == 1;
  // A French keyboard's decimal comma is the number's point.
  if (!nameColumn && key == U',') key = U'.';
  bool accepted = key != kBackspace && (nameColumn ? isPrintable(key) : isNumberCharacter(key));
  const bool replaces = !s.Texte_Avant_Edition.empty();
  const std::string typed = (replaces ? std::string() : s.Texte_Cellule) + utf8Of(key);
  // A number cell keeps only what can still become a number: "e" typed before any digit, a
  // second point or a sign inside the number is refused as a letter is.
  if (accepted && !nameColumn && !isNumberPrefix(typed)) accepted = false;
  if (accepted) {
    s.Texte_Avant_Edition.clear();
    s.Texte_Cellule = typed;
  }
  s.Saisie_Nom_Base = 0;
}

}  // namespace gelva::modules
