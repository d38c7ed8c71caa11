#pragma once
// The footing sketch beside the geometry fields: a fixed cross-section with the entered kind,
// sizes and levels written around it, as a list of texts and segments any surface can draw.
#include <array>
#include <string>
#include <vector>

namespace gelva::tarvelo {

// What the window shows, as its controls hold it.
struct EntreeCroquis {
  std::string typeFondation;  // the footing-kind list's text
  bool largeurVisible = true;
  std::string libelleLargeur;  // caption of the width label
  std::string largeur;         // width box
  bool longueurVisible = true;
  std::string libelleLongueur;
  std::string longueur;
  std::string libelleEncastrement;  // "( D = ... m )"
  std::string tnInitial;
  std::string tnFinal;
  // Interface texts: kind, initial ground, final ground.
  std::string texteType, texteTnInitial, texteTnFinal;
};

// Positions in twips, y growing downwards; a text's position is its top-left corner.
struct TexteCroquis {
  int x = 0, y = 0;
  std::string texte;
  bool operator==(const TexteCroquis&) const = default;
};
struct TraitCroquis {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const TraitCroquis&) const = default;
};

inline constexpr int kNbTraitsCroquis = 14;
// The sketch's top edge on the window's picture: drawn on a plain surface it stands this much
// lower than there.
inline constexpr int kHautCroquis = 500;

struct Croquis {
  std::vector<TexteCroquis> textes;  // all in bold
  std::array<TraitCroquis, kNbTraitsCroquis> traits{};  // all in black
};

// The sketch of what the window shows; only its texts depend on it.
Croquis construction(const EntreeCroquis& e);

}  // namespace gelva::tarvelo
