#include "calc/calvorin/ui/affiche_resultats_calvorin.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>

#include "app/ui/session.h"
#include "calc/calvorin/resultats_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "charts/services_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "modules/ui/grid_adapter.h"
#include "project/projet.h"
#include "results/ui/form10.h"
#include "translation/heading_template.h"

namespace gelva::calvorin {
namespace {

constexpr int kModule = 1;
// Tab captions: point table, listing, settlement-time table, quantity charts.
constexpr struct {
  int onglet, texte;
} kOnglets[] = {{0, 943}, {2, 942}, {1, 940}, {6, 131}};
constexpr int kTitreProfondeur = 944;
constexpr int16_t kTypeGraphe = 16;
constexpr float kRapportTrace = 0.92f;
const char* const kGraphes[kGraphesQuantite] = {"MSChart4", "MSChart5", "MSChart6", "MSChart7", "MSChart8"};

const DonneesCalvorin* donnees() {
  auto* s = Session::instance().projet.sectionAs<SectionCalvorin>(ModuleId::Calvorin);
  return s ? &s->donnees() : nullptr;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

void remplitGrille(QTableWidget* t, const results::ResultGrid& g) {
  GridAdapter a(t);
  a.setCols(static_cast<int>(g.columnCount()));
  a.setRows(static_cast<int>(g.rowCount()));
  for (size_t c = 0; c < g.columnCount(); ++c) {
    a.setColWidth(static_cast<int>(c), results::ResultGrid::columnWidth(c));
    a.setTextMatrix(0, static_cast<int>(c), q(g.headings[c]));
  }
  for (size_t r = 0; r < g.rows.size(); ++r)
    for (size_t c = 0; c < g.rows[r].size() && c < g.columnCount(); ++c)
      a.setTextMatrix(static_cast<int>(r + 1), static_cast<int>(c), q(g.rows[r][c]));
}

void remplitGrille2(QTableWidget* t, const ResultatsCalvorin& r) {
  GridAdapter a(t);
  a.setCols(3);
  a.setRows(static_cast<int>(r.lignes2.size() + 2));
  for (int c = 0; c < 3; ++c) a.setTextMatrix(0, c, q(r.entetes2[static_cast<size_t>(c)]));
  for (size_t k = 0; k < r.lignes2.size(); ++k)
    for (int c = 0; c < 3; ++c) a.setTextMatrix(static_cast<int>(k + 1), c, q(r.lignes2[k][static_cast<size_t>(c)]));
}

charts::DonneesGraphe donneesGraphe(const results::ChartTable& t) {
  charts::DonneesGraphe d;
  for (const auto& ligne : t) {
    std::vector<charts::Cellule> cellules(ligne.size());
    for (size_t k = 0; k < ligne.size(); ++k)
      if (ligne[k]) cellules[k] = *ligne[k];
    d.push_back(std::move(cellules));
  }
  return d;
}

void traceGraphes(results::Form10& w, const results::CurveArrays& colonnes) {
  Session& s = Session::instance();
  for (size_t g = 0; g < kGraphesQuantite; ++g) {
    VueGraphe* vue = w.graphe(kGraphes[g]);
    if (!vue) continue;
    const int choix = kChoixInitiaux[g];
    const std::string titreX = s.TabTXT(kTextesQuantites[static_cast<size_t>(choix)]).toStdString();
    const std::string titreY = g == 0 ? s.TabTXT(kTitreProfondeur).toStdString() : std::string();
    charts::Init_Graphique(vue->modele(), kTypeGraphe, "", titreX, titreY, false, 1, kRapportTrace);
    const results::CurveDraw trace = results::Trace_Courbe_Resultats(kModule, choix);
    vue->setVisible(trace.visible && trace.quantity.has_value());
    if (trace.quantity) charts::Affecte_Donnees(vue->modele(), donneesGraphe(colonnes.quantity(*trace.quantity)), s.Serie_Courante);
    vue->redessine();
  }
}

std::vector<std::string> entrees(const QComboBox* c) {
  std::vector<std::string> r;
  for (int i = 0; i < c->count(); ++i) r.push_back(c->itemText(i).toStdString());
  return r;
}

// The curves drawn (Combo16) read again from the point table, the charts redrawn.
void rechargeCourbes(results::Form10& w) {
  const std::string a01 = baseName(Session::instance().projet.Chemin_Projet) + ".A01";
  traceGraphes(w, results::Charge_Colonnes_Resultats(std::filesystem::path(a01), 0, entrees(w.Combo15()),
                                                     entrees(w.Combo16()), kModule));
}

}  // namespace

void Courbes_Calvorin(results::Form10& w, int nbPoints) {
  const QSignalBlocker b15(w.Combo15()), b16(w.Combo16());
  w.Combo15()->clear();
  w.Combo16()->clear();
  if (nbPoints <= 0) return;
  for (int i = 1; i <= nbPoints; ++i) w.Combo15()->addItem(q(nomCourbe(i)));
  w.Combo15()->setCurrentIndex(0);
  w.Combo16()->addItem(w.Combo15()->currentText());
  w.Combo16()->setCurrentIndex(0);
}

void Affiche_Resultats_Calvorin(results::Form10& w) {
  Session& s = Session::instance();
  for (const auto& o : kOnglets) {
    w.SSTab1()->setTabText(o.onglet, s.TabTXT(o.texte));
    w.SSTab1()->setTabVisible(o.onglet, true);
  }
  w.Grid2()->setVisible(true);

  const DonneesCalvorin* d = donnees();
  const int nbPoints = d ? d->Nb_Points_Calvorin : 0;
  const std::string base = baseName(s.projet.Chemin_Projet);
  const auto modeles = translation::headingTemplatePath(s.programFiles().Repertoire_Application,
                                                        s.Dossier_Langue.toStdString(), "");
  ResultatsCalvorin r;
  if (const FileError e = litResultatsCalvorin(base, modeles, nbPoints, r))
    throw results::ErreurResultats(e.number, e.description);
  remplitGrille(w.Grid1(), r.grille1);
  if (!r.grille1.caption.empty()) w.setWindowTitle(q(r.grille1.caption));
  remplitGrille2(w.Grid2(), r);
  Courbes_Calvorin(w, nbPoints);
  traceGraphes(w, r.colonnes);

  w.Fichier_Listing = q(base + ".Ali");
  FileError e;
  w.listing = results::Charge_Listing(w.Fichier_Listing.toStdString(), &e);
  w.Affiche_Increment(0);
}

void enregistreResultatsCalvorin(results::RoutinesResultats& routines) {
  results::RoutinesModule m;
  m.remplit = [](results::Form10& w) { Affiche_Resultats_Calvorin(w); };
  m.rechargeCourbes = rechargeCourbes;
  routines.enregistre(kModule, std::move(m));
}

}  // namespace gelva::calvorin
