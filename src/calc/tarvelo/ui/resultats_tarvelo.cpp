#include "calc/tarvelo/ui/resultats_tarvelo.h"

#include <QApplication>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <cmath>

#include "base/ui/tab_changes.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/ui/utf8_text.h"
#include "calc/tarvelo/graphe_colonnes.h"
#include "calc/tarvelo/ui/dessin_croquis.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "charts/copie_graphe.h"
#include "charts/services_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "printing/ui/painter_canvas.h"
#include "project/projet.h"
#include "printing/extremes_label.h"
#include "printing/listing.h"
#include "results/result_grid.h"
#include "results/result_sections.h"
#include "results/results_layout.h"
#include "results/ui/form10.h"
#include "results/ui/result_grid_view.h"

namespace gelva::tarvelo {

namespace {

using results::Form10;

constexpr const char* kModeleEntetes = "tvqpres1.txt";
constexpr size_t kColonnesGrille = 8;
constexpr float kRapportTrace = 0.92f;
constexpr int kTexteProfondeur = 944;
constexpr int kTaillePolice = 12;  // points

// The three charts: grid columns (vertical, horizontal) and X-axis title.
constexpr struct {
  const char* graphe;
  int verticale, horizontale, titreX;
} kGraphes[] = {{"MSChart4", 0, 5, 963}, {"MSChart5", 0, 6, 964}, {"MSChart6", 0, 7, 618}};
// Tabs shown with their captions, and the caption of the unused tab 2.
constexpr struct {
  int onglet, texte;
} kOnglets[] = {{0, 960}, {1, 940}, {3, 961}, {6, 962}};
constexpr int kChoix[] = {1028, 1029, 1030, 758, 758};

std::string base() { return baseName(Session::instance().projet.Chemin_Projet); }
std::string tableResultats() { return base() + ".G01"; }

// The 0-based load case shown, from Text1's 1-based number.
size_t casAffiche(const Form10& f) {
  return static_cast<size_t>(std::max(0.0, std::round(Val(f.ongletListing().Text1()->text().toStdString()) - 1)));
}

// The footing sketch of Picture3: the window's sketch on the scale of its picture, starting
// at the target's top (so 500 twips lower than on the window), with the study title; its texts
// in 12-point bold on whatever surface, screen or page.
class CroquisResultats : public printing::PainterPicture {
 public:
  CroquisResultats(Croquis c, QString titre, Echelle e) : croquis_(std::move(c)), titre_(std::move(titre)), echelle_(e) {}
  std::string name() const override { return "Picture3"; }
  void paint(QPainter& p, const QRectF& cible) const override {
    Croquis avecTitre = croquis_;
    avecTitre.textes.push_back({0, 100, titre_.toStdString()});
    QFont police = QApplication::font();
    police.setPointSize(kTaillePolice);
    dessineCroquis(p, cible, echelle_, avecTitre, police);
  }

