#pragma once
// ModeleGraphe: one two-dimensional XY chart, its data table and every setting of its look,
// all readable back. Views draw exactly what it holds; the chart services, the copy and the
// formatting dialog read and write it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "charts/table_nombres.h"

namespace gelva::charts {

struct GraduationsVues;  // charts/graduations.h

// A cell of the data table: nothing, a number or a text (read by its leading number).
using Cellule = std::variant<std::monostate, double, std::string>;
// Rows of cells; row r, column c from 0. Column 2c holds the X values of curve c + 1 and
// column 2c + 1 its Y values.
using DonneesGraphe = std::vector<std::vector<Cellule>>;

// A colour number: red in bits 0-7, green 8-15, blue 16-23.
using Couleur = uint32_t;
constexpr Couleur RGB(int r, int g, int b) {
  return static_cast<Couleur>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
inline constexpr Couleur kBlanc = RGB(255, 255, 255);

inline constexpr int kAxeX = 0;
inline constexpr int kAxeY = 1;

// The largest magnitude a chart draws: its scales and their steps stay doubles up to it. A value
// beyond it, or one that is no finite number, is left out of the curves, the scales and the
// extremes alike.
inline constexpr double kValeurTracableMax = 1e299;
inline bool tracable(double v) { return v >= -kValeurTracableMax && v <= kValeurTracableMax; }
// The shortest extent an automatic scale takes: its steps and ticks, minor ones included, stay
// whole doubles (no subnormal ones) down to it. Values closer together, however small, are
// drawn on a scale of this extent around them.
inline constexpr double kEtendueTracableMin = 1e-300;

struct Police {
  std::string nom = "Arial";
  float taille = 8;
  bool gras = false;
  bool italique = false;
  bool souligne = false;
};

struct Titre {
  std::string texte;
  Police police{"Arial", 9};
  int emplacement = 1;  // location type: 0 top left ... 7 bottom right
  int styleCadre = 0;   // frame style 0 none, 1 single, 2 double, 3 thick inner, 4 thick outer
  float largeurCadre = 0;
  bool retourLigne = false;
};

struct Legende {
  bool visible = false;
  int emplacement = 4;  // 0-7 as the title, 8 a place of the user's own
  int remplissage = 1;  // fill style: 0 none, 1 brush
  Couleur couleurFond = RGB(200, 200, 200);
  float largeurCadre = 0;
};

struct Fond {
  Couleur couleur = kBlanc;
  int styleCadre = 0;
  float largeurCadre = 0;
};

struct Echelle {
  bool automatique = true;
  double minimum = 0;
  double maximum = 1;
  int divisionsPrincipales = 5;  // number of major divisions across the axis
  int divisionsSecondaires = 1;  // minor divisions per major division
  // The bounds came from the data, not from the user: like an automatic scale, the drawn axis
  // runs out to the ticks at or beyond them, whatever step its length allows.
  bool bornesAuPas = false;
  // The user typed the major divisions: the axis draws them from its minimum, whatever their
  // step, rather than the round steps it draws otherwise.
  bool divisionsTapees = false;

  // The scale follows the data: worked out from them, or bounds made from them. One that does
  // not was typed by the user, and every drawing, reshow and print keeps it as typed.
  bool suitLesDonnees() const { return automatique || bornesAuPas; }
};

struct Axe {
  std::string titre;
  bool titreVisible = true;
  Police policeTitre{"Arial", 8};
  Echelle echelle;
  bool croisementAutomatique = true;
  double croisement = 0;
  int stylePrincipal = 0;  // grid pens: 0 none, 1 solid, 2 dash, 3 dot, ... 9
  int styleSecondaire = 0;
  std::string format;  // number mask of the labels; empty: the general form
  // The ticks and labels a window drew this axis with, and the length it drew them along: a
  // page drawn from the window's chart (echellesFigees) writes them alike. None on a chart
  // itself, whose axes follow their own length.
  std::shared_ptr<const GraduationsVues> vues;
};

// Series-name labels on the points of a series. Their size and place serve the texts written
// beside single points too (ModeleGraphe::etiquettePoint), whether or not they are on.
struct EtiquettesPoints {
  bool actives = false;
  float taille = 6;
  int emplacement = 0;  // 0 above the point, 1 below, 2 left of it, 3 right of it
  int remplissage = 0;
  int composant = 4;  // 4: the series name
};

struct Serie {
  int styleTrait = 1;       // 0 none, 1 solid, 2 dash, 3 dot, ... 9
  float largeurTrait = 30;  // twips
  std::optional<Couleur> couleurPoints;  // none: the curve colour of the program
  bool marquesVisibles = false;
  bool marquesAuto = false;
  int styleMarque = 5;  // 0-15, see the marker table of the drawing
  float tailleMarque = 75;  // twips
  EtiquettesPoints etiquettes;
};

// A rectangle in the chart's own units, measured from its top left corner.
struct Rect {
  double x = 0, y = 0, largeur = 0, hauteur = 0;
  bool contient(double px, double py) const {
    return px >= x && px <= x + largeur && py >= y && py <= y + hauteur;
  }
  bool operator==(const Rect&) const = default;
};

class ModeleGraphe {
 public:
  int typeGraphe = 16;
  Titre titre;
  Legende legende;
  Fond fond;
  std::array<Axe, 2> axes;
  // The plot rectangle's share of the chart's height, set by the set-up: the plot runs from
  // the lower-left corner to (width - legend frame width, ratio x height), at every size.
  float rapportTrace = 0.85f;

  // The data table, whole; series are kept for existing columns, new columns get new series
  // and the default label "C" + their number. A table of numbers only is kept as it comes.
  void setDonnees(const DonneesGraphe& donnees);
  void setNombres(TableNombres nombres);
  // The table as cells (made on demand: the model keeps its values in one block).
  DonneesGraphe donnees() const;
  // One cell as it was given; row and column from 0, nothing out of the table.
  Cellule cellule(int ligne, int colonne) const;
  // The table when it came as numbers only (its empty cells NaN), or nullptr.
  const TableNombres* nombresSeuls() const { return sortes_.empty() ? &valeurs_ : nullptr; }
  // Changes with every setDonnees, unique across models: a view refills its curves only when
  // the data it drew are not these.
  uint64_t versionDonnees() const { return version_; }
  int nbLignes() const { return static_cast<int>(valeurs_.lignes()); }
  int nbColonnes() const { return static_cast<int>(valeurs_.colonnes()); }
  int nbSeries() const { return static_cast<int>(series_.size()); }
  int nbCourbes() const { return nbColonnes() / 2; }

  // Series n from 1; nullptr when the chart has no such series.
  Serie* serie(int n);
  const Serie* serie(int n) const;

  // Column labels, columns from 1.
  std::string etiquetteColonne(int colonne) const;
  void setEtiquetteColonne(int colonne, std::string texte);

  // A text written beside one point of a curve (the curve window numbers its points): curve
  // from 1, row from 0; "" where there is none. It stands in the size and at the place the
  // curve's series (its X column, series 2 x courbe - 1) gives its point labels. The texts
  // belong to the data: the next setDonnees removes them, and a change of them counts as a
  // change of data.
  std::string etiquettePoint(int courbe, int ligne) const;
  void setEtiquettePoint(int courbe, int ligne, std::string texte);
  // Whether some point of the curve carries a text of its own.
  bool aEtiquettesPoints(int courbe) const;

  // A cell as text ("" when empty) and as a value (none when empty, or when the chart cannot
  // draw it); row and column from 0.
  std::string texte(int ligne, int colonne) const;
  std::optional<double> valeur(int ligne, int colonne) const;

  // The scale the chart draws: the set scale, or under automatic scaling the one computed
  // from the data.
  Echelle echelleTracee(int axe) const;

 private:
  // What a cell holds, where the table came as cells.
  enum class Sorte : uint8_t { Vide, Nombre, Texte };
  // Every cell's value: a number's own, a text's leading number, NaN for an empty cell or an
  // empty text.
  TableNombres valeurs_;
  std::vector<Sorte> sortes_;  // by cell; none for a table of numbers, whose NaN cells are empty
  std::unordered_map<size_t, std::string> textes_;  // the cells of text, by cell
  uint64_t version_ = 0;
  void nouvellesDonnees(size_t colonnes);
  // The place of a cell among the values; nothing out of the table.
  std::optional<size_t> indice(int ligne, int colonne) const;
  // Whether the cell at `i` among the values counts as a number (`valeur`).
  bool compte(size_t i) const;
  Sorte sorte(size_t cellule) const;
  // The lowest and highest value of each axis's columns, found once for each table: every
  // drawing and every pick asks for the automatic scales.
  struct Etendue {
    std::optional<double> bas, haut;
  };
  std::array<Etendue, 2> etendues_;
  std::vector<Serie> series_;
  std::vector<std::string> etiquettes_;
  std::vector<std::vector<std::string>> etiquettesPoints_;  // by curve, then row
};

// Asked for every point of every drawing: kept where the callers see them.
inline std::optional<size_t> ModeleGraphe::indice(int ligne, int colonne) const {
  if (ligne < 0 || ligne >= nbLignes() || colonne < 0 || colonne >= nbColonnes()) return std::nullopt;
  return static_cast<size_t>(ligne) * valeurs_.colonnes() + static_cast<size_t>(colonne);
}

// A number, or a text by its leading number, counts where the chart can draw it; an empty
// cell not at all.
inline bool ModeleGraphe::compte(size_t i) const { return tracable(valeurs_.valeurs()[i]); }

inline std::optional<double> ModeleGraphe::valeur(int ligne, int colonne) const {
  const std::optional<size_t> i = indice(ligne, colonne);
  if (!i || !compte(*i)) return std::nullopt;
  return valeurs_.valeurs()[*i];
}

// The value a chart takes from a text (a cell's, or a result field's): its leading number with
// a point; NaN, no value, when it holds none ("nan", "-inf", "******"): such a cell draws no
// point and counts in no extreme, as an empty one.
double valeurTexte(std::string_view texte);
// The same as a cell of a table: the number, or an empty cell.
Cellule celluleTexte(std::string_view texte);

}  // namespace gelva::charts
