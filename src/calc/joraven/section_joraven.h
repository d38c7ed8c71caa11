#pragma once
// The JORAVEN section of the project: the current pile's data behind the project file's
// "DONNEES JORAVEN" section, the JORAVEN data files (.jrv) and the piles' side files, which
// hold the same block.
#include "base/number_forms.h"
#include "calc/joraven/bloc_joraven.h"
#include "calc/joraven/donnees_joraven.h"
#include "project/record_section.h"

namespace gelva::joraven {

struct ModuleJoraven {
  using Donnees = DonneesJoraven;
  static constexpr ModuleId kModule = ModuleId::Joraven;
  static int presence(const Donnees& d) { return d.Nb_Couches_Joraven; }
  static void efface(Donnees& d) { Efface_Joraven(d); }
  static void ecrit(const Donnees& d, TextWriter& w) { Ecrit_Joraven(d, w); }
  static FileError lit(TextReader& r, Donnees& d, const BlockReadContext& context) {
    return Lit_Joraven(r, d, context.source == BlockSource::ProjectFile ? SourceBloc::Projet : SourceBloc::FichierModule,
                       context.warnings);
  }
  static int& refSol(Donnees& d, int row) { return d.Couches[static_cast<size_t>(row)].Ref_Sol_Joraven; }
  static std::string celluleCouche(const Donnees& d, int row, int col) {
    const CoucheJoraven& c = d.Couches[static_cast<size_t>(row)];
    return col == 5 ? c.K_Couche_Joraven : col == 6 ? c.Em_Couche_Joraven : col == 7 ? c.Alpha_Couche_Joraven : "";
  }
  static int optionCouches(const Donnees& d) { return d.Mode_K_Joraven; }
  static std::string titre(const Donnees& d) { return d.Titre_Joraven; }
  template <class D>
  static auto& pieu(D& d) {
    return d.Pieu_Courant_Joraven;
  }
  static int famille(const Donnees& d) { return d.Indice_Famille_Joraven; }
  static double coteReference(const Donnees& d) { return Val(d.Cote_Reference_Joraven); }
};

class SectionJoraven final : public RecordSection<ModuleJoraven> {};

// Layer row r refers to database layer Ref_Sols[kRefSolsJoraven][r].
inline constexpr int kRefSolsJoraven = SectionJoraven::kRefSols;

}  // namespace gelva::joraven
