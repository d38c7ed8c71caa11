#include <gtest/gtest.h>

#include "base/font_families.h"
#include "fixture_files.h"
#include "printing/display_list.h"
#include "printing/recording_canvas.h"
#include "printing/listing_base.h"
#include "soildb/tableau_liste_base.h"

using namespace gelva;
using namespace gelva::soildb;
using gelva::printing::Imprime_Base_Sols;
using gelva::printing::PageContext;
using gelva::printing::RecordingCanvas;

namespace {

struct Logo : printing::Picture {
  std::string name() const override { return "logo"; }
};

PageContext context(const std::string& chemin) {
  PageContext c;
  c.Nom_Produit = "GELVA";
  c.Libelle_Version = "v2.0.2 du 07/11/2005";
  c.Utilisateur1 = "Bureau d'études";
  c.Utilisateur2 = "Géotechnique";
  c.Chemin_Projet = chemin;
  c.Titre_Projet = "Quai nord";
  c.Commentaire1 = "Sondages SP1";
  c.date = "12/12/2026";
  c.time = "17:30:00";
  return c;
}

// Seven layers: the seventh with a 40-character name and an E longer than its field.
BaseSols sevenLayers() {
  BaseSols b;
  const char* names[] = {"Remblai", "Limon", "Argile", "Sable", "Grave", "Marne"};
  for (const char* n : names) {
    const int i = ++b.Nb_Sols;
    b.Noms_Sols[i] = n;
    b.Caract_Sols[kYoungModulus][i] = std::to_string(1000 * i);
    b.Caract_Sols[kPoissonRatio][i] = ".33";
  }
  b.Nb_Sols = 7;
  b.Noms_Sols[7] = "Argile très plastique grise à noire, 40c";
  b.Caract_Sols[kYoungModulus][7] = "1.234E+05";
  b.Caract_Sols[kPoissonRatio][7] = "   ";
  b.Caract_Sols[kReactionCoefficient][7] = "12000";
  return b;
}

}  // namespace

TEST(DatabaseListing, DrawsOneLandscapePageAsRecorded) {
  const Logo logo;
  struct Case {
    const char* golden;
    BaseSols base;
    PageContext page;
  };
  Case cases[] = {
      {"printing/listing_base_vide.txt", BaseSols{}, context("  /projets/Quai nord.gvx ")},
      {"printing/listing_base_sept_couches.txt", sevenLayers(), context("")},
  };
  cases[0].page.logo = &logo;
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    Imprime_Base_Sols(canvas, c.base, c.page);
    EXPECT_EQ(canvas.text(), gelva::testing::fixtureBytes(c.golden)) << c.golden;
    EXPECT_EQ(canvas.documents(), 1) << c.golden;
  }
}

// The table's lines in a fixed-pitch face at the listing's 6 points, so that each character
// takes one place: every bar of every line of the table's width stands under the bars of the
// other lines; every text of the page lies on it.
TEST(DatabaseListing, TableInAFixedPitchFaceWithItsBarsInColumns) {
  RecordingCanvas canvas;
  Imprime_Base_Sols(canvas, sevenLayers(), context(""));
  std::vector<size_t> bars;
  int lines = 0;
  for (const auto& t : gelva::testing::recordedTexts(canvas)) {
    EXPECT_LE(t.y + t.size / 72 * 2.54 * 1.2, canvas.ScaleHeight()) << t.text;
    if (t.text.rfind("      ", 0) != 0) continue;  // the title and the title block
    EXPECT_TRUE(fixedPitchFamily(t.font)) << t.font;
    EXPECT_EQ(t.size, 6);
    // Places counted in characters: a value longer than its field pushes its line (layer 7).
    std::vector<size_t> here;
    size_t place = 0;
    for (size_t i = 0; i < t.text.size(); ++i) {
      if ((static_cast<unsigned char>(t.text[i]) & 0xC0) == 0x80) continue;
      if (t.text[i] == '|') here.push_back(place);
      ++place;
    }
    if (here.empty() || place != static_cast<size_t>(kLargeurLigneListe)) continue;
    if (bars.empty()) bars = here;
    EXPECT_EQ(here, bars) << t.text;
    ++lines;
  }
  EXPECT_EQ(bars.size(), 15u);
  EXPECT_EQ(lines, 2 + 6);  // the headings and the six layers of the table's width
}
