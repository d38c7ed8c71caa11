/*
 * Checks the round trip between a chart and its formatting dialog. chargeMiseForme fills a
 * ChampsMiseForme from a ModeleGraphe for one kind of element, the test edits those fields as a
 * user would, and Applique_Page writes them back or refuses them with a message number. When
 * Applique_Page also gets the fields as they were loaded, it writes only those that differ. For
 * automatic scales the loader takes the scales computed by disposition, so the boxes show what is
 * drawn at a given size.
 */
#include <gtest/gtest.h>

#include "base/number_forms.h"
#include "charts/disposition_graphe.h"
#include "charts/echelle_auto.h"
#include "charts/mise_forme.h"
#include "charts/services_graphe.h"
#include "translation/french_tables.h"

using namespace gelva::charts;

namespace {

// Two curves, set up as every caller does, fixed scales 0..10 on both axes.
ModeleGraphe twoCurves() {
  // Each curve takes two columns of the table; the tests reach the curves as series 1 and 3 and
  // use 9 as a series the chart does not have.
  ModeleGraphe g;
  Init_Graphique(g, 16, "Titre", "x", "y", true, 1);
  int16_t serie = 0;
  Affecte_Donnees(g, {{0.0, 0.0, 1.0, 1.0}, {10.0, 10.0, 5.0, 2.0}}, serie, true);
  // Fixed bounds make the texts of the scale boxes, such as "10", independent of the size at which
  // the chart is drawn. The fields are the automatic flag, minimum, maximum, major and minor
  // divisions.
  for (Axe& a : g.axes) a.echelle = {false, 0, 10, 5, 2};
  return g;
}

// Applies the fields without the ones first loaded, so a box left alone is written too. The
// element that Applique_Page reports is dropped here; tests that need it call Applique_Page
// themselves.
Application ok(ChampsMiseForme& c, ModeleGraphe& g, int serie = 1) {
  int16_t element = 0;
  return Applique_Page(c, g, element, serie);
}

}  // namespace

