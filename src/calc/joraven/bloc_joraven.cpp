#include "calc/joraven/bloc_joraven.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "project/block_reading.h"

namespace gelva::joraven {
namespace {

constexpr int kFinDeListe = 0;
constexpr int kEnregistrementFichier = 2;  // with flag 1; with flag 0 a (T,M) couple

// Record kind of a couple type: (T,M) shares kind 2 with the load files.
int genre(int type) { return type + 1; }

int couches(const DonneesJoraven& d) { return std::clamp(d.Nb_Couches_Joraven, 0, kMaxCouches); }

void ecritCouches(const DonneesJoraven& d, TextWriter& w) {
  const int n = couches(d);
  w.line(d.Titre_Joraven);
  w.line("1");
  w.line(d.Diametre_Joraven);
  w.line(d.Inclinaison_Joraven);
  w.number(d.Condition_Pied_Joraven).endLine();
  w.number(d.Mode_K_Joraven).endLine();
  w.number(d.Indicateur_Reserve_Joraven).endLine();
  w.line(d.Cote_Reference_Joraven);
  w.number(n).text(" ").number(d.Pieu_Courant_Joraven).text(" ").number(d.Indice_Famille_Joraven).endLine();

  for (size_t r = 1; r <= static_cast<size_t>(n); ++r) {
    const CoucheJoraven& c = d.Couches[r];
    w.text(c.Cote_Base_Couche_Joraven).text(" ").text(Str(c.Ref_Sol_Joraven)).endLine();
    w.line(c.Donnee1_Couche_Joraven);
    w.line(c.Donnee2_Couche_Joraven);
    if (d.Mode_K_Joraven == kKDonne) {
      w.line(c.K_Couche_Joraven);
    } else {
      w.line(c.Em_Couche_Joraven);
      w.line(c.Alpha_Couche_Joraven);
    }
    w.line(c.Donnee3_Couche_Joraven);
    w.line(c.Donnee4_Couche_Joraven);
  }
}

// A line without its leading and trailing blanks and tabs.
std::string sansBlancs(std::string_view s) {
  const size_t debut = s.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  return std::string(s.substr(debut, s.find_last_not_of(" \t") - debut + 1));
}

// One item of a line: leading blanks skipped, up to a comma.
std::string item(const std::string& line) {
  const size_t debut = line.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return line.substr(debut, line.find(',', debut) - debut);
}

// Lines 1 to 9 read into `d`, but what line 9 (`ligne9`) holds after the layer count; the
// layer count is returned.
int litEntete(BlockLines& in, DonneesJoraven& d, Champs& ligne9, std::vector<std::string>& avertissements) {
  d.Titre_Joraven = in.line();
  if (const std::string marqueur = in.line(); !in.failed() && Trim(marqueur) != "1")
    avertissements.emplace_back(kMarqueurAttendu);
  d.Diametre_Joraven = in.line();
  d.Inclinaison_Joraven = in.line();
  d.Condition_Pied_Joraven = toInt(in.number(item(in.line()), false));
  d.Mode_K_Joraven = toInt(in.number(item(in.line()), false));
  d.Indicateur_Reserve_Joraven = toInt(in.number(item(in.line()), false));
  d.Cote_Reference_Joraven = in.line();

  ligne9 = in.fields();
  return in.count(ligne9(1), kMaxCouches);
}

// Line 9 after its layer count: the pile number and the family.
void litLigne9(BlockLines& in, const Champs& f, DonneesJoraven& d, SourceBloc source) {
  const int pieu = toInt(in.number(f(2), false));
  // A side file's or a data file's own pile number is not the pile it is read as; a number
  // that names no pile reads as pile 1.
  if (source == SourceBloc::Projet) d.Pieu_Courant_Joraven = pieu >= 1 && pieu <= kNbPieux ? pieu : 1;
  d.Indice_Famille_Joraven = toInt(in.number(f(3), false));
}

void litCouches(BlockLines& in, DonneesJoraven& d, int n) {
  d.Nb_Couches_Joraven = n;
  for (size_t r = 1; r <= static_cast<size_t>(n) && !in.failed(); ++r) {
    CoucheJoraven& c = d.Couches[r];
    // The level, then the database reference last: an empty level leaves the reference alone.
    const std::string ligne = sansBlancs(in.line());
    const Champs f = Champs::split(ligne);
    const std::string reference = f(f.count());
    c.Ref_Sol_Joraven = layerReference(in.number(reference));
    c.Cote_Base_Couche_Joraven = f.count() > 1 ? sansBlancs(ligne.substr(0, ligne.size() - reference.size())) : std::string();
    c.Donnee1_Couche_Joraven = in.line();
    c.Donnee2_Couche_Joraven = in.line();
    if (d.Mode_K_Joraven == kKDonne) {
      c.K_Couche_Joraven = in.line();
    } else {
      c.Em_Couche_Joraven = in.line();
      c.Alpha_Couche_Joraven = in.line();
    }
    c.Donnee3_Couche_Joraven = in.line();
    c.Donnee4_Couche_Joraven = in.line();
  }
}

// The loading a couple of type `type` goes to: the first of that type, or free, with room; 0
// when none has room.
int chargementPour(const DonneesJoraven& d, const std::array<int, kNbChargements + 1>& compte, int type) {
  for (int k = 1; k <= kNbChargements; ++k) {
    const size_t i = static_cast<size_t>(k);
    if ((d.Types_Couples_Joraven[i] == kSansType || d.Types_Couples_Joraven[i] == type) && compte[i] < kMaxCouples)
      return k;
  }
  return 0;
}

// The load list from its first record, whose kind line is `premier`. A list may end with the
// file; a record cut short refuses the block.
void litCharges(TextReader& r, BlockLines& in, DonneesJoraven& d, const std::string& premier) {
  std::array<int, kNbChargements + 1> compte{};
  d.Types_Couples_Joraven = {};
  d.Fichiers_Charges_Joraven.clear();

  std::string ligne = premier;
  for (;;) {
    const double genreLu = Val(item(ligne));
    int type = kSansType;
    if (genreLu == kEnregistrementFichier) {
      const double drapeau = in.number(item(in.line()), false);
      if (in.failed()) return;
      if (drapeau != 0) {
        const size_t n = d.Fichiers_Charges_Joraven.size() + 1;
        if (in.count(std::to_string(n), kMaxFichiers) == 0) return;
        d.Fichiers_Charges_Joraven.push_back(in.line());
      } else {
        type = kTM;
      }
    } else {
      for (int t = kTw; t <= kyw; ++t)
        if (genreLu == genre(t)) type = t;
    }
    if (type != kSansType) {
      const int k = chargementPour(d, compte, type);
      // No loading has room: as many loadings as a fifth one would need.
      if (k == 0 && in.count(std::to_string(kNbChargements + 1), kNbChargements) == 0) return;
      const size_t i = static_cast<size_t>(k);
      d.Types_Couples_Joraven[i] = type;
      const size_t j = static_cast<size_t>(++compte[i]);
      d.Couples_Joraven[i][j][1] = in.line();
      d.Couples_Joraven[i][j][2] = in.line();
    }
    if (in.failed() || !r.readLine(ligne) || Val(item(ligne)) == kFinDeListe) break;
  }
  for (size_t k = 1; k <= kNbChargements; ++k) d.Nb_Couples_Joraven[k] = compte[k];
}

// The load list: "0" alone, or records up to a kind 0 or the end of the file. A module file
// the calculation wrote as the solver's input without loads ends with a second "0", which holds
// nothing: it is passed over, so that such a file reads as its block alone.
void litListe(TextReader& r, BlockLines& in, DonneesJoraven& d, std::vector<std::string>& avertissements,
              SourceBloc source) {
  const std::string premier = Trim(in.line());
  if (in.failed()) return;
  static const char* const kGenres[] = {"0", "2", "3", "4", "5"};
  if (std::none_of(std::begin(kGenres), std::end(kGenres), [&](const char* g) { return premier == g; }))
    avertissements.emplace_back(kTypeAttendu);
  if (premier == "0") {
    d.Types_Couples_Joraven = {};
    d.Fichiers_Charges_Joraven.clear();
    d.Avec_Fichiers_Joraven = 0;
    d.Avec_Couples_Joraven = 0;
    d.Sans_Charges_Joraven = 1;
    if (source == SourceBloc::FichierModule) {
      const size_t suivante = r.lineNumber();
      std::string ligne;
      if (!r.readLine(ligne) || Trim(ligne) != "0") seekLine(r, suivante);
    }
    return;
  }
  litCharges(r, in, d, premier);
  d.Avec_Fichiers_Joraven = d.Fichiers_Charges_Joraven.empty() ? 0 : 1;
  d.Avec_Couples_Joraven =
      std::any_of(d.Types_Couples_Joraven.begin() + 1, d.Types_Couples_Joraven.end(), [](int t) { return t != 0; });
  d.Sans_Charges_Joraven = avecCharges(d) ? 0 : 1;
}

}  // namespace

void Ecrit_Joraven(const DonneesJoraven& d, TextWriter& w) {
  ecritCouches(d, w);
  if (d.Avec_Fichiers_Joraven != 0) {
    const size_t fichiers = std::min(d.Fichiers_Charges_Joraven.size(), static_cast<size_t>(kMaxFichiers));
    for (size_t i = 0; i < fichiers; ++i) w.line("2").line("1").line(d.Fichiers_Charges_Joraven[i]);
  }
  if (d.Avec_Couples_Joraven != 0) {
    for (int type = kTM; type <= kyw; ++type)
      for (size_t k = 1; k <= kNbChargements; ++k) {
        if (d.Types_Couples_Joraven[k] != type) continue;
        const size_t n = static_cast<size_t>(std::clamp(d.Nb_Couples_Joraven[k], 0, kMaxCouples));
        for (size_t j = 1; j <= n; ++j) {
          if (type == kTM)
            w.line("2").line("0");
          else
            w.line(std::to_string(genre(type)));
          w.line(d.Couples_Joraven[k][j][1]).line(d.Couples_Joraven[k][j][2]);
        }
      }
  }
  w.line("0");
}

void Ecrit_Joraven_Sans_Charges(const DonneesJoraven& d, TextWriter& w) {
  ecritCouches(d, w);
  w.line("0").line("0");
}

FileError Lit_Joraven(TextReader& r, DonneesJoraven& cible, SourceBloc source,
                      std::vector<std::string>* avertissements) {
  DonneesJoraven d = cible;
  std::vector<std::string> rapports;
  BlockLines in(r, "JORAVEN");
  Champs ligne9;
  const int n = litEntete(in, d, ligne9, rapports);
  if (in.failed()) return in.fault();
  if (n > 0) {
    litLigne9(in, ligne9, d, source);
    litCouches(in, d, n);
    if (!in.failed()) litListe(r, in, d, rapports, source);
    if (in.failed()) return in.fault();
  } else {
    // A pile without layers (one given its family or its loads before its layers) keeps all
    // its block holds; a rest that cannot be read is passed over, the head kept.
    const size_t apres = r.lineNumber();
    DonneesJoraven reste = d;
    std::vector<std::string> rapportsReste;
    BlockLines suite(r, "JORAVEN");
    litLigne9(suite, ligne9, reste, source);
    litListe(r, suite, reste, rapportsReste, source);
    if (suite.failed()) {
      seekLine(r, apres);
    } else {
      d = std::move(reste);
      rapports.insert(rapports.end(), rapportsReste.begin(), rapportsReste.end());
    }
  }
  cible = std::move(d);
  if (avertissements) avertissements->insert(avertissements->end(), rapports.begin(), rapports.end());
  return {};
}

}  // namespace gelva::joraven
