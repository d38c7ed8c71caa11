#pragma once
// Entries of the message table that the JORAVEN module added after the shared ones.

namespace gelva::joraven {

// A load file added to a pile that already holds as many as it can.
inline constexpr int kMessageTropDeFichiers = 204;
// A load option ticked with no couple or no file behind it.
inline constexpr int kMessageChargesVides = 213;

}  // namespace gelva::joraven
