/*
 * Prints a curve page on a recording canvas, which keeps drawing calls as lines of text, and
 * compares those lines with positions worked out from the page size. The page context gives the
 * title block its texts, the picture takes the upper part of the page, and the study number picks
 * one title for the block. The last tests check plain layout functions for the printed page and
 * for the curve window.
 */
#include "legacy/curves/page_courbe.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "legacy/curves/disposition_courbes.h"
#include "printing/display_list.h"
#include "printing/recording_canvas.h"

using namespace gelva;
using namespace gelva::legacy;
using namespace gelva::printing;

namespace {

// A printable area of 15000 x 10000 units.
class Page15000 : public RecordingCanvas {
 public:
  // Round sizes let the expected numbers be read as fractions: 750 is 0.05 of the width and 8500
  // is 0.85 of the height.
  double ScaleWidth() const override { return 15000; }
  double ScaleHeight() const override { return 10000; }
};

struct Image : Picture {
  std::string nom;
  explicit Image(std::string n) : nom(std::move(n)) {}
  std::string name() const override { return nom; }
};

PageContext contexte() {
  PageContext x;
  x.Nom_Produit = "GELVA";
  x.Libelle_Version = "v2";
  x.Utilisateur1 = std::string(30, 'a');  // 3000 units wide at 10 points on the recording canvas
  x.Utilisateur2 = "";
  x.Titre_Projet = "Pont";
  x.Commentaire1 = "c1";
  x.Commentaire2 = "c2";
  // The blanks at both ends must not reach the page: the footer is expected to show the path
  // without them.
  x.Chemin_Projet = "  /etudes/pont.gvx ";
  x.studyTitles = {"cal", "dor", "hal", "jor", "que", "sar", "tar", "win"};
  x.date = "13/12/2026";
  x.time = "08:00";
  return x;
}

std::vector<std::string> textes(const RecordingCanvas& c) {
  std::vector<std::string> t;
  for (const auto& op : c.operations())
    if (op.rfind("text ", 0) == 0) t.push_back(op);
  return t;
}

// Compares whole operations, so a shift of one unit or another type size makes the search fail.
bool contient(const std::vector<std::string>& ops, const std::string& op) {
  return std::find(ops.begin(), ops.end(), op) != ops.end();
}

TEST(CurvePrintout, PageOfFifteenThousandByTenThousand) {
  Page15000 c;
  const Image logo("logo");
  PageContext x = contexte();
  x.logo = &logo;
  imprimeCourbe(c, x, Image("Graph1"), 3);
  const auto& ops = c.operations();
  EXPECT_EQ(ops.front(), "orientation landscape");
  EXPECT_TRUE(contient(ops, "picture Graph1 750 500 13500 8000"));
  EXPECT_TRUE(contient(ops, "picture logo 900 8700 600 600"));
  for (const char* trait : {"line 750 8500 14250 8500 w1 s0 c000000", "line 3450 8500 3450 9500 w1 s0 c000000",
                            "line 9750 8500 9750 9500 w1 s0 c000000", "line 750 9500 14250 9500 w1 s0 c000000"})
    EXPECT_TRUE(contient(ops, trait)) << trait;
  // The chart comes before the frame; the page ends once.
  EXPECT_LT(std::find(ops.begin(), ops.end(), "picture Graph1 750 500 13500 8000") - ops.begin(),
            std::find(ops.begin(), ops.end(), "line 750 500 14250 500 w1 s0 c000000") - ops.begin());
  EXPECT_EQ(c.documents(), 1);
  EXPECT_EQ(ops.back(), "enddoc");

  const auto t = textes(c);
  EXPECT_TRUE(contient(t, "text 1650 8600 Arial 14 - |GELVA|"));
  EXPECT_TRUE(contient(t, "text 1650 8900 Arial 10 - |v2|"));
  EXPECT_TRUE(contient(t, "text 1650 9200 Arial 12 - |KESTOVAN|"));
  EXPECT_TRUE(contient(t, "text 11250 8600 Arial 10 - |Etude réalisée par :|"));
  // 3000 wide: 9750 + (4500 - 3000) / 2.
  EXPECT_TRUE(contient(t, "text 10500 8900 Arial 10 b |" + std::string(30, 'a') + "|"));
  // Study 3 takes the third title, hal, as the second of four rows set 240 apart from 8600.
  EXPECT_TRUE(contient(t, "text 3600 8600 Arial 10 - |Pont|"));
  EXPECT_TRUE(contient(t, "text 3600 8840 Arial 10 - |hal|"));
  EXPECT_TRUE(contient(t, "text 3600 9080 Arial 10 - |c1|"));
  EXPECT_TRUE(contient(t, "text 3600 9320 Arial 10 - |c2|"));
  EXPECT_TRUE(contient(t, "text 900 9550 Arial 6 - |Fichier de sauvegarde du Projet : /etudes/pont.gvx - 13/12/2026 - 08:00|"));
}

TEST(CurvePrintout, StudyTitleByKind) {
  // Study 0 has no title, so the column holds three texts instead of four; study 8 takes the last
  // of the eight titles.
  const struct {
    int etude;
    std::vector<std::string> colonne;
  } cas[] = {
      {0, {"Pont", "c1", "c2"}},        // kinds 4, 7 and 10
      {8, {"Pont", "win", "c1", "c2"}}, // kind 8
      {2, {"Pont", "dor", "c1", "c2"}},
  };
  for (const auto& k : cas) {
    Page15000 c;
    PageContext x = contexte();
    x.Chemin_Projet = "";
    imprimeCourbe(c, x, Image("Graph1"), k.etude);
    std::vector<std::string> colonne;
    for (const auto& op : textes(c))
      if (op.rfind("text 3600 ", 0) == 0) colonne.push_back(op.substr(op.find('|') + 1, op.size() - op.find('|') - 2));
    EXPECT_EQ(colonne, k.colonne) << k.etude;
    EXPECT_TRUE(contient(textes(c), "text 900 9550 Arial 6 - |Fichier de sauvegarde du Projet :  - 13/12/2026 - 08:00|"));
  }
}

// An author line wider than its cell (0.65 to 0.95 of the width) is printed whole, in smaller
// type, inside the cell.
TEST(CurvePrintout, WideAuthorLineStaysInItsCell) {
  Page15000 c;
  PageContext x = contexte();
  x.Utilisateur1 = std::string(50, 'w');  // 5000 wide at 10 points
  imprimeCourbe(c, x, Image("Graph1"), 0);
  // Without this flag the test would pass when the line was not printed at all, since the loop
  // would check nothing.
  bool trouve = false;
  for (const auto& t : gelva::testing::recordedTexts(c)) {
    if (t.text != std::string(50, 'w')) continue;
    trouve = true;
    // A second canvas set to the recorded size and to bold measures the line as printed; at 10
    // points it would be 5000 wide in a cell of 4500.
    Page15000 mesure;
    mesure.setFontSize(t.size);
    mesure.setBold(true);
    EXPECT_LT(t.size, 10);
    EXPECT_GE(t.x, 0.65 * 15000);
    EXPECT_LE(t.x + mesure.TextWidth(t.text), 0.95 * 15000);
  }
  EXPECT_TRUE(trouve);
}

TEST(CurvePrintout, PageTextSizesKeepTheLegend) {
  // The first three sizes come out 50 lower and the fourth is unchanged.
  EXPECT_EQ(taillesImpression({125, 100, 100, 125}), (TaillesTextes{75, 50, 50, 125}));
  // The products are rounded to whole units: 0.9 x 15001 = 13500.9 gives 13501, and 0.05 x 15001 =
  // 750.05 gives 750.
  EXPECT_EQ(rectangleGrapheImprime(15001, 10001), (Place{750, 500, 13501, 8001}));
}

TEST(CurveWindowLayout, PlacesAtAnInnerSize) {
  const DispositionForm34 d = disposeForm34(10000, 8000);
  // Graph1 starts at 0.01 of each side and takes 0.98 of the width and 0.85 of the height; the
  // buttons stand at 0.9 of the height, at 0.2 and 0.6 of the width.
  EXPECT_EQ(d.Graph1, (Place{100, 80, 9800, 6800}));
  EXPECT_EQ(d.Command1, (Place{2000, 7200, 2000, 375}));
  EXPECT_EQ(d.Command2, (Place{6000, 7200, 2000, 375}));
}

}  // namespace
