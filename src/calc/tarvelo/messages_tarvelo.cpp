/*
 * Builds, compares and renders messages made of pieces. A piece keeps a table number or a literal
 * text, and becomes words only when texteMessage is given the language tables.
 */
#include "calc/tarvelo/messages_tarvelo.h"

namespace gelva::tarvelo {

bool MessageTarvelo::operator==(const MessageTarvelo& o) const {
  if (cas != o.cas || icone != o.icone || titre != o.titre) return false;
  if (morceaux.size() != o.morceaux.size()) return false;
  for (size_t i = 0; i < morceaux.size(); ++i) {
    const auto& a = morceaux[i];
    const auto& b = o.morceaux[i];
    // Pieces are compared by origin, not by wording: a numbered piece differs from a literal that
    // reads the same.
    if (a.source != b.source || a.numero != b.numero || a.texte != b.texte) return false;
  }
  return true;
}

MorceauMessage morceauErr(int n) { return {MorceauMessage::Source::TabERR, n, {}}; }
MorceauMessage morceauTxt(int n) { return {MorceauMessage::Source::TabTXT, n, {}}; }
MorceauMessage morceauTexte(std::string s) {
  return {MorceauMessage::Source::Texte, 0, std::move(s)};
}

// A table that is not set yields empty strings, so its pieces add nothing and the others remain.
std::string texteMessage(const MessageTarvelo& m, const TextesTarvelo& t) {
  std::string out;
  for (const auto& p : m.morceaux) {
    switch (p.source) {
      case MorceauMessage::Source::TabERR: out += t.err(p.numero); break;
      case MorceauMessage::Source::TabTXT: out += t.txt(p.numero); break;
      case MorceauMessage::Source::Texte: out += p.texte; break;
    }
  }
  return out;
}

std::string titreMessage(const MessageTarvelo& m, const TextesTarvelo& t, const std::string& produit) {
  switch (m.titre) {
    // Nothing is put between the two parts, so any space must come from message 3 or produit.
    case TitreMessage::Erreur: return t.err(3) + produit;
    case TitreMessage::Avertissement: return t.err(37);
    case TitreMessage::Aucun: break;
  }
  return {};
}

}  // namespace gelva::tarvelo
