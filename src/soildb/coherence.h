#pragma once
// The check every module window runs when it validates its layers: each row naming a
// database layer must carry that layer's values in the compared columns; a row that does not
// is put to the user, who makes it independent (1), corrects it from the database (2) or
// corrects the database from it (3).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/grid_texts.h"
#include "soildb/base_sols.h"

namespace gelva::soildb {

enum ChoixCoherence : int {
  kChoixIndependante = 1,
  kCorrigerCouche = 2,
  kCorrigerBase = 3,
};

// Whether row `row` of module `module`, referring to database layer Ref_Sols(module, row),
// differs from it in a compared pair (trimmed texts, compared exactly).
bool coucheIncoherente(const modules::GridTexts& grid, int module, int option, int row, const BaseSols& base);

// Applies one choice to row `row` (see the enum). Choice 3 changes the database layer the
// row refers to.
void appliqueChoixCoherence(int choix, modules::GridTexts& grid, int module, int option, int row, BaseSols& base);

struct QuestionCoherence {
  // Asks the choice for a differing row; returns 1, 2 or 3.
  std::function<int(int row)> choisir;
  // Told after a choice 3 changed database layer `layer`: the characteristics whose values it
  // changed, nothing else of the layer.
  std::function<void(int layer, const std::vector<int>& caracteristiques)> coucheModifiee;
};

// How such a note begins, whatever it goes on to name.
inline constexpr std::string_view kDebutNoteLiens = "liens vers la base de données gardés tels qu'ils ont été lus, à vérifier :";

// What a module's rows 1..count, just read from a file, link to in the database they were read
// beside: a note naming the rows linked to layers the database lacks, and those whose values
// (cellule(row, col), as the window would show them) differ from the layer's; "" when every
// link holds. An option below 0 compares no values. The links are kept as read.
std::string liensDouteux(const std::function<std::string(int row, int col)>& cellule, int module, int option, int count,
                         const BaseSols& base);

// The whole check over rows 1..count: references looked up again from the names, then one
// question per differing row, in row order, each answer applied before the next row is
// compared.
void Controle_Coherence(modules::GridTexts& grid, int module, int option, int count, BaseSols& base,
                        const QuestionCoherence& question);

}  // namespace gelva::soildb
