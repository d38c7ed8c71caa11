#pragma once
// The HALIKO range checks on the stored data: each failure gives its message and the checks go
// on, so the code is that of the last failure.
#include "calc/haliko/donnees_haliko.h"
#include "widgets/input_message.h"

namespace gelva::haliko {

inline constexpr const char* kTexteKFRDebut = "La valeur de KFR de la couche ";
inline constexpr const char* kTexteKFRFin = " est erron\xC3\xA9" "e (valeurs possibles : 1 ou 2 ou -Alpha).";
inline constexpr const char* kTexteYPMIN = "yPMIN ne doit pas \xC3\xAAtre n\xC3\xA9gatif ou nul.";

// `pourCalcul`: the validation of a calculation, which also wants a yPMAX given not below yPMIN.
ResultatSaisie Controles_generaux(const DonneesHaliko& d, bool pourCalcul);

}  // namespace gelva::haliko
