#include "calc/quendra/ui/affiche_resultats_quendra.h"

#include <QTabWidget>

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/paths.h"
#include "base/ui/tab_changes.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/session.h"
#include "project/projet.h"
#include "results/ui/form10.h"

namespace gelva::quendra {
namespace {

using results::Form10;

constexpr int kModule = moduleNumber(ModuleId::Quendra);
constexpr int kOngletListing = 1;
constexpr int kTexteListing = 940;

// The listing tab alone. A listing that cannot be read is said once; the window still opens,
// its listing empty.
void Affiche_Resultats_Quendra(Form10& w) {
  Session& s = Session::instance();
  FrmAttend* attente = results::attenteResultats();
  renameTab(w.SSTab1(), kOngletListing, s.TabTXT(kTexteListing));
  showTab(w.SSTab1(), 0, false);
  showTab(w.SSTab1(), 2, false);
  showTab(w.SSTab1(), kOngletListing, true);
  // No table gives the window its titles: it is captioned with the study and what it shows.
  const std::string etude = Trim(s.projet.section(ModuleId::Quendra).studyTitle());
  if (!etude.empty()) w.setWindowTitle(QString::fromStdString(etude) + " - " + s.TabTXT(kTexteListing));
  attente->progression(30);
  const std::filesystem::path listing = findFileNoCase(baseName(s.projet.Chemin_Projet) + ".Cli");
  FileError e;
  w.ongletListing().charge(listing, &e);
  attente->progression(80);
  w.ongletListing().Affiche_Increment(0);
  attente->progression(100);
  FrmAttend::unload();
  if (e) w.ditUneFoisOuverte([&w, e] { results::montreErreurResultats(&w, results::ErreurResultats(e.number, e.description)); });
}

}  // namespace

results::RoutinesModule routinesQuendra() {
  results::RoutinesModule m;
  m.remplit = [](Form10& w) { Affiche_Resultats_Quendra(w); };
  // A listing that cannot be read is named by the fill.
  m.fichiers = [] { return results::fichiersResultats(kModule, {}); };
  m.fichiersFacultatifs = true;
  return m;
}

}  // namespace gelva::quendra
