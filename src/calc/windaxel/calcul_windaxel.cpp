/*
 * Runs the defined cases of a record in order of case number and sends their text to the listing
 * and the two tables. The launching function opens the three files, ties one writer to each, then
 * hands the writers to the case loop. For a defined case the loop sets the criterion on a working
 * copy, writes the heading and the data part, and lets calcul add the rows.
 */
#include "calc/windaxel/calcul_windaxel.h"

#include "base/file_io.h"
#include "base/section_marker.h"
#include "calc/windaxel/listing_windaxel.h"

namespace gelva::windaxel {

void Calcule_Windaxel(const DonneesWindaxel& d, const OptionsCalculWindaxel& o, SortiesWindaxel& s) {
  // appliqueCas overwrites the working criterion, so it acts on a copy and the caller's record
  // keeps its own.
  DonneesWindaxel cas = d;
  SortiesWindaxelEnCours sorties{s.h01, s.hli, s.h02};
  for (int slot = kNbCasPieu - 1; slot >= 0; --slot) {
    const int numero = numeroCas(slot);
    if (casDefini(d.Cas_Pieu[static_cast<size_t>(slot)])) {
      appliqueCas(cas, slot);
      // The rank counts cases calculated, not slots: with only cases 2 and 5 defined they rank 1
      // and 2, and only case 5 is preceded by separators. calcul uses the same rank for the .H01
      // separator.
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
    // += joins the text without a path separator and keeps dots in the name: "essai.v2" gives
    // "essai.v2.H01", where replace_extension would drop ".v2".
    p += ext;
    return p;
  };
  return {avec(".Hli"), avec(".H01"), avec(".H02")};
}

RapportWindaxel Lance_Calcul_Windaxel(const DonneesWindaxel& d, const OptionsCalculWindaxel& o,
                                      const FichiersWindaxel& f, bool partieDonneesEnTete) {
  RapportWindaxel r;
  // The rows go to the files as they are made: a run of many steps never holds a whole file.
  // A file that cannot be opened stops the run before anything is written over.
  OutputFile hli(f.hli), h01(f.h01), h02(f.h02);
  for (const OutputFile* o : {&hli, &h02, &h01})
    if (o->error()) {
      r.erreur = o->error();
      return r;
    }
  // Declared after the files, so the writers are destroyed before the streams they point to.
  SortiesWindaxel s;
  s.hli.streamTo(hli.stream());
  s.h01.streamTo(h01.stream());
  s.h02.streamTo(h02.stream());
  if (partieDonneesEnTete) FichierHli(d, o, s.hli);
  Calcule_Windaxel(d, o, s);
  // Each writer is flushed before its file is finished, or its last text would miss the file. All
  // three are finished even after a failure, and the first error is the one reported.
  for (auto [w, out] : {std::pair{&s.hli, &hli}, std::pair{&s.h02, &h02}, std::pair{&s.h01, &h01}}) {
    w->flush();
    if (FileError e = out->finish(); e && !r.erreur) r.erreur = e;
  }
  r.nbCas = static_cast<int>(s.casCalcules.size());
  r.messages = std::move(s.messages);
  return r;
}

}  // namespace gelva::windaxel
