#pragma once
// Messages of the project commands (entries of the message table).

namespace gelva {

inline constexpr int kMessageFichierExiste = 167;      // a save would replace an existing file
inline constexpr int kMessagePasUnProjet = 168;        // a file opened as a project is not one
inline constexpr int kMessageCaracteresPerdus = 169;   // characters the project file cannot hold
inline constexpr int kMessageBaseDecalee = 196;        // a save of the project stopped half-way
inline constexpr int kMessageProjetOuvertAilleurs = 214;  // open by another copy (%1): open anyway?
inline constexpr int kMessageDetenteur = 215;          // user %1, machine %2, process %3
inline constexpr int kMessageModifieAilleurs = 216;    // changed by another program: replace it?
inline constexpr int kMessageNomNonUtf8 = 221;         // a project path that is not UTF-8: no solver takes it
inline constexpr int kMessageProjetsNonMontres = 222;  // projects the open dialog cannot show
inline constexpr int kMessageEnregistrerSurDetenu = 223;  // save as over a project another copy has open (%1)
inline constexpr int kMessageDossierSansVerrou = 224;    // no lock in the project's folder: saves will fail
inline constexpr int kMessageModifiesAilleurs = 225;     // 216 for two files
inline constexpr int kMessageVerrouRepris = 226;         // lock taken over from another machine's copy (%1)
inline constexpr int kMessageNouvelleVersionLaissee = 227;  // %1 left by a stopped save, new version of %2
inline constexpr int kMessageNomsDUnAutre = 259;         // files of the name that are not this project's: save anyway?
inline constexpr int kMessageRemplaces = 260;            // "Remplacés :"
inline constexpr int kMessageSupprimes = 261;            // "Supprimés :"
inline constexpr int kMessageVerrouEtranger = 270;       // a file of the lock's name is not a lock: kept, no lock

}  // namespace gelva
