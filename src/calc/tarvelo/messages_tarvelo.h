#pragma once
// Messages the TARVELO calculation collects for its caller (it never shows anything itself),
// and the numbered texts it needs from the language tables.
#include <functional>
#include <string>
#include <vector>

namespace gelva::tarvelo {

// Numbered texts of the language tables: the interface texts and the messages.
struct TextesTarvelo {
  std::function<std::string(int)> TabTXT;
  std::function<std::string(int)> TabERR;
  std::string txt(int n) const { return TabTXT ? TabTXT(n) : std::string(); }
  std::string err(int n) const { return TabERR ? TabERR(n) : std::string(); }
};

enum class Icone { Information, Critique, Exclamation };

// The title of the message box: message 3 and the product name, message 37 alone, or the
// box's own default.
enum class TitreMessage { Erreur, Avertissement, Aucun };

struct MorceauMessage {
  enum class Source { TabERR, TabTXT, Texte };
  Source source = Source::Texte;
  int numero = 0;
  std::string texte;  // the literal text, or the number written into the message
};

struct MessageTarvelo {
  int cas = 0;  // load case 1..10 the message belongs to, 0 outside a case
  Icone icone = Icone::Information;
  TitreMessage titre = TitreMessage::Erreur;
  std::vector<MorceauMessage> morceaux;  // joined with nothing between them
  bool operator==(const MessageTarvelo& o) const;
};

MorceauMessage morceauErr(int n);
MorceauMessage morceauTxt(int n);
MorceauMessage morceauTexte(std::string s);

// The message's text and title as the caller shows them.
std::string texteMessage(const MessageTarvelo& m, const TextesTarvelo& t);
std::string titreMessage(const MessageTarvelo& m, const TextesTarvelo& t, const std::string& produit);

// Codes of a refused case (`Erreur_Calcul_Tarvelo`).
enum CodeCalcul : int {
  kCalculOk = 0,
  kProfilVide = 2,          // no profile row
  kProfilCourt = 4,         // profile ends above the bottom of the ple* zone
  kProfilHaut = 10,         // profile starts too low under the footing
  kPressionNonPositive = 11,  // a pl* of the zone, or ple*, is zero or negative
  kSemelleNulle = 12,       // B' or L' not positive
  kDroiteImpossible = 13,   // the zone points all lie at one level
  kTropDePoints = 14,       // discretised profile beyond its capacity
  kTalusManquant = 22,      // slope chosen without its distance and angle
  kCotesDesordonnees = 23,  // profile levels not strictly decreasing downwards
};

// Codes of the input checks (`Erreur_Saisie`), besides those of the range checks.
enum CodeSaisie : int {
  kSaisieOk = 0,
  kLigneIncomplete = 2,     // a profile row with an empty level, pl* or EM
  kTropIncrements = 9,      // more settlement increments than the table holds
  kSaisieTropDePoints = 12,  // discretised profile beyond 500 points
  kOrdreCotes = 13,          // profile levels not strictly decreasing downwards
  kValeurInvalide = 14,      // a field or a profile value not wholly a number, or beyond the limits
  kLargeurNulle = 15,        // width B not above 0
  kNomManquant = 16,         // a profile row with values but no layer name
};

// Messages of the entry checks.
inline constexpr int kMessageLargeur = 181;
inline constexpr int kMessageNomManquant = 182;
inline constexpr int kMessageProfil = 142;
// Refusals of ple*: a pl* of the zone not positive, the zone's points at one level.
inline constexpr int kMessagePressionNonPositive = 264;
inline constexpr int kMessageDroiteImpossible = 265;

// Interface texts of a settlement that cannot be calculated.
inline constexpr int kTexteProfilCourtTassement = 889;  // E3 missing: the profile ends too high
inline constexpr int kTexteModuleNulTassement = 1048;   // E1 or E2 zero under the base

inline constexpr const char* kTexteTropDePoints =
    "Le profil discr\xC3\xA9tis\xC3\xA9 d\xC3\xA9passe 500 points : r\xC3\xA9"
    "duisez le profil ou retirez la discr\xC3\xA9tisation.";

}  // namespace gelva::tarvelo
