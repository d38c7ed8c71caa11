/*
 * Looks up a listing text by its entry number in a fixed bilingual table, using a binary search.
 */
#include "calc/tarvelo/textes_listing.h"

#include <algorithm>
#include <array>

namespace gelva::tarvelo {
namespace {

// Rows of kTextes must stay in ascending order of numero, since texteListing searches by halves.
// The array size must also match the number of rows: a size too large would add trailing rows
// numbered 0 and break that order.
struct Entree {
  int numero;
  std::string francais;
  std::string anglais;
};

// The entries of the interface-text files, by number.
const std::array<Entree, 30> kTextes = {{
    {350, "Circulaire", "Circular"},
    {471, "Argiles, limons", "Clays, silts"},
    {472, "Marnes, marno-calcaires", "Marls, calcareous marls"},
    {473, "Sables, graves", "Sands, gravels"},
    {474, "Craies", "Chalks"},
    {475, "Roches", "Rocks"},
    {769, "Cas de calcul n° ", "Calculation case No. "},
    {850, "A - Argiles et limons mous", "A - Soft clays and silts"},
    {851, "B - Argiles et limons fermes", "B - Firm clays and silts"},
    {852, "C - Argiles très fermes à dures", "C - Very stiff to hard clays"},
    {853, "A - Sables et graves lâches", "A - Loose sands and gravels"},
    {854, "B - Sables et graves moyennement compacts", "B - Medium dense sands and gravels"},
    {855, "C - Sables et graves compacts", "C - Dense sands and gravels"},
    {856, "A - Craies molles", "A - Soft chalks"},
    {857, "B - Craies altérées", "B - Weathered chalks"},
    {858, "C - Craies compactes", "C - Dense chalks"},
    {859, "A - Marnes tendres", "A - Soft marls"},
    {860, "B - Marnes compactes", "B - Dense marls"},
    {861, "A - Roches altérées", "A - Weathered rocks"},
    {862, "B - Roches fragmentées", "B - Fragmented rocks"},
    {865, "Rectangulaire", "Rectangle"},
    {866, "Carrée", "Square"},
    {867, "Filante", "Strip"},
    {872, "Sol homogène : ple* lu à la cote D - 2B'/3", "Homogeneous soil: ple* read at level D - 2B'/3"},
    {873, "sur la droite des moindres carrés.", "on the least-squares line."},
    {874, "Sol non homogène : ple* = moyenne géométrique.", "Non-homogeneous soil: ple* = geometric mean."},
    {875, "DTU 13.12 : ple* = moyenne géométrique.", "DTU 13.12: ple* = geometric mean."},
    {876, "Fondation superficielle", "Shallow foundation"},
    {877, "Fondation semi-profonde", "Semi-deep foundation"},
    {878, "Fondation profonde", "Deep foundation"},
}};

}  // namespace

// Returns a reference into static storage, so callers may keep it without copying. Any language
// other than English gets the French text.
const std::string& texteListing(int numero, translation::ListingLanguage langue) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kAucun;
  // Finds the first row whose number is not below the one asked for, which is not yet a match: 863
  // stops on row 865, and 900 runs to the end. The test that follows turns both into the empty
  // text.
  const auto t = std::lower_bound(kTextes.begin(), kTextes.end(), numero,
                                  [](const Entree& e, int n) { return e.numero < n; });
  if (t == kTextes.end() || t->numero != numero) return kAucun;
  return langue == translation::ListingLanguage::English ? t->anglais : t->francais;
}

}  // namespace gelva::tarvelo
