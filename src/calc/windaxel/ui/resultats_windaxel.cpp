#include "calc/windaxel/ui/resultats_windaxel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

#include "app/ui/calculation_window.h"
#include "app/ui/session.h"
#include "base/number_forms.h"
#include "calc/windaxel/calcul_windaxel.h"
#include "calc/windaxel/section_windaxel.h"
#include "charts/services_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "modules/ui/grid_adapter.h"
#include "results/extremes_label.h"
#include "results/listing.h"
#include "results/module_numbers.h"
#include "results/result_curves.h"
#include "results/result_grid.h"
#include "results/windaxel_results.h"
#include "results/ui/form10.h"
#include "translation/heading_template.h"

namespace gelva::windaxel {

namespace {

using results::Form10;

constexpr int kColonnesGrille = 8;
constexpr int kTexteChargement = 1046;
constexpr int kTexteTableau = 965, kTexteListing = 940, kTexteCombinaisons = 1045, kTexteGraphiques = 967;
constexpr int kTextePasDeCourbe = 758, kTextePieu = 772, kTexteProfondeur = 944;
constexpr int kTexteCote = 949, kTexteCharge = 950;
constexpr int16_t kXY = 16;
constexpr float kRapportProfils = 0.92f;
// The quantity charts and the quantity each shows first: Qp, Qs, Ql and two design loads.
constexpr std::array<const char*, 5> kGraphesQuantites = {"MSChart4", "MSChart5", "MSChart6", "MSChart7",
                                                          "MSChart8"};

QString q(const std::string& s) { return QString::fromStdString(s); }

FichiersWindaxel fichiers() {
  return FichiersWindaxel::depuisBase(baseName(Session::instance().projet.Chemin_Projet));
}

int codeCalcul() {
  auto* s = Session::instance().projet.sectionAs<SectionWindaxel>(ModuleId::Windaxel);
  return s ? s->donnees().Code_Calcul : 0;
}

// The 0-based case shown, from Text1's 1-based number.
size_t casAffiche(const Form10& f) {
  return static_cast<size_t>(std::max(0.0, Val(f.Text1()->text().toStdString()) - 1));
}

charts::DonneesGraphe donneesGraphe(const results::ChartTable& t) {
  charts::DonneesGraphe d(t.size());
  for (size_t r = 0; r < t.size(); ++r) {
    d[r].resize(t[r].size());
    for (size_t c = 0; c < t[r].size(); ++c)
      if (t[r][c]) d[r][c].emplace<double>(*t[r][c]);
  }
  return d;
}

void progression(FrmAttend* w, int valeur) {
  if (!w) return;
  w->ProgressBar1()->setValue(valeur);
  w->repaint();
}

void remplitGrille(Form10& f, size_t k) {
  Session& s = Session::instance();
  const results::ResultTable h01 = results::Lit_Sections_Resultats(fichiers().h01, nullptr);
  const auto modele = translation::headingTemplatePath(s.programFiles().Repertoire_Application,
                                                       s.Dossier_Langue.toStdString(),
                                                       results::windaxelGridTemplate(codeCalcul()));
  const translation::Headings entetes = translation::readHeadingTemplate(modele, kColonnesGrille);
  const results::ResultGrid g =
      results::Remplit_Grille_Section(h01, k, entetes.headings, kColonnesGrille, results::kWindaxel);
  GridAdapter grille(f.Grid1());
  grille.setCols(static_cast<int>(g.columnCount()));
  grille.setRows(static_cast<int>(g.rowCount()));
  for (size_t c = 0; c < g.columnCount(); ++c) {
    grille.setTextMatrix(0, static_cast<int>(c), q(g.headings[c]));
    grille.setColWidth(static_cast<int>(c), results::ResultGrid::columnWidth(c));
  }
  for (size_t r = 0; r < g.rows.size(); ++r)
    for (size_t c = 0; c < g.rows[r].size() && c < g.columnCount(); ++c)
      grille.setTextMatrix(static_cast<int>(r + 1), static_cast<int>(c), q(g.rows[r][c]));
  if (!g.caption.empty()) f.setWindowTitle(q(g.caption));
}

std::vector<std::string> elements(const QComboBox* box) {
  std::vector<std::string> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  return items;
}

void extremes(Form10& f, size_t i, const charts::ModeleGraphe& g) {
  const int premier = 5 + 4 * static_cast<int>(i);
  const results::ExtremesLabels e =
      results::extremesLabels(charts::Min_Donnees(g), charts::Max_Donnees(g), results::kFillRoutineMask);
  for (int k = 0; k < 4; ++k)
    if (auto* l = f.findChild<QLabel*>(QString("Label%1").arg(premier + k))) {
      l->show();
      if (k >= 2) l->setText(q(k == 2 ? e.minimum : e.maximum));
    }
}

// The quantity charts from the .H01 section of the case shown, whatever table was read last.
void traceQuantites(Form10& f) {
  Session& s = Session::instance();
  const std::vector<std::string> disponibles = elements(f.Combo15());
  const std::vector<std::string> choisies = elements(f.Combo16());
  const results::CurveArrays colonnes =
      results::Charge_Colonnes_Resultats(fichiers().h01, casAffiche(f), disponibles, choisies, results::kWindaxel);
  const std::vector<std::string> quantites =
      results::windaxelQuantities(codeCalcul(), s.TabTXT(kTextePasDeCourbe).toStdString());
  for (size_t i = 0; i < kGraphesQuantites.size(); ++i) {
    VueGraphe* v = f.graphe(kGraphesQuantites[i]);
    if (!v) continue;
    const int choix = static_cast<int>(i) + 1;
    const results::CurveDraw trace = results::Trace_Courbe_Resultats(results::kWindaxel, choix);
    charts::ModeleGraphe& g = v->modele();
    charts::Init_Graphique(g, kXY, "", choix < static_cast<int>(quantites.size()) ? quantites[static_cast<size_t>(choix)] : "",
                           i == 0 ? s.TabTXT(kTexteProfondeur).toStdString() : "", false, 1, kRapportProfils);
    if (trace.quantity) charts::Affecte_Donnees(g, donneesGraphe(colonnes.quantity(*trace.quantity)), s.Serie_Courante);
    v->setVisible(trace.visible);
    v->redessine();
    extremes(f, i, g);
  }
}

// The chooser of chart i (Combo9 ...) and its four labels (Label5 ... Label8, then by fours),
// where the window has them; the third label takes the minimum, the fourth the maximum.
void choixEtExtremes(Form10& f, size_t i, const std::vector<std::string>& quantites) {
  if (auto* choix = f.findChild<QComboBox*>(QString("Combo%1").arg(9 + i))) {
    const QSignalBlocker calme(choix);
    choix->clear();
    for (const std::string& e : quantites) choix->addItem(q(e));
    choix->setCurrentIndex(static_cast<int>(i) + 1);
  }
}


}  // namespace

void Courbes_Windaxel(Form10& f) {
  Session& s = Session::instance();
  {
    const QSignalBlocker b15(f.Combo15()), b16(f.Combo16());
    f.Combo15()->clear();
    f.Combo16()->clear();
    f.Combo15()->addItem(s.TabTXT(kTextePieu));
    f.Combo15()->setCurrentIndex(0);
    f.Combo16()->addItem(f.Combo15()->currentText());
    f.Combo16()->setCurrentIndex(0);
  }
  const std::vector<std::string> quantites =
      results::windaxelQuantities(codeCalcul(), s.TabTXT(kTextePasDeCourbe).toStdString());
  for (size_t i = 0; i < kGraphesQuantites.size(); ++i) choixEtExtremes(f, i, quantites);
  traceQuantites(f);
}

void Graphe_Increment_Windaxel(Form10& f) {
  Session& s = Session::instance();
  VueGraphe* v = f.graphe("MSChart9");
  if (!v) return;
  const results::ResultTable h02 = results::Lit_Sections_Resultats(fichiers().h02, nullptr);
  const results::WindaxelEnvelopes e = results::windaxelEnvelopes(h02, casAffiche(f), codeCalcul());
  charts::ModeleGraphe& g = v->modele();
  g.titre.texte = s.TabTXT(e.title).toStdString();
  // A case the table lacks shows no curve of another case.
  charts::Affecte_Donnees(g, e.data, s.Serie_Courante);
  if (e.found)
    for (const auto& [colonne, texte] : e.labels) g.setEtiquetteColonne(colonne, s.TabTXT(texte).toStdString());
  v->redessine();
}

void Affiche_Resultats_Windaxel(Form10& f) {
  Session& s = Session::instance();
  FrmAttend* attente = FrmAttend::load();
  QFont police = attente->Label1()->font();
  police.setPointSize(12);
  attente->Label1()->setFont(police);
  attente->Label1()->setText(s.TabTXT(kTexteChargement));
  attente->Label1()->adjustSize();
  progression(attente, 1);

  QTabWidget* onglets = f.SSTab1();
  onglets->setTabText(0, s.TabTXT(kTexteTableau));
  onglets->setTabText(2, s.TabTXT(kTexteCombinaisons));
  onglets->setTabText(1, s.TabTXT(kTexteListing));
  onglets->setTabText(6, s.TabTXT(kTexteGraphiques));
  onglets->setTabVisible(4, false);
  for (int t : {0, 2, 6}) onglets->setTabVisible(t, true);
  onglets->setTabVisible(5, false);

  const FichiersWindaxel chemins = fichiers();
  f.Fichier_Listing = q(chemins.hli.string());
  FileError erreur;
  results::Listing listing = results::Charge_Listing(chemins.hli, &erreur);
  if (erreur) throw results::ErreurResultats(erreur.number, erreur.description);
  progression(attente, 10);
  f.listing = std::move(listing);
  const size_t k = casAffiche(f);
  f.Affiche_Increment(static_cast<long long>(k));

  progression(attente, 30);
  remplitGrille(f, k);
  f.Grid2()->hide();

  progression(attente, 40);
  Courbes_Windaxel(f);

  progression(attente, 50);
  if (VueGraphe* v = f.graphe("MSChart9"))
    charts::Init_Graphique(v->modele(), kXY, "", s.TabTXT(kTexteCote).toStdString(),
                           s.TabTXT(kTexteCharge).toStdString(), true, 1, 0);
  progression(attente, 60);
  Graphe_Increment_Windaxel(f);
  progression(attente, 100);
  FrmAttend::unload();
}

results::RoutinesModule routinesWindaxel() {
  results::RoutinesModule r;
  r.remplit = Affiche_Resultats_Windaxel;
  // A step shows case k in every part: its table, its quantity charts and its envelopes.
  r.avance = [](Form10& f, size_t k) {
    remplitGrille(f, k);
    traceQuantites(f);
    Graphe_Increment_Windaxel(f);
  };
  r.rechargeCourbes = traceQuantites;
  return r;
}

}  // namespace gelva::windaxel
