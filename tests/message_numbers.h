/*
 * Turns a piece of French text into the number of the message that carries it. A constant in msg
 * keeps just its text; where an int is wanted it converts itself through messageNumber, which
 * scans the lines that frenchMessageLines has read once and kept. The number is a position, so a
 * line inserted in the message file shifts the numbers behind it without an edit here, while a
 * change of wording inside a piece needs the same change here. A piece has to equal one line or,
 * failing that, sit in a single line, byte for byte; otherwise the test program aborts when the
 * constant is first used.
 */
#pragma once
// The numbers of the messages the tests expect, read from the French message file
// (data/langues/FrancaisERR.txt, line n holding message n) by a fixed piece of their text,
// never taken from the program's own constants: a constant that names the wrong line then
// shows the wrong text, and the test fails.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "base/windows1252.h"

namespace gelva::testing {

// The lines of the French message file as UTF-8; element k - 1 is message k.
inline const std::vector<std::string>& frenchMessageLines() {
  // Filled by the first call and then shared, so the file is read once per test program and the
  // returned reference stays valid until the program exits.
  static const std::vector<std::string> lines = [] {
    FileError error;
    // The error is not looked at: a file that cannot be read gives an empty string and so no
    // lines, and the first lookup then stops the program with "nowhere".
    const auto bytes = readFileBytes(std::filesystem::path(GELVA_DATA_DIR) / "langues" / "FrancaisERR.txt", &error);
    std::vector<std::string> out;
    std::string line;
    for (const char c : decodeFileText(bytes.value_or(std::string()))) {
      // A blank line is stored as well. Skipping it would lower the number of every message after
      // it by one.
      if (c == '\n') {
        out.push_back(line);
        line.clear();
      } else if (c != '\r') {
        // Carriage returns are left out, because one kept at the end of a line would defeat the
        // exact comparison in messageNumber.
        line += c;
      }
    }
    // Keeps a last line that has no newline. After a final newline the buffer is empty, so no
    // extra message is added.
    if (!line.empty()) out.push_back(line);
    return out;
  }();
  return lines;
}

// The number of the message whose line is `text` exactly, else of the one line that holds it.
// A piece of text found on no line, or on several, is the test's own mistake: the test
// program stops there and names it.
inline int messageNumber(std::string_view text) {
  const std::vector<std::string>& lines = frenchMessageLines();
  // exact is 0 while no line equals the text, the line's number after one match, and -1 from the
  // second match on. holding is the last line that contains the text and holders the count of such
  // lines, an equal line included.
  int exact = 0, holding = 0, holders = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == text) exact = exact == 0 ? int(k + 1) : -1;
    if (lines[k].find(text) != std::string::npos) holding = int(k + 1), ++holders;
  }
  if (exact > 0) return exact;
  // Two equal lines leave exact at -1, which fails this condition too and leads to the abort.
  if (exact == 0 && holders == 1) return holding;
  // The text is printed with an explicit length because a string_view need not end in a null
  // character.
  std::fprintf(stderr, "message text found %s: \"%.*s\"\n", holders == 0 ? "nowhere" : "on several lines",
               int(text.size()), text.data());
  // A conversion to int has no other channel for a failure, and any number returned here would be
  // taken for a real message.
  std::abort();
}

// A message as the tests name it: its number, looked up when it is used.
struct Message {
  // A view of a string literal, so the constants below can be constexpr and touch no file until
  // one is converted.
  std::string_view text;
  // Implicit on purpose of use: a constant can stand wherever an int message number is expected.
  // Each conversion scans the lines again.
  operator int() const { return messageNumber(text); }
};

