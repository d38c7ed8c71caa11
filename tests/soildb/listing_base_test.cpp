/*
 * Prints the soil database listing onto a recording canvas and compares the recorded text with a
 * golden fixture, byte for byte. One case prints an empty database with a logo and a project path
 * padded with blanks; the other prints seven layers with an empty path and no logo set. Each case
 * gets a fresh canvas, so the text and the document count cover that print alone.
 */
#include <gtest/gtest.h>

#include "fixture_files.h"
#include "printing/recording_canvas.h"
#include "soildb/listing_base.h"
#include "soildb/tableau_liste_base.h"

using namespace gelva;
using namespace gelva::soildb;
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
    // Layers are numbered from 1: the count is raised before it serves as index, so Remblai is
    // layer 1 with E 1000 and Marne layer 6 with 6000.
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
      {"soildb/listing_base_vide.txt", BaseSols{}, context("  /projets/Quai nord.gvx ")},
      {"soildb/listing_base_sept_couches.txt", sevenLayers(), context("")},
  };
  // The page holds a pointer, so the logo has to outlive the cases.
  cases[0].page.logo = &logo;
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    Imprime_Base_Sols(canvas, c.base, c.page);
    EXPECT_EQ(canvas.text(), gelva::testing::fixtureBytes(c.golden)) << c.golden;
    EXPECT_EQ(canvas.documents(), 1) << c.golden;
  }
}
