#include "modules/ui/pile_switch.h"

#include <QFont>
#include <QMdiArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>
#include <memory>

#include "base/ui/path_text.h"
#include "frame/ui/error_report.h"
#include "frame/ui/main_window.h"
#include "frame/ui/module_window.h"
#include "frame/ui/session.h"
#include "modules/ui/block_refusal.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/windows1252.h"
#include "project/block_reading.h"
#include "project/current_pile.h"
#include "project/project_names.h"
#include "project/projet.h"
#include "project/save_plan.h"

namespace gelva {

namespace {

void message(const QString& text, MsgIcon icon = MsgIcon::Critical) {
  Session& s = Session::instance();
  s.dialogs().message(s.mainWindow, text, s.messageTitle(), MsgButtons::Ok, icon);
}

// The links read through where the database's stores moved them since the file was written.
std::optional<BlockReadError> litBloc(const TextReader& fichier, ModuleSection& section, soildb::BaseSols& base,
                                      int unites, const std::vector<int>* suiteLiens,
                                      std::vector<std::string>* avertissements = nullptr) {
  TextReader r = fichier;
  return section.read(r, BlockReadContext{base, unites, BlockSource::ModuleFile, r.lineCount() + 1, avertissements,
                                          suiteLiens});
}

// A pile of the module read apart, into a section and a copy of the database of its own:
// why it cannot be read, nothing when it can.
std::optional<BlockReadError> essaie(ModuleId module, const TextReader& fichier, const std::vector<int>* suiteLiens) {
  Session& s = Session::instance();
  std::unique_ptr<ModuleSection> essai = s.sections().make(module);
  soildb::BaseSols brouillon = s.projet.Base;
  return litBloc(fichier, *essai, brouillon, s.projet.Unites_Projet, suiteLiens);
}

// One switch at a time: a coherence question asked by the validation waits for its answer.
bool enCours = false;

}  // namespace

QTabBar* makePileStrip(const char* name) {
  auto* strip = new QTabBar;
  strip->setObjectName(QString::fromUtf8(name));
  strip->setShape(QTabBar::RoundedWest);
  strip->setExpanding(false);
  strip->setDrawBase(false);
  QFont petite = strip->font();
  petite.setPointSizeF(petite.pointSizeF() * 0.85);
  strip->setFont(petite);
  for (int t = 0; t < kNbPieux; ++t) strip->addTab(QString::number(pileOfTab(t)));
  return strip;
}

bool switchPile(const PileModule& m, ModuleWindow& window, int k, const std::function<PileValidation()>& valider) {
  Session& s = Session::instance();
  ModuleSection& section = s.projet.section(m.module);
  const int j = section.currentPile();
  if (k == j || k < 1 || k > kNbPieux || enCours) return false;
  enCours = true;
  struct Fin {
    ~Fin() { enCours = false; }
  } fin;

  if (auto* onglets = window.findChild<QTabWidget*>("SSTab1")) m.onglet = onglets->currentIndex();
  {
    // The validation's faults and the switch refused for them: one box.
    const DialogServices::Gathering together(s.dialogs());
    // What the user typed is stored before the pile is written, or the switch is refused.
    const PileValidation v = valider();
    // A refused Valider stored nothing: the pile left keeps its data, and what the window shows
    // that the data do not hold (the refused value at least) would be lost by the switch, with
    // or without layers.
    if (!v.stored || v.code != 0) {
      message(s.TabERR(kMessagePieuxErreurSaisie));
      return false;
    }
  }
  if (Trim(s.projet.Chemin_Projet).empty()) {
    message(s.TabERR(kMessagePieuxSansProjet));
    return false;
  }

  const std::string base = baseName(s.projet.Chemin_Projet);
  // Each pile's file as it stands, in any case of letters; one the module's removal left is no
  // longer the project's.
  const std::string choisi = pileFileOf(base, k, m.extension);
  const bool choisiRetire = s.projet.removedPiles.holds(choisi);
  // The chosen pile is read apart first: a file that cannot be read changes nothing, unless
  // the user starts the pile empty, the file kept under a free name. A pile a switch left
  // before is read from what the save will write, not from its older file.
  std::optional<TextReader> fichier;
  const std::string* enAttente = s.projet.pendingPiles.text(m.module, k);
  const bool attendait = enAttente != nullptr;
  const std::vector<int>* suiteLiens = enAttente ? nullptr : s.projet.liensPieux.suite(m.module, k, choisi);
  std::error_code ec;
  std::filesystem::path illisible;
  if (enAttente) {
    fichier.emplace(decodeFileText(std::string_view(*enAttente)));
    if (const auto refus = essaie(m.module, *fichier, nullptr)) {
      message(QString::fromStdString(choisi) + "\n" + texteRefus(*refus));
      return false;
    }
  } else if (!choisiRetire && std::filesystem::exists(choisi, ec)) {
    FileError erreur;
    fichier = TextReader::open(choisi, &erreur);
    const std::optional<BlockReadError> refus = fichier ? essaie(m.module, *fichier, suiteLiens) : std::nullopt;
    if (!fichier || refus) {
      const QString pourquoi = refus ? texteRefus(*refus) : QString::fromStdString(erreur.description);
      illisible = spareName(choisi);
      const QString question = QString::fromStdString(choisi) + "\n" + pourquoi + "\n\n" +
                               s.TabERR(kMessagePieuIllisible) + "\n" + QString::fromStdString(illisible.string());
      if (s.dialogs().message(s.mainWindow, question, s.messageTitle(), MsgButtons::YesNo, MsgIcon::Exclamation,
                              MsgAnswer::No) != MsgAnswer::Yes)
        return false;
      fichier.reset();
    }
  }

  // The pile left waits for the save that writes its side file when it holds what the file
  // does not: what was typed or read for it, never a blank the program started, which no file
  // needs. Nothing is written on disk before the user saves.
  const bool aEcrire = pileToWrite(s.projet, m.module);
  // The unreadable file of pile k goes under its free name, as the user agreed.
  if (!illisible.empty()) {
    std::filesystem::rename(choisi, illisible, ec);
    if (ec) {
      afficheErreur(s.mainWindow, fileErrorFor(choisi, ec.value()));
      return false;
    }
  }
  if (aEcrire)
    s.projet.pendingPiles.put(m.module, j, currentPileBytes(s.projet, m.module));
  else
    s.projet.pendingPiles.drop(m.module, j);  // its file holds it, or none is needed
  const int module = moduleNumber(m.module);
  auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data());
  {
    // The window closed to be loaded again stays the current one: the window the main window's
    // area activates meanwhile is not made current (its module, its menu).
    const QSignalBlocker calme(main ? main->mdiArea() : nullptr);
    // What the window shows went into the pile left with its Valider above.
    s.moduleWindows().unload(module);
  }
  // Pile k starts from a new record: nothing of the pile left (its curves, its settings) stays.
  std::unique_ptr<ModuleSection> nouvelle = s.sections().make(m.module);
  nouvelle->setCurrentPile(k);
  std::vector<std::string> avertissements;
  const bool lu =
      fichier && !litBloc(*fichier, *nouvelle, s.projet.Base, s.projet.Unites_Projet, suiteLiens, &avertissements);
  if (!lu) {
    nouvelle = s.sections().make(m.module);
    nouvelle->setCurrentPile(k);
  }
  s.projet.replaceSection(std::move(nouvelle));
  // Pile k is the module's data now: what waited for its file is shown.
  s.projet.pendingPiles.drop(m.module, k);
  // The window reloaded where it stood, at its size.
  ModuleWindow* affichee = s.moduleWindows().affiche(module, ModuleWindows::Place::Kept);
  if (main && main->actualise3D) main->actualise3D(true);
  if (affichee) {
    // On the data tab of before, the pile read or started empty alike.
    s.moduleWindows().showTab(module, m.onglet);
    if (lu && m.caption) affichee->setWindowTitle(m.caption(k));
  }
  // What the user is told about pile k comes over the window that shows it.
  if (lu && !avertissements.empty()) {
    // Read from what waits for the save: the pile is named, not a file that does not hold it.
    QStringList lignes{attendait && m.caption ? m.caption(k) : QString::fromStdString(choisi), QString()};
    for (const std::string& a : avertissements) lignes << QString::fromStdString(a);
    message(lignes.join("\n"), MsgIcon::Exclamation);
  }
  // A pile started empty on purpose has had its message; one never saved is no fault: it starts
  // empty, and the user is told so.
  if (!lu && illisible.empty()) message(s.TabERR(kMessagePieuSansFichier), MsgIcon::Information);
  return true;
}

}  // namespace gelva
