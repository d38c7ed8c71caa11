/*
 * Keeps a chart's table as one block of doubles, row by row, with the kind of each cell and the
 * original texts beside it when the table came as cells. Both setters replace these together and
 * end in nouvellesDonnees, which brings the extents, series, labels and version into line with the
 * new table. Cell reads turn row and column into one index, then ask the kind whether to give the
 * number, the text or nothing. Automatic scales are worked out from the stored extents, without
 * another walk over the data.
 */
#include "charts/modele_graphe.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "base/leading_number.h"
#include "base/number_forms.h"
#include "charts/echelle_auto.h"

namespace gelva::charts {

namespace {
// Unique across models, so that a view can tell one table from another.
uint64_t nouvelleVersion() {
  static std::atomic<uint64_t> versions{0};
  // The first number given is 1, so 0 remains the version of a model that never received data.
  return ++versions;
}
}  // namespace

double valeurTexte(std::string_view texte) { return leadingNumber(texte).value_or(TableNombres::kVide); }

Cellule celluleTexte(std::string_view texte) {
  if (const std::optional<double> v = leadingNumber(texte)) return *v;
  return {};
}

// Rows may differ in length: the longest sets the width and the cells a short row lacks stay Vide.
// The new table is built aside, so the old one stays whole until the moves at the end.
void ModeleGraphe::setDonnees(const DonneesGraphe& donnees) {
  size_t colonnes = 0;
  for (const auto& ligne : donnees) colonnes = std::max(colonnes, ligne.size());
  TableNombres valeurs(donnees.size(), colonnes);
  std::vector<Sorte> sortes(donnees.size() * colonnes, Sorte::Vide);
  std::unordered_map<size_t, std::string> textes;
  for (size_t r = 0; r < donnees.size(); ++r)
    for (size_t c = 0; c < donnees[r].size(); ++c) {
      // With 4 columns, row 2, column 1 is cell 2 x 4 + 1 = 9; sortes_ and textes_ share this
      // index with the values.
      const size_t i = r * colonnes + c;
      if (const double* v = std::get_if<double>(&donnees[r][c])) {
        valeurs.set(r, c, *v);
        sortes[i] = Sorte::Nombre;
      } else if (const std::string* t = std::get_if<std::string>(&donnees[r][c])) {
        if (!t->empty()) valeurs.set(r, c, valeurTexte(*t));
        // An empty text is still a Texte, so that cellule gives back "" and not an empty cell.
        sortes[i] = Sorte::Texte;
        textes.emplace(i, *t);
      }
    }
  valeurs_ = std::move(valeurs);
  sortes_ = std::move(sortes);
  textes_ = std::move(textes);
  nouvellesDonnees(colonnes);
}

void ModeleGraphe::setNombres(TableNombres nombres) {
  // Read before the move, after which `nombres` can no longer be relied on for its size.
  const size_t colonnes = nombres.colonnes();
  valeurs_ = std::move(nombres);
  // An empty sortes_ is what marks a table of numbers: sorte and nombresSeuls both test it.
  sortes_.clear();
  textes_.clear();
  nouvellesDonnees(colonnes);
}

void ModeleGraphe::nouvellesDonnees(size_t colonnes) {
  etiquettesPoints_.clear();
  version_ = nouvelleVersion();
  // Columns 0, 2, 4... hold abscissas, the others ordinates: one walk over the cells, row by
  // row as they are kept, finds both extents.
  for (Etendue& e : etendues_) e = {};
  const std::vector<double>& v = valeurs_.valeurs();
  const size_t largeur = valeurs_.colonnes();
  for (size_t i = 0; i < v.size(); ++i) {
    if (!compte(i)) continue;
    // The remainder by the width is the column, whose parity is the axis: with 4 columns, cell 6
    // is column 2, so X, and cell 7 is column 3, so Y.
    Etendue& e = etendues_[i % largeur % 2];
    e.bas = e.bas ? std::min(*e.bas, v[i]) : v[i];
    e.haut = e.haut ? std::max(*e.haut, v[i]) : v[i];
  }
  // Series go by position: a narrower table drops the last ones, and pointers got from serie() may
  // no longer hold. Labels are only ever added, so a column that comes back finds its old label
  // but a new series.
  series_.resize(colonnes);
  while (etiquettes_.size() < colonnes) etiquettes_.push_back("C" + std::to_string(etiquettes_.size() + 1));
}

ModeleGraphe::Sorte ModeleGraphe::sorte(size_t i) const {
  if (!sortes_.empty()) return sortes_[i];
  return std::isnan(valeurs_.valeurs()[i]) ? Sorte::Vide : Sorte::Nombre;
}

Cellule ModeleGraphe::cellule(int ligne, int colonne) const {
  const std::optional<size_t> i = indice(ligne, colonne);
  if (!i) return {};
  switch (sorte(*i)) {
    case Sorte::Nombre:
      // Given back even when too large to draw, where valeur would give none.
      return valeurs_.valeurs()[*i];
    case Sorte::Texte:
      return textes_.at(*i);
    case Sorte::Vide:
      break;
  }
  return {};
}

DonneesGraphe ModeleGraphe::donnees() const {
  DonneesGraphe d(static_cast<size_t>(nbLignes()), std::vector<Cellule>(static_cast<size_t>(nbColonnes())));
  for (int r = 0; r < nbLignes(); ++r)
    for (int c = 0; c < nbColonnes(); ++c) d[static_cast<size_t>(r)][static_cast<size_t>(c)] = cellule(r, c);
  return d;
}

Serie* ModeleGraphe::serie(int n) {
  return n >= 1 && n <= nbSeries() ? &series_[static_cast<size_t>(n - 1)] : nullptr;
}
const Serie* ModeleGraphe::serie(int n) const {
  return n >= 1 && n <= nbSeries() ? &series_[static_cast<size_t>(n - 1)] : nullptr;
}

std::string ModeleGraphe::etiquetteColonne(int colonne) const {
  if (colonne >= 1 && static_cast<size_t>(colonne) <= etiquettes_.size())
    return etiquettes_[static_cast<size_t>(colonne - 1)];
  return "C" + std::to_string(colonne);
}

void ModeleGraphe::setEtiquetteColonne(int colonne, std::string texte) {
  if (colonne < 1) return;
  // Labelling column 6 when two labels exist first adds "C3" to "C6". The column may lie beyond
  // the table; its label then waits for it.
  while (etiquettes_.size() < static_cast<size_t>(colonne))
    etiquettes_.push_back("C" + std::to_string(etiquettes_.size() + 1));
  etiquettes_[static_cast<size_t>(colonne - 1)] = std::move(texte);
}

std::string ModeleGraphe::etiquettePoint(int courbe, int ligne) const {
  if (courbe < 1 || ligne < 0 || static_cast<size_t>(courbe) > etiquettesPoints_.size()) return {};
  const auto& textes = etiquettesPoints_[static_cast<size_t>(courbe - 1)];
  return static_cast<size_t>(ligne) < textes.size() ? textes[static_cast<size_t>(ligne)] : std::string();
}

bool ModeleGraphe::aEtiquettesPoints(int courbe) const {
  if (courbe < 1 || static_cast<size_t>(courbe) > etiquettesPoints_.size()) return false;
  const auto& textes = etiquettesPoints_[static_cast<size_t>(courbe - 1)];
  // Rows skipped by setEtiquettePoint hold "", so the length of the list alone proves nothing.
  return std::any_of(textes.begin(), textes.end(), [](const std::string& t) { return !t.empty(); });
}

void ModeleGraphe::setEtiquettePoint(int courbe, int ligne, std::string texte) {
  if (courbe < 1 || courbe > nbCourbes() || ligne < 0 || ligne >= nbLignes()) return;
  if (etiquettesPoints_.size() < static_cast<size_t>(courbe)) etiquettesPoints_.resize(static_cast<size_t>(courbe));
  auto& textes = etiquettesPoints_[static_cast<size_t>(courbe - 1)];
  if (textes.size() <= static_cast<size_t>(ligne)) textes.resize(static_cast<size_t>(ligne) + 1);
  textes[static_cast<size_t>(ligne)] = std::move(texte);
  // The new version makes views refill their curves, as for new data.
  version_ = nouvelleVersion();
}

std::string ModeleGraphe::texte(int ligne, int colonne) const {
  const Cellule c = cellule(ligne, colonne);
  if (const double* v = std::get_if<double>(&c)) return CStr(*v);
  if (const std::string* t = std::get_if<std::string>(&c)) return *t;
  return {};
}

Echelle ModeleGraphe::echelleTracee(int axe) const {
  const Echelle& e = axes[static_cast<size_t>(axe)].echelle;
  if (!e.automatique) return e;
  const auto& [bas, haut] = etendues_[static_cast<size_t>(axe)];
  // An axis with no drawable value has no extent and is scaled from 0 to 1.
  Echelle tracee = echelleAutomatique(bas.value_or(0), haut.value_or(bas ? *bas : 1));
  // The computed scale knows only the data's bounds, so the minor divisions are carried over from
  // the set scale.
  tracee.divisionsSecondaires = e.divisionsSecondaires;
  return tracee;
}

}  // namespace gelva::charts
