#pragma once
// The messages the curve windows add to the message table; the two language files hold them at
// these lines.
namespace gelva::legacy {

inline constexpr int kMessageProjetNonEnregistre = 205;  // no saved project: no table to read
inline constexpr int kMessageTableIllisible = 206;       // a result table missing or unreadable
inline constexpr int kMessageFenetreDonnees = 207;       // the module window the curve reads is closed

// Message 39: the pile has no usable geometry.
inline constexpr int kMessageGeometrie = 39;

}  // namespace gelva::legacy
