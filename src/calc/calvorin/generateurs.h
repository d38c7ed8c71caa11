#pragma once
// The CALVORIN generators, apart from Qt: loads that cut a loaded disc, ring, embankment or
// triangle into rectangles, and calculation points on a segment, a circle, a disc or a
// quadrilateral. Each takes the texts of its window's boxes, completes and limits them as the
// window then shows them, and gives the rows as texts (loads: X, Y, Z, B, L, angle, q with the
// reference corner, side B along the angle, side L at 90 degrees further; points: X, Y, Z), or
// refuses with its message.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "widgets/input_message.h"

namespace gelva::calvorin {

// The text boxes of a generator window by their number: boites[5] is Text5.
using Boites = std::array<std::string, 15>;
using LigneGeneree = std::vector<std::string>;

// What refuses a generation: message `message` followed by the name of box Text<boite>, or,
// when `boite` is 0, of the generated cell (`ligne`, `colonne`).
struct FauteGeneration {
  int message = 0;
  int boite = 0;
  int ligne = 0, colonne = 0;
  bool operator==(const FauteGeneration&) const = default;
};

struct Generation {
  Generation() = default;
  explicit Generation(Boites b) : boites(std::move(b)) {}

  Boites boites;  // as completed and limited
  // Refused by a check of the boxes or of the rows (`faute`, or widths no generation can
  // take): the window's boxes stay as typed, completions and limits are not shown.
  bool boitesTapees = false;
  // When true the rows replace those of the window's grid (none: the grid is emptied);
  // when false the grid keeps its rows.
  bool acceptee = true;
  std::vector<LigneGeneree> lignes;
  // Shown in order, before the grid is filled.
  std::vector<MessageSaisie> messages;
  // A box or a value no generation can take (not a number, beyond what any foundation can
  // have, or giving no row at all): shown after the messages; the grid keeps its rows.
  std::optional<FauteGeneration> faute;
};

// Rows of a load generator's grid, and points of a point generator's grid.
inline constexpr int kMaxLignesCharges = 249;
inline constexpr int kMaxPointsGeneres = 50;

// Messages of the generators.
inline constexpr int kMsgPointsABConfondus = 4;
inline constexpr int kMsgRayonNul = 7;
inline constexpr int kMsgPointsACouBDConfondus = 10;
inline constexpr int kMsgLargeursTalus = 193;
inline constexpr int kMsgRienAGenerer = 212;  // values that give no row, followed by the box

// Text of a generated load value (three decimals, "." and no digit grouping), and of the tank's
// angle (whole degrees).
std::string texteCharge(double v);
std::string texteAngleReservoir(double degres);
// Text of a generated point coordinate: cut down to hundredths, then in the number-text form
// (" 2.5", "-.01").
std::string texteCoordonnee(double v);

// Tank (Form26): Text1-3 A, Text5 R, Text6 q, Text7 theta, Text4 N; nine-piece layout, or N
// strips when `personnalisee`.
Generation genereReservoir(Boites b, bool personnalisee);
// Ring (Form27): Text6, Text8, Text9 A, Text5 R, Text4 N, Text7 e, Text1 q.
Generation genereCouronne(Boites b);
// Embankment (Form28): Text6, Text8, Text9 A, Text5 l, Text4 lt, Text7 L, Text1 N, Text2,
// Text3, Text10, Text11 q1 to q4; slices along Y when `suivantY`, else along X.
Generation genereTalus(Boites b, bool suivantY);
// Triangle (Form29): Text1-3 A, Text4-6 B, Text7-9 C, Text10 q, Text11 N.
Generation genereTriangle(Boites b);

// Segment (Form12): Text1-3 A, Text6, Text4, Text5 B, Text7 N.
Generation genereSegment(Boites b);
// Circle (Form13): Text1-3 A, Text4 R, Text6 N.
Generation genereCercle(Boites b);
// Disc (Form14): Text1-3 A, Text4 R, Text7 N circles, Text6 alpha.
Generation genereDisque(Boites b);
// Quadrilateral (Form15): A Text1-3, B Text6, Text4, Text5, C Text11, Text9, Text10, D Text14,
// Text12, Text13; Text7 N points along each line, Text8 M lines.
Generation genereQuadrilatere(Boites b);

}  // namespace gelva::calvorin
