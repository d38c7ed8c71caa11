#pragma once
// The SARTOVINE window's data entry, apart from Qt: the controls it shows as plain values and
// its six grids as text tables. Filling them from the data, reading them back, the grid checks
// and the value checks return codes and messages; the window shows them.
#include <optional>
#include <string>
#include <vector>

#include "calc/sartovine/donnees_sartovine.h"
#include "widgets/grid_texts.h"
#include "widgets/input_message.h"
#include "widgets/valeur_saisie.h"
#include "soildb/base_sols.h"

namespace gelva::sartovine {

// Input-error codes (`Erreur_Saisie`).
enum CodeSaisieSartovine : int {
  kSaisieOk = 0,
  kGrilleCouches = 1,       // a record after an empty one, or an empty or faulty cell
  kGrilleSegments = 2,
  kGrilleSurfaces = 3,
  kGrilleChargesNoeuds = 4,
  kGrilleTrapezes = 5,
  kGrilleNoeuds = 6,
  // The beam not above the base of layer 1. It shares the detached-node grid's code: the value
  // checks run only on sound grids, so the code never stands for both, and the window places
  // grid faults from Verifier's result alone (lieuFauteGrille), never from this one.
  kZPSousCouche1 = kGrilleNoeuds,
  kBasesNonDecroissantes = 7,
  kPoissonHorsBornes = 8,   // not strictly between 0 and 0.5
  kTropDElements = 9,       // more than 250 beam elements
  kSurfaceNulle = 10,       // a side of a loaded surface not above 0
  kTropDeSurfaces = 11,     // surfaces and beam elements above 250
  kAxeIncomplet = 12,       // an empty value of the beam's axis frame
  kElementsNonEntiers = 13,  // a segment's element count that is not a whole number from 1
  kValeurInvalide = 14,     // a field not wholly a number, or beyond the limits
};

// An empty value of the beam's axis frame, followed by the field's name.
inline constexpr int kMessageAxeIncomplet = 190;
// A segment's element count that is not a whole number from 1, followed by the segment.
inline constexpr int kMessageElementsEntiers = 191;
// A load or a detached node on a node or an element the beam does not have, followed by the
// beam's element count.
inline constexpr int kMessageHorsPoutre = 280;

using gelva::MessageSaisie;
using gelva::MorceauSaisie;
using gelva::ResultatSaisie;

// The window's controls outside its grids.
struct EcranSartovine {
  std::string Text1;                 // title
  std::string Text2, Text3, Text4;   // XP, YP, ZP
  std::string Text5, Text6;          // Theta, DLY
  std::string Text7;                 // subdivisions
  bool Option2 = false;  // detailed print (Option1 otherwise)
  bool Check1 = false;   // detached nodes

  bool operator==(const EcranSartovine&) const = default;
};

// The six grids: layers (51 x 5), segments (4 x 51, one per column), loaded surfaces
// (101 x 8), nodal loads (52 x 6), trapezoidal loads (51 x 4), detached nodes (2 x 251, one
// per column).
struct GrillesSartovine {
  modules::GridTexts& Grid1;
  modules::GridTexts& Grid2;
  modules::GridTexts& Grid3;
  modules::GridTexts& Grid4;
  modules::GridTexts& Grid5;
  modules::GridTexts& Grid6;
};

// Filled records of each grid, as the grid check counts them.
struct ComptesSartovine {
  int couches = 0, segments = 0, surfaces = 0, chargesNoeuds = 0, trapezes = 0, noeuds = 0;
};

struct ResultatVerifier {
  int code = kSaisieOk;
  ComptesSartovine comptes;
  // The cell at fault, in the grid's own rows and columns, when a counted record's value is
  // empty, not wholly a number or beyond the limits.
  std::optional<FauteCellule> faute;
};

using gelva::LieuFauteGrille;
// Where a grid fault shows (grids 1..6).
LieuFauteGrille lieuFauteGrille(int code);

// Row-record grids: the headings across row 0 and the numbers 1..`numeros` down column 0.
void ecritEntetesLignes(modules::GridTexts& grid, const std::vector<std::string>& entetes, int numeros);
// Column-record grids: the headings down column 0 and the numbers 1.. across row 0.
void ecritEntetesColonnes(modules::GridTexts& grid, const std::vector<std::string>& entetes);

// Data to the controls and grids (headings aside). Cells beyond the data keep their text.
// Layer names always come from the database (the independent layer's for an empty slot).
// `e.Check1` is set when there are detached nodes and left as it is otherwise.
void affecte(const DonneesSartovine& d, const soildb::BaseSols& base, EcranSartovine& e, GrillesSartovine& g);
// Every data cell of the six grids emptied.
void nettoyer(GrillesSartovine& g);

// The grid check, in the order layers, surfaces, segments, nodal loads, trapezoidal loads,
// detached nodes; the detached nodes are counted, and their numbers checked only while
// `e.Check1` says they count. Then, once the beam has segments of whole element counts, the
// node of each nodal load and detached node (1 to the elements plus 1) and the element of each
// trapezoidal load (1 to the elements).
ResultatVerifier Verifier(const GrillesSartovine& g, const EcranSartovine& e);

// The window read back into the data, once the grid check passed: reset, then every field.
// Layer names are looked up in the database (Ref_Sols of the module kept in step). The
// detached nodes leave the data when the box is not ticked.
void litEcran(DonneesSartovine& d, const EcranSartovine& e, const GrillesSartovine& g, const ComptesSartovine& c,
              soildb::BaseSols& base);

// Value checks on the stored data; every failure gives its message and the checks go on, so
// the code is that of the last failure. Sets the beam's element count, at most 250.
ResultatSaisie Controles_generaux(DonneesSartovine& d);

}  // namespace gelva::sartovine
