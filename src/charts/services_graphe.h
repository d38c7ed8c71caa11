#pragma once
// The chart services every window drawing curves calls: set-up, data, extreme values,
// default format, colour components and the chart menu captions.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "charts/modele_graphe.h"

namespace gelva::charts {

inline constexpr float kRapportTraceDefaut = 0.85f;

// Sets the chart up: fonts, title, legend, grid, series pens, white backdrop, the axis
// crossings (the X axis at Y = -1,000,000 when `flag` is 1) and the plot rectangle, which
// leaves the top (1 - ratio) of the chart to the title (ratio 0: 0.85).
void Init_Graphique(ModeleGraphe& g, int16_t type, const std::string& titre, const std::string& titreX,
                    const std::string& titreY, bool legende, int16_t flag, float rapport = 0);

// Puts the table into the chart. With `marques`, every series shows its markers and
// `serieCourante` (the shared selected-series number) is left at the number of series + 1.
void Affecte_Donnees(ModeleGraphe& g, const DonneesGraphe& donnees, int16_t& serieCourante, bool marques = false);
// The same for a table of numbers only, kept as it is.
void Affecte_Nombres(ModeleGraphe& g, TableNombres donnees, int16_t& serieCourante, bool marques = false);

// The curves' names, columns 2e + 1 for curve e + 1; a chart of two curves or more then names
// them in a legend across its foot (place 6), a single curve needs none. A legend shown stays
// where the user put it.
void Nomme_Courbes(ModeleGraphe& g, const std::vector<std::string>& noms);

// Extreme values of the X columns: the data's own, 0 for a chart without data. A value the
// chart cannot draw (kValeurTracableMax) counts no more than it is drawn.
float Max_Donnees(const ModeleGraphe& g);
float Min_Donnees(const ModeleGraphe& g);
// The same two, smallest first, in double precision: what a chart draws beyond single
// precision keeps its value. None when the chart draws no X value: it has no extremes to show.
std::optional<std::pair<double, double>> Extremes_Donnees(const ModeleGraphe& g);
// "Max = " maximum " Min = " minimum, numbers in their general form with a point.
std::string Texte_Max_Min(const ModeleGraphe& g);

void Format_Defaut(ModeleGraphe& g);

int16_t Rouge(int32_t couleur);
int16_t Vert(int32_t couleur);
int16_t Bleu(int32_t couleur);

// The colour chosen in the colour dialog goes to the points of series n (false when the chart
// has no such series, and nothing changes) or to the chart's backdrop.
bool Couleur_Courbe(ModeleGraphe& g, int serie, Couleur couleur);
void Couleur_Fond(ModeleGraphe& g, Couleur couleur);

// Captions of the chart menu entries by element kind: the interface-text entry of the
// formatting entry (none: unchanged); the colour entry's visibility and entry (none: unchanged).
std::optional<int> Libelle_Menu_Format(int16_t element);
struct EntreeCouleur {
  bool visible = false;
  int entree = 0;  // 0: caption unchanged
};
std::optional<EntreeCouleur> Libelle_Menu_Couleur(int16_t element);

// List contents of the formatting dialog.
std::vector<std::string> taillesPolices();        // "8" ... "30"
std::vector<int> entreesStylesPolice();           // bold, italic, underline entries
std::vector<std::string> Remplit_Tailles();       // "4" ... "72"
std::vector<int> entreesMarques();                // the sixteen marker names, in list order

// Trims the text in place and tells whether it is a number (an empty text is not).
bool Est_Numerique(std::string& texte);

}  // namespace gelva::charts
