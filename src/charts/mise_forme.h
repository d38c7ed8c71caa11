#pragma once
// The chart formatting dialog's work over a record of its fields: the loaders fill the fields
// of a page from a chart, the appliers write them back, and "OK" checks every value before it
// writes any.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/modele_graphe.h"

namespace gelva::charts {

// List position -> value written to the chart.
inline constexpr std::array<int, 5> kStylesTrait{7, 8, 2, 6, 1};
inline constexpr std::array<int, 4> kStylesCadre{2, 1, 3, 4};
inline constexpr std::array<int, 16> kStylesMarque{14, 4, 0, 6, 8, 9, 11, 13, 10, 12, 15, 1, 5, 3, 7, 2};

// Refusals of "OK": a scale box that is no number; a scale's minimum above its maximum, or
// equal to it (the axis's name in %1); divisions out of range (%1 the axis); a size or a
// thickness that is none.
inline constexpr int kMessageEchelles = 158;
inline constexpr int kMessageMinimumAuDessus = 243;
inline constexpr int kMessageEchelleSansEtendue = 244;
inline constexpr int kMessageDivisions = 245;
inline constexpr int kMessageTaille = 246;

// The style list of a font: bold, italic, underline.
using StylesPolice = std::array<bool, 3>;

struct ChampsAxe {
  std::string titre, police, taille;
  StylesPolice styles{};
  std::string maximum, minimum, principale, secondaire, coupe;
};

// Option of a grid frame: -1 none selected, 0 "Automatique", 1 "Aucun", 2 "Personnalisé".
struct ChampsQuadrillage {
  int option = -1;
  int liste = -1;  // line-style entry, -1 none
  bool listeActive = true;
};

struct ChampsMiseForme {
  std::array<bool, 8> pages{};
  ChampsAxe axeX, axeY;                    // pages 0, 1
  std::string titre, policeTitre, tailleTitre;  // page 2
  StylesPolice stylesTitre{};
  ChampsQuadrillage principal, secondaire;  // page 3
  bool legendeVisible = false;              // page 4
  int positionLegende = -1;                 // 0-7 as the location types, 8 "Position libre"
  bool cadre = false;                       // page 5
  int listeCadre = -1;
  std::string tailleCadre;
  bool cadreActif = false;
  bool scientifique = false;                // page 6: "Scientifique", else "Standart"
  std::string decimales;
  std::string epaisseur;                    // page 7
  int styleCourbe = -1;
  bool marques = false;
  int styleMarque = -1;
  std::string tailleMarque;
  bool marquesActives = false;
};

// The handlers of the check boxes and options, as a tick by the user or a loader runs them.
void ChkCadre_Click(ChampsMiseForme& c);
void ChkvoirMarque_Click(ChampsMiseForme& c);
void choixQuadrillage(ChampsQuadrillage& q, int option);

void Format_Graphique(const ModeleGraphe& g, ChampsMiseForme& c);
void Format_Titre(const ModeleGraphe& g, ChampsMiseForme& c);
void Format_legende(const ModeleGraphe& g, ChampsMiseForme& c);
void Format_Label(const ModeleGraphe& g, ChampsMiseForme& c);
// The scale boxes show `tracee`, the scale the chart draws: its bounds and the divisions of the
// step drawn, which "OK" then gives back unchanged.
void Format_axe_X(const ModeleGraphe& g, const Echelle& tracee, ChampsMiseForme& c);
void Format_axe_Y(const ModeleGraphe& g, const Echelle& tracee, ChampsMiseForme& c);
void Format_Quadriallage(const ModeleGraphe& g, ChampsMiseForme& c);
void Format_Courbe(const ModeleGraphe& g, int serie, ChampsMiseForme& c);

// The pages and fields of the dialog opened on element kind `element` (series `serie`), the
// axis pages showing the scales `tracees` (X, Y) the chart draws at its size; without them,
// the scales the model sets or computes.
ChampsMiseForme chargeMiseForme(const ModeleGraphe& g, int16_t element, int16_t serie);
ChampsMiseForme chargeMiseForme(const ModeleGraphe& g, int16_t element, int16_t serie,
                                const std::array<Echelle, 2>& tracees);

void applic_graph(const ChampsMiseForme& c, ModeleGraphe& g);
void applic_Titre(const ChampsMiseForme& c, ModeleGraphe& g);
void applic_Legende(const ChampsMiseForme& c, ModeleGraphe& g);
// An axis page's scale, title and crossing, each only where it differs from `charges`, the
// fields as the dialog loaded them (all of them without).
void applic_AxeX(const ChampsMiseForme& c, ModeleGraphe& g, const ChampsMiseForme* charges = nullptr);
void applic_AxeY(const ChampsMiseForme& c, ModeleGraphe& g, const ChampsMiseForme* charges = nullptr);
void applic_Quadrillage(const ChampsMiseForme& c, ModeleGraphe& g);
void applic_Label(const ChampsMiseForme& c, ModeleGraphe& g);
void applic_Courbe(const ChampsMiseForme& c, ModeleGraphe& g, int serie);

// The label format of the number-format page: "0", decimals, "e00" when scientific.
std::string formatLabel(const ChampsMiseForme& c);

// The element kind of the visible pages (0 when none of the tested pages shows).
int16_t elementDesPages(const ChampsMiseForme& c);

struct Application {
  bool appliquee = false;
  std::optional<int> message;           // the refusal to show: nothing was written
  std::vector<std::string> arguments;   // its %1, %2 ...
};

// "OK": the kind from the visible pages goes to `element`; every value is checked (the scale
// boxes are trimmed in place), then the page's appliers run on chart `g`, series `serie`. A
// refused value (not a number, a minimum not below the maximum, a size or width the chart
// cannot take, a series the chart lacks) writes nothing. With `charges`, the fields as the
// dialog loaded them, the axis pages write only what the user changed there (each axis's
// scale, title and crossing, each grid frame, the number format): an axis left alone keeps
// its automatic scale and the labels their own form.
Application Applique_Page(ChampsMiseForme& c, ModeleGraphe& g, int16_t& element, int serie,
                          const ChampsMiseForme* charges = nullptr);

}  // namespace gelva::charts
