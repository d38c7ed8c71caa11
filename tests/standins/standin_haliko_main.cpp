// Reads a HALIKO solver input and writes result files of the HALIKO forms: the listing (.Bli),
// the pile-head table (.B01: two title lines, then "load displacement label"), the increment
// table (.B02: section 0 a row per increment at the pile head and at every layer base, section
// 1 a summary) and the pile-head coefficients (.B03). The values are made-up functions of the
// data, not a settlement calculation. Ends with code 1, writing nothing, on a malformed block.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/number_forms.h"
#include "base/text_writer.h"
#include "base/file_io.h"
#include "calc/haliko/bloc_haliko.h"
#include "printing/font_tag.h"
#include "standin_frame.h"

using namespace gelva;
using namespace gelva::standin;

int main(int argc, char** argv) {
  auto input = readInput(argc, argv);
  if (!input) return 2;
  haliko::DonneesHaliko d;
  haliko::Efface_Haliko(d);
  const FileError e = haliko::Lit_Haliko(input->reader, d, haliko::SourceBloc::FichierModule);
  if (e || d.Nb_Couches_Haliko < 1) {
    std::fprintf(stderr, "haliko: %s\n", e ? e.description.c_str() : "aucune couche");
    return 1;
  }
  const double tete = Val(d.Cote_Tete_Haliko);
  const double charge = Val(d.Charge_Service_Haliko);
  const int increments = 1 + static_cast<int>(std::abs(Val(d.NPAS_Haliko)));
  // Depths below the head of the head itself and of every layer base.
  std::vector<double> profondeurs = {0};
  for (int i = 1; i <= d.Nb_Couches_Haliko; ++i)
    profondeurs.push_back(tete - Val(d.Couches[static_cast<size_t>(i)].Cote_Base_Haliko));
  const double longueur = profondeurs.back();

  Section b02 = {"\"" + d.Titre_Haliko + "\", pieu " + Str(d.Pieu_Courant_Haliko), "Tassements du pieu par increment"};
  Section resume = {"Tassement en tete", "Increment Charge Deplacement"};
  for (int k = 1; k <= increments; ++k) {
    const double part = static_cast<double>(k) / increments;
    for (const double z : profondeurs) {
      const double deplacement = 0.001 * part * charge / 100 * (1 + longueur - z);
      b02.push_back(rangee({static_cast<double>(k), z, deplacement, deplacement / 2, part * 10 * z, part * 5 * z,
                            part * charge * (1 - z / (2 * longueur + 1)), tete - z}));
    }
    resume.push_back("Tete " + rangee({static_cast<double>(k), part * charge, 0.001 * part * charge / 100}));
  }
  TextWriter b01;
  b01.line(d.Titre_Haliko);
  b01.line("Courbe charge-deplacement en tete");
  for (int k = 1; k <= 4; ++k)
    b01.line(rangee({charge * k / 4, 0.001 * k * charge / 100}) + " Q" + std::to_string(k));
  b01.line(rangee({charge * 1.5, 0.01 * charge / 100}) + " R " + "Qlim");
  TextWriter b03;
  b03.line(d.Titre_Haliko);
  b03.line("13/12/2026");
  b03.line("Mu Tz0");
  for (int k = 1; k <= 4; ++k) b03.line(rangee({charge * k / 4, 0.001 * k * charge / 100}));

  const std::string gras = Fabrique_Balise("Arial", 12, 1, 0, 1);
  const std::string courant = Fabrique_Balise("Courier New", 10, 0, 0, 1);
  const bool ok =
      writeListing(resultPath(*input, 'B', "li"),
                   {{"HALIKO" + gras, d.Titre_Haliko},
                    {"Couches" + courant, Str(d.Nb_Couches_Haliko) + " couches"},
                    {"Increments" + courant, Str(increments) + " increments"}}) &&
      writeTable(resultPath(*input, 'B', "02"), {b02, resume}) &&
      !saveText(resultPath(*input, 'B', "01").string(), b01, false) &&
      !saveText(resultPath(*input, 'B', "03").string(), b03, false);
  return ok ? 0 : 1;
}
