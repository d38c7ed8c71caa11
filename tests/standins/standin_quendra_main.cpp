// Reads a QUENDRA solver input and writes a listing of the QUENDRA form (.Cli): a section of
// the piles, then one section per load case. The values are made-up shares of the loads, not
// a pile-group calculation. Ends with code 1, writing nothing, when the block does not read or
// lines follow it.
#include <cstdio>
#include <string>

#include "base/number_forms.h"
#include "calc/quendra/bloc_quendra.h"
#include "printing/font_tag.h"
#include "standin_frame.h"

using namespace gelva;
using namespace gelva::standin;

int main(int argc, char** argv) {
  auto input = readInput(argc, argv);
  if (!input) return 2;
  quendra::DonneesQuendra d;
  quendra::Efface_Quendra(d);
  const FileError e = quendra::Lit_Quendra(input->reader, d);
  std::string reste;
  const bool surplus = !e && input->reader.readLine(reste) && !Trim(reste).empty();
  if (e || surplus || d.Nb_Pieux_Quendra < 1) {
    std::fprintf(stderr, "quendra: %s\n", e ? e.description.c_str() : "donnees incoherentes");
    return 1;
  }
  const std::string titre = Fabrique_Balise("Arial", 12, 1, 0, 1);
  const std::string tableau = Fabrique_Balise("Courier New", 10, 0, 0, 1);
  std::vector<Section> sections = {{"QUENDRA" + titre, d.Titre_Quendra}};
  Section pieux = {"Pieux" + tableau, "Pieu X Y Liaison Famille"};
  for (int i = 1; i <= d.Nb_Pieux_Quendra; ++i) {
    const auto& p = d.Pieux[static_cast<size_t>(i)];
    pieux.push_back(Trim(Str(i)) + " " + p.X + " " + p.Y + " " + Trim(Str(p.Liaison)) + " " + Trim(Str(p.Famille)));
  }
  sections.push_back(pieux);
  for (int j = 1; j <= d.Nb_Cas_Charges_Quendra; ++j) {
    Section cas = {"Cas de charge " + Trim(Str(j)) + tableau, "Pieu Effort normal"};
    const double tz = Val(d.Efforts_Tete_Quendra[static_cast<size_t>(j)][5]);
    for (int i = 1; i <= d.Nb_Pieux_Quendra; ++i) cas.push_back(Trim(Str(i)) + " " + Trim(Str(tz / d.Nb_Pieux_Quendra)));
    sections.push_back(cas);
  }
  return writeListing(resultPath(*input, 'C', "li"), sections) ? 0 : 1;
}
