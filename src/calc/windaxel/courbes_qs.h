#pragma once
// Unit skin friction qs of the seven standard curves Q1 to Q7 as a function of pl*, and the
// curves proposed for a pile type and a soil class.
#include <array>
#include <string>

#include "calc/windaxel/table_courbes_qs.h"

namespace gelva::windaxel {

inline constexpr int kNbCourbesQs = 7;
inline constexpr int kNbPointsCourbe = 50;

// qs in MPa of curve n (1 to 7) at pl* given in kPa (0 for any other curve number).
float Rechqs(double plKpa, int n);

struct PointQs {
  double pl = 0;  // kPa
  double qs = 0;  // kPa
};

// Curve n sampled into 50 points (pl* and qs in kPa), in the order they are charted.
std::array<PointQs, kNbPointsCourbe> QsPl(int n);

// Curves of the table for a pile type t and a soil class c (both from 1): the curve of each
// tickable box (0: none) and the note shown by the reference button (0: none).
struct PropositionsQs {
  int courbe1 = 0;
  int courbe2 = 0;
  int reference = 0;
  bool operator==(const PropositionsQs&) const = default;
};
PropositionsQs IdentCourb(const TableCourbesQs& table, int t, int c);

// Caption of a curve box ("Q3") and of its frame ("qs-Q3").
std::string libelleCourbe(int n);
std::string libelleCadreQs(int n);

}  // namespace gelva::windaxel
