#include "calc/calvorin/plan_tassement.h"

#include <gtest/gtest.h>

#include "calc/calvorin/exemple_calvorin.h"
#include "calc/calvorin/plan_tassement_page.h"
#include "printing/page_context.h"
#include "printing/recording_canvas.h"
#include "scratch_folder.h"

using namespace gelva;
using namespace gelva::calvorin;

namespace {

// Point 1 at -10.21 then -10.24 (two levels that round alike), its inner level -10.24 on two
// rows; point 2 at -10.21 with a heave; point 3, absent from the data, at -10.21.
const char* const kTable =
    "Dallage atelier\r\n"
    "Tassements aux points de calcul\r\n"
    "  Point   Z   Sigma\r\n"
    "1 -10.21 12.5 0.0123 0.011 0.0135 0 0 0\r\n"
    "1 -10.24 12 0.0120 0.010 0.0130 0 0 0\r\n"
    "1 -10.24 13 0.0118 0.010 0.0129 1 0 0\r\n"
    "#zembo###\r\n"
    "2 -10.21 3 -0.002 -0.001 -0.003 0 0 0\r\n"
    "3 -10.21 3 0.5 0.5 0.5 0 0 0\r\n";

std::vector<std::string> libelles(const Plan& p) {
  std::vector<std::string> r;
  for (const auto& pt : p.points) r.push_back(pt.libelle);
  return r;
}

}  // namespace

TEST(PlanTassement, LevelsOfPointOneAsWritten) {
  const TableTassements t = lisTableTassements(kTable);
  EXPECT_EQ(t.niveaux, (std::vector<std::string>{"-10.21", "-10.24"}));
  EXPECT_EQ(t.lignes.size(), 5U);
}

TEST(PlanTassement, RowsOfTheChosenLevelOnly) {
  const TableTassements t = lisTableTassements(kTable);
  const DonneesCalvorin d = gelva::testing::exempleCalvorin();  // points 1 and 2
  struct Case {
    const char* niveau;
    Tassement tassement;
    std::vector<std::string> attendus;
  } const cases[] = {
      // Point 3 is not in the data: skipped. Point 2's heave shows as a positive value.
      {"-10.21", Tassement::UnD, {"-1.23E-02", "2.00E-03"}},
      {"-10.21", Tassement::Oedometrique, {"-1.35E-02", "3.00E-03"}},
      // The inner level, on two rows of point 1, is drawn twice; -10.21 is not among them.
      {"-10.24", Tassement::TroisD, {"-1.00E-02", "-1.00E-02"}},
      {"-5", Tassement::UnD, {}},
  };
  for (const Case& c : cases) {
    const Plan p = PlanTassement(t, d, c.niveau, c.tassement, false, "Tassements a la cote ");
    EXPECT_EQ(libelles(p), c.attendus) << c.niveau;
    EXPECT_EQ(p.titre, std::string("Tassements a la cote ") + c.niveau);
    for (const auto& pt : p.points) EXPECT_EQ(pt.bulle, 0);
  }
}

TEST(PlanTassement, PositionsColoursAndBubbles) {
  const TableTassements t = lisTableTassements(kTable);
  const Plan p = PlanTassement(t, gelva::testing::exempleCalvorin(), "-10.21", Tassement::UnD, true, "");
  ASSERT_EQ(p.points.size(), 2U);
  EXPECT_DOUBLE_EQ(p.points[0].x, 5);
  EXPECT_DOUBLE_EQ(p.points[0].y, 2.5);
  EXPECT_DOUBLE_EQ(p.points[1].x, 12);
  EXPECT_DOUBLE_EQ(p.points[1].y, -3);
  EXPECT_EQ(p.points[0].couleur, 33);
  EXPECT_EQ(p.points[1].couleur, 34);
  EXPECT_FLOAT_EQ(static_cast<float>(p.points[0].bulle), 0.0123F);
  EXPECT_EQ(codeSuivant(126), 127);
  EXPECT_EQ(codeSuivant(127), 33);
}

// Many rows of one point, far past any former limit: every one of them is read and drawn.
TEST(PlanTassement, NoFixedLimitOnRowsOrPoints) {
  std::string texte = "t\r\nt\r\n";
  for (int r = 0; r < 600; ++r) texte += "1 -2 1 0.01 0.01 0.01\r\n";
  texte += "150 -2 1 0.01 0.01 0.01\r\n";
  const TableTassements t = lisTableTassements(texte);
  EXPECT_EQ(t.lignes.size(), 601U);
  EXPECT_EQ(t.niveaux.size(), 1U);
  const Plan p = PlanTassement(t, gelva::testing::exempleCalvorin(), "-2", Tassement::UnD, false, "");
  EXPECT_EQ(p.points.size(), 600U);  // point 150 is not in the data
  EXPECT_EQ(p.points[95].couleur, 33);
}

