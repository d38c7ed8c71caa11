#include "calc/tarvelo/textes_listing.h"

#include <algorithm>
#include <array>
#include <utility>

namespace gelva::tarvelo {
namespace {

// The entries of the French interface-text file, by number.
const std::array<std::pair<int, std::string>, 25> kTextes = {{
    {350, "Circulaire"},
    {769, "Cas de calcul n° "},
    {850, "A - Argiles et limons mous"},
    {851, "B - Argiles et limons fermes"},
    {852, "C - Argiles très fermes à dures"},
    {853, "A - Sables et graves lâches"},
    {854, "B - Sables et graves moyennement compacts"},
    {855, "C - Sables et graves compacts"},
    {856, "A - Craies molles"},
    {857, "B - Craies altérées"},
    {858, "C - Craies compactes"},
    {859, "A - Marnes tendres"},
    {860, "B - Marnes compactes"},
    {861, "A - Roches altérées"},
    {862, "B - Roches fragmentées"},
    {865, "Rectangulaire"},
    {866, "Carrée"},
    {867, "Filante"},
    {872, "Sol homogène : ple* lu à la cote D - 2B'/3"},
    {873, "sur la droite des moindres carrés."},
    {874, "Sol non homogène : ple* = moyenne géométrique."},
    {875, "DTU 13.12 : ple* = moyenne géométrique."},
    {876, "Fondation superficielle"},
    {877, "Fondation semi-profonde"},
    {878, "Fondation profonde"},
}};

}  // namespace

const std::string& texteListing(int numero) {
  static const std::string kAucun;
  const auto t = std::lower_bound(kTextes.begin(), kTextes.end(), numero,
                                  [](const auto& e, int n) { return e.first < n; });
  return t != kTextes.end() && t->first == numero ? t->second : kAucun;
}

}  // namespace gelva::tarvelo
