#pragma once
// The WINDAXEL section of the project: the module data behind the project file's "WINDAXEL"
// section and the WINDAXEL data file (.wdx), which hold the same block.
#include "calc/windaxel/bloc_windaxel.h"
#include "calc/windaxel/donnees_windaxel.h"
#include "project/record_section.h"

namespace gelva::windaxel {

struct ModuleWindaxel {
  using Donnees = DonneesWindaxel;
  static constexpr ModuleId kModule = ModuleId::Windaxel;
  // Layers of the pile.
  static int presence(const Donnees& d) { return d.Nb_Couches_Pieu; }
  static void efface(Donnees& d) { Efface_Windaxel(d); }
  static void nouveau(Donnees& d) { Nouveau_Calcul_Windaxel(d); }
  // A new window shows the data as the reset leaves them.
  static void fenetreNeuve(Donnees& d) { Efface_Windaxel(d); }
  static void ecrit(const Donnees& d, TextWriter& w) { Ecrit_Windaxel(d, w); }
  static FileError lit(TextReader& r, Donnees& d, const BlockReadContext& context) {
    return Lit_Windaxel(r, d, context.warnings);
  }
  static int& refSol(Donnees& d, int row) { return d.Couches[static_cast<size_t>(row - 1)].Ref_Sol; }
  static std::string celluleCouche(const Donnees& d, int row, int col) {
    const CouchePieu& c = d.Couches[static_cast<size_t>(row - 1)];
    return col == 3 ? c.Pl : col == 4 ? c.Qs : "";
  }
  static int optionCouches(const Donnees&) { return 0; }
  static std::string titre(const Donnees& d) { return d.Titre_Pieu; }
};

using SectionWindaxel = RecordSection<ModuleWindaxel>;

// Layer row r (Couches[r - 1]) refers to database layer Ref_Sols[kRefSolsWindaxel][r].
inline constexpr int kRefSolsWindaxel = SectionWindaxel::kRefSols;

}  // namespace gelva::windaxel
