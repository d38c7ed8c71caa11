/*
 * Gathers the tables, curves and extremes of a finished calculation into one structure.
 * litResultatsCalvorin parses the .A01 sections once and uses them twice, for the first grid and
 * for the curve columns, while the .A02 lines are split directly into the second grid.
 * extremesQuantite then works on the columns just loaded, so it has to come after them.
 */
#include "calc/calvorin/resultats_calvorin.h"

#include <algorithm>
#include <optional>

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "charts/modele_graphe.h"
#include "results/result_sections.h"
#include "translation/heading_template.h"
#include "translation/unit_names.h"

namespace gelva::calvorin {
namespace {

constexpr int kModule = 1;
constexpr size_t kColonnesGrille1 = 6;

std::filesystem::path avecExtension(const std::filesystem::path& base, const char* extension) {
  return std::filesystem::path(base.string() + extension);
}

}  // namespace

std::string nomCourbe(int i) { return "Point " + Str(i); }

// Scans every second column from 0; an empty cell, or a value that tracable refuses, does not
// count. Both bounds are set together by the first value accepted.
std::optional<printing::Extremes> extremesQuantite(const results::CurveArrays& c, int q) {
  std::optional<double> mini, maxi;
  const results::ChartTable& t = c.quantity(q);
  for (size_t r = 0; r < t.lignes(); ++r)
    for (size_t k = 0; k < t.colonnes(); k += 2)
      if (const auto v = t.at(r, k); v && charts::tracable(*v)) {
        mini = std::min(mini.value_or(*v), *v);
        maxi = std::max(maxi.value_or(*v), *v);
      }
  if (!mini || !maxi) return std::nullopt;
  return printing::Extremes{*mini, *maxi};
}

FileError litResultatsCalvorin(const std::filesystem::path& base, const std::filesystem::path& modeles,
                               int nbPoints, int unites, ResultatsCalvorin& r) {
  // Everything is built here and moved into r at the very end, so an error return leaves the
  // caller's results as they were.
  ResultatsCalvorin lu;
  const auto table =
      std::make_shared<const results::ResultTable>(results::Lit_Sections_Resultats(avecExtension(base, ".A01"), nullptr));
  // The values under the headings are held in the project's unit, as the printed table names it.
  auto entetes1 = translation::readHeadingTemplate(modeles / translation::resultTemplateName("cvr", 1),
                                                   kColonnesGrille1);
  translation::nomsUnites(entetes1.headings, unites);
  lu.grille1 = results::Remplit_Grille_Section(table, 0, entetes1.headings, kColonnesGrille1, kModule);

  auto entetes2 = translation::readHeadingTemplate(modeles / translation::resultTemplateName("cvr", 2), 3);
  if (entetes2.error) return entetes2.error;
  translation::nomsUnites(entetes2.headings, unites);
  // Bounded by both sizes: a template with fewer than three headings leaves the remaining ones
  // empty.
  for (size_t c = 0; c < 3 && c < entetes2.headings.size(); ++c) lu.entetes2[c] = entetes2.headings[c];

  FileError erreur;
  const auto a02 = TextReader::open(avecExtension(base, ".A02"), &erreur);
  if (!a02) return erreur;
  const auto& lignes = a02->lines();
  // The first two lines are passed over; a shorter file gives no rows and no error.
  for (size_t k = 2; k < lignes.size(); ++k) {
    const Champs f = Champs::split(lignes[k]);
    lu.lignes2.push_back({f(1), f(2), f(3)});
  }

  for (int i = 1; i <= nbPoints; ++i) lu.courbes.push_back(nomCourbe(i));
  lu.colonnes = results::Charge_Colonnes_Resultats(*table, 0, lu.courbes, {}, kModule);
  // An entry of 0 means no curve, so the last chart starts without extremes.
  for (size_t g = 0; g < kGraphesQuantite; ++g) {
    const int choix = kChoixInitiaux[g];
    if (choix <= 0) continue;
    lu.extremes[g] = extremesQuantite(lu.colonnes, choix);
  }
  r = std::move(lu);
  return {};
}

}  // namespace gelva::calvorin