 private:
  Croquis croquis_;
  QString titre_;
  Echelle echelle_;
};

void remplitGrille(Form10& f, size_t k) {
  f.ongletTableau().Remplit_Grille_Section(tableResultats(), k, kModeleEntetes, kColonnesGrille);
}

void traceGraphes(Form10& f) {
  for (const auto& g : kGraphes) Graphe_Colonnes_Grille(f, g.graphe, g.verticale, g.horizontale);
}

// Steps up to the table: tabs, the copied chart, the sketch, the listing.
void remplitListing(Form10& f, FrmAttend* attente) {
  Session& s = Session::instance();
  QTabWidget* onglets = f.SSTab1();
  for (const auto& o : kOnglets) renameTab(onglets, o.onglet, s.TabTXT(o.texte));
  renameTab(onglets, 2, QString::fromUtf8("Non utilisé"));
  showTab(onglets, 5, false);
  showTab(onglets, 2, false);
  for (const auto& o : kOnglets) showTab(onglets, o.onglet, true);
  attente->progression(10);

  FrmTarvelo* fenetre = s.windowAs<FrmTarvelo>("frmTarvelo");
  VueGraphe* copie = f.ongletCroquis().Graphimprim();
  if (fenetre) {
    // At the scales the window draws, whatever size the copy has.
    const charts::ModeleGraphe vu = fenetre->tvqChart->modeleAuxEchellesVues();
    charts::Copie_Graphique(vu, copie->modele(), s.graphes().Serie_Courante);
    // The profile and ple* in the colours and markers the window draws them, on screen and on
    // paper.
    charts::Copie_Courbes(vu, copie->modele());
    copie->redessine();
  }
  Echelle echelle;
  Copie_Echelle(kEchellePicture1, echelle);
  // Drawn from the picture's top, the sketch stands lower than on the window: the picture
  // reaches that much further down, so its last lines show.
  echelle.hauteur += kHautCroquis;
  attente->progression(20);
  if (fenetre)
    f.ongletCroquis().setCroquis(std::make_unique<CroquisResultats>(construction(fenetre->entreeCroquis()), fenetre->Text6->text(),
                                                     echelle));

  FileError erreur;
  f.ongletListing().charge(base() + ".Gli", &erreur);
  if (erreur) throw results::ErreurResultats(erreur.number, erreur.description);
  f.ongletListing().Affiche_Increment(0);
  attente->progression(30);
}

}  // namespace

void Graphe_Colonnes_Grille(Form10& f, const QString& graphe, int verticale, int horizontale) {
  VueGraphe* v = f.quantites().graphe(graphe);
  if (!v) return;
  const GridAdapter g(f.ongletTableau().Grid1());
  std::vector<std::vector<std::string>> lignes;
  for (int r = 1; r < g.Rows(); ++r) {
    std::vector<std::string>& l = lignes.emplace_back();
    for (int c = 0; c < g.Cols(); ++c) l.push_back(g.TextMatrix(r, c).toStdString());
  }
  charts::Affecte_Donnees(v->modele(),
                          tarvelo::Graphe_Colonnes_Grille(lignes, static_cast<size_t>(std::max(0, verticale)),
                                                          static_cast<size_t>(std::max(0, horizontale))),
                          Session::instance().graphes().Serie_Courante);
  v->redessine();
  if (g.Rows() > 1) GridAdapter(f.ongletTableau().Grid1()).select(g.Rows() - 1, horizontale, g.Rows() - 1, horizontale);
}

void Courbes_Tarvelo(Form10& f) {
  Session& s = Session::instance();
  QStringList entrees;
  for (const int texte : kChoix) entrees << s.TabTXT(texte);
  f.quantites().remplitChoixUniques(entrees);
}

void Affiche_Resultats_Tarvelo(Form10& f) {
  Session& s = Session::instance();
  FrmAttend* attente = results::attenteResultats();
  const bool rempli = results::remplitJusquAErreur(f, [&] {
    remplitListing(f, attente);

    FileError erreur;
    // A table that cannot be read leaves the heading row alone.
    (void)f.table(tableResultats(), &erreur);
    remplitGrille(f, casAffiche(f));
    if (erreur) throw results::ErreurResultats(erreur.number, erreur.description);
    attente->progression(40);

    Courbes_Tarvelo(f);
    traceGraphes(f);
    attente->progression(50);
    results::OngletQuantites& t = f.quantites();
    for (size_t i = 0; i < std::size(kGraphes); ++i) {
      t.prepareGraphe(i, s.TabTXT(kGraphes[i].titreX), s.TabTXT(kTexteProfondeur), kRapportTrace);
      t.graphe(i)->redessine();
    }
    for (size_t i = 0; i < results::OngletQuantites::kGraphes; ++i)
      t.montreExtremes(i, i < std::size(kGraphes) ? t.extremesTraces(i) : std::nullopt);
    attente->progression(65);
    t.limiteGraphes(std::size(kGraphes));
    attente->progression(80);
  });
  if (!rempli) return;
  attente->progression(100);
  FrmAttend::unload();
}

results::RoutinesModule routinesTarvelo() {
  results::RoutinesModule r;
  r.remplit = Affiche_Resultats_Tarvelo;
  r.fichiers = [] { return results::fichiersResultats(moduleNumber(ModuleId::Tarvelo), {1}); };
  // A step shows case k in the table and the three charts; their labels keep the first case's.
  r.avance = [](Form10& f, size_t k) {
    remplitGrille(f, k);
    traceGraphes(f);
  };
  return r;
}

}  // namespace gelva::tarvelo
