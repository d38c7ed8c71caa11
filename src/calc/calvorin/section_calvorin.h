#pragma once
// The CALVORIN section of the project: the module data behind the project file's CALVORIN
// section, its CALVORIN data files (.cvr, .F02), and the sub-layer counts the project file
// keeps after its title block, one line per layer.
#include "calc/calvorin/bloc_calvorin.h"
#include "calc/calvorin/donnees_calvorin.h"
#include "project/record_section.h"

namespace gelva::calvorin {

struct ModuleCalvorin {
  using Donnees = DonneesCalvorin;
  static constexpr ModuleId kModule = ModuleId::Calvorin;
  static int presence(const Donnees& d) { return d.Nb_Couches_Calvorin; }
  static void efface(Donnees& d) { Efface_Calvorin(d); }
  static void ecrit(const Donnees& d, TextWriter& w, BlockForm form) {
    Ecrit_Calvorin(d, w, form == BlockForm::Solver ? FormeBloc::Solveur : FormeBloc::Projet);
  }
  static FileError lit(TextReader& r, Donnees& d) { return Lit_Calvorin(r, d); }
  static int& refSol(Donnees& d, int row) { return d.Couches[static_cast<size_t>(row)].refSol; }
  // Layer row `row`'s cell of column `col` of the window's layer grid.
  static std::string celluleCouche(const Donnees& d, int row, int col) {
    return col >= 2 && col - 1 <= kNbColonnesCouche ? d.Couches[static_cast<size_t>(row)].col[static_cast<size_t>(col - 1)] : "";
  }
  static int optionCouches(const Donnees& d) { return d.Type_Calcul_Calvorin; }
  static std::string titre(const Donnees& d) { return d.Titre_Calvorin; }
};

class SectionCalvorin : public RecordSection<ModuleCalvorin> {
 public:
  // A data file gives every layer one sub-layer; a project file gives them in its tail lines.
  std::optional<BlockReadError> read(TextReader& r, const BlockReadContext& context) override;
  void writeProjectTail(TextWriter& w) const override;
  // An empty line gives "1"; lines past the layers held (a block that was refused) are
  // stepped over.
  void readProjectTail(TextReader& r) override;
  size_t projectTailLineCount() const override { return tail_; }

 private:
  size_t tail_ = 0;  // tail lines of the project block last read
};

// Layer row r refers to database layer Ref_Sols[kRefSolsCalvorin][r].
inline constexpr int kRefSolsCalvorin = SectionCalvorin::kRefSols;

}  // namespace gelva::calvorin