TEST(PlanTassement, FileErrors) {
  gelva::testing::ScratchFolder dossier;
  FileError e;
  EXPECT_TRUE(lisTableTassements(dossier / "absent.A01", &e).lignes.empty());
  EXPECT_TRUE(e);
  gelva::testing::putBytes(dossier / "court.A01", "titre seul\r\n");
  e = {};
  lisTableTassements(dossier / "court.A01", &e);
  EXPECT_TRUE(e);
}

// X and Y at one scale, the plan centred in its box: a square stays square.
TEST(PlanTassement, OneScaleForXAndY) {
  Plan carre;
  carre.points = {{0, 0, 33, "a", 0}, {10, 0, 33, "b", 0}, {0, 10, 33, "c", 0}, {10, 10, 33, "d", 0}};
  struct Cas {
    double largeur, hauteur;
    std::pair<double, double> basGauche, hautDroit;
  } cas[] = {
      {200, 100, {50, 100}, {150, 0}},   // wider than high: centred across
      {100, 300, {0, 200}, {100, 100}},  // higher than wide: centred down
  };
  for (const Cas& k : cas) {
    const CadragePlan c = cadragePlan(carre, 0, 0, k.largeur, k.hauteur);
    EXPECT_EQ(c.position(carre.points[0]), k.basGauche) << k.largeur;
    EXPECT_EQ(c.position(carre.points[3]), k.hautDroit) << k.largeur;
  }
  // A single point stands in the middle.
  Plan seul;
  seul.points = {{3, 4, 33, "a", 0}};
  EXPECT_EQ(cadragePlan(seul, 10, 20, 100, 50).position(seul.points[0]), (std::pair<double, double>{60, 45}));
}

// On a landscape chart page with its title block; the bubbles, circles in colour or grey, come
// before every label, which is black: no bubble covers a value.
TEST(PlanTassement, PrintedInItsFrameInColourOrGrey) {
  Plan plan;
  plan.titre = "Tassements a la cote -4";
  plan.points = {{0, 0, 33, "-1.00E-02", 0.01}, {10, 5, 34, "-5.00E-03", 0.005}};
  printing::PageContext page;
  page.Utilisateur1 = "Bureau d'études";
  // Another module's window used last: the page still names CALVORIN's study.
  page.Module_Courant = 7;
  page.studyTitles[0] = "Remblai d'accès";
  for (const bool couleurs : {true, false}) {
    printing::RecordingCanvas c;
    imprimePlan(c, plan, couleurs, page);
    const std::string t = c.text();
    SCOPED_TRACE(couleurs);
    EXPECT_EQ(c.orientation(), printing::Orientation::Landscape);
    EXPECT_EQ(c.documents(), 1);
    // The frame where a printed chart stands: 7 % in, 15 % down, 86 % wide.
    EXPECT_NE(t.find("line 1178.66 1785.9 15659.34 1785.9"), std::string::npos) << t;
    EXPECT_NE(t.find("|Tassements a la cote -4|"), std::string::npos);
    EXPECT_NE(t.find("|-1.00E-02|"), std::string::npos);
    EXPECT_NE(t.find("|-5.00E-03|"), std::string::npos);
    EXPECT_NE(t.find("|Etude réalisée par :|"), std::string::npos);
    EXPECT_NE(t.find("|Bureau d'études|"), std::string::npos);
    EXPECT_NE(t.find("|Etude : Remblai d'accès|"), std::string::npos);
    const bool grise = t.find(" cC0C0C0") != std::string::npos;
    EXPECT_EQ(grise, !couleurs) << t;
    EXPECT_EQ(t.find("box "), std::string::npos) << "a filled box would hide what is under it";
    // Both bubbles, drawn as outlines, come before the first label.
    const size_t premierLibelle = t.find("|-1.00E-02|");
    size_t segments = 0;
    for (size_t p = t.find("\nline "); p != std::string::npos && p < premierLibelle; p = t.find("\nline ", p + 1))
      segments += t.compare(t.find(" c", t.find(" s", p)), 8, " c000000") != 0;
    EXPECT_GE(segments, 2u * 36u);
  }
  EXPECT_NE(couleurCode(33), couleurCode(34));
  EXPECT_EQ(couleurCode(33), couleurCode(33 + 14));
}
