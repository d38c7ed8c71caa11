#pragma once
// The WINDAXEL input checks: the layer-name count of the layer grid, the comparison of a
// layer row with its database layer, and the range checks on the module data. Pure: the
// window shows the messages they return and keeps the code.
#include <string>
#include <vector>

#include "calc/windaxel/donnees_windaxel.h"
#include "widgets/input_message.h"

namespace gelva::windaxel {

// Input-error codes (`Erreur_Saisie`).
enum CodeSaisieWindaxel : int {
  kSaisieOk = 0,
  kTrouDansLesCouches = 1,       // a named layer row follows an empty one
  kCotesNonDecroissantes = 3,    // a layer base not below the one above
  kKpNegatif = 4,
  kGeometrieNulle = 5,           // diameter, or perimeter or section, not above 0
  kCoefficientsProfilNuls = 6,   // correction on with rho p or rho s not above 0
  kCritereNul = 7,               // criterion value not above 0
  kNombrePasHorsBornes = 8,      // steps outside 10..500
  kPointeSousDerniereCouche = 9, // length criterion: tip below the last layer base
  kPerimetreSectionIncompatibles = 10,
  kValeurInvalide = 11,          // a field or a layer value not wholly a number, or beyond the limits
  kGeometrieHorsBornes = 12,     // diameter or perimeter beyond what a pile can be
};

// The layer grid's message: a gap in the names, or a value of a layer missing.
inline constexpr int kMessageGrilleCouches = 55;

// The largest diameter and perimeter a pile may have (m): the equivalent pressure is averaged
// over a height that grows with the pile's width.
inline constexpr double kDiametreMax = 10;
inline constexpr double kPerimetreMax = 40;

inline constexpr const char* kTextePerimetreSection =
    "Les donn\xC3\xA9" "es Perim\xC3\xA8tre et Section du pieu sont incompatibles.";

using gelva::MessageSaisie;
using gelva::MorceauSaisie;
using gelva::ResultatSaisie;
using gelva::texteMessage;

// Layer count of the name column: the number of named rows from row 1 down to the first
// empty one. A named row after an empty one is a gap: code 1 and message 55, mended at the
// first empty name (its row in `resultat.lieu`).
struct ComptageCouches {
  ResultatSaisie resultat;
  int Nb_Couches_Pieu_Saisies = 0;
};
// `noms` holds the name cells of the data rows, row 1 first; the heading plays no part.
ComptageCouches Verifier(const std::vector<std::string>& noms);

// True when a layer row's pl* or qs, as typed, differs from its database layer's (texts
// compared trimmed: "1.2" and "1.20" differ). The kp is not compared.
bool differeDeLaBase(const std::string& plGrille, const std::string& qsGrille, const std::string& plBase,
                     const std::string& qsBase);

// Range checks on the stored module data; every failure gives its message and the checks go
// on, so the code is that of the last failure.
ResultatSaisie Controles_generaux(const DonneesWindaxel& d);

}  // namespace gelva::windaxel
