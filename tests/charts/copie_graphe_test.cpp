#include <gtest/gtest.h>

#include "charts/copie_graphe.h"
#include "charts/couleurs_graphe.h"
#include "charts/services_graphe.h"

using namespace gelva::charts;

namespace {

// Six curves (twelve columns), set up, with fixed scales and formats of their own.
ModeleGraphe source() {
  ModeleGraphe s;
  Init_Graphique(s, 16, "Source", "x", "y", true, 1);
  DonneesGraphe d(3, std::vector<Cellule>(12));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 12; ++c) d[r][c] = double(r * 10 + c);
  int16_t serie = 0;
  Affecte_Donnees(s, d, serie);
  s.axes[kAxeX].echelle = {false, -5, 25, 6, 4};
  s.axes[kAxeY].echelle = {false, 0, 40, 4, 2};
  s.axes[kAxeX].titreVisible = false;
  s.axes[kAxeY].titreVisible = false;
  s.axes[kAxeX].format = "0.0";
  s.axes[kAxeX].croisement = 3;
  s.axes[kAxeX].policeTitre = {"Courier", 11, true, false, true};
  s.axes[kAxeX].styleSecondaire = 6;
  s.titre.emplacement = 6;
  s.fond = {RGB(1, 1, 1), 4, 3};
  s.legende = {true, 7, 0, RGB(9, 9, 9), 5};
  for (int i = 1; i <= 12; ++i) s.serie(i)->etiquettes.emplacement = i;
  s.serie(3)->styleTrait = 8;
  s.serie(3)->largeurTrait = 45;
  s.serie(3)->marquesVisibles = true;
  s.serie(3)->styleMarque = 12;
  s.serie(3)->couleurPoints = RGB(10, 20, 30);
  return s;
}

ModeleGraphe target() {
  ModeleGraphe t;
  Init_Graphique(t, 16, "Cible", "a", "b", false, 1);
  t.axes[kAxeX].echelle.divisionsSecondaires = 7;
  t.axes[kAxeY].titreVisible = true;
  return t;
}

}  // namespace

TEST(ChartCopy, CopiesScalesTitlesAndTheSelectedCurve) {
  ModeleGraphe s = source();
  ModeleGraphe t = target();
  Copie_Graphique(s, t, 3);
  EXPECT_EQ(t.nbColonnes(), 12);
  EXPECT_EQ(t.texte(2, 11), "31");
  for (int a : {kAxeX, kAxeY}) {
    EXPECT_FALSE(t.axes[a].echelle.automatique);
    EXPECT_EQ(t.axes[a].echelle.minimum, s.axes[a].echelle.minimum);
    EXPECT_EQ(t.axes[a].echelle.maximum, s.axes[a].echelle.maximum);
    EXPECT_EQ(t.axes[a].echelle.divisionsPrincipales, s.axes[a].echelle.divisionsPrincipales);
    EXPECT_FALSE(t.axes[a].croisementAutomatique);
  }
  EXPECT_EQ(t.axes[kAxeX].echelle.divisionsSecondaires, 7);  // minor divisions stay
  EXPECT_EQ(t.axes[kAxeX].styleSecondaire, 1);              // so do minor pens
  EXPECT_FALSE(t.axes[kAxeX].titreVisible);
  EXPECT_TRUE(t.axes[kAxeY].titreVisible);                  // the Y title keeps its own
  EXPECT_EQ(t.axes[kAxeX].titre, "x");
  EXPECT_TRUE(t.axes[kAxeX].policeTitre.gras && t.axes[kAxeX].policeTitre.souligne);
  EXPECT_EQ(t.axes[kAxeX].policeTitre.nom, "Courier");
  EXPECT_EQ(t.axes[kAxeX].croisement, 3);
  EXPECT_EQ(t.axes[kAxeY].croisement, 0);
  EXPECT_EQ(t.axes[kAxeX].format, "0.0");
  EXPECT_TRUE(t.legende.visible);
  EXPECT_EQ(t.legende.emplacement, 7);
  EXPECT_EQ(t.legende.largeurCadre, 0);  // the legend's backdrop is not copied
  EXPECT_EQ(t.titre.texte, "Source");
  EXPECT_EQ(t.titre.emplacement, 1);     // nor the title's place
  EXPECT_EQ(t.fond.styleCadre, 4);
  EXPECT_EQ(t.fond.largeurCadre, 3);
  EXPECT_EQ(t.fond.couleur, kBlanc);     // nor the backdrop colour
  const Serie& c = *t.serie(3);
  EXPECT_EQ(c.styleTrait, 8);
  EXPECT_EQ(c.largeurTrait, 45);
  EXPECT_TRUE(c.marquesVisibles);
  EXPECT_EQ(c.styleMarque, 12);
  EXPECT_EQ(c.couleurPoints, RGB(10, 20, 30));
  EXPECT_EQ(t.serie(1)->styleTrait, 1);  // other series are not copied

  // An automatic source scale gives the target the scale it draws, fixed.
  ModeleGraphe automatic = source();
  automatic.axes[kAxeY].echelle.automatique = true;
  Copie_Graphique(automatic, t, 3);
  EXPECT_FALSE(t.axes[kAxeY].echelle.automatique);
  EXPECT_EQ(t.axes[kAxeY].echelle.maximum, automatic.echelleTracee(kAxeY).maximum);
}

