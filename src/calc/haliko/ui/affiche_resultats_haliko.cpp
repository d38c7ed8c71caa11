/*
 * Fills the results window for one pile from its two result tables and its listing. A snapshot of
 * the project's state names the files and gives the increment count and head level. The tables,
 * the pile-head curve and the listing are filled at once, while the quantity and profile charts
 * wait in a closure until they are wanted. The routines handed to the window share that snapshot,
 * so a later reload or choice of increment works on the pile first shown.
 */
#include "calc/haliko/ui/affiche_resultats_haliko.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QTextEdit>
#include <iterator>
#include <memory>

#include "base/ui/tab_changes.h"
#include "base/ui/utf8_text.h"
#include "calc/haliko/resultats_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "charts/services_graphe.h"
#include "charts/ui/etat_graphes.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_headings.h"
#include "project/module_descriptors.h"
#include "project/projet.h"
#include "results/chart_choosers.h"
#include "results/result_grid.h"
#include "results/result_names.h"
#include "results/results_layout.h"
#include "results/ui/form10.h"
#include "results/ui/result_grid_view.h"
#include "translation/heading_template.h"

namespace gelva::haliko {
namespace {

using results::Form10;

constexpr int kModule = moduleNumber(ModuleId::Haliko);
// Pairs of tab index and caption entry; the tabs named here are also the ones made visible.
constexpr struct {
  int onglet, texte;
} kOnglets[] = {{0, 951}, {2, 952}, {1, 940}, {6, 131}, {7, 953}};
constexpr int kTextePasDeCourbe = 758;
constexpr int kTextesQuantites[] = {1005, 1006, 1007, 1008};
constexpr std::array<int, 5> kChoixInitiaux = {1, 2, 3, 4, 0};
constexpr int kTexteIncrement = 1009;
constexpr int kTexteProfondeur = 944;
constexpr int kTitreTete = 954, kAxeCharge = 950, kAxeDeplacement = 955;
constexpr int kTitreProfils = 956, kAxeCote = 949, kCourbePieu = 989, kCourbeSol = 990;
constexpr size_t kColonnesGrille1 = 8, kColonnesGrille2 = 3;
constexpr int kLargeursGrille2[kColonnesGrille2] = {600, 1500, 1500};
constexpr int16_t kXY = 16;
constexpr float kRapportProfils = 0.92f;
constexpr size_t kGraphesAvecExtremes = 4;  // MSChart8's labels stay hidden

// Null when the project has no section for this module, so callers supply their own fallback
// values.
const DonneesHaliko* donnees() {
  auto* s = Session::instance().projet.sectionAs<SectionHaliko>(ModuleId::Haliko);
  return s ? &s->donnees() : nullptr;
}

results::ResultFiles fichiers() {
  const DonneesHaliko* d = donnees();
  // Without data the names fall back to pile 1.
  return {baseName(Session::instance().projet.Chemin_Projet), kModule, d ? d->Pieu_Courant_Haliko : 1};
}

// Closes the wait window before throwing, as the exception skips the unload that ends a normal
// fill.
[[noreturn]] void echec(const FileError& e) {
  FrmAttend::unload();
  throw results::ErreurResultats(e.number, e.description);
}

void prepare(VueGraphe& v, const QString& titre, const QString& titreX, const QString& titreY, bool legende,
             float rapport) {
  charts::Init_Graphique(v.modele(), kXY, titre.toStdString(), titreX.toStdString(), titreY.toStdString(), legende, 1,
                         rapport);
}

// The pile-head table into Grid2, with one empty row after the points.
void remplitGrille2(Form10& w, const TetePieu& t, std::vector<std::string> entetes) {
  // Brings the headings to exactly three, the number of widths given to the grid: missing ones
  // become empty and extra ones are dropped.
  entetes.resize(kColonnesGrille2);
  std::vector<std::vector<std::string>> lignes;
  lignes.reserve(t.lignes.size() + 1);
  for (const auto& l : t.lignes) lignes.emplace_back(l.begin(), l.end());
  lignes.emplace_back();
  w.ongletTransfert().Grid2()->fill(results::ResultGrid(std::move(entetes), std::move(lignes)), kLargeursGrille2);
}

void Courbes_Haliko(Form10& w, const ResultatsAffiches& r) {
  Session& s = Session::instance();
  // Text 758 is entry 0, so the four quantities that follow it are entries 1 to 4.
  QStringList entrees{s.TabTXT(kTextePasDeCourbe)}, courbes;
  for (const int texte : kTextesQuantites) entrees << s.TabTXT(texte);
  if (r.avecCouches)
    for (int i = 1; i <= r.increments; ++i) courbes << s.TabTXT(kTexteIncrement) + QString::number(i);
  // Affiche_Resultats_Haliko sets up and draws every chart next.
  w.quantites().remplitChoixQuantites(entrees, courbes, kChoixInitiaux,
                                      results::OngletQuantites::ChoixTraces::ParLeModule);
}

}  // namespace

ResultatsAffiches resultatsDuProjet() {
  // Without data this still gives a usable snapshot: pile 1, no layers, an empty head level and
  // the increment count of an empty text.
  const DonneesHaliko* d = donnees();
  return {fichiers(), nombreIncrements(d ? d->NPAS_Haliko : std::string()), d && d->Nb_Couches_Haliko > 0,
          d ? d->Cote_Tete_Haliko : std::string()};
}

void Graphe_Increment_Haliko(Form10& w, int k, const ResultatsAffiches& r) {
  Session& s = Session::instance();
  VueGraphe* v = w.ongletIncrements().graphe();
  // The table the window read at its opening, read again only when the file has changed.
  FileError e;
  const auto b02 = w.table(r.fichiers.table(2), &e);
  // Tested before b02 is dereferenced. The exception is thrown directly rather than through echec,
  // because this also runs on a later choice of increment, outside the fill and its wait window.
  if (e) throw results::ErreurResultats(e.number, e.description);
  charts::Affecte_Donnees(v->modele(), profilsIncrement(*b02, k, r.coteTete), s.graphes().Serie_Courante);
  // The labels are set once the new data are in the model, and the redraw comes last so that it
  // shows both.
  v->modele().setEtiquetteColonne(1, s.TabTXT(kCourbePieu).toStdString());
  v->modele().setEtiquetteColonne(3, s.TabTXT(kCourbeSol).toStdString());
  v->redessine();
}

void Affiche_Resultats_Haliko(Form10& w, const ResultatsAffiches& r) {
  Session& s = Session::instance();
  // Stays open during the whole fill; from here an expected failure must leave through echec,
  // which closes it.
  FrmAttend* attente = results::attenteResultats();
  w.ongletTransfert().sansTransfert();
  for (const auto& o : kOnglets) {
    renameTab(w.SSTab1(), o.onglet, s.TabTXT(o.texte));
    showTab(w.SSTab1(), o.onglet, true);
  }
  w.ongletTransfert().Grid2()->setVisible(true);
  w.routines().Grille2_Visible = true;

  const results::ResultFiles& noms = r.fichiers;
  const std::filesystem::path b02 = noms.table(2);
  FileError erreur;
  // Read once: the table, the curves and the increments all come from the window's copy.
  const auto table = w.table(b02, &erreur);
  if (erreur) echec(erreur);
  // Builds a heading template's path from the application folder, the language folder and the
  // template number: 1 for the increment table, 2 for the pile-head table.
  const auto modeles = [&s](int numero) {
    return translation::headingTemplatePath(s.programFiles().Repertoire_Application, s.Dossier_Langue.toStdString(),
                                            translation::resultTemplateName("hlk", numero));
  };
  const auto entetes1 = windowHeadings(&w, modeles(1), kColonnesGrille1);
  const results::ResultGrid grille =
      results::Remplit_Grille_Section(table, 0, entetes1.headings, kColonnesGrille1, kModule);
  w.ongletTableau().remplit(grille);
  attente->progression(10);

  const auto entetes2 = windowHeadings(&w, modeles(2), kColonnesGrille2);
  attente->progression(20);
  TetePieu tete;
  // One reading serves both the grid, from tete.lignes, and the chart, from tete.courbe, so the
  // two agree.
  if (const FileError e = litTetePieu(noms.table(1), tete)) echec(e);
  remplitGrille2(w, tete, entetes2.headings);
  attente->progression(40);
  VueGraphe& tete9 = *w.ongletTransfert().MSChart9();
  // The chart is set up before its data are assigned, and drawn only after both steps.
  prepare(tete9, s.TabTXT(kTitreTete), s.TabTXT(kAxeCharge), s.TabTXT(kAxeDeplacement), false, 0);
  charts::Affecte_Donnees(tete9.modele(), tete.courbe, s.graphes().Serie_Courante);
  tete9.redessine();

  results::OngletListing& listing = w.ongletListing();
  listing.RichTextBox1()->setFontFamily("Courier New");
  // A listing that cannot be loaded leaves its error in e and the fill goes on, unlike the two
  // tables, whose errors end it.
  FileError e;
  listing.charge(noms.listing(), &e);
  listing.Affiche_Increment(0);
  attente->progression(50);

  // The charts when first wanted.
  w.differeGraphes([&w, b02, r] {
    // This body runs after the enclosing function has returned, which is why b02 and r are
    // captured by value. The window is captured by reference and must still exist when the charts
    // are drawn.
    Session& s = Session::instance();
    results::OngletQuantites& t = w.quantites();
    // The columns and then the choice lists must be in place before the loop, which reads the
    // quantity and the curves chosen for every chart.
    t.chargeColonnes(b02, 0);
    Courbes_Haliko(w, r);
    for (size_t g = 0; g < results::OngletQuantites::kGraphes; ++g) {
      // The first chart alone carries the depth title; the others get an empty one.
      t.prepareGraphe(g, t.quantite(g), g == 0 ? s.TabTXT(kTexteProfondeur) : QString(), kRapportProfils);
      t.Trace_Courbe_Resultats(g, t.choix(g));
      if (g < kGraphesAvecExtremes) t.Extremes_Remplissage(g);
    }
    // Index 4 is the first chart past those filled in the loop, and it is given no extremes.
    t.montreExtremes(kGraphesAvecExtremes, std::nullopt);

    QStringList numeros;
    for (int k = 1; k <= r.increments; ++k) numeros << QString::number(k);
    results::OngletIncrements& increments = w.ongletIncrements();
    // Filled before the title is composed, since the title takes the text currently selected in
    // Combo17.
    increments.remplitIncrements(numeros);
    const std::string titre = results::incrementChartTitle(s.TabTXT(kTitreProfils).toStdString(),
                                                           increments.Combo17()->currentText().toStdString());
    // Graphe_Increment_Haliko only replaces data and labels, so the titles, axes and legend set
    // here remain for the increments chosen later.
    prepare(*increments.graphe(), q(titre), s.TabTXT(kAxeDeplacement), s.TabTXT(kAxeCote), true, 0);
    Graphe_Increment_Haliko(w, 1, r);
  });
  attente->progression(100);
  FrmAttend::unload();
}

results::RoutinesModule routinesHaliko() {
  results::RoutinesModule r;
  // What the window shows, kept for its later curve reloads and increments.
  auto affiche = std::make_shared<ResultatsAffiches>();
  r.remplit = [affiche](Form10& w) {
    *affiche = resultatsDuProjet();
    // The snapshot is replaced before the fill, so the window and the later routines read the same
    // state.
    Affiche_Resultats_Haliko(w, *affiche);
  };
  r.fichiers = [] {
    // Asks the project afresh instead of the snapshot, so these names follow the pile current at
    // the time of the call.
    const results::ResultFiles f = fichiers();
    return std::vector<std::filesystem::path>{f.listingName(), f.tableName(1), f.tableName(2)};
  };
  r.rechargeCourbes = [affiche](Form10& w) {
    w.quantites().Charge_Colonnes_Resultats(affiche->fichiers.table(2), 0);
  };
  r.afficheIncrement = [affiche](Form10& w, int k) { Graphe_Increment_Haliko(w, k, *affiche); };
  // The pile the window was filled for, which may differ from the project's current one.
  r.pile = [affiche] { return affiche->fichiers.pile; };
  return r;
}

}  // namespace gelva::haliko
