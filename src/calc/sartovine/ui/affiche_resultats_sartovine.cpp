#include "calc/sartovine/ui/affiche_resultats_sartovine.h"

#include <QComboBox>
#include <QPointer>
#include <QTabWidget>
#include <memory>
#include <vector>

#include "base/ui/tab_changes.h"
#include "base/ui/utf8_text.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/session.h"
#include "calc/sartovine/resultats_sartovine.h"
#include "calc/sartovine/section_sartovine.h"
#include "calc/sartovine/ui/form21.h"
#include "charts/services_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "project/projet.h"
#include "printing/extremes_label.h"
#include "printing/listing.h"
#include "results/result_sections.h"
#include "results/results_layout.h"
#include "results/ui/form10.h"

namespace gelva::sartovine {
namespace {

using results::Form10;

constexpr int kModule = moduleNumber(ModuleId::Sartovine);
// Tabs shown with their captions (table, listing, charts); tab 2 is hidden.
constexpr struct {
  int onglet, texte;
} kOnglets[] = {{0, 959}, {1, 940}, {6, 957}};
// The charts plot each quantity along the beam, against its abscissa.
constexpr int kTitreAbscisse = 1051;
constexpr float kRapportTrace = 0.92f;

const SectionSartovine* section() {
  return Session::instance().projet.sectionAs<SectionSartovine>(ModuleId::Sartovine);
}

FichiersResultatsSartovine fichiers() {
  const SectionSartovine* s = section();
  return FichiersResultatsSartovine::depuis(baseName(Session::instance().projet.Chemin_Projet),
                                            s ? s->Fichier_Resultat_Avance : std::string());
}

}  // namespace

ResultatsAffiches resultatsDuProjet() {
  const SectionSartovine* sec = section();
  return {fichiers(), sec && sec->donnees().Nb_Lignes_Grille2_Sartovine > 0};
}

void Courbes_Sartovine(Form10& w, bool avecPoutre) {
  Session& s = Session::instance();
  QPointer<Form21> fenetre = Form21::loaded();
  if (fenetre) fenetre->setEnabled(false);
  QStringList entrees, courbes;
  for (const int texte : kTextesQuantites) entrees << s.TabTXT(texte);
  if (avecPoutre) courbes << s.TabTXT(kTexteCourbePoutre);
  // Affiche_Resultats_Sartovine sets up and draws every chart next.
  w.quantites().remplitChoixQuantites(entrees, courbes, kChoixInitiaux,
                                      results::OngletQuantites::ChoixTraces::ParLeModule);
  if (fenetre) fenetre->setEnabled(true);
}

void Affiche_Resultats_Sartovine(Form10& w, const ResultatsAffiches& r) {
  Session& s = Session::instance();
  FrmAttend* attente = results::attenteResultats();
  // A table that cannot be read is said once the fill is done; the fill goes on, so the listing
  // shows what its file holds.
  std::vector<FileError> illisibles;
  const bool rempli = results::remplitJusquAErreur(w, [&] {
    QTabWidget* onglets = w.SSTab1();
    for (const auto& o : kOnglets) renameTab(onglets, o.onglet, s.TabTXT(o.texte));
    renameTab(onglets, 2, QString::fromUtf8("Non utilisé"));
    showTab(onglets, 2, false);
    for (const auto& o : kOnglets) showTab(onglets, o.onglet, true);
    attente->progression(10);

    const FichiersResultatsSartovine& f = r.fichiers;
    FileError tableauIllisible;
    w.ongletTableau().Remplit_Grille_Section(f.tableau, 0, kModeleTableau, kColonnesTableau, &tableauIllisible);
    if (tableauIllisible) illisibles.push_back(tableauIllisible);
    attente->progression(30);

    // The charts when first wanted. A fresh window draws no chosen curve: the first one is loaded.
    w.differeGraphes([&w, tableau = f.tableau, avecPoutre = r.avecPoutre, lu = !tableauIllisible] {
      Session& s = Session::instance();
      results::OngletQuantites& t = w.quantites();
      t.chargeColonnes(tableau, 0);
      Courbes_Sartovine(w, avecPoutre);
      for (size_t g = 0; g < kGraphesQuantite; ++g) {
        t.prepareGraphe(g, t.quantite(g), g == 0 ? s.TabTXT(kTitreAbscisse) : QString(), kRapportTrace);
        t.Trace_Courbe_Resultats(g, t.choix(g));
        // A table not read has no extremes to show.
        if (lu) t.Extremes_Remplissage(g);
      }
    });
    attente->progression(70);

    // The listing is the project's own, also in the advanced mode.
    FileError erreur;
    w.ongletListing().charge(f.listing, &erreur);
    w.ongletListing().Affiche_Increment(0);
  });
  if (!rempli) return;
  attente->progression(100);
  FrmAttend::unload();
  w.ditUneFoisOuverte([&w, illisibles] { results::montreFichiersIllisibles(&w, illisibles); });
}

results::RoutinesModule routinesSartovine() {
  results::RoutinesModule r;
  // What the window shows, kept for its later curve reloads.
  auto affiche = std::make_shared<ResultatsAffiches>();
  r.remplit = [affiche](Form10& w) {
    *affiche = resultatsDuProjet();
    Affiche_Resultats_Sartovine(w, *affiche);
  };
  // The fill reads what is there and names the table it could not read.
  r.fichiers = [] {
    const FichiersResultatsSartovine f = fichiers();
    return std::vector<std::filesystem::path>{f.listing, f.tableau};
  };
  r.fichiersFacultatifs = true;
  r.fichierValeurs = [affiche] {
    return affiche->fichiers.tableauAvance ? affiche->fichiers.tableau.string() : std::string();
  };
  r.rechargeCourbes = [affiche](Form10& w) {
    w.quantites().Charge_Colonnes_Resultats(affiche->fichiers.tableau, 0);
  };
  return r;
}

}  // namespace gelva::sartovine
