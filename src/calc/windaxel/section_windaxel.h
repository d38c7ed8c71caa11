#pragma once
// The WINDAXEL section of the project: the module data behind the project file's "WINDAXEL"
// section and the WINDAXEL data file (.wdx), which hold the same block.
#include "project/module_section.h"
#include "calc/windaxel/donnees_windaxel.h"

namespace gelva::windaxel {

// Layer row r (Couches[r - 1]) refers to database layer Ref_Sols[kRefSolsWindaxel][r].
inline constexpr int kRefSolsWindaxel = static_cast<int>(ModuleId::Windaxel);

class SectionWindaxel : public ModuleSection {
 public:
  SectionWindaxel() { Efface_Windaxel(d_); }

  DonneesWindaxel& donnees() { return d_; }
  const DonneesWindaxel& donnees() const { return d_; }

  ModuleId module() const override { return ModuleId::Windaxel; }
  // Layers of the pile.
  int presence() const override { return d_.Nb_Couches_Pieu; }
  void reset() override { Efface_Windaxel(d_); }
  // The layers' references are written from the database's Ref_Sols row.
  void write(TextWriter& w, const BlockWriteContext& context) const override;
  // Fills the database's Ref_Sols row and the layers' own references; a failed read changes
  // neither the data nor the database.
  std::optional<BlockReadError> read(TextReader& r, const BlockReadContext& context) override;

 private:
  DonneesWindaxel d_;
};

}  // namespace gelva::windaxel
