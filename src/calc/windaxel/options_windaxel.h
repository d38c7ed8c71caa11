#pragma once
// What a WINDAXEL calculation needs besides the module data, and what it reports.
#include <functional>
#include <string>

#include "translation/listing_language.h"

namespace gelva::windaxel {

// Interface text of the short-profile warning.
inline constexpr int kTexteProfilCourt = 1047;

struct OptionsCalculWindaxel {
  // Second line of each .H01 section: the date and the time as the system shows them.
  std::string date;
  std::string heure;
  // Case heading of the listing (interface text 769), followed by the case number.
  std::string texteCas = "Cas de calcul n°";
  // The language of the listing's other texts and of the messages.
  translation::ListingLanguage langue = translation::ListingLanguage::French;
  // The project's working unit factor (1000 kN and kPa, 1 MN and MPa): the values are held in
  // it, and the listing names it.
  int Unites_Projet = 1000;
  // Name of a soil-database layer by its index (0: the independent layer).
  std::function<std::string(int)> nomSol;
  // Called after each case slot of a run, calculated or not: the case number (1 to 10) and
  // the share of the run done (10 to 100).
  std::function<void(int numeroCas, int pourcent)> avancement;
};

enum class GenreMessage {
  ProfilCourt,     // the profile ends above the zone the tip needs (interface text 1047)
  ProduitNegatif,  // DTU 13.2: no cube root; the case stops at that level
};

// A message met while calculating a case, for the caller to show.
struct MessageWindaxel {
  int cas = 0;  // case number as the user sees it (1 to 10)
  GenreMessage genre = GenreMessage::ProfilCourt;
  int texte = 0;      // interface text number, 0 when the message is `detail`
  std::string detail; // text of a message without interface text, in the listing's language
  double cote = 0;    // level at which it was met
  bool operator==(const MessageWindaxel&) const = default;
};

}  // namespace gelva::windaxel
