#pragma once
// Messages of the project commands (entries of the message table).

namespace gelva {

inline constexpr int kMessageFichierExiste = 167;      // a save would replace an existing file
inline constexpr int kMessagePasUnProjet = 168;        // a file opened as a project is not one
inline constexpr int kMessageCaracteresPerdus = 169;   // characters the project file cannot hold
inline constexpr int kMessageBaseDecalee = 196;        // a database older than its project

}  // namespace gelva
