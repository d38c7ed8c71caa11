/*
 * Checks the sketch built by construction() from the texts of the input form: each caption with
 * its position, and two of the strokes. The tests start from one rectangular footing and change a
 * few fields, so an expected value differs from the base case just by what was changed. Captions
 * are compared in order, which makes the sequence of the result part of what is fixed here.
 */
#include "calc/tarvelo/croquis_fondation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gelva::tarvelo;

namespace {

EntreeCroquis rectangle() {
  EntreeCroquis e;
  e.typeFondation = "Rectangulaire";
  e.libelleLargeur = "Largeur  B :";
  e.largeur = "1.5";
  e.libelleLongueur = "Longueur L :";
  e.longueur = "6";
  e.libelleEncastrement = "( D = 1.2 m )";
  e.tnInitial = "0";
  e.tnFinal = "-0.2";
  e.texteType = "Fondation";
  e.texteTnInitial = "TN initial : ";
  e.texteTnFinal = "TN final : ";
  return e;
}

std::vector<std::string> textes(const Croquis& c) {
  std::vector<std::string> r;
  for (const TexteCroquis& t : c.textes) r.push_back(t.texte);
  return r;
}

}  // namespace

TEST(CroquisFondation, RectangleWritesEveryTextAtItsPlace) {
  const Croquis c = construction(rectangle());
  const std::vector<TexteCroquis> attendu = {
      {1200, 2360, "Fondation Recta."},
      {120, 2560, "Largeur  B : 1.5 m"},
      {120, 2760, "Longueur L : 6 m"},
      {100, 2360, "( D = 1.2 m )"},
      {120, 600, "TN initial : 0"},
      {120, 840, "TN final : -0.2"},
  };
  EXPECT_EQ(c.textes, attendu);
  EXPECT_EQ(c.traits[0], (TraitCroquis{1680, 1200, 1680, 1920}));
  EXPECT_EQ(c.traits[13], (TraitCroquis{960, 1500, 960, 2280}));
}

TEST(CroquisFondation, KindTextCutBeyondTenCharacters) {
  struct Cas {
    const char* type;
    const char* attendu;
  };
  // The limit is ten characters: beyond it, five are kept and a full stop is added. "Rectangula1"
  // has eleven and becomes "Recta.", while the accented case has twelve characters and is cut
  // after five whole letters.
  const Cas cas[] = {
      {"Circulaire", "Fondation Circulaire"},     // 10: whole
      {"Rectangula1", "Fondation Recta."},        // 11: cut
      {"Carrée", "Fondation Carrée"},
      {"éééééééééééé", "Fondation ééééé."},       // characters, not bytes
      {"", "Fondation "},
  };
  for (const Cas& k : cas) {
    EntreeCroquis e = rectangle();
    e.typeFondation = k.type;
    EXPECT_EQ(construction(e).textes.front().texte, k.attendu) << k.type;
  }
}

TEST(CroquisFondation, HiddenLabelsAndBlankBoxes) {
  EntreeCroquis e = rectangle();
  e.longueurVisible = false;  // circle
  // An emptied box keeps its caption and unit, hence the two spaces in "Largeur  B :  m"; a hidden
  // label removes the whole line.
  e.largeur.clear();
  e.tnInitial.clear();
  const std::vector<std::string> attendu = {"Fondation Recta.", "Largeur  B :  m", "( D = 1.2 m )",
                                            "TN initial : ", "TN final : -0.2"};
  EXPECT_EQ(textes(construction(e)), attendu);
  e.largeurVisible = false;
  // Six captions less the two hidden ones leave four.
  EXPECT_EQ(construction(e).textes.size(), 4u);
}
