/*
 * Checks that each project text holding characters the save cannot keep is reported once, with
 * those characters in order and, for a soil layer, its number.
 */
#include <gtest/gtest.h>

#include "project/unsavable_text.h"

using namespace gelva;

TEST(UnsavableText, NamesEachFieldWithItsLostCharacters) {
  using F = UnsavableText::Field;
  Projet p;
  p.Numero_Affaire = "A-12";
  p.Titre_Projet = "q ≤ qa, ω";
  p.Commentaire2 = "déjà vu ≤";
  p.Base.Nb_Sols = 2;
  p.Base.Noms_Sols[1] = "Argile à silex";
  p.Base.Noms_Sols[2] = "Sable γ";
  const auto lost = unsavableTexts(p);
  ASSERT_EQ(lost.size(), 3u);
  EXPECT_EQ(lost[0].field, F::Titre_Projet);
  EXPECT_EQ(lost[0].characters, "≤ω");
  EXPECT_EQ(lost[1].field, F::Commentaire2);
  EXPECT_EQ(lost[1].characters, "≤");
  EXPECT_EQ(lost[2].field, F::Couche);
  EXPECT_EQ(lost[2].layer, 2);
  EXPECT_EQ(lost[2].characters, "γ");

  // Accents, the en dash and € pass; lowering Nb_Sols excludes layer 2, whose γ is still stored.
  p.Titre_Projet = "Pont sur l'Ardèche – lot 2 €";
  p.Commentaire2.clear();
  p.Base.Nb_Sols = 1;
  EXPECT_TRUE(unsavableTexts(p).empty());
}
