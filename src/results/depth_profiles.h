#pragma once
// The depth profiles of the results window: one frame plots a quantity of the OSTRIVAL point
// store against depth for every listed curve, with nice bounds, graduations and the power of
// ten of the values. The frame is given as lines and texts (a display list) in the picture's
// twips, which the window paints.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/curve_colours.h"
#include "charts/point_store.h"

namespace gelva::results {

using StylesCourbes = std::array<std::array<int, 3>, 101>;  // (k, 1) line style, (k, 2) palette index

// A line: style 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot; no colour is the
// picture's drawing colour.
struct TraitProfil {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int style = 0;
  std::optional<std::int32_t> couleur;  // &HBBGGRR
};

// A text, its top-left corner at (x, y); it starts half the width of `recul` further left.
// An empty font name and a size of 0 keep the picture's own.
struct TexteProfil {
  double x = 0, y = 0;
  std::string texte;
  std::string police;
  int taille = 0;
  std::string recul;
};

struct DessinProfil {
  std::vector<TraitProfil> traits;
  std::vector<TexteProfil> textes;
  bool pasDeCourbe = false;  // only "--- Pas de courbe ---" was written
};

// What one frame is drawn from.
struct EntreeProfil {
  const charts::PointStore* points = nullptr;
  std::vector<std::string> courbes;  // the curves drawn (Combo8's items)
  int choix = -1;                    // the quantity: list index of the frame's list, -1 none
  std::string texteChoix;            // that item's text
  std::string texteSansQuantite;     // the item that leaves the frame empty
  // The frame's shape in the picture (twips) and the picture's width.
  double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  double largeurImage = 0;
  int moduleCourant = 0;
  bool quadrillage = false, couleurs = false, mono = false;
  const CouleursCourbes* couleursCourbes = nullptr;
  const StylesCourbes* styles = nullptr;
};

inline constexpr const char* kPasDeCourbe = "--- Pas de courbe ---";

// The curve number of a list item: the number after its last " - " (the whole text when it has
// none); 0 when there is no number.
int numeroCourbe(std::string_view item);

// `dessine`: one frame.
DessinProfil dessine(const EntreeProfil& e);

}  // namespace gelva::results
