// frmTarvelo: the footing sketch on Picture1 and the pressuremeter chart tvqChart.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>

#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "calc/tarvelo/croquis_fondation.h"
#include "calc/tarvelo/graphe_pressio.h"
#include "calc/tarvelo/grille_tarvelo.h"
#include "calc/tarvelo/ui/dessin_croquis.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "charts/echelle_auto.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva::tarvelo {
EntreeCroquis FrmTarvelo::entreeCroquis() const {
  Session& s = Session::instance();
  EntreeCroquis e;
  e.typeFondation = Combo1->currentText().toStdString();
  e.largeurVisible = !Label1->isHidden();
  e.libelleLargeur = Label1->text().toStdString();
  e.largeur = Text1->text().toStdString();
  e.longueurVisible = !Label5->isHidden();
  e.libelleLongueur = Label5->text().toStdString();
  e.longueur = Text3->text().toStdString();
  e.libelleEncastrement = Label22->text().toStdString();
  e.tnInitial = Text21->text().toStdString();
  e.tnFinal = Text9->text().toStdString();
  e.texteType = s.TabTXT(890).toStdString();
  e.texteTnInitial = s.TabTXT(891).toStdString();
  e.texteTnFinal = s.TabTXT(892).toStdString();
  return e;
}

void FrmTarvelo::redessine() {
  if (!Picture1) return;
  const Echelle& e = kEchellePicture1;
  QPixmap image(twips::size(e.largeur, e.hauteur));
  image.fill(Qt::white);
  QPainter p(&image);
  dessineCroquis(p, QRectF(image.rect()), e, construction(entreeCroquis()), font());
  p.end();
  Picture1->setPixmap(image);
}

void FrmTarvelo::Command7_Click() {
  QClipboard* presse = QApplication::clipboard();
  presse->clear();
  presse->setPixmap(Picture1->pixmap());
}

void FrmTarvelo::GraphPressio() {
  // A profile the evaluation refused is not drawn: the chart stays as last evaluated.
  if (evaluationRefusee_) return;
  GridAdapter g(Grid1);
  SaisieGraphePressio e;
  for (int r = 1; r < kLignesGrille; ++r)
    e.lignes.push_back({g.TextMatrix(r, 2).toStdString(), g.TextMatrix(r, 3).toStdString()});
  e.tnInitial = Text21->text().toStdString();
  e.tnFinal = Text9->text().toStdString();
  e.libelleDe = Label11->text().toStdString();
  e.coteZd = donnees().Cote_Zd_Tarvelo;
  e.largeurReduite = res_.Largeur_Reduite_Tarvelo;
  e.pleEtoile = res_.Ple_Etoile_Tarvelo;
  const GraphePressio graphe = Donnees_Graphe(e);
  if (!graphe.Donnees_Graphe) return;
  Session& s = Session::instance();
  charts::ModeleGraphe& m = tvqChart->modele();
  m.setDonnees(*graphe.Donnees_Graphe);
  for (auto [colonne, texte] : {std::pair{5, 868}, {6, 868}, {11, 869}, {12, 869}, {9, 870}, {10, 870}})
    m.setEtiquetteColonne(colonne, s.TabTXT(texte).toStdString());
  // Pressures from 0, on screen as on paper, where a chart's positive X axis starts at 0.
  charts::Axe& pressions = m.axes[charts::kAxeX];
  pressions.echelle.automatique = true;
  if (const charts::Echelle e = m.echelleTracee(charts::kAxeX); e.minimum > 0)
    pressions.echelle = charts::echelleDepuisZero(e);
  m.axes[0].croisementAutomatique = false;
  m.axes[0].croisement = m.echelleTracee(1).minimum;
  for (charts::Axe& a : m.axes) a.policeTitre.gras = true;
  if (charts::Serie* profil = m.serie(1)) {
    profil->marquesVisibles = true;
    profil->styleMarque = 4;
    profil->tailleMarque = 120;
  }
  if (charts::Serie* zone = m.serie(3)) zone->couleurPoints = charts::RGB(255, 0, 0);
  // Each level line is named once, at one end: the initial ground at its left end above the
  // line, the final ground at its right end above it, the base below it at its right end, or
  // at its left end when every pl* is one value and the profile's markers stand at the right
  // end. A name on every point would lie on the other names wherever two levels are close.
  const int n = graphe.Points_Niveaux;
  const bool profilDroit = static_cast<float>(graphe.Valeur_Min_Graphe_Tarvelo) >= graphe.Valeur_Max_Graphe_Tarvelo;
  constexpr int kDessus = 0, kDessous = 1;
  const struct {
    int serie, ligne, place, texte;
  } niveaux[] = {{5, profilDroit ? 1 : n, kDessous, 868}, {9, 1, kDessus, 870}, {11, n, kDessus, 869}};
  for (const auto& e : niveaux)
    if (charts::Serie* serie = m.serie(e.serie)) {
      serie->etiquettes.actives = false;
      serie->etiquettes.taille = 6;
      serie->etiquettes.emplacement = e.place;
      if (m.valeur(e.ligne, e.serie - 1)) m.setEtiquettePoint((e.serie + 1) / 2, e.ligne, s.TabTXT(e.texte).toStdString());
    }
  tvqChart->redessine();
}

}  // namespace gelva::tarvelo
