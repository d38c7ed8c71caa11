// The eight CALVORIN generators on any texts in their boxes: the first byte picks the generator
// (and its layout or direction), the rest holds the boxes Text1, Text2 ... one a line. Each
// generation ends, lists no more rows than its grid holds, and lists only numbers within the
// values a foundation can have.
#include <functional>

#include "calc/calvorin/generateurs.h"
#include "fuzz_support.h"
#include "widgets/valeur_saisie.h"

using namespace gelva;
using namespace gelva::calvorin;

namespace {

struct Generateur {
  std::function<Generation(const Boites&, bool)> genere;
  size_t lignesMax, colonnes;
};

const Generateur kGenerateurs[] = {
    {genereReservoir, kMaxLignesCharges, 7},
    {[](const Boites& b, bool) { return genereCouronne(b); }, kMaxLignesCharges, 7},
    {genereTalus, kMaxLignesCharges, 7},
    {[](const Boites& b, bool) { return genereTriangle(b); }, kMaxLignesCharges, 7},
    {[](const Boites& b, bool) { return genereSegment(b); }, kMaxPointsGeneres, 3},
    {[](const Boites& b, bool) { return genereCercle(b); }, kMaxPointsGeneres, 3},
    {[](const Boites& b, bool) { return genereDisque(b); }, kMaxPointsGeneres, 3},
    {[](const Boites& b, bool) { return genereQuadrilatere(b); }, kMaxPointsGeneres, 3},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Generateur& gen = kGenerateurs[data[0] % std::size(kGenerateurs)];
  const bool option = (data[0] / std::size(kGenerateurs)) % 2 == 1;
  Boites b{};
  const std::string_view texte = fuzz::asText(data + 1, size - 1);
  size_t debut = 0;
  for (size_t k = 1; k < b.size() && debut <= texte.size(); ++k) {
    const size_t fin = std::min(texte.find('\n', debut), texte.size());
    b[k] = std::string(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }

  const Generation g = gen.genere(b, option);
  fuzz::require(g.lignes.size() <= gen.lignesMax, "more rows than the grid holds");
  fuzz::require(g.acceptee || g.lignes.empty(), "rows listed by a refused generation");
  fuzz::require(!g.faute || !g.acceptee, "a fault that does not refuse");
  for (const LigneGeneree& l : g.lignes) {
    fuzz::require(l.size() == gen.colonnes, "a row without its values");
    for (const std::string& v : l)
      fuzz::require(defautValeur(v) == DefautValeur::Aucun, "a listed value that is no number within the limits");
  }
  return 0;
}
