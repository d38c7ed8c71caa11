// Reads a JORAVEN solver input (one pile) and writes result files of the JORAVEN forms beside
// it: the listing (.Dli), the head coefficients (.D02: title, date, R1 R2 R3 Tx0 My0, then
// R4 R5 R6 Ty0 Mx0), the pile's table (.D01, section 0: one load per couple in list order,
// with rows at the head and at every layer base) and one table per load file,
// <input less .jrv>_<file name>.D01. The values are made-up functions of the data, not a
// pile calculation. Ends with code 1, writing nothing, on an input it cannot read.
#include <cstdio>
#include <string>
#include <vector>

#include "base/number_forms.h"
#include "calc/joraven/bloc_joraven.h"
#include "calc/joraven/saisie_joraven.h"
#include "printing/font_tag.h"
#include "standin_frame.h"

using namespace gelva;
using namespace gelva::standin;
using joraven::DonneesJoraven;

namespace {

struct Couple {
  double a = 0, b = 0;
};

// Depths below the head of the rows of one load: the head, then every layer base.
std::vector<double> profondeurs(const DonneesJoraven& d) {
  const double g = Val(d.Cote_Reference_Joraven);
  std::vector<double> p = {0};
  for (int i = 1; i <= d.Nb_Couches_Joraven; ++i) p.push_back(g - Val(d.Couches[static_cast<size_t>(i)].Cote_Base_Couche_Joraven));
  return p;
}

void ajouteCharge(Section& s, int numero, const Couple& c, const std::vector<double>& z) {
  const double longueur = z.back() > 0 ? z.back() : 1;
  for (const double p : z) {
    const double reste = 1 - p / longueur;
    s.push_back(rangee({static_cast<double>(numero), p, 0.001 * c.a * reste, -0.0001 * c.b * reste,
                        c.b * reste - c.a * p * reste, c.a * reste, 10 * c.a * reste * reste, 1000 + 100 * p, 0}));
  }
}

Section titres(const DonneesJoraven& d, const std::string& second) { return {d.Titre_Joraven, second}; }

}  // namespace

int main(int argc, char** argv) {
  auto input = readInput(argc, argv);
  if (!input) return 2;
  DonneesJoraven d;
  joraven::Efface_Joraven(d);
  const FileError e = joraven::Lit_Joraven(input->reader, d, joraven::SourceBloc::FichierModule);
  if (e || d.Nb_Couches_Joraven < 1) {
    std::fprintf(stderr, "rumbex: %s\n", e ? e.description.c_str() : "aucune couche");
    return 1;
  }
  const std::vector<double> z = profondeurs(d);
  const double diametre = Val(d.Diametre_Joraven);
  double raideur = 0;
  for (int i = 1; i <= d.Nb_Couches_Joraven; ++i) {
    const auto& c = d.Couches[static_cast<size_t>(i)];
    raideur += Val(d.Mode_K_Joraven == joraven::kKDonne ? c.K_Couche_Joraven : c.Em_Couche_Joraven);
  }
  const double r1 = 1000 * diametre + raideur;

  // The couples in the order of the load list: by type, then by loading.
  Section d01 = titres(d, "Efforts et deplacements");
  int numero = 0;
  for (int type = joraven::kTM; type <= joraven::kyw; ++type)
    for (size_t k = 1; k <= joraven::kNbChargements; ++k) {
      if (d.Types_Couples_Joraven[k] != type) continue;
      for (int j = 1; j <= d.Nb_Couples_Joraven[k]; ++j) {
        const auto& ligne = d.Couples_Joraven[k][static_cast<size_t>(j)];
        ajouteCharge(d01, ++numero, {Val(ligne[1]), Val(ligne[2])}, z);
      }
    }

  const std::string gras = Fabrique_Balise("Arial", 12, 1, 0, 1);
  const std::string courant = Fabrique_Balise("Courier New", 10, 0, 0, 1);
  bool ok =
      writeListing(resultPath(*input, 'D', "li"),
                   {{"JORAVEN" + gras, d.Titre_Joraven},
                    {"Pieu" + courant, "Diametre " + Trim(d.Diametre_Joraven) + " m", Str(d.Nb_Couches_Joraven) + " couches"},
                    {"Chargements" + courant, Str(numero) + " couples, " +
                                                  Str(static_cast<double>(d.Fichiers_Charges_Joraven.size())) +
                                                  " fichiers"}}) &&
      writeTable(resultPath(*input, 'D', "02"),
                 {{d.Titre_Joraven, "13/12/2026",
                   rangee({r1, 0.5 * r1, 0.25 * r1, 10 * diametre, 5 * diametre}),
                   rangee({1.1 * r1, 0.55 * r1, 0.275 * r1, 11 * diametre, 5.5 * diametre})}}) &&
      writeTable(resultPath(*input, 'D', "01"), {d01, {"Section 2", "Efforts en tete"}});

  // Each load file: as many loads as its rank in the list, of a size that grows with it.
  for (size_t f = 0; ok && f < d.Fichiers_Charges_Joraven.size(); ++f) {
    const std::string nom = joraven::nomFichier(d.Fichiers_Charges_Joraven[f]);
    Section table = titres(d, nom);
    for (size_t k = 1; k <= f + 1; ++k) ajouteCharge(table, static_cast<int>(k), {100.0 * k, 10.0 * k}, z);
    std::filesystem::path chemin = input->path;
    chemin.replace_extension();
    chemin += "_" + nom + ".D01";
    ok = writeTable(chemin, {table, {"Section 2"}});
  }
  return ok ? 0 : 1;
}
