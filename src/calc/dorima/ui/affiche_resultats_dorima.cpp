#include "calc/dorima/ui/affiche_resultats_dorima.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "base/ui/tab_changes.h"
#include "base/ui/twips.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/ui/utf8_text.h"
#include "calc/dorima/resultats_dorima.h"
#include "calc/dorima/section_dorima.h"
#include "calc/dorima/ui/form18.h"
#include "charts/services_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "results/module_numbers.h"
#include "results/result_names.h"
#include "results/result_sections.h"
#include "results/results_layout.h"
#include "results/ui/form10.h"
#include "results/ui/result_grid_view.h"
#include "translation/heading_template.h"

namespace gelva::dorima {

namespace {

using results::Form10;

constexpr int kModule = results::kDorima;
constexpr struct {
  int onglet, texte;
} kOnglets[] = {{0, 945}, {1, 940}, {6, 131}, {7, 948}, {8, 947}};
constexpr int kOngletInutile = 2;
constexpr int kTextePasDeCourbe = 758, kTexteTassement = 618;
constexpr int kTexteProfondeur = 944, kTexteCote = 949, kTexteContraintes = 1044, kTexteValeurs = 1002;
constexpr int16_t kXY = 16;
constexpr float kRapportProfils = 0.92f;
constexpr int kHauteurEntetes = 1300;

results::ResultFiles fichiers() { return {baseName(Session::instance().projet.Chemin_Projet), kModule}; }

int nombreCouches() {
  auto* s = Session::instance().projet.sectionAs<SectionDorima>(ModuleId::Dorima);
  return s ? s->donnees().Nb_Couches_Dorima : 0;
}

// The section the two DORIMA charts show: the increment box's number less 1.
size_t sectionAffichee(const Form10& w) {
  return static_cast<size_t>(std::max(0, toInt(Val(w.ongletListing().Text1()->text().toStdString()) - 1)));
}

void trace(VueGraphe& v, const GrapheDorima& g) {
  Session& s = Session::instance();
  charts::Affecte_Nombres(v.modele(), g.donnees, s.graphes().Serie_Courante);
  for (const auto& [colonne, texte] : g.etiquettes) v.modele().setEtiquetteColonne(colonne, s.TabTXT(texte).toStdString());
  v.redessine();
}

void prepare(VueGraphe& v, const QString& titreX, const QString& titreY, bool legende, float rapport) {
  charts::Init_Graphique(v.modele(), kXY, "", titreX.toStdString(), titreY.toStdString(), legende, 1, rapport);
}

// The DORIMA window stays disabled while the fill works on the choosers.
void fenetreDorima(bool active) {
  if (Form18* f = Form18::loaded()) f->setEnabled(active);
}

}  // namespace

ResultatsAffiches resultatsDuProjet() { return {fichiers(), nombreCouches() > 0}; }

void Courbes_Dorima(Form10& w, bool avecCouches) {
  Session& s = Session::instance();
  fenetreDorima(false);
  w.show();
  const std::vector<std::string> entrees =
      entreesQuantites(s.TabTXT(kTextePasDeCourbe).toStdString(), s.TabTXT(kTexteTassement).toStdString());
  QStringList choix, courbes;
  for (const std::string& e : entrees) choix << q(e);
  if (avecCouches)
    for (const int texte : kTextesCourbes) courbes << s.TabTXT(texte);
  // Each choice draws its chart, as a click on the chooser would.
  w.quantites().remplitChoixQuantites(choix, courbes, kChoixInitiaux);
  fenetreDorima(true);
}

void Graphe_Increment_Dorima(Form10& w, size_t section, const results::ResultFiles& f) {
  trace(*w.ongletGraphe().graphe(), grapheIncrement(*w.table(f.table(1)), section));
}

void Graphe_Resultats_Dorima(Form10& w, size_t section, const results::ResultFiles& f) {
  // A second table that cannot be read shows an empty chart, never the first table's rows.
  trace(*w.ongletIncrements().graphe(), grapheResultats(*w.table(f.table(2)), section));
}

void Affiche_Resultats_Dorima(Form10& w, const ResultatsAffiches& r) {
  Session& s = Session::instance();
  FrmAttend* attente = results::attenteResultats();
  // A result file that cannot be read is said once the fill is done; the fill goes on with the
  // others, so the listing and the charts show what the files there hold.
  std::vector<FileError> illisibles;
  const bool rempli = results::remplitJusquAErreur(w, [&] {
    for (const auto& o : kOnglets) renameTab(w.SSTab1(), o.onglet, s.TabTXT(o.texte));
    for (const int t : {6, 0}) showTab(w.SSTab1(), t, true);
    showTab(w.SSTab1(), kOngletInutile, false);
    for (const int t : {7, 8}) showTab(w.SSTab1(), t, true);
    w.routines().Grille2_Visible = false;
    w.ongletTransfert().Grid2()->hide();
    w.ongletTransfert().sansTransfert();
    attente->progression(20);

    const std::filesystem::path e01 = r.fichiers.table(1);
    FileError e01Illisible;
    w.ongletTableau().Remplit_Grille_Section(e01, 0, translation::resultTemplateName("drm", 1), kColonnesTableau,
                                             &e01Illisible);
    if (e01Illisible) illisibles.push_back(e01Illisible);
    attente->progression(40);

    // The charts when first wanted, of the section the window opens on.
    w.differeGraphes([&w, e01, section = sectionAffichee(w), r, lu = !e01Illisible] {
      Session& s = Session::instance();
      results::OngletQuantites& t = w.quantites();
      t.chargeColonnes(e01, 0);
      Courbes_Dorima(w, r.avecCouches);
      for (size_t g = 0; g < kGraphesQuantite; ++g)
        t.prepareGraphe(g, t.quantite(g), g == 0 ? s.TabTXT(kTexteProfondeur) : QString(), kRapportProfils);
      prepare(*w.ongletGraphe().graphe(), s.TabTXT(kTexteContraintes), s.TabTXT(kTexteCote), true, 0);
      for (size_t g = 0; g < kGraphesQuantite; ++g) {
        t.graphe(g)->redessine();
        // A table not read has no extremes to show: the choosers' labels go.
        if (lu)
          t.Extremes_Remplissage(g);
        else
          t.montreExtremes(g, std::nullopt);
      }
      prepare(*w.ongletIncrements().graphe(), s.TabTXT(kTexteValeurs), s.TabTXT(kTexteCote), true, 0);
      Graphe_Increment_Dorima(w, section, r.fichiers);
      Graphe_Resultats_Dorima(w, section, r.fichiers);
    });
    FileError e02;
    const auto e02Table = w.table(r.fichiers.table(2), &e02);
    if (e02) illisibles.push_back(e02);
    // Without the first table, the second, of the same run, titles the window.
    if (const results::ResultSection* s0 = e01Illisible && e02Table ? e02Table->section(0) : nullptr;
        s0 && !s0->caption().empty())
      w.setWindowTitle(q(s0->caption()));
    attente->progression(90);

    FileError e;
    w.ongletListing().charge(r.fichiers.listing(), &e);
    w.ongletListing().Affiche_Increment(0);
    w.ongletTableau().Grid1()->setRowHeight(0, twips::px(kHauteurEntetes));
  });
  if (!rempli) return;
  attente->progression(100);
  FrmAttend::unload();
  w.ditUneFoisOuverte([&w, illisibles] { results::montreFichiersIllisibles(&w, illisibles); });
}

results::RoutinesModule routinesDorima() {
  results::RoutinesModule r;
  // What the window shows, kept for its later curve reloads.
  auto affiche = std::make_shared<ResultatsAffiches>();
  r.remplit = [affiche](Form10& w) {
    *affiche = resultatsDuProjet();
    Affiche_Resultats_Dorima(w, *affiche);
  };
  // The fill reads what is there and names the others.
  r.fichiers = [] {
    const results::ResultFiles f = fichiers();
    return std::vector<std::filesystem::path>{f.listingName(), f.tableName(1), f.tableName(2)};
  };
  r.fichiersFacultatifs = true;
  // The curves are always those of the first table, whatever was read last.
  r.rechargeCourbes = [affiche](Form10& w) {
    w.quantites().Charge_Colonnes_Resultats(affiche->fichiers.table(1), 0);
  };
  return r;
}

}  // namespace gelva::dorima
