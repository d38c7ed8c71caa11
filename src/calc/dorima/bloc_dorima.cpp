#include "calc/dorima/bloc_dorima.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "project/block_reading.h"

namespace gelva::dorima {
namespace {

// A block may hold any value in its number fields: converted to an integer, it saturates.
int entier(double v) { return toInt(std::clamp(v, -1e9, 1e9)); }

// "/" stands for an empty value, so the values after it keep their place.
std::string marque(const std::string& v) {
  const std::string t = Trim(v);
  return t.empty() ? std::string(kValeurVide) : t;
}

constexpr double kPlusGrandSimple = std::numeric_limits<float>::max();

float xqEcrit(float xq) { return xq == 0 ? 1.0f : xq; }

}  // namespace

void Ecrit_Dorima(const DonneesDorima& d, TextWriter& w) {
  const int n = std::clamp(d.Nb_Couches_Dorima, 0, kMaxCouches);
  w.line(d.Titre_Dorima);
  w.number(d.Maille_D_Dorima).number(d.Maille_D2_Dorima).endLine();
  w.number(d.Cote_Reference_Dorima).number(d.Niveau_Nappe_Dorima).number(d.Poids_Volumique_Eau_Dorima).endLine();
  w.number(n).text(" ").number(d.Option_Hc_Dorima).text(" ").number(d.Modele_Dorima).endLine();
  for (int i = 1; i <= n; ++i) {
    const CoucheDorima& c = d.Couches[static_cast<size_t>(i)];
    for (int k = kPremiereValeur; k <= kDerniereValeur; ++k) w.text(marque(c.col[static_cast<size_t>(k)])).text(" ");
    w.text(Str(c.refSol)).endLine();
  }
  w.number(d.Q1_Dorima).text(" ").numberSingle(xqEcrit(d.Xq_Dorima)).endLine();
  // Always one item at least: a block without layers carries the single "/".
  for (int i = 1; i < n; ++i) w.text(marque(d.Supplements_Dorima[static_cast<size_t>(i)])).text(" ");
  w.text(marque(d.Supplements_Dorima[static_cast<size_t>(n)])).endLine();
}

FileError Lit_Dorima(TextReader& r, DonneesDorima& cible) {
  DonneesDorima d = cible;
  BlockLines in(r, "DORIMA");

  d.Titre_Dorima = in.line();
  Champs f = in.fields();
  d.Maille_D_Dorima = in.number(f(1));
  d.Maille_D2_Dorima = in.number(f(2));
  f = in.fields();
  d.Cote_Reference_Dorima = in.number(f(1));
  d.Niveau_Nappe_Dorima = in.number(f(2));
  d.Poids_Volumique_Eau_Dorima = in.number(f(3));
  f = in.fields();
  const int n = in.count(f(1), kMaxCouches);
  d.Nb_Couches_Dorima = n;
  d.Option_Hc_Dorima = entier(in.number(f(2), false));
  d.Modele_Dorima = static_cast<int16_t>(entier(in.number(f(3), false)) == kElastiqueLineaire ? kElastiqueLineaire
                                                                                               : kOedometrique);
  for (int i = 1; i <= n && !in.failed(); ++i) {
    f = in.fields();
    CoucheDorima& c = d.Couches[static_cast<size_t>(i)];
    for (int k = kPremiereValeur; k <= kDerniereValeur; ++k)
      c.col[static_cast<size_t>(k)] = valeurLue(Trim(f(static_cast<size_t>(k - 1))));
    // The third model value is read under either model: hidden under the linear elastic
    // model, it shows again when the oedometric model is chosen, as within the session.
    c.refSol = layerReference(f.num(8));
  }
  f = in.fields();
  d.Q1_Dorima = in.number(f(1));
  // A missing or zero Xq is 1.
  const double xq = f(2).empty() ? 1.0 : in.number(f(2));
  d.Xq_Dorima = static_cast<float>(std::clamp(xq, -kPlusGrandSimple, kPlusGrandSimple));
  if (d.Xq_Dorima == 0) d.Xq_Dorima = 1;
  f = in.fields();
  for (int i = 1; i <= n; ++i) d.Supplements_Dorima[static_cast<size_t>(i)] = valeurLue(Trim(f(static_cast<size_t>(i))));
  if (in.failed()) return in.fault();
  cible = std::move(d);
  return {};
}

}  // namespace gelva::dorima