TEST(ChartCopy, ASelectedSeriesEitherChartLacksIsSkipped) {
  for (int16_t serie : {0, 13, -1}) {
    ModeleGraphe s = source();
    ModeleGraphe t = target();
    Copie_Graphique(s, t, serie);
    EXPECT_EQ(t.titre.texte, "Source") << serie;
    EXPECT_EQ(t.serie(3)->styleTrait, 1) << serie;
    EXPECT_FALSE(t.serie(3)->couleurPoints) << serie;
  }
}

// Texts on single points go with the copy; their curve names no other point.
TEST(ChartCopy, PointTextsAreCopiedInPlaceOfNamesOnEveryPoint) {
  ModeleGraphe s = source();
  s.setEtiquetteColonne(5, "TN final");
  s.setEtiquetteColonne(9, "TN initial");
  s.setEtiquettePoint(3, 1, "TN final");
  ModeleGraphe t = target();
  Copie_Graphique(s, t, 0);
  EXPECT_EQ(t.etiquettePoint(3, 1), "TN final");
  EXPECT_FALSE(t.serie(5)->etiquettes.actives);
  EXPECT_EQ(t.serie(5)->etiquettes.emplacement, 5);
  EXPECT_TRUE(t.serie(9)->etiquettes.actives);
}

TEST(ChartCopy, SeriesNameLabelsOnColumnsWithALabelOfTheirOwn) {
  ModeleGraphe s = source();
  s.setEtiquetteColonne(5, "Sable");
  s.setEtiquetteColonne(9, "C3");  // another column's default name is a label of its own
  s.setEtiquetteColonne(11, "Argile");
  s.setEtiquetteColonne(3, "C3");
  ModeleGraphe t = target();
  Copie_Graphique(s, t, 0);
  for (int i = 1; i <= 12; ++i) {
    const bool labelled = i == 5 || i == 9 || i == 11;
    const EtiquettesPoints& e = t.serie(i)->etiquettes;
    EXPECT_EQ(e.actives, labelled) << i;
    if (!labelled) continue;
    EXPECT_EQ(e.taille, 6) << i;
    EXPECT_EQ(e.emplacement, i) << i;
    EXPECT_EQ(e.remplissage, 0) << i;
    EXPECT_EQ(e.composant, 4) << i;
  }
}

// A chart whose second curve has a colour of its own (the pressuremeter chart's ple*, red)
// copied into another: with the curves' colours and markers, each curve is drawn alike in both,
// whatever series was selected; a curve without a colour of its own leaves the copy's without.
TEST(ChartCopy, ColoursAndMarkersFollowEveryCurve) {
  gelva::CouleursCourbes table{};
  table[1] = RGB(255, 0, 0);
  table[2] = RGB(0, 160, 0);
  table[3] = RGB(0, 0, 255);
  for (int16_t selected : {0, 1, 3}) {
    ModeleGraphe s = source();
    s.serie(3)->couleurPoints = RGB(255, 0, 0);
    ModeleGraphe t = target();
    Copie_Graphique(s, t, selected);
    t.serie(5)->couleurPoints = RGB(9, 9, 9);  // the copy's own, where the source has none
    Copie_Courbes(s, t);
    EXPECT_EQ(couleursDesCourbes(t, table), couleursDesCourbes(s, table)) << selected;
    EXPECT_NE(couleursDesCourbes(t, table)[0], RGB(255, 0, 0)) << selected;  // red is ple*'s
    EXPECT_FALSE(t.serie(5)->couleurPoints) << selected;
    // The curve whose markers show (the profile's circles) shows them in the copy too.
    EXPECT_TRUE(t.serie(3)->marquesVisibles) << selected;
    EXPECT_EQ(t.serie(3)->styleMarque, 12) << selected;
    EXPECT_FALSE(t.serie(1)->marquesVisibles) << selected;
  }
}
