#pragma once
// The TARVELO section of the project: the module data behind the project file's "TARVELO"
// section and the TARVELO data file (.tvq), which hold the same block.
#include "project/module_section.h"
#include "calc/tarvelo/donnees_tarvelo.h"

namespace gelva::tarvelo {

// Row r of the profile refers to database layer Ref_Sols[kRefSolsTarvelo][r].
inline constexpr int kRefSolsTarvelo = static_cast<int>(ModuleId::Tarvelo);

class SectionTarvelo : public ModuleSection {
 public:
  SectionTarvelo() { Efface_Tarvelo(d_); }

  DonneesTarvelo& donnees() { return d_; }
  const DonneesTarvelo& donnees() const { return d_; }

  ModuleId module() const override { return ModuleId::Tarvelo; }
  // Rows of the pressuremeter profile.
  int presence() const override { return d_.Nb_Profil_Tarvelo; }
  void reset() override { Efface_Tarvelo(d_); }
  // The rows' layer references are written from the database's Ref_Sols row.
  void write(TextWriter& w, const BlockWriteContext& context) const override;
  // Fills the database's Ref_Sols row and the rows' own references; a failed read changes
  // neither the data nor the database.
  std::optional<BlockReadError> read(TextReader& r, const BlockReadContext& context) override;

 private:
  DonneesTarvelo d_;
};

}  // namespace gelva::tarvelo
