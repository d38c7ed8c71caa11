#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "base/file_error.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "project/projet.h"
#include "project/projet_fichier.h"
#include "project/record_section.h"

// The record sections of modules whose layer rows are not their presence count: rows that
// follow a count of their own, and no layer rows at all.

namespace gelva {
namespace {

// Segments (the presence count), then the layer rows with their database references, then a
// title: one value a line.
struct Releve {
  int segments = 0;
  int couches = 0;
  std::array<int, 6> refs{};  // refs[r], layer row r = 1..5
  std::string titre;
};

void ecritReleve(const Releve& d, TextWriter& w, bool avecCouches) {
  w.number(d.segments).endLine();
  if (avecCouches) {
    w.number(d.couches).endLine();
    for (int r = 1; r <= d.couches; ++r) w.number(d.refs[static_cast<size_t>(r)]).endLine();
  }
  w.line(d.titre);
}

FileError litReleve(TextReader& r, Releve& d, bool avecCouches) {
  std::string line;
  auto nombre = [&](int& v) {
    if (!r.readLine(line)) return false;
    v = static_cast<int>(Val(line));
    return true;
  };
  if (!nombre(d.segments)) return FileError::readPastEnd("segments");
  if (avecCouches) {
    if (!nombre(d.couches) || d.couches < 0 || d.couches > 5) return FileError::badFormat("couches");
    for (int k = 1; k <= d.couches; ++k)
      if (!nombre(d.refs[static_cast<size_t>(k)])) return FileError::readPastEnd("refs");
  }
  if (!r.readLine(d.titre)) return FileError::readPastEnd("titre");
  return {};
}

// Layer rows of their own count, fewer than the segments (as the beams of SARTOVINE).
struct ModuleCouchesPropres {
  using Donnees = Releve;
  static constexpr ModuleId kModule = ModuleId::Sartovine;
  static int presence(const Donnees& d) { return d.segments; }
  static int couches(const Donnees& d) { return d.couches; }
  static void efface(Donnees& d) { d = Releve{}; }
  static void ecrit(const Donnees& d, TextWriter& w) { ecritReleve(d, w, true); }
  static FileError lit(TextReader& r, Donnees& d) { return litReleve(r, d, true); }
  static int& refSol(Donnees& d, int row) { return d.refs[static_cast<size_t>(row)]; }
  static std::string titre(const Donnees& d) { return d.titre; }
};

// No soil layers at all (as the pile groups of QUENDRA).
struct ModuleSansCouches {
  using Donnees = Releve;
  static constexpr ModuleId kModule = ModuleId::Quendra;
  static int presence(const Donnees& d) { return d.segments; }
  static void efface(Donnees& d) { d = Releve{}; }
  static void ecrit(const Donnees& d, TextWriter& w) { ecritReleve(d, w, false); }
  static FileError lit(TextReader& r, Donnees& d) { return litReleve(r, d, false); }
};

using SectionCouchesPropres = RecordSection<ModuleCouchesPropres>;
using SectionSansCouches = RecordSection<ModuleSansCouches>;
constexpr size_t kPropres = static_cast<size_t>(ModuleId::Sartovine);
constexpr size_t kSans = static_cast<size_t>(ModuleId::Quendra);

Projet projetDeuxModules() {
  Projet p;
  p.replaceSection(std::make_unique<SectionCouchesPropres>());
  p.replaceSection(std::make_unique<SectionSansCouches>());
  p.Base.Nb_Sols = 3;
  for (int k = 1; k <= 3; ++k) p.Base.Noms_Sols[static_cast<size_t>(k)] = "Sol " + std::to_string(k);
  return p;
}

OpeningReport lit(Projet& p, const std::string& bytes) {
  TextReader r(bytes);
  OpeningReport report;
  readProjectText(p, r, report);
  return report;
}

std::string texteProjet(const Projet& p) {
  TextWriter w;
  writeProjectText(p, w);
  return w.bytes();
}

TEST(RecordSection, LayerRowsFollowTheModulesOwnCount) {
  Projet p = projetDeuxModules();
  auto& d = p.sectionAs<SectionCouchesPropres>(ModuleId::Sartovine)->donnees();
  d.segments = 5;
  d.couches = 2;
  d.titre = "Poutre P1";
  auto& refs = p.Base.Ref_Sols[kPropres];
  refs = {0, 3, 1, 2, 2, 2};  // rows 3 to 5 belong to no layer row of this record
  EXPECT_EQ(p.section(ModuleId::Sartovine).studyTitle(), "Poutre P1");

  const std::string bytes = texteProjet(p);
  Projet lu = projetDeuxModules();
  lu.Base.Ref_Sols[kPropres] = {0, 0, 0, 9, 9, 9};
  const OpeningReport report = lit(lu, bytes);
  ASSERT_FALSE(report.error) << report.error.description;
  EXPECT_TRUE(report.notes.empty());
  const auto& l = lu.sectionAs<SectionCouchesPropres>(ModuleId::Sartovine)->donnees();
  EXPECT_EQ(l.segments, 5);
  EXPECT_EQ(l.couches, 2);
  EXPECT_EQ(l.refs[1], 3);
  EXPECT_EQ(l.refs[2], 1);
  // The two layer rows are read into the database's references; the rows after them are not
  // the record's and keep what they held.
  EXPECT_EQ(lu.Base.Ref_Sols[kPropres], (std::array<int16_t, 51>{0, 3, 1, 9, 9, 9}));
}

TEST(RecordSection, AModuleWithoutLayersLeavesTheReferencesAlone) {
  Projet p = projetDeuxModules();
  auto& d = p.sectionAs<SectionSansCouches>(ModuleId::Quendra)->donnees();
  d.segments = 4;
  d.titre = "Groupe G1";
  p.Base.Ref_Sols[kSans] = {0, 2, 2, 2, 2};
  EXPECT_EQ(p.section(ModuleId::Quendra).studyTitle(), "");  // it gives no title

  const std::string bytes = texteProjet(p);
  Projet lu = projetDeuxModules();
  lu.Base.Ref_Sols[kSans] = {0, 7, 7, 7, 7};
  ASSERT_FALSE(lit(lu, bytes).error);
  EXPECT_EQ(lu.sectionAs<SectionSansCouches>(ModuleId::Quendra)->donnees().segments, 4);
  EXPECT_EQ(lu.Base.Ref_Sols[kSans], (std::array<int16_t, 51>{0, 7, 7, 7, 7}));
}

TEST(RecordSection, BothRoundTripByteExact) {
  Projet p = projetDeuxModules();
  auto& a = p.sectionAs<SectionCouchesPropres>(ModuleId::Sartovine)->donnees();
  a.segments = 3;
  a.couches = 3;
  a.titre = "Poutre à trois couches";
  p.Base.Ref_Sols[kPropres] = {0, 1, 2, 3};
  auto& b = p.sectionAs<SectionSansCouches>(ModuleId::Quendra)->donnees();
  b.segments = 2;
  b.titre = "Groupe";

  const std::string bytes = texteProjet(p);
  Projet lu = projetDeuxModules();
  const OpeningReport report = lit(lu, bytes);
  ASSERT_FALSE(report.error) << report.error.description;
  EXPECT_FALSE(report.partial);
  EXPECT_EQ(texteProjet(lu), bytes);
}

}  // namespace
}  // namespace gelva
