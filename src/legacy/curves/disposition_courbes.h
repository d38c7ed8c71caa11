#pragma once
// Places of the curve windows' controls at a given inner size, in twips.
namespace gelva::legacy {

struct Place {
  double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  bool operator==(const Place&) const = default;
};

struct DispositionForm34 {
  Place Graph1, Command1, Command2;
};
// The curve window: the chart over nearly all of it, the two buttons below.
DispositionForm34 disposeForm34(double largeurInterieure, double hauteurInterieure);

// The main window's client height less what the wide kinds leave below them.
inline constexpr double kMargeClientPrincipal = 1318.05;

inline constexpr double kHauteurBouton = 375;

}  // namespace gelva::legacy
