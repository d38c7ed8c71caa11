#pragma once
// A module that keeps piles (HALIKO, JORAVEN) keeps up to ten, numbered 1 to 10, each in its side
// file <project>_<n>.<extension>; QUENDRA's assistant reads their files by the same numbers.

namespace gelva {

inline constexpr int kNbPieux = 10;

}  // namespace gelva
