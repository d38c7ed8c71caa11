#pragma once
// The project section of a module whose data are one record: the record behind the module's
// block in the project file and in the module's own data file (which hold the same block), its
// presence count and reset, and the database layer of each layer row, which the project keeps
// in the database's Ref_Sols row of the module.
//
// `Module` describes the record:
//   using Donnees = ...;                                   the record
//   static constexpr ModuleId kModule;
//   static int presence(const Donnees&);                   rows, layers or piles held
//   static void efface(Donnees&);                          the module's reset
//   static void nouveau(Donnees&);                         optional: the new calculation's reset,
//                                                          when it empties more than efface
//   static void ecrit(const Donnees&, TextWriter&);        the block writer (or, for a module
//                                                          with a solver form, ecrit(d, w, BlockForm))
//   static FileError lit(TextReader&, Donnees&);           the block reader (or, for a module
//                                                          whose block reads differently in a
//                                                          project and in a data file,
//                                                          lit(r, d, BlockReadContext))
//   static int& refSol(Donnees&, int row);                 layer reference of layer row 1..n;
//                                                          a module without soil layers has none
//   static int couches(const Donnees&);                    optional: n, the layer rows, when they
//                                                          are not the presence count
//   static std::string titre(const Donnees&);              optional: the study's title
//   static double coteReference(const Donnees&);           optional: the level depths count from
//   static void fenetreNeuve(Donnees&);                    optional: what a new window of the
//                                                          module stores when nothing is typed in
//                                                          it, over the reset, which is no data
//                                                          left out (holdsDataLeftOut) nor a
//                                                          pile to keep (blankPile)
//   static auto& pieu(D&);  (D: Donnees, const or not)     optional: the pile the record holds,
//                                                          for a module that keeps up to ten
//                                                          piles, the others in side files
//   static int famille(const Donnees&);                    with it: the pile's family
//   static constexpr Presence kPresence = ...;             optional: what the presence counts,
//                                                          when not layers (Presence::Pieu, ::Troncon)
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/text_writer.h"
#include "project/block_reading.h"
#include "project/module_section.h"
#include "soildb/base_sols.h"
#include "soildb/coherence.h"
#include "soildb/layer_references.h"

namespace gelva {

template <typename Module>
class RecordSection : public ModuleSection {
 public:
  using Donnees = typename Module::Donnees;
  // Row r of the record refers to database layer Ref_Sols[kRefSols][r].
  static constexpr int kRefSols = static_cast<int>(Module::kModule);
  static constexpr bool kHasLayers = requires(Donnees& d) { Module::refSol(d, 1); };
  static constexpr bool kHasPiles = requires(Donnees& d) { Module::pieu(d); };

  RecordSection() {
    Module::efface(d_);
    prendRepos();
  }

  Donnees& donnees() { return d_; }
  const Donnees& donnees() const { return d_; }

  ModuleId module() const override { return Module::kModule; }
  int presence() const override { return Module::presence(d_); }
  int layerRows() const override {
    if constexpr (kHasLayers)
      return rows(d_);
    else
      return 0;
  }
  void takeLayerReferences(const soildb::BaseSols& base) override {
    if constexpr (kHasLayers)
      for (int r = 1; r <= rows(d_); ++r) Module::refSol(d_, r) = base.Ref_Sols[kRefSols][static_cast<size_t>(r)];
  }
  void reset() override {
    Module::efface(d_);
    startedBlank_ = true;
    luPresent_ = false;
    prendRepos();
  }
  // A new calculation leaves where the data came from as it was: a pile read, then emptied by
  // the user, is written blank over its file. Of a module read present, what the new
  // calculation keeps is the program's, as after a reading.
  void startNew() override {
    if constexpr (requires { Module::nouveau(d_); })
      Module::nouveau(d_);
    else
      Module::efface(d_);
    if (luPresent_) {
      luPresent_ = false;
      prendRepos();
    }
  }
  void startAfresh() override {
    d_ = Donnees{};
    reset();
  }
  std::unique_ptr<ModuleSection> fresh() const override { return std::make_unique<RecordSection>(); }
  // A module without piles whose file leaves it out: absent, yet holding more than its reset
  // (or a new window untouched) holds, or holding other values than the reset found, or read,
  // in what the reset keeps (the loads, a design code): those were typed or chosen since. A
  // module read present and emptied of its layers since holds the user's data in all that a
  // fresh module would not hold, read or typed alike. A pile's side file holds the pile without
  // layers, which the save writes there: nothing of it is left out.
  bool holdsDataLeftOut() const override {
    if (kHasPiles || presence() > 0) return false;
    if (luPresent_) return !commeNeuf(d_);
    Donnees efface = d_;
    Module::efface(efface);
    const std::string bloc = blockBytes(d_);
    const std::string garde = blockBytes(efface);
    if (garde != repos_ && garde != reposNeuf_) return true;
    if (bloc == garde) return false;
    if constexpr (requires(Donnees& d) { Module::fenetreNeuve(d); }) {
      Donnees neuve = d_;
      Module::fenetreNeuve(neuve);
      return bloc != blockBytes(neuve);
    }
    return true;
  }
  Presence presentBy() const override {
    if constexpr (requires { Module::kPresence; })
      return Module::kPresence;
    else
      return Presence::Couche;
  }
  int currentPile() const override {
    if constexpr (kHasPiles)
      return Module::pieu(d_);
    else
      return 0;
  }
  void setCurrentPile(int pile) override {
    if constexpr (kHasPiles) Module::pieu(d_) = pile;
  }
  // A pile as a new record of it holds it, or as a new window stores it untouched.
  bool blankPile() const override {
    if constexpr (kHasPiles) {
      Donnees vide{};
      Module::efface(vide);
      Module::pieu(vide) = currentPile();
      const std::string bloc = blockBytes(d_);
      if (bloc == blockBytes(vide)) return true;
      if constexpr (requires(Donnees& d) { Module::fenetreNeuve(d); }) {
        Module::fenetreNeuve(vide);
        return bloc == blockBytes(vide);
      }
      return false;
    } else {
      return false;
    }
  }
  bool untouchedPile() const override { return kHasPiles && startedBlank_ && blankPile(); }
  int pileFamily() const override {
    if constexpr (kHasPiles)
      return Module::famille(d_);
    else
      return 0;
  }
  std::string studyTitle() const override {
    if constexpr (requires { Module::titre(d_); })
      return Module::titre(d_);
    else
      return {};
  }
  double referenceLevel() const override {
    if constexpr (requires { Module::coteReference(d_); })
      return Module::coteReference(d_);
    else
      return 0;
  }

