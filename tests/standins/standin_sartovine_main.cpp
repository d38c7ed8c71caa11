// Reads a SARTOVINE data block and writes result files of the SARTOVINE forms: the result
// table (.F01, section 0: two title lines, then one row per node of the beam: curve 1, the
// node's abscissa along the beam, six quantities) and a listing of two sections (.Fli). The
// values are made-up functions of the data, not a beam calculation. Ends with code 1, writing
// nothing, when the block cannot be read.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "base/number_forms.h"
#include "calc/sartovine/bloc_sartovine.h"
#include "printing/font_tag.h"
#include "standin_frame.h"

using namespace gelva;
using namespace gelva::standin;

namespace {

// The curve number and the abscissa as they are, the quantities with five decimals.
std::string rangee(double abscisse, std::initializer_list<double> valeurs) {
  std::string l = "1 " + Trim(Str(abscisse));
  for (const double v : valeurs) l += " " + Format(v, "0.00000");
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  auto input = readInput(argc, argv);
  if (!input) return 2;
  sartovine::DonneesSartovine d;
  sartovine::Efface_Sartovine(d);
  const FileError e = sartovine::Lit_Sartovine(input->reader, d);
  std::string reste;
  const bool surplus = !e && input->reader.readLine(reste) && !Trim(reste).empty();
  if (e || surplus) {
    std::fprintf(stderr, "sartovine: %s\n", e ? e.description.c_str() : "lignes en trop");
    return 1;
  }

  // The nodes: the origin, then the end of every element, segment after segment.
  std::vector<double> abscisses = {0};
  double x = 0;
  for (int i = 1; i <= d.Nb_Lignes_Grille2_Sartovine; ++i) {
    const auto& s = d.Grille_A_Sartovine[static_cast<size_t>(i)];
    const double L = Val(s[sartovine::kLongueur]);
    const int n = toInt(std::clamp(Int(Val(s[sartovine::kNbElements])), 0.0, double(sartovine::kMaxElements)));
    for (int j = 1; j <= n; ++j) abscisses.push_back(x + j * L / n);
    x += L;
  }
  double charge = 0;
  for (int t = 1; t <= d.Nb_Charges_Trapezoidales_Sartovine; ++t)
    charge += Val(d.Grille_D_Sartovine[static_cast<size_t>(t)][2]) + Val(d.Grille_D_Sartovine[static_cast<size_t>(t)][3]);
  const double longueur = x > 0 ? x : 1;

  Section f01 = {d.Titre_Sartovine, "Efforts et deplacements le long de la poutre"};
  for (const double a : abscisses) {
    const double phase = std::numbers::pi * a / longueur;
    const double w = -0.001 * (1 + charge) * std::sin(phase);
    f01.push_back(rangee(a, {w, 0.0001 * std::cos(phase), 10 * (1 + charge) * std::sin(phase), 5 * std::cos(phase),
                             20 + 0.1 * charge * std::sin(phase), w * 0.9}));
  }
  const std::string gras = Fabrique_Balise("Arial", 12, 1, 0, 1);
  const std::string courant = Fabrique_Balise("Courier New", 10, 0, 0, 0);
  const bool ok =
      writeListing(resultPath(*input, 'F', "li"),
                   {{"SARTOVINE" + gras, d.Titre_Sartovine + courant},
                    {"Poutre" + gras, Trim(Str(d.Nb_Lignes_Grille2_Sartovine)) + " segments, " +
                                          Trim(Str(static_cast<double>(abscisses.size()))) + " noeuds" + courant}}) &&
      writeTable(resultPath(*input, 'F', "01"), {f01});
  return ok ? 0 : 1;
}
