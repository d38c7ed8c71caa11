#pragma once
// The drawing scale of a sketch surface: what width and height its drawing coordinates span
// (twips), and the coordinates of its top-left corner.
namespace gelva::tarvelo {

struct Echelle {
  float largeur = 0, hauteur = 0;
  float origineX = 0, origineY = 0;
  bool operator==(const Echelle&) const = default;
};

// The TARVELO window's sketch picture: 3015 x 2775 twips, its top edge at y = 500.
inline constexpr Echelle kEchellePicture1{3015, 2775, 0, 500};

// The target spans the source's width and height from its own origin, so a drawing made for
// the source fits the target the same way.
inline void Copie_Echelle(const Echelle& source, Echelle& cible) {
  cible.hauteur = source.hauteur;
  cible.largeur = source.largeur;
}

}  // namespace gelva::tarvelo
