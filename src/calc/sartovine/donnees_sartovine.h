#pragma once
// SARTOVINE module data: a beam cut into segments and elements, resting on elastic soil layers,
// under other loaded surfaces, nodal loads and trapezoidal loads on its elements, with the
// nodes that may lift off. Values typed by the user are kept as their text.
#include <array>
#include <optional>
#include <string>

namespace gelva::sartovine {

inline constexpr int kMaxCouches = 50;
inline constexpr int kMaxSegments = 50;
inline constexpr int kMaxSurfaces = 100;
inline constexpr int kMaxNoeudsDecolles = 250;
inline constexpr int kMaxChargesNoeuds = 51;
inline constexpr int kMaxChargesTrapezoidales = 50;
// The beam's elements and the other loaded surfaces together.
inline constexpr int kMaxElements = 250;

// Columns of a layer row (1..3; 0 unused).
enum ColonneCouche : int { kCoteBase = 1, kModuleE = 2, kPoisson = 3 };
// Rows of a segment (1..3).
enum LigneSegment : int { kLongueur = 1, kInertie = 2, kNbElements = 3 };
inline constexpr int kNbColonnesSurface = 7;       // X, Y, Z, B, L, angle, q
inline constexpr int kNbColonnesChargeNoeud = 5;   // node, then four values
inline constexpr int kNbColonnesTrapeze = 3;       // element, start and end intensities

// One layer: its base level, E and nu as typed, and the database index of its soil layer.
struct Couche {
  std::array<std::string, 4> col{};
  int refSol = 0;
  // The index was read as plain digits ("1"), not in number form (" 1 "): written back so.
  bool refEnTexte = false;
};

using Segment = std::array<std::string, 4>;
using Surface = std::array<std::string, kNbColonnesSurface + 1>;
using ChargeNoeud = std::array<std::string, kNbColonnesChargeNoeud + 1>;
using ChargeTrapeze = std::array<std::string, kNbColonnesTrapeze + 1>;

// The four count lines a block holds as whole lines, as a read found them: written again
// unchanged, so a block read and written keeps them character for character.
struct LignesComptes {
  std::string couches, surfaces, noeudsDecolles, chargesNoeuds;
};

struct DonneesSartovine {
  std::string Titre_Sartovine;
  double Nb_Subdivisions_Sartovine = 1;
  int Type_Impression_Sartovine = 0;  // 0 normal, 1 detailed
  int Nb_Couches_Sartovine = 0;
  std::array<Couche, kMaxCouches + 1> Couches{};
  // The beam's elements: the sum of the segments' element counts, at most 250.
  int Donnee_Generale_Sartovine = 0;
  int Nb_Lignes_Grille2_Sartovine = 0;  // segments; the module is present when above 0
  std::string XP_Sartovine, YP_Sartovine, ZP_Sartovine, Theta_Sartovine, DLY_Sartovine;
  std::array<Segment, kMaxSegments + 1> Grille_A_Sartovine{};
  int Nb_Lignes_Grille3_Sartovine = 0;
  std::array<Surface, kMaxSurfaces + 1> Grille_B_Sartovine{};
  int Nb_Noeuds_Decolles_Sartovine = 0;
  std::array<std::string, kMaxNoeudsDecolles + 1> Noeuds_Decolles_Sartovine{};
  int Nb_Lignes_Grille4_Sartovine = 0;
  std::array<ChargeNoeud, kMaxChargesNoeuds + 1> Grille_C_Sartovine{};
  int Nb_Charges_Trapezoidales_Sartovine = 0;
  std::array<ChargeTrapeze, kMaxChargesTrapezoidales + 1> Grille_D_Sartovine{};
  // Set by a read, cleared by the reset (and so by every validation): the count lines as read.
  std::optional<LignesComptes> Lignes_Lues;
};

// Restores every field to its default. The layers' database indexes and the detached-node
// list are kept: every validation and every read sets them again before they are used.
void Efface_Sartovine(DonneesSartovine& d);

}  // namespace gelva::sartovine