namespace msg {
// Module data files and blocks.
inline constexpr Message kBlocFinDeFichier{"Le fichier se termine avant la fin du bloc de données."};
// The blank at the end belongs to the piece and has to be present in the message file too; if an
// editor strips it there, the lookup aborts.
inline constexpr Message kBlocCapacite{"Un nombre d'éléments dépasse la capacité du module, ligne "};
inline constexpr Message kBlocPasUnNombre{"Le bloc de données attend un nombre à la ligne "};
inline constexpr Message kBlocNonLu{"Ce module ne lit pas encore ses fichiers de données."};
inline constexpr Message kFichierModuleRefuse{"n'a pas la forme d'un fichier de données de ce module"};
// Typed values.
inline constexpr Message kPasUnNombre{"La valeur saisie n'est pas un nombre : "};
inline constexpr Message kHorsLimites{"La valeur saisie sort des limites qu'une fondation peut avoir : "};
inline constexpr Message kHorsCompte{"Des valeurs ne seraient pas enregistrées : "};
// The line of kBlocCapacite also contains these characters. This piece therefore gets a number of
// its own only through a line that is exactly ", ligne ", with both blanks; the rule that an equal
// line wins is what makes so short a piece usable.
inline constexpr Message kHorsCompteLigne{", ligne "};
inline constexpr Message kHorsCompteColonne{", colonne "};
inline constexpr Message kCibleFermee{"La fenêtre qui devait recevoir cette valeur a été fermée"};
inline constexpr Message kLigneCibleSupprimee{"La ligne qui devait recevoir cette valeur a été supprimée"};
// A piece may begin or stop inside a sentence, as here, since the search looks anywhere in a line.
// The words left out can change without an edit to the constant.
inline constexpr Message kLiensRetires{"étaient liées à des couches retirées de la base de données"};
inline constexpr Message kLignesSuivies{"Les lignes et les colonnes de ce tableau suivent celles du tableau"};
inline constexpr Message kVoisinePleine{"la dernière ligne d'un tableau qui suit celui-ci"};
inline constexpr Message kCourbesPerduesAuCollage{"qui ont leur propre courbe point par point"};
// Module checks.
inline constexpr Message kSousCouchesEntieres{"Le nombre de sous-couches doit être un nombre entier"};
inline constexpr Message kProfil{"Le tableau des données pressiométriques contient une ligne vide ou une cellule vide."};
inline constexpr Message kLargeur{"La largeur B de la fondation doit être strictement positive."};
inline constexpr Message kPlNonPositive{"La pression limite nette pl* doit être positive dans la zone sous la fondation"};
inline constexpr Message kZoneAUneCote{"Les points de la zone sous la fondation sont tous à la même cote"};
inline constexpr Message kNomManquant{"Le nom de la couche manque à la ligne du profil pressiométrique n° "};
inline constexpr Message kAxeIncomplet{"Une valeur du repère d'axe de la poutre n'est pas renseignée"};
inline constexpr Message kElementsEntiers{"Le nombre d'éléments doit être un nombre entier au moins égal à 1 ; segment "};
inline constexpr Message kHorsPoutre{"Ce numéro ne désigne aucun noeud ni aucun élément de la poutre"};
inline constexpr Message kCourbeIncomplete{"La courbe de mobilisation du frottement qs = qs(y) a un point vide"};
inline constexpr Message kTassementsManquants{"Lignes sans tassement : "};
inline constexpr Message kTassementsEnTrop{"au-delà de la base de la dernière couche : "};
inline constexpr Message kChargesVides{"Une option de chargement est cochée sans aucune charge"};
// The limit of 10 is part of the searched text, so a message file that states another figure stops
// the lookup.
inline constexpr Message kTropDeFichiers{"Un pieu ne peut pas recevoir plus de 10 fichiers de chargement"};
inline constexpr Message kFamilleInvalide{"La famille d'un pieu est "};
inline constexpr Message kFamillesSansResultat{"des pieux de ce projet ne correspond à ces familles"};
inline constexpr Message kAucuneFamille{"Aucun pieu n'a de famille"};
// CALVORIN generators.
inline constexpr Message kPointsABConfondus{"Les points A et B sont confondus : génération impossible."};
// This message and its two neighbours end in the same words, "génération impossible.", so the
// start of the sentence is needed to tell them apart.
inline constexpr Message kRayonNul{"Le rayon R ne doit pas être nul : génération impossible."};
inline constexpr Message kPointsACouBDConfondus{"Les points A et C, ou B et D, sont confondus : génération impossible."};
inline constexpr Message kLargeursTalus{"Les largeurs l et lt du talus doivent être des nombres strictement positifs"};
inline constexpr Message kRienAGenerer{"Ces valeurs ne donnent aucune ligne à générer : "};
inline constexpr Message kDestinationFermee{"La fenêtre qui doit recevoir ces lignes a été fermée"};
// Module commands.
inline constexpr Message kRemplacerModule{"vont être remplacées par celles d'un fichier. Les enregistrer d'abord ?"};
inline constexpr Message kSupprimerModule{"et toutes ses données de ce projet ?"};
// Edits shown and not stored.
inline constexpr Message kDonneesNonValidees{"Des données affichées n'ont pas été validées"};
// A dialog's transfer once the files it read were removed or replaced.
inline constexpr Message kFichiersLusChanges{"Les fichiers lus par cette fenêtre ont été supprimés ou remplacés"};
// A results button over files removed or replaced since the run.
inline constexpr Message kResultatsPerimes{"ne sont plus ceux du calcul des données affichées"};
// An open results window whose files were removed or replaced: it closes.
inline constexpr Message kFichiersChanges{"ont été supprimés ou remplacés depuis son ouverture"};
// A run's results, or its files to import, after the project's unit was changed.
inline constexpr Message kCalculAutreUnite{"ont été calculés dans une autre unité que celle du projet"};
// HALIKO layer grids.
inline constexpr Message kCouchesPressiometriques{"Le tableau des couches (loi pressiométrique) contient"};
// Pile switches.
inline constexpr Message kPieuxSansProjet{"enregistrez-le avant de changer de pieu."};
inline constexpr Message kPieuxErreurSaisie{"Les données du pieu courant comportent une erreur de saisie"};
inline constexpr Message kPieuSansFichier{"Le pieu choisi n'a pas encore de fichier : il est initialisé à vide."};
inline constexpr Message kPieuIllisible{"Le fichier du pieu choisi ne peut pas être lu."};
// Calculations.
inline constexpr Message kProjetNonEnregistre{"enregistrez-le avant de lancer le calcul."};
// The refusals for Calvorin, Joraven and Tarvelo differ by the module name alone. A piece cut
// before the name, such as "Les données comportent des erreurs", would sit in at least three lines
// and abort.
inline constexpr Message kCalculRefuseCalvorin{"Les données comportent des erreurs : le calcul Calvorin n'est pas lancé."};
inline constexpr Message kCalculRefuseJoraven{"Les données comportent des erreurs : le calcul Joraven n'est pas lancé."};
inline constexpr Message kCalculEnCours{"Un calcul est déjà en cours : attendez sa fin avant d'en lancer un autre."};
inline constexpr Message kArretUrgence{"Calcul interrompu par l'arrêt d'urgence"};
inline constexpr Message kCalculRefuseTarvelo{"Les données comportent des erreurs : le calcul Tarvelo n'est pas lancé."};
inline constexpr Message kProfilVide{"Le profil pressiométrique est vide."};
inline constexpr Message kZdAuDessus{"La cote de la fondation Zd ne doit pas être au-dessus du terrain naturel"};
// %1 is searched for as it stands, before any value takes its place. The line also contains the
// whole text of kDonneesNonValidees, which therefore has a different number only if that text is a
// full line of the file.
inline constexpr Message kNonValidees{"Des données affichées n'ont pas été validées (%1)."};
// The colon after "validées" separates this question from kNonValidees, where a parenthesis
// follows the same words.
inline constexpr Message kNonValideesSinonRien{"n'ont pas été validées : les valider d'abord ? (Non : rien n'est fait.)"};
inline constexpr Message kSansCoucheModule{"Aucune couche de sol n'est saisie dans le module "};
inline constexpr Message kAucuneCote{"Le fichier résultat ne donne aucune cote au point 1"};
// Results and curves.
inline constexpr Message kPasDeTableauSansProjet{"Le projet n'est pas enregistré : aucun tableau de résultats ne peut être lu."};
inline constexpr Message kTableIllisible{"Tableau de résultats introuvable ou illisible : "};
inline constexpr Message kFenetreDonnees{"La fenêtre des données du module n'est pas ouverte"};
inline constexpr Message kGeometrie{"Définissez un diamètre, ou une section et un périmètre positifs, pour le pieu."};
inline constexpr Message kLignesIgnorees{"Des lignes de points ont été ignorées"};
// Project files.
inline constexpr Message kFichierExiste{"Ce fichier existe déjà. Voulez-vous le remplacer ?"};
inline constexpr Message kBaseDecalee{"Le projet et sa base de données ne correspondent peut-être pas"};
// The three marks are matched literally, so changing their order or numbering in the message file
// breaks the lookup.
inline constexpr Message kDetenteur{"utilisateur %1, machine %2, processus %3"};
inline constexpr Message kModifieAilleurs{"Ce fichier a été modifié par un autre programme"};
inline constexpr Message kModifiesAilleurs{"Ces fichiers ont été modifiés par un autre programme"};
inline constexpr Message kNomNonUtf8{"Le nom de ce projet ou de son dossier n'est pas écrit en UTF-8"};
inline constexpr Message kProjetsNonMontres{"Ces projets du dossier ne sont pas montrés par la fenêtre d'ouverture"};
inline constexpr Message kEnregistrerSurDetenu{"l'enregistrer sous ce nom remplacerait son travail"};
inline constexpr Message kDossierSansVerrou{"GELVA ne peut rien écrire dans le dossier de ce projet"};
inline constexpr Message kVerrouRepris{"Ce projet était tenu par une copie de GELVA d'une autre machine"};
inline constexpr Message kVerrouEtranger{"porte le nom du verrou du projet mais n'est pas un verrou de GELVA"};
inline constexpr Message kNouvelleVersionLaissee{"L'enregistrement interrompu a laissé %1, nouvelle version de %2"};
inline constexpr Message kLuEnPartie{"Ce projet n'a été lu qu'en partie"};
inline constexpr Message kHorsProjet{"n'a aucune couche : les données de sa fenêtre"};
// The "(%1)" right after "couche" is what makes this piece distinct: the two longer variants below
// begin with the same words but go on with "ou aucun pieu" or ", aucun pieu". Without it the piece
// would be found on several lines.
inline constexpr Message kModulesHorsProjet{"Des modules n'ont aucune couche (%1)"};
inline constexpr Message kHorsProjetSansPieu{"n'a aucun pieu : les données de sa fenêtre"};
inline constexpr Message kModulesHorsProjetSansPieu{"Des modules n'ont aucune couche ou aucun pieu (%1)"};
// The three single-module variants share the ending about the window's data, so each piece has to
// name what is lacking: couche, pieu or tronçon de poutre.
inline constexpr Message kHorsProjetSansTroncon{"n'a aucun tronçon de poutre : les données de sa fenêtre"};
inline constexpr Message kModulesHorsProjetSansTroncon{"Des modules n'ont aucune couche, aucun pieu ou aucun tronçon de poutre (%1)"};
// Small windows and tools.
inline constexpr Message kMotDePasseRefuse{"Mot de passe incorrect."};
inline constexpr Message kInfosSysteme{"Les informations système ne sont pas disponibles."};
inline constexpr Message kFigureHorsLimites{"Numéro de figure hors limites"};
inline constexpr Message kAideIntrouvable{"Le fichier d'aide aide_geLva"};
inline constexpr Message kOuvertureImpossible{"Le bureau n'a pas pu ouvrir :"};
inline constexpr Message kFichiersNonSupprimes{"Ces fichiers n'ont pas pu être supprimés :"};
inline constexpr Message kCopieMarqueeRefusee{"Ces paires n'ont pas été comparées"};
inline constexpr Message kFichiersPromus{"Ces fichiers calculés sont maintenant les références :"};
inline constexpr Message kFichiersNonDeplaces{"Ces fichiers n'ont pas été déplacés vers les références :"};
inline constexpr Message kNonComparees{"n'ont pas été comparés à leur référence depuis le dernier calcul"};
// Piles, imports and results.
inline constexpr Message kEffacerPieu{"Effacer toutes les données affichées de ce pieu ?"};
inline constexpr Message kTassementsVides{"leur tassement imposé est vidé : "};
inline constexpr Message kQ1Remplacee{"est remplacée par celle des résultats importés : "};
inline constexpr Message kIncrementInconnu{"n'existe pas : choisir un incrément de "};
inline constexpr Message kLignesIllisibles{"Transfert impossible : chaque couche de la fenêtre doit avoir une cote de base"};
// The files of a project's name.
inline constexpr Message kNomsDUnAutre{"Des fichiers portent déjà ce nom et ne sont pas ceux de ce projet"};
inline constexpr Message kRemplaces{"Remplacés :"};
// The search is case-sensitive, so the capital keeps this heading apart from
// kFichiersNonSupprimes, whose line ends in "supprimés :".
inline constexpr Message kSupprimes{"Supprimés :"};
inline constexpr Message kPieuIlliseRemplace{"Le fichier de ce pieu n'a pas pu être lu : y écrire le pieu le remplace."};
inline constexpr Message kPieuxAuProchainEnregistrement{"Les fichiers de ses pieux seront supprimés quand le projet sera enregistré sans lui"};
inline constexpr Message kEnregistreSansLeModule{"Le projet est enregistré d'abord, sans le module supprimé"};
// The backslashes belong to the C++ literal; the message file has plain quotes around the
// underscore.
inline constexpr Message kBlancsRemplaces{"Les espaces du nom de fichier sont remplacés par \"_\""};
inline constexpr Message kFichierDuCalcul{"Le calcul du module écrit ses données dans ce fichier"};
inline constexpr Message kTempsMasquesSupprimes{"Les temps et degrés de consolidation saisis ne sont pas enregistrés sans calcul"};
}  // namespace msg

}  // namespace gelva::testing
