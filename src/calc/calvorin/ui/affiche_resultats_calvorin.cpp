/*
 * Shows a CALVORIN run in the results window and supplies the callbacks through which that window
 * asks for it. One pass reads the project's result files into a single ResultatsCalvorin, then
 * feeds the point table, the settlement table, the quantity charts, the listing and the transfer
 * chart, moving the wait window's progress between steps. The curve choosers are filled before the
 * charts are prepared, because the preparation reads the chosen quantity and curve from them.
 * Project path, units and texts come from the shared Session.
 */
#include "calc/calvorin/ui/affiche_resultats_calvorin.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include "base/ui/tab_changes.h"
#include "base/ui/utf8_text.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/session.h"
#include "calc/calvorin/resultats_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "charts/services_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "project/projet.h"
#include "results/results_layout.h"
#include "results/ui/form10.h"
#include "results/ui/result_grid_view.h"
#include "translation/heading_template.h"

namespace gelva::calvorin {
namespace {

using results::Form10;

constexpr int kModule = 1;
// Tab captions: point table, settlement-time table, listing, quantity charts.
constexpr struct {
  // onglet is the tab's index in SSTab1 and texte its number in TabTXT: {2, 942} writes text 942
  // on tab 2.
  int onglet, texte;
} kOnglets[] = {{0, 943}, {2, 942}, {1, 940}, {6, 131}};
constexpr int kTitreProfondeur = 944;
constexpr float kRapportTrace = 0.92f;

// A project without a CALVORIN section counts as zero points.
int nombrePoints() {
  auto* s = Session::instance().projet.sectionAs<SectionCalvorin>(ModuleId::Calvorin);
  return s ? s->donnees().Nb_Points_Calvorin : 0;
}

std::string base() { return baseName(Session::instance().projet.Chemin_Projet); }

// The settlement-time table, with one empty row after its rows; the columns keep the widths
// the window gave them and widen for their texts.
void remplitGrille2(results::ResultGridView* t, const ResultatsCalvorin& r) {
  std::vector<std::vector<std::string>> lignes;
  lignes.reserve(r.lignes2.size() + 1);
  for (const auto& l : r.lignes2) lignes.emplace_back(l.begin(), l.end());
  // The row added is a vector with no cells, so five result rows give a grid of six.
  lignes.emplace_back();
  t->fill(results::ResultGrid({r.entetes2.begin(), r.entetes2.end()}, std::move(lignes)));
}

// The charts set up for their choosers' texts; the labels of a shown chart in the fill's form.
void prepareGraphes(results::OngletQuantites& t, const ResultatsCalvorin& r) {
  Session& s = Session::instance();
  for (size_t g = 0; g < kGraphesQuantite; ++g) {
    // Chart 0 alone gets text 944; the others pass an empty string. The call comes before the
    // curve is drawn and its extremes are shown.
    t.prepareGraphe(g, t.quantite(g), g == 0 ? s.TabTXT(kTitreProfondeur) : QString(), kRapportTrace);
    t.Trace_Courbe_Resultats(g, t.choix(g));
    t.montreExtremes(g, r.extremes[g]);
  }
}

}  // namespace

void Courbes_Calvorin(Form10& w, int nbPoints) {
  Session& s = Session::instance();
  QStringList entrees, courbes;
  for (const int texte : kTextesQuantites) entrees << s.TabTXT(texte);
  // Curves are numbered from 1, as the points are: three points give nomCourbe(1) to nomCourbe(3),
  // and zero points an empty list.
  for (int i = 1; i <= nbPoints; ++i) courbes << q(nomCourbe(i));
  w.quantites().remplitChoixQuantites(entrees, courbes, kChoixInitiaux);
}

void Affiche_Resultats_Calvorin(Form10& w) {
  Session& s = Session::instance();
  FrmAttend* attente = results::attenteResultats();

  for (const auto& o : kOnglets) {
    renameTab(w.SSTab1(), o.onglet, s.TabTXT(o.texte));
    showTab(w.SSTab1(), o.onglet, true);
  }
  w.ongletTransfert().Grid2()->setVisible(true);
  w.routines().Grille2_Visible = true;

  const int nbPoints = nombrePoints();
  const auto modeles = translation::headingTemplatePath(s.programFiles().Repertoire_Application,
                                                        s.Dossier_Langue.toStdString(), "");
  ResultatsCalvorin r;
  // The read comes before any table is filled, so a failure leaves the tables as they were. The
  // wait window has to be unloaded before the throw, since the unload at the end is then skipped.
  if (const FileError e = litResultatsCalvorin(base(), modeles, nbPoints, s.projet.Unites_Projet, r)) {
    FrmAttend::unload();
    throw results::ErreurResultats(e.number, e.description);
  }
  w.ongletTableau().remplit(r.grille1);
  attente->progression(20);
  remplitGrille2(w.ongletTransfert().Grid2(), r);
  attente->progression(40);

  w.quantites().setColonnes(r.colonnes);
  Courbes_Calvorin(w, nbPoints);
  attente->progression(50);
  prepareGraphes(w.quantites(), r);

  attente->progression(70);
  FileError e;
  w.ongletListing().charge(base() + ".Ali", &e);
  w.ongletListing().Affiche_Increment(0);
  attente->progression(80);
  // The transfer chart starts blank: the user sends rows of Grid2 to it.
  VueGraphe* transfert = w.ongletTransfert().MSChart9();
  // The data goes into the chart's model, so the widget needs the redessine that follows to show
  // it.
  charts::Affecte_Donnees(transfert->modele(), charts::DonneesGraphe(2, std::vector<charts::Cellule>(3)),
                          s.graphes().Serie_Courante);
  transfert->redessine();
  attente->progression(100);
  FrmAttend::unload();
}

// The callbacks capture nothing and receive the window as an argument, so they can be kept for as
// long as the program runs. The file path is worked out at each call and so follows the current
// project.
results::RoutinesModule routinesCalvorin() {
  results::RoutinesModule m;
  m.remplit = [](Form10& w) { Affiche_Resultats_Calvorin(w); };
  m.fichiers = [] { return results::fichiersResultats(kModule, {1, 2}); };
  // The curves drawn (Combo16) read again from the point table.
  m.rechargeCourbes = [](Form10& w) { w.quantites().Charge_Colonnes_Resultats(base() + ".A01", 0); };
  return m;
}

void enregistreResultatsCalvorin(results::RoutinesResultats& routines) { routines.enregistre(kModule, routinesCalvorin()); }

}  // namespace gelva::calvorin
