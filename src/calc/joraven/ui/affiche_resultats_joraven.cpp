#include "calc/joraven/ui/affiche_resultats_joraven.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <memory>

#include "base/paths.h"
#include "base/ui/tab_changes.h"
#include "base/ui/utf8_text.h"
#include "calc/joraven/resultats_joraven.h"
#include "charts/services_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/session.h"
#include "project/projet.h"
#include "results/results_layout.h"
#include "results/ui/form10.h"

namespace gelva::joraven {

namespace {

using results::Form10;

constexpr int kOngletTableau = 0, kOngletListing = 1, kOngletInutile = 2, kOngletGraphes = 6;
constexpr struct {
  int onglet, texte;
} kOnglets[] = {{kOngletTableau, 958}, {kOngletListing, 940}, {kOngletGraphes, 957}};
constexpr int kTitreProfondeur = 944;
constexpr int kTexteCharge = 1055;  // the word that names each load's curve
constexpr float kRapportTrace = 0.92f;

results::ResultFiles fichiers(const ChoixResultats& c) {
  return fichiersJoraven(baseName(Session::instance().projet.Chemin_Projet), c.pile, c.fichierCharges);
}

void Courbes_Joraven(Form10& w, int nbCharges) {
  Session& s = Session::instance();
  QStringList entrees, courbes;
  for (const int texte : kTextesQuantites) entrees << s.TabTXT(texte);
  for (const std::string& nom : nomsCharges(nbCharges, s.TabTXT(kTexteCharge).toStdString())) courbes << q(nom);
  // Each choice draws its chart, as a click on the chooser would.
  w.quantites().remplitChoixQuantites(entrees, courbes, kChoixInitiaux);
}

void prepareGraphes(results::OngletQuantites& t) {
  Session& s = Session::instance();
  for (size_t g = 0; g < kGraphesQuantite; ++g) {
    // Every chart names its depth axis: each can be shown alone, the others hidden.
    t.prepareGraphe(g, t.quantite(g), s.TabTXT(kTitreProfondeur), kRapportTrace);
    t.graphe(g)->redessine();
    if (t.choix(g) >= 1)
      t.Extremes_Remplissage(g);
    else
      t.montreExtremes(g, std::nullopt);
  }
}

}  // namespace

void Affiche_Resultats_Joraven(Form10& w, const ChoixResultats& c) {
  Session& s = Session::instance();
  FrmAttend* attente = results::attenteResultats();

  for (const auto& o : kOnglets) renameTab(w.SSTab1(), o.onglet, s.TabTXT(o.texte));
  showTab(w.SSTab1(), kOngletTableau, c.avecCharges);
  showTab(w.SSTab1(), kOngletGraphes, c.avecCharges);
  showTab(w.SSTab1(), kOngletInutile, false);
  showTab(w.SSTab1(), kOngletListing, true);
  w.routines().Grille2_Visible = false;

  const results::ResultFiles noms = fichiers(c);
  const std::filesystem::path table = noms.table(1);
  FileError erreur;
  w.ongletTableau().Remplit_Grille_Section(table, 0, kModeleTableau, kColonnesTableau, &erreur);
  if (erreur) {
    FrmAttend::unload();
    throw results::ErreurResultats(erreur.number, erreur.description);
  }
  attente->progression(20);
  // Read once: the grid, the curves and the load count all come from the window's copy.
  const auto sections = w.table(table);

  // The charts when first wanted: the curves of load 1, and the loads counted in the table
  // shown.
  w.differeGraphes([&w, table, cote = c.coteReference, charges = nombreCharges(*sections)] {
    w.quantites().chargeColonnes(table, 0, cote);
    Courbes_Joraven(w, charges);
    prepareGraphes(w.quantites());
  });
  attente->progression(40);

  attente->progression(60);
  FileError e;
  w.ongletListing().charge(noms.listing(), &e);
  w.ongletListing().Affiche_Increment(0);
  attente->progression(80);
  attente->progression(100);
  FrmAttend::unload();
}

results::RoutinesModule routinesJoraven(SourceChoix choix) {
  results::RoutinesModule m;
  // The choice the window shows, kept for its later curve reloads.
  auto affiche = std::make_shared<ChoixResultats>();
  m.remplit = [choix, affiche](Form10& w) {
    *affiche = choix ? choix() : ChoixResultats{};
    Affiche_Resultats_Joraven(w, *affiche);
  };
  m.fichiers = [choix] {
    const results::ResultFiles f = fichiers(choix ? choix() : ChoixResultats{});
    return std::vector<std::filesystem::path>{f.listingName(), f.tableName(1)};
  };
  m.pile = [affiche] { return affiche->pile; };
  // The curves drawn (Combo16) read again from the table shown.
  m.rechargeCourbes = [affiche](Form10& w) {
    w.quantites().Charge_Colonnes_Resultats(fichiers(*affiche).table(1), 0, affiche->coteReference);
  };
  return m;
}

}  // namespace gelva::joraven
