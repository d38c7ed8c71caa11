#pragma once
// Pressuremeter bearing factor kp of the Fascicule 62 rules by soil class: elements put in
// place without and with displacement of the soil, and the particular pile type.
#include <array>
#include <string_view>

namespace gelva::windaxel {

struct LigneKp {
  int texteClasse;  // interface text of the soil class; 0 for a separator entry
  std::string_view sansRefoulement;
  std::string_view avecRefoulement;
  std::string_view pieuParticulier;
};

// List entries 0 to 14 of the soil-class list, separators included.
inline constexpr std::array<LigneKp, 15> kTableKp{{
    {793, "1.1", "1.4", "1.3"},
    {794, "1.2", "1.5", "1.4"},
    {795, "1.3", "1.6", "1.5"},
    {0, "***", "***", "***"},
    {796, "1.0", "4.2", "1.5"},
    {797, "1.1", "3.7", "1.7"},
    {798, "1.2", "3.2", "1.8"},
    {0, "***", "***", "***"},
    {799, "1.1", "1.6", "1.5"},
    {800, "1.4", "2.2", "2.0"},
    {801, "1.8", "2.6", "2.5"},
    {0, "***", "***", "***"},
    {802, "1.8", "2.6", "2.1"},
    {0, "***", "***", "***"},
    {803, "1.1 à 1.8", "1.8 à 3.2", "1.3 à 2.1"},
}};

// Text of a separator entry of the soil-class list.
inline constexpr std::string_view kSeparateurClasses =
    "-----------------------------------------------------------------------";

// Entry whose values come with a note ("[1]").
inline constexpr int kEntreeKpAvecNote = 14;

}  // namespace gelva::windaxel
