#pragma once
// The HALIKO section of the project: the current pile's data behind the project file's
// "DONNEES HALIKO" section, the HALIKO data files (.hlo, .hlk) and the piles' side files, which
// hold the same block.
#include "calc/haliko/bloc_haliko.h"
#include "calc/haliko/donnees_haliko.h"
#include "project/record_section.h"

namespace gelva::haliko {

struct ModuleHaliko {
  using Donnees = DonneesHaliko;
  static constexpr ModuleId kModule = ModuleId::Haliko;
  static int presence(const Donnees& d) { return d.Nb_Couches_Haliko; }
  static void efface(Donnees& d) { Efface_Haliko(d); }
  static void nouveau(Donnees& d) { Nouveau_Calcul_Haliko(d); }
  static void ecrit(const Donnees& d, TextWriter& w) { Ecrit_Haliko(d, w); }
  static FileError lit(TextReader& r, Donnees& d, const BlockReadContext& context) {
    return Lit_Haliko(r, d, context.source == BlockSource::ProjectFile ? SourceBloc::Projet : SourceBloc::FichierModule);
  }
  static int& refSol(Donnees& d, int row) { return d.Couches[static_cast<size_t>(row)].Ref_Sol_Haliko; }
  static std::string celluleCouche(const Donnees& d, int row, int col) {
    const CoucheHaliko& c = d.Couches[static_cast<size_t>(row)];
    return col == 4 ? c.EM_Haliko : col == 5 ? c.Qs_Limite_Haliko : col == 6 ? c.KFR_Haliko : "";
  }
  // Under the point-by-point law the layers hold no database value to compare.
  static int optionCouches(const Donnees& d) { return d.Loi_Frottement_Haliko == kPointParPoint ? -1 : 0; }
  static std::string titre(const Donnees& d) { return d.Titre_Haliko; }
  // A window validated untouched stores an inclination of "0" and the tip law of its first
  // option.
  static void fenetreNeuve(Donnees& d) {
    Efface_Haliko(d);
    d.Inclinaison_Haliko = std::string(1, '0');
    d.Loi_Pointe_Haliko = -1;
  }
  template <class D>
  static auto& pieu(D& d) {
    return d.Pieu_Courant_Haliko;
  }
  static int famille(const Donnees& d) { return d.Famille_Haliko; }
};

class SectionHaliko final : public RecordSection<ModuleHaliko> {};

// Layer row r refers to database layer Ref_Sols[kRefSolsHaliko][r].
inline constexpr int kRefSolsHaliko = SectionHaliko::kRefSols;

}  // namespace gelva::haliko