TEST(ChartFormatting, PagesByKind) {
  const ModeleGraphe g = twoCurves();
  // Kind 6, the axes, opens four pages at once; each other kind here opens one.
  struct Case {
    int16_t kind;
    std::array<bool, 8> pages;
  } cases[] = {
      {1, {0, 0, 0, 0, 0, 1, 0, 0}}, {2, {0, 0, 1, 0, 0, 0, 0, 0}}, {5, {0, 0, 0, 0, 1, 0, 0, 0}},
      {6, {1, 1, 0, 1, 0, 0, 1, 0}}, {7, {0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    ChampsMiseForme f = chargeMiseForme(g, c.kind, 1);
    EXPECT_EQ(f.pages, c.pages) << c.kind;
    // The pages shown are enough to find the kind again, so no two kinds may share the same set.
    EXPECT_EQ(elementDesPages(f), c.kind) << c.kind;
  }
}

TEST(ChartFormatting, AxisPagesApplyToBothAxes) {
  ModeleGraphe g = twoCurves();
  ChampsMiseForme c = chargeMiseForme(g, 6, 0);
  EXPECT_EQ(c.axeX.maximum, "10");
  EXPECT_EQ(c.axeX.coupe, "-1000000");
  EXPECT_EQ(c.axeY.coupe, "0");
  EXPECT_EQ(c.axeX.taille, "7");
  EXPECT_EQ(c.principal.option, 0);  // solid grid pens: "Automatique"
  EXPECT_FALSE(c.principal.listeActive);
  EXPECT_FALSE(c.scientifique);
  EXPECT_EQ(c.decimales, "0");

  c.axeX.maximum = " 20 ";
  c.axeY.minimum = "-5";
  c.axeX.principale = "2.5";  // halves to even: 2
  // A title made of spaces is kept as typed but hides the axis title.
  c.axeX.titre = "   ";
  c.axeX.styles = {true, true, false};
  c.axeY.titre = "z";
  c.scientifique = true;
  c.decimales = "2";
  // Option 1 writes pen 0. Option 2 takes the pen from the list, whose entry 0 is pen 7.
  choixQuadrillage(c.principal, 1);
  choixQuadrillage(c.secondaire, 2);
  c.secondaire.liste = 0;
  // Starts at 0 to show that Applique_Page sets it to the kind of the pages it applied.
  int16_t element = 0;
  ASSERT_TRUE(Applique_Page(c, g, element, 0).appliquee);
  EXPECT_EQ(element, 6);
  EXPECT_EQ(c.axeX.maximum, "20");  // trimmed in place
  const Axe& x = g.axes[kAxeX];
  EXPECT_FALSE(x.echelle.automatique);
  EXPECT_EQ(x.echelle.maximum, 20);
  EXPECT_EQ(x.echelle.divisionsPrincipales, 2);
  EXPECT_EQ(x.titre, "   ");
  EXPECT_FALSE(x.titreVisible);
  EXPECT_TRUE(x.policeTitre.gras);
  EXPECT_TRUE(x.policeTitre.italique);
  EXPECT_EQ(g.axes[kAxeY].echelle.minimum, -5);
  EXPECT_TRUE(g.axes[kAxeY].titreVisible);
  for (const Axe& a : g.axes) {
    // The dialog has one number format and one pair of grid frames, so both axes receive the same
    // values.
    EXPECT_EQ(a.format, "0.00e00");
    EXPECT_EQ(a.stylePrincipal, 0);
    EXPECT_EQ(a.styleSecondaire, 7);
    EXPECT_FALSE(a.croisementAutomatique);
  }
  // Reopening shows what was written, bold and italic both ticked.
  const ChampsMiseForme again = chargeMiseForme(g, 6, 0);
  EXPECT_TRUE(again.scientifique);
  EXPECT_EQ(again.decimales, "2");
  EXPECT_EQ((again.axeX.styles), (StylesPolice{true, true, false}));
  EXPECT_EQ(again.principal.option, 1);
  EXPECT_EQ(again.secondaire.option, 2);
  EXPECT_EQ(again.secondaire.liste, 0);
}

namespace {

// The refusal's text as the French message file gives it, its %1 filled.
std::string refusal(const Application& a) {
  // Static, so the French tables are loaded once and shared by the cases.
  static const gelva::translation::LanguageTables french = gelva::testing::frenchTables();
  // An empty text stands for a result without a message, so comparing it with an expected refusal
  // fails plainly instead of reading an empty optional.
  if (!a.message) return {};
  std::string text = french.TabERR(*a.message);
  // Each argument replaces the first %1 still in the text; here it is the axis letter.
  for (const std::string& argument : a.arguments)
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, argument);
  return text;
}

}  // namespace

// A refused value writes nothing, and the refusal says why.
TEST(ChartFormatting, RefusedValuesWriteNothing) {
  const std::string numbers = "Les valeurs des échelles doivent être numériques.";
  const std::string sizes = "Une taille de police ou de marque doit être un nombre strictement positif, une épaisseur "
                            "ou une taille de cadre un nombre positif ou nul.";
  // The edits are lambdas without captures, which convert to the plain function pointer held in
  // each case.
  struct Case {
    const char* name;
    void (*edit)(ChampsMiseForme&);
    std::string why;
  } cases[] = {
      {"a scale box of letters", [](ChampsMiseForme& c) { c.axeY.maximum = "abc"; }, numbers},
      {"an empty scale box", [](ChampsMiseForme& c) { c.axeX.secondaire = ""; }, numbers},
      {"a crossing of letters", [](ChampsMiseForme& c) { c.axeX.coupe = "bas"; }, numbers},
      {"minimum above maximum", [](ChampsMiseForme& c) { c.axeX.minimum = "150"; },
       "Le minimum de l'échelle de l'axe X est supérieur à son maximum."},
      {"minimum equal to maximum", [](ChampsMiseForme& c) { c.axeY.minimum = "10"; },
       "Le minimum et le maximum de l'échelle de l'axe Y sont égaux : une échelle va d'une valeur à une valeur "
       "plus grande."},
      {"no major division", [](ChampsMiseForme& c) { c.axeY.principale = "0.4"; },
       "L'unité principale de l'axe Y doit compter de 1 à 32767 divisions, l'unité secondaire de 0 à 32767."},
      {"minor divisions beyond 16 bits", [](ChampsMiseForme& c) { c.axeX.secondaire = "40000"; },
       "L'unité principale de l'axe X doit compter de 1 à 32767 divisions, l'unité secondaire de 0 à 32767."},
      {"a font size of letters", [](ChampsMiseForme& c) { c.axeX.taille = "grand"; }, sizes},
      {"a font size of 0", [](ChampsMiseForme& c) { c.axeY.taille = "0"; }, sizes},
  };
  for (const auto& k : cases) {
    ModeleGraphe g = twoCurves();
    ChampsMiseForme c = chargeMiseForme(g, 6, 0);
    // This also raises the X maximum that the cases are judged against: a minimum of 150 is
    // refused against 99, not against 10.
    c.axeX.maximum = "99";  // a good value beside the bad one is not written either
    // A valid format change as well: if it were written before the refusal, the X format would be
    // "0.000" instead of empty.
    c.decimales = "3";
    k.edit(c);
    const Application a = ok(c, g);
    EXPECT_FALSE(a.appliquee) << k.name;
    EXPECT_EQ(refusal(a), k.why) << k.name;
    // Some bad values sit on the Y axis, so an X maximum still at 10 shows that both axes are
    // checked before the first write.
    EXPECT_EQ(g.axes[kAxeX].echelle.maximum, 10) << k.name;
    EXPECT_EQ(g.axes[kAxeX].format, "") << k.name;
  }

  // These pages share one refusal about sizes. Its limits differ: a font or marker size must be
  // above 0, while a thickness or frame width may be 0.
  struct Other {
    const char* name;
    int16_t kind;
    void (*edit)(ChampsMiseForme&);
  } others[] = {
      {"a negative frame width", 1, [](ChampsMiseForme& c) { c.cadre = true; c.tailleCadre = "-2"; }},
      {"a title size of 0", 2, [](ChampsMiseForme& c) { c.tailleTitre = "0"; }},
      {"a thickness of letters", 7, [](ChampsMiseForme& c) { c.epaisseur = "épais"; }},
      {"a negative thickness", 7, [](ChampsMiseForme& c) { c.epaisseur = "-30"; }},
      {"a marker size of 0", 7, [](ChampsMiseForme& c) { c.marques = true; c.tailleMarque = "0"; }},
  };
  for (const auto& k : others) {
    ModeleGraphe g = twoCurves();
    // A copy taken before the dialog opens, against which the chart is compared after the refusal.
    const ModeleGraphe before = g;
    ChampsMiseForme c = chargeMiseForme(g, k.kind, 1);
    // Valid changes beside the bad one: a title or pen style written before the check would differ
    // from the copy.
    c.titre = "autre";
    c.styleCourbe = 0;
    k.edit(c);
    EXPECT_EQ(refusal(ok(c, g)), sizes) << k.name;
    EXPECT_EQ(g.titre.texte, before.titre.texte) << k.name;
    EXPECT_EQ(g.fond.largeurCadre, before.fond.largeurCadre) << k.name;
    EXPECT_EQ(g.serie(1)->styleTrait, before.serie(1)->styleTrait) << k.name;
  }
}

// "OK" on the axis pages writes what the user changed there and leaves the rest as it was: an
// automatic scale stays automatic, labels keep their own form, the other axis's grid pens and
// a crossing left alone keep theirs.
TEST(ChartFormatting, OkWritesOnlyWhatTheUserChanged) {
  ModeleGraphe g;
  Init_Graphique(g, 16, "", "pl - po (kPa)", "Cote (m)", false, 1);
  int16_t serie = 0;
  // The three abscissas are equal, so the X data has no extent of its own and its bounds come from
  // the automatic scale.
  Affecte_Donnees(g, {{1000.0, 0.0}, {1000.0, -2.0}, {1000.0, -5.0}}, serie, true);
  g.axes[kAxeY].stylePrincipal = 2;  // the Y axis's own grid pen, which the dialog does not read
  g.axes[kAxeX].croisementAutomatique = true;
  const Disposition d = disposition(g, 300, 400);
  // The same loaded fields serve the three blocks below as the reference. Each block edits its own
  // copy of them and of the chart, so no block sees the changes of another.
  const ChampsMiseForme charges = chargeMiseForme(g, 6, 0, {d.echelleX, d.echelleY});

  // Nothing changed: nothing written.
  {
    ModeleGraphe h = g;
    ChampsMiseForme c = charges;
    int16_t element = 0;
    ASSERT_TRUE(Applique_Page(c, h, element, 0, &charges).appliquee);
    // The element is reported even when no field has changed.
    EXPECT_EQ(element, 6);
    for (int a : {kAxeX, kAxeY}) {
      const Axe &before = g.axes[static_cast<size_t>(a)], &after = h.axes[static_cast<size_t>(a)];
      EXPECT_EQ(after.echelle.automatique, before.echelle.automatique) << a;
      EXPECT_EQ(after.format, before.format) << a;
      EXPECT_EQ(after.stylePrincipal, before.stylePrincipal) << a;
      EXPECT_EQ(after.croisementAutomatique, before.croisementAutomatique) << a;
      EXPECT_EQ(after.titre, before.titre) << a;
    }
  }
  // The Y scale typed: only it is written.
  {
    ModeleGraphe h = g;
    ChampsMiseForme c = charges;
    c.axeY.maximum = "-1";
    c.axeY.minimum = "-2";
    // From -2 to -1 in 5 divisions the step is 0.2, which gives the six labels checked below.
    c.axeY.principale = "5";
    int16_t element = 0;
    ASSERT_TRUE(Applique_Page(c, h, element, 0, &charges).appliquee);
    EXPECT_FALSE(h.axes[kAxeY].echelle.automatique);
    EXPECT_EQ(h.axes[kAxeY].echelle.minimum, -2);
    EXPECT_EQ(h.axes[kAxeY].echelle.maximum, -1);
    EXPECT_EQ(h.axes[kAxeY].echelle.divisionsPrincipales, 5);
    EXPECT_TRUE(h.axes[kAxeX].echelle.automatique);
    EXPECT_TRUE(h.axes[kAxeX].croisementAutomatique);
    // The format stays empty although the labels show one decimal: that decimal comes from the
    // layout and not from the axis.
    for (const Axe& a : h.axes) EXPECT_EQ(a.format, "");
    EXPECT_EQ(h.axes[kAxeY].stylePrincipal, 2);
    EXPECT_EQ(disposition(h, 300, 400).graduationsY.textes,
              (std::vector<std::string>{"-2.0", "-1.8", "-1.6", "-1.4", "-1.2", "-1.0"}));
  }
  // The number format and a grid frame changed: both go to both axes, as they always did.
  {
    ModeleGraphe h = g;
    ChampsMiseForme c = charges;
    c.decimales = "1";
    // Pen 0 replaces the Y axis's own pen 2, since a grid frame that was changed applies to both
    // axes.
    choixQuadrillage(c.principal, 1);
    int16_t element = 0;
    ASSERT_TRUE(Applique_Page(c, h, element, 0, &charges).appliquee);
    for (const Axe& a : h.axes) {
      EXPECT_EQ(a.format, "0.0");
      EXPECT_EQ(a.stylePrincipal, 0);
    }
    EXPECT_TRUE(h.axes[kAxeX].echelle.automatique);
  }
}

TEST(ChartFormatting, LabelFormats) {
  // The number of decimals is cut and not rounded: "2.7" gives 2. Letters, an empty box and a
  // negative number give 0, and then the format has no decimal point.
  struct Case {
    std::string decimals;
    bool scientific;
    const char* format;
  } cases[] = {{"2", false, "0.00"}, {"3", true, "0.000e00"}, {"0", true, "0e00"}, {"", false, "0"},
               {"abc", false, "0"}, {"2.7", false, "0.00"}, {"-1", true, "0e00"}};
  for (const auto& k : cases) {
    ChampsMiseForme c;
    c.decimales = k.decimals;
    c.scientifique = k.scientific;
    EXPECT_EQ(formatLabel(c), k.format) << k.decimals;
  }
  // The way back counts the places after the point, 0 and # alike, and stops at the exponent:
  // "0.0#" and "0.00e00" both give 2.
  struct Read {
    const char* format;
    bool scientific;
    const char* decimals;
  } reads[] = {{"0.0#", false, "2"}, {"0.00e00", true, "2"}, {"0e00", true, "0"}, {"", false, "0"},
               {"0.", false, "0"}, {"#,##0.000", false, "3"}};
  for (const auto& k : reads) {
    ModeleGraphe g;
    // Setting the X axis alone is enough, as the dialog takes its format from there.
    g.axes[kAxeX].format = k.format;
    ChampsMiseForme c;
    Format_Label(g, c);
    EXPECT_EQ(c.scientifique, k.scientific) << k.format;
    EXPECT_EQ(c.decimales, k.decimals) << k.format;
  }
}

TEST(ChartFormatting, TitleLegendAndFrame) {
  ModeleGraphe g = twoCurves();
  ChampsMiseForme c = chargeMiseForme(g, 2, 0);
  EXPECT_EQ(c.titre, "Titre");
  EXPECT_EQ(c.policeTitre, "Arial");
  EXPECT_EQ(c.tailleTitre, "9");
  c.stylesTitre = {true, true, true};
  c.tailleTitre = "12abc";  // the title size takes its leading number
  ASSERT_TRUE(ok(c, g).appliquee);
  EXPECT_EQ(g.titre.police.taille, 12);
  // The third style tick of the title is its line wrap, stored on the title and not in its font.
  EXPECT_TRUE(g.titre.retourLigne);
  EXPECT_EQ(chargeMiseForme(g, 2, 0).stylesTitre, (StylesPolice{true, true, true}));

  // Legend: bottom right opens selected; hidden opens with nothing; free keeps the place.
  struct Legend {
    // Choices -1 and 8 leave the stored place as it was: place 2 stays under -1 and place 4 under
    // 8. Another choice is written as the new place, even when the legend was hidden: 5 becomes 1.
    bool visible;
    int place, chosen;
    bool tick;
    int loaded;
    bool visibleAfter;
    int placeAfter;
  } legends[] = {{true, 7, 7, true, 7, true, 7},   {false, 2, -1, false, -1, false, 2},
                 {true, 4, 8, true, 4, true, 4},   {true, 6, 0, true, 6, true, 0},
                 {true, 3, 3, false, 3, false, 3}, {false, 5, 1, true, -1, true, 1}};
  for (const auto& k : legends) {
    ModeleGraphe h = twoCurves();
    h.legende.visible = k.visible;
    h.legende.emplacement = k.place;
    ChampsMiseForme l = chargeMiseForme(h, 5, 0);
    EXPECT_EQ(l.positionLegende, k.loaded);
    EXPECT_EQ(l.legendeVisible, k.visible);
    l.legendeVisible = k.tick;
    l.positionLegende = k.chosen;
    ASSERT_TRUE(ok(l, h).appliquee);
    EXPECT_EQ(h.legende.visible, k.visibleAfter);
    EXPECT_EQ(h.legende.emplacement, k.placeAfter);
  }

  // Frame: styles 1 to 3 open with width "1", style 4 with its own; unticking removes the
  // frame and still writes the width box.
  struct Frame {
    // The list does not follow the style numbers: style 1 is entry 1, style 2 is entry 0, 3 is 2
    // and 4 is 3. A style without an entry, such as 9, still ticks the frame but selects nothing.
    int style;
    float width;
    int entry;
    const char* widthBox;
  } frames[] = {{1, 5, 1, "1"}, {2, 5, 0, "1"}, {3, 5, 2, "1"}, {4, 5, 3, "5"}, {0, 5, -1, ""}, {9, 5, -1, "1"}};
  for (const auto& k : frames) {
    ModeleGraphe h;
    h.fond = {kBlanc, k.style, k.width};
    ChampsMiseForme f = chargeMiseForme(h, 1, 0);
    EXPECT_EQ(f.cadre, k.style != 0) << k.style;
    EXPECT_EQ(f.listeCadre, k.entry) << k.style;
    EXPECT_EQ(f.tailleCadre, k.widthBox) << k.style;
  }
  ModeleGraphe h;
  h.fond = {kBlanc, 3, 5};
  ChampsMiseForme f = chargeMiseForme(h, 1, 0);
  ASSERT_TRUE(ok(f, h).appliquee);
  EXPECT_EQ(h.fond.styleCadre, 3);
  // The box opened with "1" for a width of 5, so an unchanged OK that has no loaded fields to
  // compare with writes 1.
  EXPECT_EQ(h.fond.largeurCadre, 1);
  f.cadre = false;
  f.tailleCadre = "2";
  ASSERT_TRUE(ok(f, h).appliquee);
  EXPECT_EQ(h.fond.styleCadre, 0);
  EXPECT_EQ(h.fond.largeurCadre, 2);
}

TEST(ChartFormatting, CurvePage) {
  struct Case {
    // The list offers five pens in its own order: 7, 8, 2, 6, 1. Any other style opens with -1,
    // and OK must then keep the style instead of replacing it.
    int penStyle;
    int entry;
  } cases[] = {{7, 0}, {8, 1}, {2, 2}, {6, 3}, {1, 4}, {0, -1}, {3, -1}, {4, -1}, {5, -1}, {9, -1}};
  for (const auto& k : cases) {
    ModeleGraphe g = twoCurves();
    g.serie(3)->styleTrait = k.penStyle;
    ChampsMiseForme c = chargeMiseForme(g, 7, 3);
    EXPECT_EQ(c.styleCourbe, k.entry) << k.penStyle;
    ASSERT_TRUE(ok(c, g, 3).appliquee);
    EXPECT_EQ(g.serie(3)->styleTrait, k.penStyle) << "no choice leaves the style";
  }
  ModeleGraphe g = twoCurves();
  g.serie(1)->styleMarque = 13;
  g.serie(1)->tailleMarque = 90;
  ChampsMiseForme c = chargeMiseForme(g, 7, 1);
  EXPECT_TRUE(c.marques);
  EXPECT_TRUE(c.marquesActives);
  EXPECT_EQ(c.tailleMarque, "90");
  EXPECT_EQ(c.styleMarque, 7);  // filled down triangle
  EXPECT_EQ(c.epaisseur, "30");
  c.marques = false;
  // The tick alone changes nothing else; this handler has to run after it to enable or disable the
  // marker fields.
  ChkvoirMarque_Click(c);
  EXPECT_FALSE(c.marquesActives);
  c.marques = true;
  ChkvoirMarque_Click(c);
  // Ticking again puts 120 in the size box, in place of the 90 loaded from the series.
  EXPECT_EQ(c.tailleMarque, "120");
  c.styleMarque = 10;  // none
  c.epaisseur = "60";
  c.styleCourbe = 2;
  ASSERT_TRUE(ok(c, g, 1).appliquee);
  // Entry 10 of the marker list is written as style 15, just as style 13 was loaded as entry 7:
  // the list index is not the stored number.
  EXPECT_EQ(g.serie(1)->styleMarque, 15);
  EXPECT_EQ(g.serie(1)->tailleMarque, 120);
  EXPECT_EQ(g.serie(1)->largeurTrait, 60);
  EXPECT_EQ(g.serie(1)->styleTrait, 2);
  // A series the chart lacks: nothing is written, nothing is said.
  const Application a = ok(c, g, 9);
  EXPECT_FALSE(a.appliquee);
  EXPECT_FALSE(a.message);
}

TEST(ChartFormatting, GridPensOpenByStyle) {
  // Pen 1 opens as option 0, pen 0 as option 1 and the others as option 2, the one that enables
  // the list. A pen the list does not offer, such as 3 or 9, leaves it without a selection.
  struct Case {
    int style, option, entry;
    bool listEnabled;
  } cases[] = {{0, 1, -1, false}, {1, 0, -1, false}, {7, 2, 0, true}, {1 + 1, 2, 2, true}, {3, 2, -1, true},
               {9, 2, -1, true}};
  for (const auto& k : cases) {
    ModeleGraphe g;
    g.axes[kAxeX].stylePrincipal = k.style;
    g.axes[kAxeX].styleSecondaire = k.style;
    g.axes[kAxeY].stylePrincipal = 4;  // the Y axis's pens are not read
    const ChampsMiseForme c = chargeMiseForme(g, 6, 0);
    for (const ChampsQuadrillage& q : {c.principal, c.secondaire}) {
      EXPECT_EQ(q.option, k.option) << k.style;
      EXPECT_EQ(q.liste, k.entry) << k.style;
      EXPECT_EQ(q.listeActive, k.listEnabled) << k.style;
    }
  }
}

// The axis pages show the scale the chart draws at its size: its bounds out to its ticks and
// the divisions of the step it draws. "OK" on them draws the same ticks again.
TEST(ChartFormatting, AxisPagesShowTheStepDrawn) {
  ModeleGraphe g;
  Init_Graphique(g, 16, "", "Ql (kN)", "Cote (m)", false, 1, 0.92f);
  int16_t serie = 0;
  Affecte_Donnees(g, {{100.0, -1.0}, {120.0, -6.0}, {140.0, -12.0}}, serie);
  g.axes[kAxeX].echelle = echelleDepuisZero(g.echelleTracee(kAxeX));  // the results window's axis rule
  // The number of ticks depends on the drawn size, so the layout before and the layout after must
  // use the same 110 by 500.
  const Disposition before = disposition(g, 110, 500);
  ChampsMiseForme c = chargeMiseForme(g, 6, 0, {before.echelleX, before.echelleY});
  EXPECT_EQ(c.axeX.minimum, "0");
  EXPECT_EQ(gelva::Val(c.axeX.maximum), before.graduationsX.valeurs.back());
  EXPECT_GE(gelva::Val(c.axeX.maximum), 140.0);
  // With a minimum of 0 and a maximum of at least 140, a step below 140 means that there are at
  // least two divisions.
  EXPECT_LT(before.graduationsX.pas, 140.0);
  // Divisions lie between ticks, so n ticks make n - 1 of them.
  EXPECT_EQ(gelva::Val(c.axeX.principale), static_cast<double>(before.graduationsX.valeurs.size() - 1));
  ASSERT_TRUE(ok(c, g).appliquee);
  const Disposition after = disposition(g, 110, 500);
  EXPECT_EQ(after.graduationsX.valeurs, before.graduationsX.valeurs);
  EXPECT_EQ(after.graduationsY.valeurs, before.graduationsY.valeurs);
}

// Five divisions typed on a scale from -1E-09 to 1E-09 stay five: the chart draws six ticks
// 4E-10 apart and the dialog opened again shows 5, at the window's size as on a page's.
TEST(ChartFormatting, TypedDivisionsAreKept) {
  ModeleGraphe g = twoCurves();
  // The X scale starts automatic, so the typed values must also make it fixed; otherwise the
  // layout would choose its own step.
  g.axes[kAxeX].echelle.automatique = true;
  const Disposition before = disposition(g, 300, 400);
  const ChampsMiseForme charges = chargeMiseForme(g, 6, 0, {before.echelleX, before.echelleY});
  ChampsMiseForme c = charges;
  c.axeX.minimum = "-1e-9";
  c.axeX.maximum = "1e-9";
  c.axeX.principale = "5";
  int16_t element = 0;
  ASSERT_TRUE(Applique_Page(c, g, element, 0, &charges).appliquee);
  // Two widths, because a step chosen to suit the width could turn five divisions into another
  // number.
  for (double width : {600.0, 1000.0}) {
    const Disposition after = disposition(g, width, 400);
    EXPECT_EQ(after.graduationsX.valeurs.size(), 6u) << width;
    // The second tick lies one step above the minimum: -1E-09 + 4E-10 = -6E-10. Steps this small
    // must not be rounded to 0.
    EXPECT_DOUBLE_EQ(after.graduationsX.valeurs[1], -6e-10) << width;
    const ChampsMiseForme again = chargeMiseForme(g, 6, 0, {after.echelleX, after.echelleY});
    EXPECT_EQ(again.axeX.principale, "5") << width;
    EXPECT_EQ(gelva::Val(again.axeX.minimum), -1e-9) << width;
  }
}
