#include "calc/windaxel/ui/resultats_windaxel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <memory>

#include "base/ui/tab_changes.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/ui/utf8_text.h"
#include "calc/windaxel/calcul_windaxel.h"
#include "calc/windaxel/section_windaxel.h"
#include "charts/services_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"
#include "printing/listing.h"
#include "results/module_numbers.h"
#include "results/result_curves.h"
#include "results/result_grid.h"
#include "results/results_layout.h"
#include "results/windaxel_results.h"
#include "results/ui/form10.h"
#include "results/ui/result_grid_view.h"
#include "translation/heading_template.h"

namespace gelva::windaxel {

namespace {

using results::Form10;

constexpr int kColonnesGrille = 8;
constexpr int kTexteTableau = 965, kTexteListing = 940, kTexteCombinaisons = 1045, kTexteGraphiques = 967;
constexpr int kTextePasDeCourbe = 758, kTextePieu = 772, kTexteProfondeur = 944;
constexpr int kTexteCote = 949, kTexteCharge = 950;
constexpr int16_t kXY = 16;
constexpr float kRapportProfils = 0.92f;

FichiersWindaxel fichiers() {
  return FichiersWindaxel::depuisBase(baseName(Session::instance().projet.Chemin_Projet));
}

// The rule of the data calculated, as the module holds it when the window fills; the window
// keeps it (Form10::codeCalcul) while the option changes.
int codeDuProjet() {
  auto* s = Session::instance().projet.sectionAs<SectionWindaxel>(ModuleId::Windaxel);
  return s ? s->donnees().Code_Calcul : 0;
}

// The 0-based case shown, from Text1's 1-based number.
size_t casAffiche(const Form10& f) {
  return static_cast<size_t>(std::max(0.0, Val(f.ongletListing().Text1()->text().toStdString()) - 1));
}

// The quantity charts from the .H01 section of the case shown, whatever table was read last.
void traceQuantites(Form10& f) {
  f.quantites().Charge_Colonnes_Resultats(fichiers().h01, casAffiche(f));
  for (size_t i = 0; i < results::OngletQuantites::kGraphes; ++i) f.quantites().Extremes_Remplissage(i);
}

void remplitGrille(Form10& f, size_t k) {
  f.ongletTableau().Remplit_Grille_Section(fichiers().h01, k, results::windaxelGridTemplate(f.codeCalcul()),
                                           kColonnesGrille);
}

}  // namespace

void Courbes_Windaxel(Form10& f) {
  Session& s = Session::instance();
  // Each quantity named as the table heads its column.
  const std::string modele = results::windaxelGridTemplate(f.codeCalcul());
  const std::vector<std::string> quantites = results::windaxelQuantities(
      f.codeCalcul(), s.TabTXT(kTextePasDeCourbe).toStdString(),
      windowHeadings(&f, translation::headingTemplatePath(s.programFiles().Repertoire_Application,
                                                          s.Dossier_Langue.toStdString(), modele),
                     std::nullopt)
          .headings);
  QStringList entrees;
  for (const std::string& e : quantites) entrees << q(e);
  results::OngletQuantites& t = f.quantites();
  // The choosers on their first entry, the pile's one curve drawn.
  t.remplitChoixQuantites(entrees, {s.TabTXT(kTextePieu)}, {0, 0, 0, 0, 0},
                          results::OngletQuantites::ChoixTraces::ParLeModule);
  // The columns of the case shown are loaded before the choosers draw them.
  t.Charge_Colonnes_Resultats(fichiers().h01, casAffiche(f));
  // Each selection runs the chooser's click, which draws its quantity.
  t.selectionne({1, 2, 3, 4, 5});
}

void Graphe_Increment_Windaxel(Form10& f) {
  Session& s = Session::instance();
  VueGraphe* v = f.ongletTransfert().MSChart9();
  const results::WindaxelEnvelopes e = results::windaxelEnvelopes(*f.table(fichiers().h02), casAffiche(f), f.codeCalcul());
  charts::ModeleGraphe& g = v->modele();
  g.titre.texte = s.TabTXT(e.title).toStdString();
  // A case the table lacks shows no curve of another case.
  charts::Affecte_Donnees(g, e.data, s.graphes().Serie_Courante);
  if (e.found)
    for (const auto& [colonne, texte] : e.labels) g.setEtiquetteColonne(colonne, s.TabTXT(texte).toStdString());
  v->redessine();
}

void Affiche_Resultats_Windaxel(Form10& f) {
  Session& s = Session::instance();
  FrmAttend* attente = results::attenteResultats();

  QTabWidget* onglets = f.SSTab1();
  renameTab(onglets, 0, s.TabTXT(kTexteTableau));
  renameTab(onglets, 2, s.TabTXT(kTexteCombinaisons));
  renameTab(onglets, 1, s.TabTXT(kTexteListing));
  renameTab(onglets, 6, s.TabTXT(kTexteGraphiques));
  showTab(onglets, 4, false);
  for (int t : {0, 2, 6}) showTab(onglets, t, true);
  showTab(onglets, 5, false);

  const FichiersWindaxel chemins = fichiers();
  FileError erreur;
  f.ongletListing().charge(chemins.hli, &erreur);
  if (erreur) throw results::ErreurResultats(erreur.number, erreur.description);
  attente->progression(10);
  const size_t k = casAffiche(f);
  f.ongletListing().Affiche_Increment(static_cast<long long>(k));

  attente->progression(30);
  remplitGrille(f, k);
  f.routines().Grille2_Visible = false;  // no second table: the envelope chart moves left
  f.ongletTransfert().sansTransfert();

  attente->progression(40);
  Courbes_Windaxel(f);

  attente->progression(50);
  results::OngletQuantites& t = f.quantites();
  for (size_t i = 0; i < results::OngletQuantites::kGraphes; ++i) {
    // Every chart names its vertical axis: each can be shown alone, the others hidden.
    t.prepareGraphe(i, t.quantite(i), s.TabTXT(kTexteProfondeur), kRapportProfils);
    t.graphe(i)->redessine();
    t.Extremes_Remplissage(i);
  }
  // Each series runs its loads along X and its levels down Y.
  charts::Init_Graphique(f.ongletTransfert().MSChart9()->modele(), kXY, "", s.TabTXT(kTexteCharge).toStdString(),
                           s.TabTXT(kTexteCote).toStdString(), true, 1, 0);
  attente->progression(60);
  Graphe_Increment_Windaxel(f);
  f.ongletTransfert().Grid2()->hide();
  attente->progression(100);
  FrmAttend::unload();
}

results::RoutinesModule routinesWindaxel() {
  results::RoutinesModule r;
  // The rule of the results shown, taken at the fill.
  auto code = std::make_shared<int>(0);
  r.codeCalcul = [code] { return *code; };
  r.remplit = [code](Form10& f) {
    *code = codeDuProjet();
    Affiche_Resultats_Windaxel(f);
  };
  r.fichiers = [] { return results::fichiersResultats(moduleNumber(ModuleId::Windaxel), {1, 2}); };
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
