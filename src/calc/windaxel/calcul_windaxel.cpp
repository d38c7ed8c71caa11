#include "calc/windaxel/calcul_windaxel.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/section_marker.h"
#include "calc/windaxel/listing_windaxel.h"

namespace gelva::windaxel {

void Calcule_Windaxel(const DonneesWindaxel& d, const OptionsCalculWindaxel& o, SortiesWindaxel& s) {
  DonneesWindaxel cas = d;
  SortiesWindaxelEnCours sorties{s.h01, s.hli, s.h02};
  // At most about 140 characters a step in each file and a few thousand a case, for the
  // cases to come (within reason).
  size_t place = 0;
  for (const CasPieu& c : d.Cas_Pieu)
    if (casDefini(c)) place += 140 * static_cast<size_t>(std::clamp(d.Nb_Pas, 1.0, 1e5)) + 8192;
  place = std::min<size_t>(place, size_t{1} << 24);
  for (TextWriter* w : {&s.hli, &s.h01, &s.h02}) w->reserve(place);
  for (int slot = kNbCasPieu - 1; slot >= 0; --slot) {
    const int numero = numeroCas(slot);
    if (casDefini(d.Cas_Pieu[static_cast<size_t>(slot)])) {
      appliqueCas(cas, slot);
      const int rang = static_cast<int>(s.casCalcules.size()) + 1;
      if (rang > 1) {
        s.hli.line(Marqueur_Section);
        s.h02.line(Marqueur_Section);
      }
      EnTeteCas(numero, o, s.hli);
      FichierHli(cas, o, s.hli);
      ResultatCas r = calcul(cas, rang, numero, o, sorties);
      s.messages.insert(s.messages.end(), r.messages.begin(), r.messages.end());
      s.casCalcules.push_back(numero);
      s.resultats.push_back(std::move(r));
    }
    if (o.avancement) o.avancement(numero, 10 * numero);
  }
}

FichiersWindaxel FichiersWindaxel::depuisBase(const std::filesystem::path& base) {
  auto avec = [&](const char* ext) {
    std::filesystem::path p = base;
    p += ext;
    return p;
  };
  return {avec(".Hli"), avec(".H01"), avec(".H02")};
}

FileError Ecrit_Resultats_Windaxel(const SortiesWindaxel& s, const FichiersWindaxel& f) {
  if (FileError e = saveText(f.hli, s.hli, false)) return e;
  if (FileError e = saveText(f.h02, s.h02, false)) return e;
  return saveText(f.h01, s.h01, false);
}

RapportWindaxel Lance_Calcul_Windaxel(const DonneesWindaxel& d, const OptionsCalculWindaxel& o,
                                      const FichiersWindaxel& f, bool partieDonneesEnTete) {
  SortiesWindaxel s;
  if (partieDonneesEnTete) FichierHli(d, o, s.hli);
  Calcule_Windaxel(d, o, s);
  RapportWindaxel r;
  r.erreur = Ecrit_Resultats_Windaxel(s, f);
  r.nbCas = static_cast<int>(s.casCalcules.size());
  r.messages = std::move(s.messages);
  return r;
}

}  // namespace gelva::windaxel