  // The rows' layer references are written from the database's Ref_Sols row.
  void write(TextWriter& w, const BlockWriteContext& context) const override {
    Donnees d = d_;
    if constexpr (kHasLayers) {
      const auto& refs = context.base.Ref_Sols[kRefSols];
      for (int r = 1; r <= rows(d); ++r) Module::refSol(d, r) = refs[static_cast<size_t>(r)];
    }
    if constexpr (requires { Module::ecrit(d, w, context.form); })
      Module::ecrit(d, w, context.form);
    else
      Module::ecrit(d, w);
  }

  // Fills the database's Ref_Sols row and the rows' own references; a failed read changes
  // neither the record nor the database.
  // What the reader read over is passed on only when the block is read.
  std::optional<BlockReadError> read(TextReader& r, const BlockReadContext& context) override {
    Donnees d = d_;
    std::vector<std::string> warnings;
    BlockReadContext own = context;
    own.warnings = &warnings;
    auto lit = [&](TextReader& block) {
      if constexpr (requires { Module::lit(block, d, own); })
        return Module::lit(block, d, own);
      else
        return Module::lit(block, d);
    };
    if (auto error = readBlock(r, context, module(), lit)) return error;
    if (context.warnings) context.warnings->insert(context.warnings->end(), warnings.begin(), warnings.end());
    if constexpr (kHasLayers) {
      auto& refs = context.base.Ref_Sols[kRefSols];
      for (int row = 1; row <= rows(d); ++row) {
        int& ref = Module::refSol(d, row);
        ref = layerReference(ref);
        if (context.suiteLiens) ref = soildb::suitCouche(*context.suiteLiens, ref);
        refs[static_cast<size_t>(row)] = static_cast<int16_t>(ref);
      }
    }
    // Links read by row number into this database: the user is told which do not hold.
    if constexpr (requires(const Donnees& dd) {
                    Module::celluleCouche(dd, 1, 1);
                    Module::optionCouches(dd);
                  }) {
      if (context.warnings) {
        const std::string note = soildb::liensDouteux(
            [&d](int row, int col) { return Module::celluleCouche(d, row, col); }, kRefSols, Module::optionCouches(d),
            rows(d), context.base);
        if (!note.empty()) context.warnings->push_back(note);
      }
    }
    d_ = std::move(d);
    startedBlank_ = false;
    luPresent_ = Module::presence(d_) > 0;
    prendRepos();
    return std::nullopt;
  }

 private:
  // The record's block: what the project file would hold of it once present.
  static std::string blockBytes(const Donnees& d) {
    TextWriter w;
    if constexpr (requires { Module::ecrit(d, w, BlockForm::Project); })
      Module::ecrit(d, w, BlockForm::Project);
    else
      Module::ecrit(d, w);
    return w.content();
  }

  // Whether `d` holds no more than a fresh module, or a new window untouched over it.
  static bool commeNeuf(const Donnees& d) {
    Donnees neuf{};
    Module::efface(neuf);
    const std::string bloc = blockBytes(d);
    if (bloc == blockBytes(neuf)) return true;
    if constexpr (requires(Donnees& n) { Module::fenetreNeuve(n); }) {
      Module::fenetreNeuve(neuf);
      return bloc == blockBytes(neuf);
    }
    return false;
  }

  // What the reset keeps of the record as the program set it (made, reset or read), and as a
  // new window stores it untouched: the same values later are no one's typing.
  void prendRepos() {
    if constexpr (!kHasPiles) {
      Donnees garde = d_;
      Module::efface(garde);
      repos_ = blockBytes(garde);
      if constexpr (requires(Donnees& d) { Module::fenetreNeuve(d); }) {
        Module::fenetreNeuve(garde);
        Module::efface(garde);
        reposNeuf_ = blockBytes(garde);
      } else {
        reposNeuf_ = repos_;
      }
    }
  }

  // The layer rows: the module's own count of them, else its presence count.
  static int rows(const Donnees& d) {
    if constexpr (requires { Module::couches(d); })
      return std::clamp(Module::couches(d), 0, soildb::kMaxSols);
    else
      return std::clamp(Module::presence(d), 0, soildb::kMaxSols);
  }

  Donnees d_;
  // The record came blank from the program (made, or reset), not from a file: what a window
  // left blank in it is no one's.
  bool startedBlank_ = true;
  // The record was read holding layers: none of what it read is the program's.
  bool luPresent_ = false;
  // The block of what the reset keeps, as prendRepos took it.
  std::string repos_, reposNeuf_;
};

}  // namespace gelva
