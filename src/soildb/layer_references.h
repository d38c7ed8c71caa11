#pragma once
// The database reference of a module layer row, read back from the name its window shows and
// the link the row carries.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "soildb/base_sols.h"
#include "widgets/grid_texts.h"

namespace gelva::soildb {

// Whether `ref` refers to a layer the database does not hold (a project or module file read
// beside another database): its row shows, and counts as, the independent layer.
bool referenceAbsente(const BaseSols& base, int ref);

// The name a module layer row linked to `ref` shows: the layer's, or the independent layer's
// when the database holds no name there (a layer it does not hold); "" for a reference outside
// the table.
std::string nomAffiche(const BaseSols& base, int ref);

// The link a module layer row carries beside its texts, so that it moves with the row through
// inserts, deletions and pastes: given when the window shows the module's data, by the layer
// chooser, the coherence check and the database window. -1 when the row carries none.
int lienPorte(const modules::GridTexts& grid, int row);
void porteLien(modules::GridTexts& grid, int row, int ref);
// Rows 1..count carry refs[1..count]; the rows below carry none.
void porteLiens(modules::GridTexts& grid, const std::array<int16_t, kMaxSols + 1>& refs, int count);

// The reference of a module layer row whose window shows the name `nom` and that carries the
// link `lien`: the layer of that name (coucheNommee), except that a row still showing the
// independent layer for a layer the database does not hold keeps that link, so that no
// validation changes a link the user never changed; the database that holds the layer brings
// the link back.
int referenceLue(const BaseSols& base, int lien, std::string_view nom);

// Where each layer of the database `avant` went when the database window stored the first
// `stockees` rows of its grid: the row that stands for it (lignesDesCouches), 0 when none does
// or it is beyond them: removed (its row cleared, or the grid filled by an import). Element k
// for layer k; a reference to a layer `avant` does not hold keeps its number while the stored
// layers do not reach it, and becomes the independent layer once a layer is stored there.
std::vector<int> correspondanceCouches(const BaseSols& avant, const modules::GridTexts& grid, int stockees,
                                       bool parNom);
// A reference through the correspondence.
int suitCouche(const std::vector<int>& correspondance, int ref);

// The layer each row of a module layer grid names in the database `base`, as its validation
// would read it (referenceLue); -1 for a row without a name.
std::vector<int> liensAffiches(const modules::GridTexts& grid, const BaseSols& base);

// A module layer row whose database layer was removed: it became an independent layer.
struct LienRetire {
  int module = 0;
  int ligne = 0;
  std::string nom;  // the removed layer's name
};

// The project's module rows (rows 1..lignes[m] of module m) follow their layers through the
// correspondence; the rows whose layer was removed are returned.
std::vector<LienRetire> suitCouchesModules(BaseSols& base, const BaseSols& avant, const std::vector<int>& correspondance,
                                           const std::array<int, kNbModulesRef + 1>& lignes);
// An open module grid's rows, whose links in `avant` are `liens` (liensAffiches), carry their
// layers' new references; the rows whose layer was removed are added to `retires`.
void suitCouchesGrille(modules::GridTexts& grid, int module, const std::vector<int>& liens, const BaseSols& avant,
                       const std::vector<int>& correspondance, std::vector<LienRetire>& retires);
// One entry per module and layer name, in module order.
std::vector<LienRetire> sansDoublons(std::vector<LienRetire> retires);

// The database window's rows carry the layer they were filled from, so that a row moved by
// an insert or a deletion is still known as that layer.
inline constexpr std::string_view kCleCoucheBase = "couche";
// The layer a database window row was filled from, 0 when none.
int coucheDeLigne(const modules::GridTexts& grid, int row);
// The row of the database window's grid that stands for each layer of `base`, the database its
// rows were filled from (element k for layer k, 0 when none). The row that carries the layer's
// identity, whatever it is named now: a renamed layer is the same layer. But where that row no
// longer shows the layer's name, or no row carries the identity, a row carrying none (a pasted
// row, or one typed afresh) that shows the name is the layer, moved there by a paste or typed
// again (`parNom`; not for a grid filled by an import, whose rows stand for none of `base`'s
// layers). Should two rows carry one identity, the one showing the layer's name, else the
// topmost, is the layer. A row stands for one layer at most; a row without a name for none.
std::vector<int> lignesDesCouches(const BaseSols& base, const modules::GridTexts& grid, bool parNom);

}  // namespace gelva::soildb
