/*
 * Checks the text lines built for the soil database table, first with no layer, then with twelve.
 * The lines run separator, two headings, separator, one line per layer, closing separator, which
 * makes five plus the number of layers. Widths are counted in characters, whereas the substr
 * offsets count bytes.
 */
#include <gtest/gtest.h>

#include "soildb/tableau_liste_base.h"

using namespace gelva::soildb;

namespace {
// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "è" takes two bytes and
// counts once.
size_t characters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

TEST(DatabaseListingTable, EmptyDatabaseGivesHeadingsBetweenSeparators) {
  const auto lines = lignesTableauBase(BaseSols{});
  ASSERT_EQ(lines.size(), 5u);
  const std::string separator = "      " + std::string(212, '-');
  EXPECT_EQ(lines[0], separator);
  EXPECT_EQ(lines[3], separator);
  EXPECT_EQ(lines[4], separator);
  EXPECT_TRUE(lines[1].starts_with("      |n° |         Nom de la couche          |Module |"));
  EXPECT_TRUE(lines[2].starts_with("      |   |" + std::string(35, ' ') + "|d'Young|"));
  EXPECT_TRUE(lines[2].ends_with("|  de frottement   | de réaction |"));
  for (const auto& l : lines) EXPECT_EQ(characters(l), 218u) << l;
}

TEST(DatabaseListingTable, LayerLinesKeepTheirFields) {
  BaseSols b;
  b.Nb_Sols = 12;
  for (int i = 1; i <= 12; ++i) b.Noms_Sols[i] = "Couche " + std::to_string(i);
  b.Noms_Sols[7] = "Argile très plastique grise à noire, 40c";  // 40 characters
  b.Caract_Sols[1][7] = "123456789";  // longer than the 7 of its field
  b.Caract_Sols[2][7] = "   ";
  b.Caract_Sols[12][12] = "12000";
  const auto lines = lignesTableauBase(b);
  ASSERT_EQ(lines.size(), 17u);
  // Four lines precede the layers, so layer i stands at index 3 + i, layer 7 at 10.
  const std::string& l7 = lines[4 + 6];
  EXPECT_EQ(l7.substr(0, 11), "      |  7|");
  // The name is cut to 35 characters, losing ", 40c", while the nine-character E stays whole.
  EXPECT_EQ(l7.substr(11), "Argile très plastique grise à noire|123456789|           |" + std::string(15, ' ') + "|" +
                               std::string(11, ' ') + "|" + std::string(8, ' ') + "|" + std::string(19, ' ') + "|" +
                               std::string(19, ' ') + "|" + std::string(13, ' ') + "|" + std::string(10, ' ') + "|" +
                               std::string(15, ' ') + "|" + std::string(18, ' ') + "|" + std::string(13, ' ') + "|");
  EXPECT_EQ(characters(l7), 220u);  // the long E pushes the line two characters further
  const std::string& l12 = lines[4 + 11];
  EXPECT_EQ(l12.substr(0, 11 + 36), "      | 12|Couche 12" + std::string(26, ' ') + "|");
  // The last 14 bytes are a 13-character field and its bar: 12000 is set right behind 8 blanks.
  EXPECT_EQ(l12.substr(l12.size() - 14), "        12000|");
  EXPECT_EQ(characters(l12), 218u);
}
