/*
 * Checks that excerpt keeps the start of a text up to a limit, puts a ? for what it cannot show
 * and adds an ellipsis when it cuts.
 */
#include "base/text_excerpt.h"

#include <gtest/gtest.h>

using namespace gelva;

TEST(TextExcerpt, ShortStartWithWhatCannotBeShownReplaced) {
  const struct {
    const char* nom;
    std::string texte;
    // Counted in characters shown, not bytes; the ellipsis comes on top, so "abcdefgh" at 5 gives
    // six characters.
    size_t max;
    std::string extrait;
  } cas[] = {
      {"short text whole", "12,5", 40, "12,5"},
      {"accented letters kept whole", "Argile àé", 40, "Argile àé"},
      {"cut after the limit", "abcdefgh", 5, "abcde…"},
      {"cut between characters, not bytes", "ééééé", 3, "ééé…"},
      {"control codes", std::string("a\tb\0c\x7f", 6), 40, "a?b?c?"},
      {"bytes that are no UTF-8", "\xff\xfe" "1\xc3", 40, "??1?"},
      {"C1 codes and the replacement character", "\xc2\x85x\xef\xbf\xbd", 40, "?x?"},
      {"a binary line", std::string(5000, '\x01'), 40, std::string(40, '?') + "…"},
  };
  for (const auto& c : cas) EXPECT_EQ(excerpt(c.texte, c.max), c.extrait) << c.nom;
}
