#pragma once
// The SARTOVINE section of the project: the module data behind the project file's
// "DONNEES SARTOVINE" section and the SARTOVINE data files (.szo, .szp), which hold the same
// block. The module is present when its beam has a segment; its layer rows are its layers.
#include <string>

#include "calc/sartovine/bloc_sartovine.h"
#include "calc/sartovine/donnees_sartovine.h"
#include "project/record_section.h"

namespace gelva::sartovine {

struct ModuleSartovine {
  using Donnees = DonneesSartovine;
  static constexpr ModuleId kModule = ModuleId::Sartovine;
  static int presence(const Donnees& d) { return d.Nb_Lignes_Grille2_Sartovine; }
  // Present with a beam segment, whatever layers it has.
  static constexpr ModuleSection::Presence kPresence = ModuleSection::Presence::Troncon;
  static int couches(const Donnees& d) { return d.Nb_Couches_Sartovine; }
  static void efface(Donnees& d) { Efface_Sartovine(d); }
  static void ecrit(const Donnees& d, TextWriter& w) { Ecrit_Sartovine(d, w); }
  static FileError lit(TextReader& r, Donnees& d) { return Lit_Sartovine(r, d); }
  static int& refSol(Donnees& d, int row) { return d.Couches[static_cast<size_t>(row)].refSol; }
  static std::string celluleCouche(const Donnees& d, int row, int col) {
    const auto& c = d.Couches[static_cast<size_t>(row)].col;
    return col >= 2 && col - 1 < static_cast<int>(c.size()) ? c[static_cast<size_t>(col - 1)] : "";
  }
  static int optionCouches(const Donnees&) { return 0; }
  static std::string titre(const Donnees& d) { return d.Titre_Sartovine; }
};

class SectionSartovine : public RecordSection<ModuleSartovine> {
 public:
  // The reset of a new or opened project, or of the module, also forgets the result table
  // chosen in the window's advanced mode, which belongs to another calculation.
  void reset() override {
    RecordSection::reset();
    Fichier_Resultat_Avance.clear();
  }

  // The result table (.F01) the results window shows in place of the project's own; empty
  // for the project's own. Not part of the block.
  std::string Fichier_Resultat_Avance;
};

// Layer row r refers to database layer Ref_Sols[kRefSolsSartovine][r].
inline constexpr int kRefSolsSartovine = SectionSartovine::kRefSols;

}  // namespace gelva::sartovine
