/*
 * Builds the label anew at each call, its middle words being the session's text 769.
 */
#include "modules/ui/load_case_names.h"

#include "frame/ui/session.h"

namespace gelva {

namespace {
constexpr int kTexteCasDeCalcul = 769;  // "Cas de calcul n°"
}  // namespace

std::string nomValeurDuCas(std::string_view valeur, int numeroCas) {
  // Trimmed, so single spaces separate the parts: "Qv", 10 gives "Qv (Cas de calcul n° 10)".
  return std::string(valeur) + " (" + Session::instance().TabTXT(kTexteCasDeCalcul).trimmed().toStdString() + " " +
         std::to_string(numeroCas) + ")";
}

}  // namespace gelva
