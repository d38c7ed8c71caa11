#include "base/joined_texts.h"

#include <gtest/gtest.h>

using namespace gelva;

// A blank part takes its separator with it, wherever it stands.
TEST(JoinedTexts, BlankPartsLeaveNoSeparator) {
  EXPECT_EQ(joinedNonEmpty({"Essai pieu et semelle", ""}), "Essai pieu et semelle");
  EXPECT_EQ(joinedNonEmpty({"", "14/12/2026 20:00:36"}), "14/12/2026 20:00:36");
  EXPECT_EQ(joinedNonEmpty({"  ", "Pieu P1", "Quai"}), "Pieu P1 - Quai");
  EXPECT_EQ(joinedNonEmpty({"a", "", "b"}, " / "), "a / b");
  EXPECT_EQ(joinedNonEmpty({"", " "}), "");
  // What is kept is kept as it stands, its own blanks included.
  EXPECT_EQ(joinedNonEmpty({" Titre ", "Étude"}), " Titre  - Étude");
}
