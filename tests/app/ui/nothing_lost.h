#pragma once
// One matrix for what a user types and every way out of it: each window that holds typed data
// x each way out (saves, quit, the commands that replace the project, the module commands, the
// window's close box, Escape, its "Calculer", a pile switch, its Valider then Annuler) x what
// was typed (a sound value, one refused before it is stored, one refused by the range checks
// after, a value not a number) x how the questions are answered (Oui, Non, Annuler, a second
// window that refuses).
//
// Each cell opens a fresh copy of a project, types with real keys and mouse clicks, then makes
// a change of its own that no window shows (a comment, a database layer), so that a save that
// goes on shows on disk even where the typed value was put back. It takes the way out as the
// user does, answers the questions as its row says, and compares the bytes on disk, the data
// and what the window shows with what the table expects of that way for that value and those
// answers. A sound store is compared whole: the project's files, the module's block and its
// files with what the window's own store makes of the same typing (a reference, made once per
// typed value), and the window with the data it stored. A new window, way out or answer joins
// its table in one line; the test programs that include this header each walk a part of the
// ways, so that the matrix runs beside itself.
//
// The project of a cell is a copy of one the matrix makes once per module: that module (read
// from its test file), a second module to calculate (the WINDAXEL pile, or the TARVELO footing
// beside WINDAXEL), the soil-layer database and a title block.
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/program_bench.h"
#include "app/ui/row_choosers.h"
#include "app/ui/window_contents.h"
#include "base/file_io.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/calvorin/ui/fenetre_generateur.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "calc/windaxel/ui/form49.h"
#include "frame/history_file.h"
#include "frame/ui/edits_holder.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/title_dialog.h"
#include "message_numbers.h"
#include "modules/module_file.h"
#include "modules/ui/pile_switch.h"
#include "project/module_section.h"
#include "project/project_names.h"
#include "project/projet_fichier.h"
#include "results/ui/form10.h"
#include "soildb/fichier_base.h"
#include "module_sections.h"
#include "soildb/ui/form22.h"
#include "soildb/ui/form39.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva::testing::matrix {

namespace fs = std::filesystem;

// A text of the program as its files hold it.
inline std::string octets(const std::string& texte) { return toWindows1252(texte); }

// What was typed.
enum class Genre { Valide, RefuseAvant, RefuseApres, PasUnNombre };

// One value typed in a control of the window: a field, or a grid's cell (row and column); no
// control: nothing typed but what the window's opening brought in.
struct Saisie {
  Genre genre;
  const char* controle;
  const char* texte;
  int ligne = 0, colonne = 0;
  // The developer whose mend this cell awaits; enabled by emptying it.
  const char* attend = nullptr;
};

// What the window's close box and Escape do to what it shows: ask about it, or drop it as the
// window's own cancel does.
enum class Fermeture { Demande, Abandonne };
enum class Echap { Rien, Abandonne };

// How a way out ends, by what was typed and how the questions were answered.
enum class Issue {
  Stocke,       // asked about where the way asks, stored whole, and the way went on
  Refuse,       // asked about, one refusal box, nothing stored or written, the window as typed
  Abandonne,    // nothing asked, the window gone, nothing stored or written: the user's cancel
  Garde,        // nothing asked, the window as typed, nothing stored or written
  Retire,       // the removal asked, the module and its window gone, nothing written
  SansElles,    // "Non" to the question about the window: the way went on without its edits,
                // the data as last stored written where it writes, the window as typed
  Arrete,       // "Annuler" (or "Non" where it gives up): nothing written, the way gone no
                // further, no refusal, the window as typed
  Laisse,       // "Non" to saving first: nothing asked about the windows, nothing written, the
                // way went on
  RefuseAutre,  // the second window refused: one box, nothing written, both windows as typed
  Annule,       // the window's Valider refused (one box), its Annuler then showed the data as
                // stored: nothing stored or written
};

// What a window holds when a way stops after the question's Oui: the data as before and the
// window as typed, still pending; or the window's whole store, nothing pending.
enum class Arret { CommeAvant, StockeEntier };

class Bench;
inline int demandes(const ScriptedDialogs& d);
inline int boitesApresQuestions(const ScriptedDialogs& d);
// The module's window brought forward, as the module tool bar does.
QWidget* ouvreModule(Bench& B, int m);

struct Fenetre {
  const char* nom = nullptr;
  int module = 0;  // the project the cell opens: that module's
  // Brings the window forward as the user does, and what another window brings into it; the
  // window that holds the typed data (none: the module's window).
  std::function<QWidget*(Bench&)> ouvre = {};
  std::vector<Saisie> saisies = {};
  // What a sound store leaves in the data and in the project's file `fichier` (none: what was
  // typed).
  std::string marque = {};
  const char* fichier = ".gvx";
  Fermeture fermeture = Fermeture::Demande;
  Echap echap = Echap::Rien;
  const char* calculer = nullptr;  // the window's "Calculer"
  bool pieux = false;              // a strip of piles to switch piles with
  // What the window's store keeps, as text: the module's block (none: the title block and the
  // database), to tell whether anything was stored.
  bool donneesModule = true;
  // The ways this window ends otherwise than their rule says, by name.
  std::map<std::string, Issue> exceptions = {};
  // The Valider and Annuler at the foot of the tab that holds the typed values.
  const char* valider = nullptr;
  const char* annuler = nullptr;
  // What a sound store leaves besides the typed value, by the extension of the project file
  // that holds it: a module layer linked to the database, what the opening typed.
  std::vector<std::pair<const char*, std::string>> autresMarques = {};
  // The project copy as the cell opens it (a line its opening cannot read); none: as saved.
  std::function<void(std::string& gvx)> altere = {};
  // Whether the second module's window stands beside it.
  bool autreFenetre = true;
  // The store works out other values of the module's block from the typed one (TARVELO's load
  // inclination and eccentricity from a load).
  bool calculees = false;
  // The opening stores what it typed, as the user's Valider did before the cell's typing (none:
  // bringing the window forward leaves the project's data as read).
  bool ouvertureStocke = false;
  // The module has no layer: the project's file leaves its data out, and every save of the
  // project asks first.
  bool horsProjet = false;
  // The pile lives in its side file alone (a HALIKO pile without layer, which the project's
  // file leaves out without a question): only the window's own ways apply.
  bool fenetreSeule = false;
  // What a second window's refusal leaves of this one: the windows are settled in the modules'
  // order, then the database and the title block; one settled first has stored.
  Arret arret = Arret::StockeEntier;
};

// How the user answers: the question whether to save first (or to remove the module), the
// question about what the windows show, the question before the project is written without
// what it cannot hold (a block read in part, a module without layer); and what a second window
// holds.
enum class Autre { Rien, Valide, Refuse };
struct Reponse {
  const char* nom;
  MsgAnswer avant = MsgAnswer::Yes;
  MsgAnswer valider = MsgAnswer::Yes;
  MsgAnswer ecrire = MsgAnswer::Yes;
  Autre autre = Autre::Rien;
};

struct Sortie {
  const char* nom = nullptr;
  // Takes the way out; the window is the cell's.
  std::function<void(Bench&, const Fenetre&)> prend = {};
  // What it leaves, by what was typed, every question answered Oui.
  std::function<Issue(const Fenetre&, Genre)> issue = {};
  // Whether the question about the window's edits comes (none: it does).
  std::function<bool(const Fenetre&)> question = {};
  // The file (in the cell's folder) a sound store reaches on this way (none: the project's file
  // `fichier`); empty: the data alone.
  std::function<std::string(const Fenetre&)> cible = {};
  // Whether the way went on past the store (the program quit, the project replaced...), where
  // that shows.
  std::function<bool(Bench&, const Fenetre&)> passe = {};
  std::function<bool(const Fenetre&)> pour = {};  // the windows it applies to (none: all)
  // A refusal shows one box (a calculation may add its own "not calculated" to it).
  bool uneBoite = true;
  const char* attend = nullptr;  // the developer whose mend the whole way awaits
  // It asks first whether to save (or to remove the module).
  bool avant = false;
  // It settles every window that holds edits, not only the cell's.
  bool toutes = false;
  // It writes the project's own file when it goes on.
  bool ecritLeProjet = false;
  // It calculates: the data it stores are then changed by the run.
  bool calcule = false;
  // It is the window's own calculation: a run given up puts the window's data back.
  bool remet = false;
  // It keeps the project and the module's pile in memory.
  bool garde = true;
  // It writes the project under a new name (its target `cible`): the piles' side files go
  // with it, and only they.
  bool nouveauNom = false;
};

// What the window's own store makes of a typed value, from a fresh copy of the project: the
// window's data before and after, the project's files as a save writes them, the module's
// block in the project's form and in its own file's.
struct Reference {
  std::string ouvert;  // the project's files as a save writes them once opened, nothing typed
  std::string fenetreOuverte;  // the same once the window was brought forward
  std::string contenuAvant, donnees, contenu, bloc, fichierModule;
  QString faute;  // what went wrong making it
};

// The program and the projects the cells copy; each cell its own folder and project.
class Bench {
 public:
  ProgramBench b;
  int numero = 0;
  fs::path dossier;  // the cell's
  QPointer<QWidget> fenetre;
  Reponse reponse{"Oui"};             // how the cell answers
  std::deque<MsgAnswer> imposees;     // the next questions' answers, before the cell's own
  bool rouvert = false;               // the cell's way opened its project again
  bool parDessus = false;             // each cell's project opened over the last one's windows
  std::string ouvert;                 // the cell's project as a save writes it once opened
  std::string fenetreOuverte;         // the same once the window was brought forward

  Session& s() const { return b.s(); }
  ScriptedDialogs& d() const { return *b.dialogs; }
  ProjectCommands& commandes() const { return *b.main->findChild<ProjectCommands*>(); }
  std::string fichier(const std::string& nom) const { return (dossier / nom).string(); }
  std::string projet() const { return fichier("projet.gvx"); }
  QString autre() const { return QString::fromStdString(b.project("Autre.gvx").string()); }
  ModuleWindow* module(int m) const { return s().moduleWindows().window(m); }
  const std::string& fichierModule(int m) const { return fichiersModules_.at(m); }
  static void purge() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // The projects of the matrix, made with the windows as a user makes them; what went wrong,
  // or nothing.
  std::string prepare() {
    installeSolveurs();
    const char* fichiers[] = {"calvorin/remblai_solveur.cvr", "dorima/deux_couches.drm", "haliko/pieu_pressio.hlo",
                              "joraven/charges_k_donne.jrv",  "quendra/deux_pieux.qnr",  "sartovine/valide.szo",
                              "tarvelo/bloc_complet.tvq",     "windaxel/bloc_complet.wdx"};
    for (int m = 1; m <= kModuleCount; ++m) {
      const std::string nomModule(moduleInfo(*moduleOfNumber(m)).name);
      fichiersModules_[m] = std::string(GELVA_FIXTURES) + "/calc/" + fichiers[m - 1];
      toutFerme();
      Projet& p = s().projet;
      p.resetModules();
      p.Base = {};
      b.layers();
      p.Titre_Projet = "Matrice";
      if (m != 8) {
        d().files.push_back(QString::fromStdString(fichiersModules_[m]));
        b.main->trigger(q(moduleInfo(*moduleOfNumber(m)).open.name));
      }
      if (!(m == 7 || m == 8 ? semelle() : true) || !b.pile()) return nomModule + ": pas de fenetre";
      for (int k : {m, m == 8 ? 7 : 8}) {
        if (!module(k)) return nomModule + ": fenetre " + std::to_string(k) + " absente";
        if (const int code = module(k)->Valider()) return nomModule + ": Valider " + std::to_string(code);
      }
      const std::string nom = "base" + std::to_string(m);
      b.saveAs(nom + ".gvx");
      projets_[m] = {ScratchProgramFolder::read(b.project(nom + ".gvx")),
                     ScratchProgramFolder::read(b.project(nom + ".gvb"))};
      if (projets_[m].first == "<missing>") return nomModule + ": non enregistre";
      // The fixture's links to the layers of the project it came from are named when it is read.
      std::erase_if(d().messages, [](const auto& message) { return nommeLiensLus(message.text.toStdString()); });
      if (!d().messages.empty()) return nomModule + ": " + d().messages.front().text.toStdString();
    }
    repondDesormais();
    return {};
  }

  // The projects the matrix made, to start the program afresh on them.
  struct Projets {
    std::map<int, std::pair<std::string, std::string>> projets;
    std::map<int, std::string> fichiersModules;
  };
  Projets projets() const { return {projets_, fichiersModules_}; }
  // A program started afresh on the projects another bench made.
  void reprend(const Projets& p) {
    projets_ = p.projets;
    fichiersModules_ = p.fichiersModules;
    installeSolveurs();
    repondDesormais();
  }

  // A project holding all eight modules, each as its test file holds it (TARVELO's case shown
  // and WINDAXEL's pile made sound): its .gvx and .gvb, or nothing when it did not save.
  std::optional<std::pair<std::string, std::string>> tousLesModules() {
    toutFerme();
    Projet& p = s().projet;
    p.resetModules();
    p.Base = {};
    b.layers();
    for (int m = 1; m <= 7; ++m) {
      d().files.push_back(QString::fromStdString(fichiersModules_.at(m)));
      b.main->trigger(q(moduleInfo(*moduleOfNumber(m)).open.name));
    }
    if (!semelle() || !b.pile()) return std::nullopt;
    module(8)->findChild<QLineEdit*>("Text5")->setText("Pieu fore P4");
    for (int m = 1; m <= kModuleCount; ++m)
      if (!module(m) || module(m)->Valider() != 0) return std::nullopt;
    b.saveAs("tous.gvx");
    const std::string gvx = ScratchProgramFolder::read(b.project("tous.gvx"));
    if (gvx == "<missing>") return std::nullopt;
    return std::pair{gvx, ScratchProgramFolder::read(b.project("tous.gvb"))};
  }

  void toutFerme() {
    for (const char* nom : {"Form22", "Form30", "Form10", "Form9", "Form25", "Form26"}) s().unload(nom);
    s().moduleWindows().unloadAll();
    purge();
    // What the windows posted meanwhile (paints, layouts): left there, it slows every cell after.
    QCoreApplication::processEvents();
    oublieReponses();
  }

  void oublieReponses() {
    if (!b.main->isVisible()) b.main->show();
    reponse = Reponse{"Oui"};
    imposees.clear();
    d().answers.clear();
    d().files.clear();
    d().messages.clear();
    d().fileTitles.clear();
  }

  // The project copy a cell of window `f` opens: the module's, as the window's row changes it.
  std::pair<std::string, std::string> copie(const Fenetre& f) const {
    auto c = projets_.at(f.module);
    if (f.altere) f.altere(c.first);
    return c;
  }

  // A fresh copy of module m's project, opened with nothing asked, and the cell's window; with
  // `parDessus`, opened over the last cell's project, its windows left open as they were.
  QWidget* ouvre(const Fenetre& f) {
    if (parDessus)
      oublieReponses();
    else
      toutFerme();
    rouvert = false;
    dossier = b.folder().root() / "p" / ("c" + std::to_string(++numero));
    const auto [gvx, gvb] = copie(f);
    ScratchProgramFolder::writeAt(dossier / "projet.gvx", gvx);
    ScratchProgramFolder::writeAt(dossier / "projet.gvb", gvb);
    // A pile module's project has a second pile, in its side file: the module's test file.
    if (const ModuleId id = *moduleOfNumber(f.module); id == ModuleId::Haliko || id == ModuleId::Joraven)
      ScratchProgramFolder::writeAt(dossier / ("projet_2." + std::string(moduleInfo(id).extension)),
                                    ScratchProgramFolder::read(fichiersModules_.at(f.module)));
    if (!commandes().openProject(QString::fromStdString(projet()), QString::fromStdString(dossier.string()), false))
      return nullptr;
    ouvert = octets(contentToSave(s().projet));
    fenetre = f.ouvre ? f.ouvre(*this) : ouvreModule(*this, f.module);
    fenetreOuverte = octets(contentToSave(s().projet));
    d().messages.clear();
    return fenetre;
  }

  // The files of the cell's folder and the other project, by name.
  std::map<std::string, std::string> disque() const {
    std::map<std::string, std::string> f;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier, ec))
      if (e.is_regular_file(ec) && e.path().extension() != ".lock")
        f[e.path().filename().string()] = ScratchProgramFolder::read(e.path());
    f["Autre.gvx"] = ScratchProgramFolder::read(b.project("Autre.gvx"));
    return f;
  }

  // What the window's store keeps, as text, a line a value: the module's block, or the title
  // block and the database.
  std::string donnees(const Fenetre& f) const {
    const Projet& p = s().projet;
    if (f.donneesModule)
      return projectBytes(p.section(*moduleOfNumber(f.module)), p.Base, p.Unites_Projet);
    std::string t = p.Numero_Affaire + "\r\n" + p.Titre_Projet + "\r\n" + p.Commentaire1 + "\r\n" +
                    p.Commentaire2 + "\r\n" + std::to_string(p.Unites_Projet) + "\r\n";
    for (int i = 1; i <= p.Base.Nb_Sols; ++i) {
      t += p.Base.Noms_Sols[size_t(i)];
      for (size_t k = 1; k <= soildb::kNbCaract; ++k) t += " " + p.Base.Caract_Sols[k][size_t(i)];
      t += "\r\n";
    }
    return t;
  }

  // The module's block as a file of the given form holds it.
  std::string bloc(const Fenetre& f, BlockForm forme) const {
    if (!f.donneesModule) return {};
    const Projet& p = s().projet;
    TextWriter w;
    p.section(*moduleOfNumber(f.module)).write(w, BlockWriteContext{p.Base, p.Unites_Projet, forme});
    return octets(w.content());
  }

  // A project file and its database as a save writes them: `nom` is either of the two.
  std::string fichiersProjet(const std::string& nom) const {
    const fs::path p = dossier / nom;
    return ScratchProgramFolder::read(fs::path(p).replace_extension(".gvx")) +
           ScratchProgramFolder::read(fs::path(p).replace_extension(".gvb"));
  }

  // The piles' side files of the project saved as `nom` (in the cell's folder) that are not the
  // cell's project's: missing, left from another project, or other bytes.
  QString pieuxSuivis(const std::string& nom) const {
    QString faute;
    const std::string base = baseName(fichier(nom)), source = baseName(projet());
    for (int k = 1; k <= kNbPieux; ++k)
      for (const char* ext : {"hlo", "jrv"}) {
        const std::string a = ScratchProgramFolder::read(sideFileName(source, k, ext)),
                          b = ScratchProgramFolder::read(sideFileName(base, k, ext));
        if (a != b) faute += QString::fromStdString(sideFileName(base, k, ext)) + " ";
      }
    return faute;
  }

  // The history's first entry is the other project, or `chemin`.
  void histoire(const std::string& chemin = {}) {
    app::Mise_A_Jour_Historique(s().programFiles(), b.project("").parent_path().string(),
                                chemin.empty() ? autre().toStdString() : chemin);
    commandes().refreshHistory();
  }

  // What the window's own store makes of typed value k of window number `n` (made once).
  const Reference& reference(size_t n, size_t k);

 private:
  // The TARVELO footing of the test file, its case shown made sound.
  bool semelle() {
    auto* w = b.show<tarvelo::FrmTarvelo>("Afficher_TarVelo", "frmTarvelo");
    if (!w) return false;
    if (s().projet.section(ModuleId::Tarvelo).presence() == 0) w = b.footing();
    if (!w) return false;
    w->Text1->setText("1.5");
    w->Text3->setText("1.5");
    w->Text19->setText("0");
    w->Text20->setText("0");
    return true;
  }

  // Answers the message just shown, as the cell says: the questions it names, by kind; any
  // other takes the default (Ok, Oui).
  void repond();

  void installeSolveurs() {
    for (const char* solveur : {"calvorin", "dorima", "haliko", "rumbex", "quendra", "sartovine"})
      QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_" + solveur,
                  QString::fromStdString((b.folder().program() / solveur).string()));
  }
  // The other project, and from now on the questions answered as each cell says.
  void repondDesormais() {
    ScratchProgramFolder::writeAt(b.project("Autre.gvx"), projets_[1].first);
    ScratchProgramFolder::writeAt(b.project("Autre.gvb"), projets_[1].second);
    d().onMessage = [this] { repond(); };
  }

  std::map<int, std::pair<std::string, std::string>> projets_;  // module -> .gvx, .gvb bytes
  std::map<int, std::string> fichiersModules_;
  std::map<std::pair<size_t, size_t>, Reference> references_;
};

// A message's text up to what it names.
inline QString debut(int message) {
  const QString t = Session::instance().TabERR(message);
  return t.left(t.indexOf("%1"));
}
// The question about what the windows show and have not stored (its fixed beginning).
inline QString questionEnAttente() { return debut(msg::kDonneesNonValidees); }
// The questions before a save writes the project without what it cannot hold: a project read
// in part over its file, modules without layer.
inline bool avantEcriture(const ScriptedDialogs::Message& m) {
  return m.text.startsWith(Session::instance().TabERR(msg::kLuEnPartie)) ||
         m.text.startsWith(debut(msg::kModulesHorsProjet));
}

inline void Bench::repond() {
  const ScriptedDialogs::Message& m = d().messages.back();
  std::optional<MsgAnswer> a;
  if (m.buttons != MsgButtons::YesNo && m.buttons != MsgButtons::YesNoCancel) return;
  if (!imposees.empty()) {
    a = imposees.front();
    imposees.pop_front();
  } else if (m.text.startsWith(questionEnAttente())) {
    a = reponse.valider;
  } else if (avantEcriture(m)) {
    a = reponse.ecrire;
  } else if (m.buttons == MsgButtons::YesNoCancel || m.text.startsWith(debut(msg::kSupprimerModule))) {
    // The save first, or the removal of the module.
    a = reponse.avant;
  }
  if (a) d().answers.push_front(*a);
}

// Brings forward the tab pages that hold `w`, by a click on their tabs, as the user does.
inline void montreOnglets(QWidget* w) {
  for (QWidget* page = w; page && page->parentWidget(); page = page->parentWidget()) {
    auto* onglets = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
    if (!onglets || onglets->indexOf(page) < 0 || onglets->currentWidget() == page) continue;
    QTabBar* barre = onglets->tabBar();
    if (barre->isVisible())
      QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(onglets->indexOf(page)).center());
    else
      onglets->setCurrentWidget(page);
  }
}

// A click on a button, with the mouse where it is shown: a box or an option on its mark.
inline void clique(QAbstractButton* bouton) {
  if (!bouton->isVisible()) {
    bouton->click();
    return;
  }
  const bool marque = bouton->inherits("QCheckBox") || bouton->inherits("QRadioButton");
  const QPoint ici = marque ? QPoint(std::min(8, bouton->width() / 2), bouton->height() / 2) : bouton->rect().center();
  QTest::mouseClick(bouton, Qt::LeftButton, {}, ici);
}

// Types `s` into the window with real keys: a field is clicked, selected whole and typed
// over; a grid's cell is clicked and typed, its first key replacing what it held (Delete
// empties it).
inline bool tape(QWidget* fenetre, const Saisie& s) {
  if (!s.controle) return true;
  const QString texte = QString::fromUtf8(s.texte);
  if (auto* champ = fenetre->findChild<QLineEdit*>(s.controle)) {
    montreOnglets(champ);
    if (champ->isVisible())
      QTest::mouseClick(champ, Qt::LeftButton);
    else
      champ->setFocus();
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, texte);
    return champ->text() == texte;
  }
  if (auto* grille = fenetre->findChild<QTableWidget*>(s.controle)) {
    montreOnglets(grille);
    GridAdapter g(grille);
    const QModelIndex cellule = grille->model()->index(s.ligne, s.colonne);
    grille->scrollTo(cellule);
    // A hidden column is reached by the keys alone.
    if (grille->isVisible() && grille->columnWidth(s.colonne) > 2) {
      QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->visualRect(cellule).center());
    } else {
      g.setRow(s.ligne);
      g.setCol(s.colonne);
    }
    grille->setFocus();
    if (texte.isEmpty())
      QTest::keyClick(grille, Qt::Key_Delete);
    else
      QTest::keyClicks(grille, texte);
    return g.TextMatrix(s.ligne, s.colonne) == texte;
  }
  return false;
}

// What the window shows of `s`.
inline QString montre(QWidget* fenetre, const Saisie& s) {
  if (!s.controle) return {};
  if (auto* champ = fenetre->findChild<QLineEdit*>(s.controle)) return champ->text();
  if (auto* grille = fenetre->findChild<QTableWidget*>(s.controle))
    return GridAdapter(grille).TextMatrix(s.ligne, s.colonne);
  return "<absent>";
}

inline bool refusee(Genre g) { return g != Genre::Valide; }

// What a sound store of `s` leaves in the window's data and files.
inline std::string marqueDe(const Fenetre& f, const Saisie& s) {
  return !f.marque.empty() ? f.marque : std::string(s.texte ? s.texte : "");
}

// The title dialog holds the title block: the change the cell makes goes to the database.
inline bool titre(const Fenetre& f) { return !f.donneesModule && std::string(f.fichier) == ".gvx"; }

// The change a cell makes that its window does not show, and where a save writes it.
inline void trace(Bench& B, const Fenetre& f) {
  Projet& p = B.s().projet;
  if (!titre(f)) {
    p.Commentaire2 = "Trace de la matrice";
    return;
  }
  const int i = ++p.Base.Nb_Sols;
  p.Base.Noms_Sols[size_t(i)] = "Couche de la matrice";
  for (size_t k = 1; k <= soildb::kNbCaract; ++k) p.Base.Caract_Sols[k][size_t(i)] = "1";
}
inline std::pair<const char*, const char*> traceSurDisque(const Fenetre& f) {
  return titre(f) ? std::pair{".gvb", "Couche de la matrice"} : std::pair{".gvx", "Trace de la matrice"};
}

// The second module's window and what it holds in the rows that give it something.
inline int moduleAutre(const Fenetre& f) { return f.module == 8 ? 7 : 8; }
inline Saisie saisieAutre(const Fenetre& f, Autre a) {
  if (moduleAutre(f) == 8)
    return a == Autre::Refuse ? Saisie{Genre::RefuseApres, "Text1", "0"} : Saisie{Genre::Valide, "Text5", "Pieu voisin"};
  return a == Autre::Refuse ? Saisie{Genre::RefuseApres, "Text2", "5"} : Saisie{Genre::Valide, "Text6", "Semelle voisine"};
}

inline QWidget* ouvreModule(Bench& B, int m) {
  ModuleWindow* w = B.module(m);
  if (w) B.s().moduleWindows().affiche(m);
  // WINDAXEL's first case, where its criterion stands.
  if (auto* cas = m == 8 && w ? w->findChild<QTabBar*>("SSTab2") : nullptr)
    QTest::mouseClick(cas, Qt::LeftButton, {}, cas->tabRect(windaxel::Form49::kOngletPremierCas).center());
  return w;
}

// CALVORIN's loads grid filled by the tank generator's "Transférer": nine rows from another
// window.
inline QWidget* chargesGenerees(Bench& B) {
  auto* w = qobject_cast<Form3*>(ouvreModule(B, 1));
  QWidget* reservoir = w ? calvorin::ouvreForm26(w->Grid2) : nullptr;
  if (!reservoir) return nullptr;
  for (const char* bouton : {"Command2", "Command3"}) QTest::mouseClick(reservoir->findChild<QPushButton*>(bouton), Qt::LeftButton);
  Bench::purge();
  return w;
}

// A pile blanked by the erase button at the top of its strip.
inline QWidget* pieuEfface(Bench& B, int m) {
  QWidget* w = ouvreModule(B, m);
  if (auto* efface = w ? w->findChild<QAbstractButton*>("Command46") : nullptr) efface->click();
  return w;
}

// The module's window after the values of `avant` were typed and its Valider stored them (all
// sound): a state the user reached before the cell's typing.
inline QWidget* valideAvant(Bench& B, int m, const std::vector<Saisie>& avant) {
  ModuleWindow* w = qobject_cast<ModuleWindow*>(ouvreModule(B, m));
  if (!w) return nullptr;
  for (const Saisie& s : avant)
    if (!tape(w, s)) return nullptr;
  return w->Valider() == 0 ? w : nullptr;
}

// QUENDRA's window with the extended view of its piles' grid, every column shown.
inline QWidget* vueEtendue(Bench& B) {
  QWidget* w = ouvreModule(B, 5);
  auto* etendu = w ? w->findChild<QAbstractButton*>("Option2") : nullptr;
  if (!etendu) return nullptr;
  montreOnglets(etendu);
  clique(etendu);
  return w;
}

// HALIKO's pile with settlements imposed on the soil, typed on their tab and validated: 0,
// 0.01 and 0.005 at the head of each layer and the base of the last.
inline QWidget* tassementsImposes(Bench& B) {
  ModuleWindow* w = qobject_cast<ModuleWindow*>(ouvreModule(B, 3));
  auto* sans = w ? w->findChild<QAbstractButton*>("Check2") : nullptr;
  if (!sans) return nullptr;
  montreOnglets(sans);
  if (sans->isChecked()) clique(sans);
  clique(w->findChild<QPushButton*>("Command29"));  // the levels of the layers
  for (const Saisie& s : {Saisie{Genre::Valide, "Grid5", "0", 1, 2}, Saisie{Genre::Valide, "Grid5", "0.01", 2, 2},
                          Saisie{Genre::Valide, "Grid5", "0.005", 3, 2}})
    if (!tape(w, s)) return nullptr;
  return w->Valider() == 0 ? w : nullptr;
}

// A SARTOVINE layer linked to the database's "Sable et graviers" (chosen from the database's
// layers), stored, and the database window opened over it.
inline QWidget* coucheLiee(Bench& B) {
  ModuleWindow* w = qobject_cast<ModuleWindow*>(ouvreModule(B, 6));
  if (!w) return nullptr;
  GridAdapter(w->findChild<QTableWidget*>("Grid1")).setTextMatrix(1, 1, "Sable et graviers");
  if (w->Valider() != 0) return nullptr;
  B.b.main->trigger("Base_caract");
  return Form22::loaded();
}

// Module m's pile with its layers deleted (their rows selected, then Delete) and validated:
// what else it holds kept, and no layer.
inline QWidget* pieuSansCouche(Bench& B, int m) {
  auto* w = qobject_cast<ModuleWindow*>(ouvreModule(B, m));
  auto* couches = w ? w->findChild<QTableWidget*>("Grid1") : nullptr;
  if (!couches) return nullptr;
  montreOnglets(couches);
  GridAdapter g(couches);
  g.select(1, 1, g.Rows() - 1, g.Cols() - 1);
  couches->setFocus();
  QTest::keyClick(couches, Qt::Key_Delete);
  return w->Valider() == 0 ? w : nullptr;
}

inline const std::vector<Fenetre>& fenetres() {
  using G = Genre;
  static const std::vector<Fenetre> table = {
      {"CALVORIN", 1, {},
       {{G::Valide, "Text1", "Remblai matrice"}, {G::RefuseAvant, "Grid1", "", 1, 3},
        {G::RefuseApres, "Text3", "-10"}, {G::PasUnNombre, "Text3", "1e"}},
       "Remblai matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command19", false, true, {}, "Command2",
       "Command24"},
      {"DORIMA", 2, {},
       {{G::Valide, "Text1", "Pieux matrice"}, {G::RefuseAvant, "Grid1", "", 1, 4},
        {G::RefuseApres, "Text7", "0"}, {G::PasUnNombre, "Text2", "1e"}},
       "Pieux matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command19"},
      {"HALIKO", 3, {},
       {{G::Valide, "Text1", "Pieu matrice"}, {G::RefuseAvant, "Grid1", "", 1, 3},
        {G::RefuseApres, "Text8", "-20"}, {G::PasUnNombre, "Text8", "1e"}},
       "Pieu matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command38", true, true, {}, "Command2", "Command24"},
      {"JORAVEN", 4, {},
       {{G::Valide, "Text9", "Quai matrice"}, {G::RefuseAvant, "Grid1", "", 1, 2},
        {G::RefuseApres, "Text10", "-20"}, {G::PasUnNombre, "Text10", "1e"}},
       "Quai matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command19", true},
      {"QUENDRA", 5, vueEtendue,
       {{G::Valide, "Text1", "Pont matrice"}, {G::RefuseAvant, "Grid1", "", 1, 1},
        {G::RefuseApres, "Grid2", "-1", 1, 1}, {G::PasUnNombre, "Text2", "1e"}},
       "Pont matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command26"},
      {"SARTOVINE", 6, {},
       {{G::Valide, "Text1", "Poutre matrice"}, {G::RefuseAvant, "Grid1", "", 1, 3},
        {G::RefuseApres, "Grid1", "0.7", 1, 4}, {G::PasUnNombre, "Text5", "1e"}},
       "Poutre matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command29"},
      {"TARVELO", 7, {},
       {{G::Valide, "Text6", "Semelle matrice"}, {G::RefuseAvant, "Grid1", "", 1, 3},
        {G::RefuseApres, "Text2", "5"}, {G::PasUnNombre, "Text2", "1e"}},
       "Semelle matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command10"},
      // The TARVELO footing beside it is settled first: its refusal comes before this store.
      {.nom = "WINDAXEL", .module = 8,
       .saisies = {{G::Valide, "Text5", "Pieu fore matrice"}, {G::RefuseAvant, "Grid1", "", 1, 3},
                   {G::RefuseApres, "Text1", "0"}, {G::PasUnNombre, "Text1", "1e"}},
       .marque = "Pieu fore matrice", .calculer = "Command19", .arret = Arret::CommeAvant},
      // The database and the title block are settled after the module windows.
      {.nom = "base de donnees", .module = 1,
       .ouvre =
           [](Bench& B) -> QWidget* {
             B.b.main->trigger("Base_caract");
             return Form22::loaded();
           },
       .saisies = {{G::Valide, "Grid1", "81.5", 2, 11}, {G::RefuseAvant, "Grid1", "", 2, 11},
                   {G::PasUnNombre, "Grid1", "1e", 2, 11}},
       .marque = "81.5", .fichier = ".gvb", .echap = Echap::Abandonne,
       .donneesModule = false, .arret = Arret::CommeAvant},
      // Every field of the title block, each stored whole.
      {.nom = "titre", .module = 1,
       .ouvre =
           [](Bench& B) -> QWidget* {
             B.b.main->trigger("Titre_et_commentaires");
             return B.s().windowAs<Form30>("Form30");
           },
       .saisies = {{G::Valide, "Text4", "Note matrice"}, {G::Valide, "Text2", "Titre matrice"},
                   {G::Valide, "Text1", "M-2024"}, {G::Valide, "Text3", "Note un"}},
       .echap = Echap::Abandonne, .donneesModule = false,
       .arret = Arret::CommeAvant},
      {"CALVORIN, charges du generateur", 1, chargesGenerees,
       {{G::Valide, nullptr, ""}, {G::RefuseApres, "Text3", "-10"}},
       "-4.140", ".gvx", Fermeture::Demande, Echap::Rien, "Command19"},
      {.nom = "TARVELO, cas 10", .module = 7,
       .ouvre =
           [](Bench& B) -> QWidget* {
             auto* w = qobject_cast<tarvelo::FrmTarvelo*>(ouvreModule(B, 7));
             if (w) w->setOngletCas(9);
             return w;
           },
       .saisies = {{G::Valide, "Text16", "1234.5"}, {G::RefuseApres, "Text24", "5000"},
                   {G::PasUnNombre, "Text16", "1e"}},
       .calculer = "Command10", .calculees = true},
      // An erased pile shows what its data do not hold: a switch validates it and refuses, as any
      // other edit, whatever yPMAX holds.
      {"HALIKO, pieu efface", 3, [](Bench& B) { return pieuEfface(B, 3); },
       {{G::RefuseAvant, nullptr, ""}}, "", ".gvx", Fermeture::Demande, Echap::Rien, "Command38", true},
      {"JORAVEN, pieu efface", 4, [](Bench& B) { return pieuEfface(B, 4); },
       {{G::RefuseAvant, nullptr, ""}}, "", ".gvx", Fermeture::Demande, Echap::Rien, "Command19", true},
      // A pile validated with a blank yPMAX (Valider does not ask for it), then NPAS or the
      // inclination typed: a switch stores them, or refuses them, as with a yPMAX.
      {.nom = "HALIKO, yPMAX vide", .module = 3,
       .ouvre = [](Bench& B) { return valideAvant(B, 3, {{Genre::Valide, "Text11", ""}}); },
       .saisies = {{G::Valide, "Text13", "47"}, {G::RefuseApres, "Text9", "100"}}, .pieux = true,
       .ouvertureStocke = true},
      // Settlements imposed on the soil, typed on their tab: its Valider stores them whole or
      // says which are missing.
      {.nom = "HALIKO, tassements imposes", .module = 3, .ouvre = tassementsImposes,
       .saisies = {{G::Valide, "Grid5", "0.02", 2, 2}, {G::RefuseAvant, "Grid5", "", 3, 2}}, .calculer = "Command38",
       .pieux = true, .valider = "Command22", .annuler = "Command20", .ouvertureStocke = true},
      // A layer of the database linked to a SARTOVINE layer: the database's store reaches the
      // module's layer as its own "Valider et Mettre à jour" does.
      {.nom = "base de donnees, couche liee", .module = 6, .ouvre = coucheLiee,
       .saisies = {{G::Valide, "Grid1", "25000", 2, 2}}, .fichier = ".gvb",
       .echap = Echap::Abandonne, .donneesModule = false, .autresMarques = {{".gvx", "-1 25000 0.3  2 "}}, .ouvertureStocke = true,
       .arret = Arret::CommeAvant},
      // A project whose WINDAXEL block could not be read whole: each save over its file asks first.
      {.nom = "CALVORIN, projet lu en partie", .module = 1,
       .saisies = {{G::Valide, "Text1", "Remblai matrice"}, {G::RefuseApres, "Text3", "-10"}},
       .calculer = "Command19",
       .altere =
           [](std::string& gvx) {
             const std::string diametre = "\r\n .6 \r\n";
             gvx.replace(gvx.find(diametre, gvx.find("WINDAXEL")), diametre.size(), "\r\nzz\r\n");
           },
       .autreFenetre = false},
      // Values typed in the program (not read from a file), saved, opened and saved again: the
      // same bytes. An R1 clicked then typed, a layer typed and chosen, a case tab only visited.
      {.nom = "QUENDRA, R1 tape", .module = 5,
       .ouvre =
           [](Bench& B) -> QWidget* {
             QWidget* w = vueEtendue(B);
             return w && tape(w, {Genre::Valide, "Grid2", "", 2, 2}) ? w : nullptr;
           },
       .saisies = {{G::Valide, "Grid2", "1000", 2, 2}}, .calculer = "Command26"},
      {.nom = "SARTOVINE, couche tapee", .module = 6,
       .ouvre =
           [](Bench& B) -> QWidget* {
             QWidget* w = ouvreModule(B, 6);
             if (!w) return nullptr;
             GridAdapter(w->findChild<QTableWidget*>("Grid1")).setTextMatrix(1, 1, "Argile limoneuse grise");
             for (const Saisie& s : {Saisie{Genre::Valide, "Grid1", "5000", 1, 3}, Saisie{Genre::Valide, "Grid1", "0.33", 1, 4}})
               if (!tape(w, s)) return nullptr;
             return w;
           },
       .saisies = {{G::Valide, "Text1", "Poutre tapee"}}, .calculer = "Command29",
       .autresMarques = {{".gvx", "-1 5000 0.33  1 "}}},
      {.nom = "WINDAXEL, cas visite", .module = 8,
       .ouvre =
           [](Bench& B) -> QWidget* {
             QWidget* w = ouvreModule(B, 8);
             auto* cas = w ? w->findChild<QTabBar*>("SSTab2") : nullptr;
             if (!cas) return nullptr;
             for (int t : {windaxel::Form49::kOngletPremierCas - 1, windaxel::Form49::kOngletPremierCas})
               QTest::mouseClick(cas, Qt::LeftButton, {}, cas->tabRect(t).center());
             return w;
           },
       .saisies = {{G::Valide, "Text5", "Pieu visite"}}, .calculer = "Command19", .arret = Arret::CommeAvant},
      // A pile typed without a layer: named when it is validated, and asked about at each save
      // of the project, which leaves it out.
      {.nom = "WINDAXEL sans couche", .module = 8, .ouvre = [](Bench& B) { return pieuSansCouche(B, 8); },
       .saisies = {{G::Valide, "Text5", "Pieu sans couche"}}, .ouvertureStocke = true, .horsProjet = true,
       .arret = Arret::CommeAvant},
      // A HALIKO pile without a layer given its load: a switch to another pile and back shows
      // every field as the pile's file holds it.
      {.nom = "HALIKO, pieu sans couche", .module = 3, .ouvre = [](Bench& B) { return pieuSansCouche(B, 3); },
       .saisies = {{G::Valide, "Text10", "55"}}, .pieux = true, .ouvertureStocke = true, .fenetreSeule = true},
  };
  return table;
}

// The usual ending: a sound value stored, any other refused.
inline Issue usuelle(const Fenetre&, Genre g) { return refusee(g) ? Issue::Refuse : Issue::Stocke; }
inline bool fenetreDeModule(const Fenetre& f) { return f.donneesModule; }
inline const ModuleDescriptor& descripteur(const Fenetre& f) { return moduleInfo(*moduleOfNumber(f.module)); }
inline std::string fichierDuModule(const Fenetre& f) { return "module." + std::string(descripteur(f).extension); }
// Where the save a module command offers first writes: the project, or WINDAXEL's data file.
inline std::string cibleDuModule(const Fenetre& f) {
  return f.module == 8 ? fichierDuModule(f) : std::string("projet") + f.fichier;
}
inline bool projetRemplace(Bench& B) { return B.s().projet.Chemin_Projet != B.projet(); }
inline std::string projetDuModule(const Fenetre&) { return "projet.gvx"; }

// The tool bar's button, clicked.
inline void outil(Bench& B, const char* action) {
  auto* barre = B.b.main->findChild<QToolBar*>("Toolbar1");
  QWidget* bouton = barre ? barre->widgetForAction(B.b.main->findChild<QAction*>(action)) : nullptr;
  if (bouton)
    QTest::mouseClick(bouton, Qt::LeftButton);
  else
    B.b.main->findChild<QAction*>(action)->trigger();
}
inline void enregistre(Bench& B) { outil(B, "Toolbar1_Enregistrer"); }

// The window's button `nom`, clicked.
inline void bouton(Bench& B, const char* nom) { clique(B.fenetre->findChild<QAbstractButton*>(nom)); }

// The answers of the cells: every question Oui; Non or Annuler to each question; a second
// window that refuses, or holds a sound edit that the question's Non or Annuler leaves.
inline const std::vector<Reponse>& reponses() {
  using A = MsgAnswer;
  static const std::vector<Reponse> table = {
      {"Oui"},
      {"Non", A::Yes, A::No},
      {"Annuler", A::Yes, A::Cancel},
      {"Non a la premiere question", A::No},
      {"Annuler a la premiere question", A::Cancel},
      {"une autre fenetre refuse", A::Yes, A::Yes, A::Yes, Autre::Refuse},
      {"une autre fenetre, Non", A::Yes, A::No, A::Yes, Autre::Valide},
      {"une autre fenetre, Annuler", A::Yes, A::Cancel, A::Yes, Autre::Valide},
      {"Non avant l'ecriture", A::Yes, A::Yes, A::No},
  };
  return table;
}

// Whether the question about the cell's window comes on this way.
inline bool demandee(const Sortie& o, const Fenetre& f) { return !o.question || o.question(f); }
// Whether the way asks before it writes the project without what it cannot hold: over its own
// file, a project read in part; anywhere, modules without layer.
inline bool demandeAvantEcriture(const Sortie& o, const Fenetre& f) {
  const std::string cible = o.cible ? o.cible(f) : "projet.gvx";
  const bool projet = cible.ends_with(".gvx") || cible.ends_with(".gvb");
  return projet && ((f.altere && o.ecritLeProjet) || (f.horsProjet && (o.ecritLeProjet || o.cible)));
}

// Whether answer r makes a cell of its own for typed value k of window f on way o: the answers
// other than Oui where their question comes, for the window's first value (the second window's
// Non and Annuler, where the way asks only about it, for every value).
inline bool sApplique(const Fenetre& f, const Sortie& o, size_t k, const Reponse& r) {
  const bool premiere = k == 0;
  const Issue oui = o.issue(f, f.saisies[k].genre);
  const bool questions = oui != Issue::Abandonne && oui != Issue::Garde;
  // The second window: where the way settles it with the cell's, or where the cell's window
  // calculates (a calculation of another module refuses its own window before anything; the
  // module commands of WINDAXEL save its own file alone), and a calculation's Non and Annuler
  // to it.
  if (r.autre == Autre::Refuse)
    return premiere && o.toutes && f.autreFenetre && !refusee(f.saisies[k].genre) && demandee(o, f) != o.calcule;
  if (r.autre == Autre::Valide) return o.toutes && o.calcule && !demandee(o, f) && f.autreFenetre;
  if (r.avant != MsgAnswer::Yes) return premiere && o.avant && (r.avant == MsgAnswer::No || oui != Issue::Retire);
  if (r.valider != MsgAnswer::Yes) return premiere && questions && demandee(o, f) && oui != Issue::Retire;
  if (r.ecrire != MsgAnswer::Yes) return premiere && demandeAvantEcriture(o, f);
  return true;
}

// What way o leaves of value s typed in window f, the questions answered as r says.
inline Issue attendue(const Fenetre& f, const Sortie& o, const Saisie& s, const Reponse& r) {
  const auto exception = f.exceptions.find(o.nom);
  const Issue oui = exception != f.exceptions.end() ? exception->second : o.issue(f, s.genre);
  if (o.avant && r.avant == MsgAnswer::No) return oui == Issue::Retire ? Issue::Garde : Issue::Laisse;
  if (o.avant && r.avant == MsgAnswer::Cancel) return Issue::Arrete;
  if (oui != Issue::Stocke && oui != Issue::Refuse) return oui;
  if (demandee(o, f) && r.valider == MsgAnswer::No) return Issue::SansElles;
  if (demandee(o, f) && r.valider == MsgAnswer::Cancel) return Issue::Arrete;
  // The window's own refusal comes before the question about the second window.
  if (oui == Issue::Refuse) return oui;
  if (r.autre == Autre::Refuse) return Issue::RefuseAutre;
  if (r.autre == Autre::Valide && r.valider == MsgAnswer::Cancel) return Issue::Arrete;
  if (demandeAvantEcriture(o, f) && r.ecrire == MsgAnswer::No) return Issue::Arrete;
  return oui;
}

// What the window holds when the way stopped: nothing stored where a question was given up or
// the window's own calculation put its data back; all stored where the question before writing
// was answered Non; else what a second window's refusal leaves of it, as its row says.
inline Arret arretAttendu(const Fenetre& f, const Sortie& o, const Reponse& r) {
  if (r.avant == MsgAnswer::Cancel || r.valider == MsgAnswer::Cancel || o.remet) return Arret::CommeAvant;
  if (r.ecrire == MsgAnswer::No) return Arret::StockeEntier;
  return f.arret;
}

// The tool bar's save, then the project opened again and saved again: a file the program
// wrote saves to its own bytes.
inline void enregistreRouvreEnregistre(Bench& B, const Fenetre&) {
  const std::string avant = B.fichiersProjet("projet.gvx");
  enregistre(B);
  if (B.fichiersProjet("projet.gvx") == avant) return;
  B.rouvert = B.commandes().openProject(QString::fromStdString(B.projet()),
                                        QString::fromStdString(B.dossier.string()), false);
  if (B.rouvert) enregistre(B);
}

// "Nouveau Module", Non: the plain save disabled; then `ouvre` (Open, a history entry) saves
// first, under a new name, and opens the other project.
inline void enregistreSousNouveauNom(Bench& B, const Fenetre&, const std::function<void()>& ouvre) {
  B.imposees = {MsgAnswer::No};
  B.b.main->trigger("Nouveau_Module");
  B.s().unload("Form9");
  B.d().messages.clear();
  fs::create_directories(B.fichier("nouveau"));
  B.d().files = {B.autre()};
  if (B.reponse.avant == MsgAnswer::Yes) B.d().files.push_front(QString::fromStdString(B.fichier("nouveau/Nouveau.gvx")));
  ouvre();
}

// Saves, quit and the calculation of another module: the project saved.
inline const std::vector<Sortie>& sortiesEnregistrement() {
  static const std::vector<Sortie> table = {
      {.nom = "Enregistrer (barre d'outils)", .prend = [](Bench& B, const Fenetre&) { enregistre(B); },
       .issue = usuelle, .toutes = true, .ecritLeProjet = true},
      {.nom = "Fichier > Enregistrer",
       .prend = [](Bench& B, const Fenetre&) { B.b.main->trigger("Enregistrer_Projet"); },
       .issue = usuelle, .toutes = true, .ecritLeProjet = true},
      {.nom = "Enregistrer sous",
       .prend =
           [](Bench& B, const Fenetre&) {
             B.d().files.push_back(QString::fromStdString(B.fichier("Copie.gvx")));
             B.b.main->trigger("Enregistrer_sous");
           },
       .issue = usuelle, .cible = [](const Fenetre& f) { return std::string("Copie") + f.fichier; },
       .toutes = true},
      // The name the dialog proposes, the project's own.
      {.nom = "Enregistrer sous son nom",
       .prend =
           [](Bench& B, const Fenetre&) {
             B.d().files.push_back(QString::fromStdString(B.projet()));
             B.b.main->trigger("Enregistrer_sous");
           },
       .issue = usuelle, .toutes = true, .ecritLeProjet = true},
      // Onto another project of another name, in its folder with its piles' files, Oui to
      // replacing it: the piles are this project's alone.
      {.nom = "Enregistrer sous un autre projet",
       .prend =
           [](Bench& B, const Fenetre&) {
             const fs::path autre = B.fichier("remplace/Remplace.gvx");
             ScratchProgramFolder::writeAt(autre, ScratchProgramFolder::read(B.autre().toStdString()));
             for (const char* ext : {"hlo", "jrv"})
               for (int k : {2, 3}) ScratchProgramFolder::writeAt(sideFileName(baseName(autre.string()), k, ext), "pieu du projet remplace\r\n");
             B.d().files.push_back(QString::fromStdString(autre.string()));
             B.b.main->trigger("Enregistrer_sous");
           },
       .issue = usuelle, .cible = [](const Fenetre& f) { return std::string("remplace/Remplace") + f.fichier; },
       .toutes = true, .nouveauNom = true},
      // Into another folder: the program's folder is the project's from then on.
      {.nom = "Enregistrer sous dans un autre dossier",
       .prend =
           [](Bench& B, const Fenetre&) {
             fs::create_directories(B.fichier("ailleurs"));
             B.d().files.push_back(QString::fromStdString(B.fichier("ailleurs/Copie.gvx")));
             B.b.main->trigger("Enregistrer_sous");
           },
       .issue = usuelle, .cible = [](const Fenetre& f) { return std::string("ailleurs/Copie") + f.fichier; },
       .passe =
           [](Bench& B, const Fenetre&) {
             std::error_code ec;
             return fs::equivalent(fs::current_path(ec), B.fichier("ailleurs"), ec);
           },
       .toutes = true, .nouveauNom = true},
      // A module file opened left the plain save disabled: the save Open and a history entry
      // offer first asks for a name, a new one.
      {.nom = "Ouvrir, enregistre sous un nouveau nom",
       .prend = [](Bench& B, const Fenetre& f) { enregistreSousNouveauNom(B, f, [&B] { B.b.main->trigger("Ouvrir_Projet"); }); },
       .issue = usuelle, .cible = [](const Fenetre& f) { return std::string("nouveau/Nouveau") + f.fichier; },
       .passe = [](Bench& B, const Fenetre&) { return projetRemplace(B); }, .avant = true, .toutes = true,
       .garde = false, .nouveauNom = true},
      {.nom = "Historique, enregistre sous un nouveau nom",
       .prend =
           [](Bench& B, const Fenetre& f) {
             B.histoire();
             enregistreSousNouveauNom(B, f, [&B] { B.b.main->trigger("hist1"); });
           },
       .issue = usuelle, .cible = [](const Fenetre& f) { return std::string("nouveau/Nouveau") + f.fichier; },
       .passe = [](Bench& B, const Fenetre&) { return projetRemplace(B); }, .avant = true, .toutes = true,
       .garde = false, .nouveauNom = true},
      // A module the project's file leaves out is not read back.
      {.nom = "Enregistrer, rouvrir, enregistrer", .prend = enregistreRouvreEnregistre, .issue = usuelle,
       .passe = [](Bench& B, const Fenetre&) { return B.rouvert; },
       .pour = [](const Fenetre& f) { return !f.horsProjet; }, .toutes = true, .ecritLeProjet = true},
      {.nom = "Enregistrer un fichier du module",
       .prend =
           [](Bench& B, const Fenetre& f) {
             B.d().files.push_back(QString::fromStdString(B.fichier(fichierDuModule(f))));
             B.b.main->trigger(q(descripteur(f).save.name));
           },
       .issue = usuelle, .question = [](const Fenetre&) { return false; }, .cible = fichierDuModule,
       .pour = fenetreDeModule},
  };
  return table;
}

// The quit, and the calculation of another module: the project saved on the way.
inline const std::vector<Sortie>& sortiesQuitter() {
  static const std::vector<Sortie> table = {
      {.nom = "Quitter", .prend = [](Bench& B, const Fenetre&) { B.b.main->close(); }, .issue = usuelle,
       .passe = [](Bench& B, const Fenetre&) { return !B.b.main->isVisible(); }, .avant = true, .toutes = true,
       .ecritLeProjet = true},
      // "Nouveau Module", Non: the plain save is disabled, and the quit's save asks for a name;
      // the dialog proposes the project's own.
      {.nom = "Quitter apres un nouveau module",
       .prend =
           [](Bench& B, const Fenetre&) {
             B.imposees = {MsgAnswer::No};
             B.b.main->trigger("Nouveau_Module");
             B.s().unload("Form9");
             B.d().messages.clear();
             B.d().files = {QString::fromStdString(B.projet())};
             B.b.main->close();
           },
       .issue = usuelle, .passe = [](Bench& B, const Fenetre&) { return !B.b.main->isVisible(); }, .avant = true,
       .toutes = true, .ecritLeProjet = true},
      {.nom = "Calculer d'un autre module",
       .prend =
           [](Bench& B, const Fenetre& f) {
             clique(B.module(moduleAutre(f))->findChild<QPushButton*>(moduleAutre(f) == 7 ? "Command10" : "Command19"));
           },
       .issue = usuelle, .pour = [](const Fenetre& f) { return f.autreFenetre; }, .toutes = true,
       .ecritLeProjet = true, .calcule = true},
  };
  return table;
}

// The commands that replace or empty the project: the save they offer.
inline const std::vector<Sortie>& sortiesRemplacement() {
  static const std::vector<Sortie> table = {
      {.nom = "Nouveau projet", .prend = [](Bench& B, const Fenetre&) { B.b.main->trigger("Nouveau_Projet"); },
       .issue = usuelle, .passe = [](Bench& B, const Fenetre&) { return B.s().projet.Chemin_Projet.empty(); },
       .avant = true, .toutes = true, .ecritLeProjet = true, .garde = false},
      {.nom = "Ouvrir",
       .prend =
           [](Bench& B, const Fenetre&) {
             B.d().files.push_back(B.autre());
             B.b.main->trigger("Ouvrir_Projet");
           },
       .issue = usuelle, .passe = [](Bench& B, const Fenetre&) { return projetRemplace(B); }, .avant = true,
       .toutes = true, .ecritLeProjet = true, .garde = false},
      {.nom = "Historique",
       .prend =
           [](Bench& B, const Fenetre&) {
             B.histoire();
             B.b.main->trigger("hist1");
           },
       .issue = usuelle, .passe = [](Bench& B, const Fenetre&) { return projetRemplace(B); }, .avant = true,
       .toutes = true, .ecritLeProjet = true, .garde = false},
  };
  return table;
}

// The module commands that empty, replace or remove the module: the save they offer.
inline const std::vector<Sortie>& sortiesModule() {
  static const std::vector<Sortie> table = {
      // WINDAXEL's new calculation and module file offer its own data file, through its Valider.
      {.nom = "Nouveau calcul du module",
       .prend =
           [](Bench& B, const Fenetre& f) {
             B.d().files.push_back(QString::fromStdString(B.fichier(fichierDuModule(f))));
             B.b.main->trigger(q(descripteur(f).fresh.name));
           },
       .issue = usuelle, .question = [](const Fenetre& f) { return f.module != 8; }, .cible = cibleDuModule,
       .passe =
           [](Bench& B, const Fenetre& f) {
             return !B.fenetre && B.s().projet.section(*moduleOfNumber(f.module)).presence() == 0;
           },
       .pour = fenetreDeModule, .avant = true, .toutes = true, .ecritLeProjet = true, .garde = false},
      {.nom = "Ouvrir un fichier du module",
       .prend =
           [](Bench& B, const Fenetre& f) {
             // WINDAXEL saves its own file first, when told to.
             if (f.module == 8 && B.reponse.avant == MsgAnswer::Yes)
               B.d().files.push_back(QString::fromStdString(B.fichier(fichierDuModule(f))));
             B.d().files.push_back(QString::fromStdString(B.fichierModule(f.module)));
             B.b.main->trigger(q(descripteur(f).open.name));
           },
       .issue = usuelle, .question = [](const Fenetre& f) { return f.module != 8; }, .cible = cibleDuModule,
       .passe = [](Bench& B, const Fenetre&) { return !B.fenetre; }, .pour = fenetreDeModule, .avant = true,
       .toutes = true, .ecritLeProjet = true, .garde = false},
      {.nom = "Supprimer le module",
       .prend = [](Bench& B, const Fenetre& f) { B.b.main->trigger(q(descripteur(f).remove.name)); },
       .issue = [](const Fenetre&, Genre) { return Issue::Retire; }, .question = [](const Fenetre&) { return false; },
       .pour = fenetreDeModule, .avant = true, .garde = false},
  };
  return table;
}

// The window's own ways: its close box, Escape, its "Calculer", a pile switch, its Valider
// then its Annuler.
inline const std::vector<Sortie>& sortiesFenetre() {
  static const std::vector<Sortie> table = {
      {.nom = "case de fermeture", .prend = [](Bench& B, const Fenetre&) { closeAsTheUser(B.fenetre); },
       .issue =
           [](const Fenetre& f, Genre g) {
             return f.fermeture == Fermeture::Demande ? usuelle(f, g) : Issue::Abandonne;
           },
       .question = [](const Fenetre& f) { return f.fermeture == Fermeture::Demande; },
       .cible = [](const Fenetre&) { return std::string(); },
       .passe = [](Bench& B, const Fenetre&) { return !B.fenetre; }},
      {.nom = "Echap",
       .prend =
           [](Bench& B, const Fenetre&) {
             QWidget* focus = QApplication::focusWidget();
             QTest::keyClick(focus && B.fenetre->isAncestorOf(focus) ? focus : B.fenetre.data(), Qt::Key_Escape);
           },
       .issue = [](const Fenetre& f, Genre) { return f.echap == Echap::Rien ? Issue::Garde : Issue::Abandonne; },
       .question = [](const Fenetre&) { return false; }},
      {.nom = "Calculer", .prend = [](Bench& B, const Fenetre& f) { bouton(B, f.calculer); }, .issue = usuelle,
       .question = [](const Fenetre&) { return false; }, .cible = projetDuModule,
       .pour = [](const Fenetre& f) { return f.calculer != nullptr; }, .uneBoite = false, .toutes = true,
       .ecritLeProjet = true, .calcule = true, .remet = true},
      // TARVELO's other buttons that store the window: the whole profile's calculation, and
      // the evaluation of ple* that writes nothing.
      {.nom = "Calcul du profil complet", .prend = [](Bench& B, const Fenetre&) { bouton(B, "Command37"); },
       .issue = usuelle, .question = [](const Fenetre&) { return false; }, .cible = projetDuModule,
       .pour = [](const Fenetre& f) { return f.module == 7; }, .uneBoite = false, .toutes = true,
       .ecritLeProjet = true, .calcule = true, .remet = true},
      {.nom = "Evaluer", .prend = [](Bench& B, const Fenetre&) { bouton(B, "Command30"); }, .issue = usuelle,
       .question = [](const Fenetre&) { return false; }, .cible = [](const Fenetre&) { return std::string(); },
       .pour = [](const Fenetre& f) { return f.module == 7; }, .calcule = true, .remet = true},
      {.nom = "changement de pieu",
       .prend =
           [](Bench& B, const Fenetre&) {
             auto* bande = B.fenetre->findChild<QTabBar*>("SSTab2");
             QTest::mouseClick(bande, Qt::LeftButton, {}, bande->tabRect(8).center());
           },
       .issue = usuelle, .question = [](const Fenetre&) { return false; },
       // The pile left waits in the project for the save: nothing is written.
       .cible = [](const Fenetre&) { return std::string(); },
       .passe =
           [](Bench& B, const Fenetre& f) {
             return B.s().projet.section(*moduleOfNumber(f.module)).currentPile() == 2;
           },
       .pour = [](const Fenetre& f) { return f.pieux; }, .uneBoite = false, .garde = false},
      // Pile 2, then back to pile 1: the window shows what the pile left holds.
      {.nom = "changement de pieu et retour",
       .prend =
           [](Bench& B, const Fenetre& f) {
             for (int pieu : {2, 1}) {
               auto* bande = B.fenetre ? B.fenetre->findChild<QTabBar*>("SSTab2") : nullptr;
               if (!bande) return;
               QTest::mouseClick(bande, Qt::LeftButton, {}, bande->tabRect(tabOfPile(pieu)).center());
               Bench::purge();
               B.fenetre = B.module(f.module);
             }
           },
       .issue = usuelle, .question = [](const Fenetre&) { return false; },
       .cible = [](const Fenetre&) { return std::string(); },
       .pour = [](const Fenetre& f) { return f.pieux; }, .uneBoite = false},
      // The database exported onto the project's own file, Non to replacing it: nothing
      // written, nothing stored, the window as typed.
      {.nom = "Enregistrer la base, Non a remplacer",
       .prend =
           [](Bench& B, const Fenetre&) {
             B.d().files.push_back(QString::fromStdString(B.fichier("projet.gvb")));
             B.imposees = {MsgAnswer::No};
             B.b.main->trigger("Enregistrer_Base");
           },
       .issue = [](const Fenetre&, Genre) { return Issue::Garde; }, .question = [](const Fenetre&) { return false; },
       .pour = [](const Fenetre& f) { return !f.donneesModule && std::string(f.fichier) == ".gvb"; }},
      // A refusal keeps the window as typed until its Annuler shows the data as stored.
      {.nom = "Valider puis Annuler",
       .prend =
           [](Bench& B, const Fenetre& f) {
             bouton(B, f.valider);
             if (B.fenetre) bouton(B, f.annuler);
           },
       .issue = [](const Fenetre& f, Genre g) { return refusee(g) ? Issue::Annule : usuelle(f, g); },
       .question = [](const Fenetre&) { return false; }, .cible = [](const Fenetre&) { return std::string(); },
       .pour = [](const Fenetre& f) { return f.valider != nullptr; }},
  };
  return table;
}

// The ways the cell's project gives way to another after its window stored a value (a pile
// module on its pile 3): another project opened over it (its windows open), the project
// emptied, the module's own new calculation. Each says which project a program started afresh
// opens to show what this one must show: the one that came (none: an empty project).
struct Arrivee {
  const char* nom;
  std::function<std::optional<fs::path>(Bench&, const Fenetre&)> prend;
  // The module's own reset keeps its current pile: the fresh program is shown that pile too.
  bool gardeLePieu = false;
  // The windows whose cell awaits a mend, by name, with what it awaits.
  std::map<std::string, const char*> attend = {};
};

// A fresh copy of the module's project in the cell's folder "suivant", the next to open.
inline fs::path projetSuivant(Bench& B, const Fenetre& f) {
  const fs::path p = B.dossier / "suivant" / "Suivant.gvx";
  const auto [gvx, gvb] = B.copie(f);
  ScratchProgramFolder::writeAt(p, gvx);
  ScratchProgramFolder::writeAt(fs::path(p).replace_extension(".gvb"), gvb);
  return p;
}

inline const std::vector<Arrivee>& arrivees() {
  using P = std::optional<fs::path>;
  static const std::vector<Arrivee> table = {
      {"Ouvrir",
       [](Bench& B, const Fenetre& f) -> P {
         const fs::path p = projetSuivant(B, f);
         B.imposees = {MsgAnswer::No};  // not saved first
         B.d().files.push_back(QString::fromStdString(p.string()));
         B.b.main->trigger("Ouvrir_Projet");
         return p;
       }},
      {"Historique",
       [](Bench& B, const Fenetre& f) -> P {
         const fs::path p = projetSuivant(B, f);
         B.histoire(p.string());
         B.imposees = {MsgAnswer::No};
         B.b.main->trigger("hist1");
         return p;
       }},
      {"Nouveau projet complet, Oui",
       [](Bench& B, const Fenetre&) -> P {
         B.imposees = {MsgAnswer::Yes};
         B.b.main->trigger("Nouveau_Projet");
         return std::nullopt;
       }},
      {"Nouveau projet complet, Non",
       [](Bench& B, const Fenetre&) -> P {
         B.imposees = {MsgAnswer::No};
         B.b.main->trigger("Nouveau_Projet");
         return std::nullopt;
       }},
      // The project as it stands then, saved under another name, is what the fresh program opens.
      {"Nouveau calcul du module",
       [](Bench& B, const Fenetre& f) -> P {
         B.imposees = {MsgAnswer::No};
         B.b.main->trigger(q(descripteur(f).fresh.name));
         Bench::purge();
         const fs::path p = B.dossier / "suivant" / "Suivant.gvx";
         fs::create_directories(p.parent_path());
         B.d().files.push_back(QString::fromStdString(p.string()));
         B.b.main->trigger("Enregistrer_sous");
         return p;
       },
       true,
       {{"TARVELO", "TARVELO's case fields shown after its new calculation"}}},
  };
  return table;
}

// Module m's first layer row given the database's first layer (its name typed), stored; then
// that layer renamed and its pl* changed in the database window, and "Valider et Mettre à
// jour": what the module window shows then (nothing where it has no layer grid registered).
inline Contenu basePropagee(ProgramBench& b, int m) {
  b.main->trigger(q(moduleInfo(*moduleOfNumber(m)).show.name));
  ModuleWindow* w = fenetre(m);
  if (!w || !b.s().soilDatabase().layerGrid(m)) return {};
  GridAdapter(w->findChild<QTableWidget*>("Grid1")).setTextMatrix(1, 1, q(b.s().projet.Base.Noms_Sols[1]));
  w->Valider();
  b.main->trigger("Base_caract");
  Form22* base = Form22::loaded();
  if (!base) return {};
  GridAdapter(base->Grid1).setTextMatrix(1, 1, "Couche renommee");
  GridAdapter(base->Grid1).setTextMatrix(1, 1 + soildb::kNetLimitPressure, "520");
  QTest::mouseClick(base->Command2, Qt::LeftButton);
  Bench::purge();
  return contenu(fenetre(m));
}

// Every file of a folder, by name.
inline std::map<std::string, std::string> fichiersDe(const fs::path& dossier) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (e.is_regular_file(ec) && e.path().extension() != ".lock")
      out[e.path().filename().string()] = ScratchProgramFolder::read(e.path());
  return out;
}

// What a window shows with the project's folder named alike in both programs.
inline void sansDossier(std::map<int, Contenu>& fenetres, const QString& dossier) {
  if (dossier.isEmpty()) return;
  for (auto& [m, c] : fenetres)
    for (auto& [nom, v] : c) v.replace(dossier, "<dossier>");
}

// The rows of the arrivals: each module's own window x each way.
inline void lignesArrivees() {
  QTest::addColumn<int>("fenetre");
  QTest::addColumn<int>("arrivee");
  for (size_t f = 0; f < fenetres().size(); ++f)
    if (fenetres()[f].nom == std::string(descripteur(fenetres()[f]).name))
      for (size_t a = 0; a < arrivees().size(); ++a)
        QTest::newRow((std::string(fenetres()[f].nom) + " | " + arrivees()[a].nom).c_str()) << int(f) << int(a);
}

// The arrival of the current data row: every module window, and the module's window once the
// database changed the layer its row took, show what a program started afresh on the project
// that came shows; showing them writes nothing into that project's folder. The bench is
// started afresh to make the comparison, and again after it.
inline void arrivee(std::unique_ptr<Bench>& B) {
  QFETCH(int, fenetre);
  QFETCH(int, arrivee);
  const Fenetre& f = fenetres()[size_t(fenetre)];
  const Arrivee& a = arrivees()[size_t(arrivee)];
  if (const auto attend = a.attend.find(f.nom); attend != a.attend.end())
    QSKIP(qPrintable(QString("en attente de la reprise de '%1'").arg(attend->second)));
  auto* w = qobject_cast<ModuleWindow*>(B->ouvre(f));
  QVERIFY(w);
  QVERIFY(tape(w, f.saisies.front()));
  QCOMPARE(w->Valider(), 0);
  if (f.pieux) {
    auto* bande = w->findChild<QTabBar*>("SSTab2");
    QTest::mouseClick(bande, Qt::LeftButton, {}, bande->tabRect(tabOfPile(3)).center());
    Bench::purge();
    QCOMPARE(B->s().projet.section(*moduleOfNumber(f.module)).currentPile(), 3);
  }
  std::optional<fs::path> suivant;
  try {
    suivant = a.prend(*B, f);
  } catch (const std::exception& e) {
    QFAIL(e.what());
  }
  Bench::purge();
  QCOMPARE(B->s().projet.Chemin_Projet, suivant ? suivant->string() : std::string());
  const std::map<std::string, std::string> arrive = suivant ? fichiersDe(suivant->parent_path()) : decltype(arrive){};
  std::map<int, Contenu> vu = toutesLesFenetres(B->b);
  QVERIFY2(!suivant || fichiersDe(suivant->parent_path()) == arrive, "des fichiers du projet ont ete ecrits");
  std::map<int, Contenu> vuBase{{f.module, basePropagee(B->b, f.module)}};
  sansDossier(vu, suivant ? QString::fromStdString(suivant->parent_path().string()) : QString());

  // The comparison in a program started afresh; the bench comes back whatever it finds.
  struct Reprend {
    std::unique_ptr<Bench>& B;
    Bench::Projets projets;
    ~Reprend() {
      B = std::make_unique<Bench>();
      B->reprend(projets);
    }
  } reprend{B, B->projets()};
  B.reset();
  std::map<int, Contenu> frais, fraisBase;
  {
    ProgramBench b;
    if (suivant) {
      for (const auto& [nom, octets] : arrive) ScratchProgramFolder::writeAt(b.project(nom), octets);
      QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(
          QString::fromStdString(b.project(suivant->filename().string()).string()),
          QString::fromStdString(b.project("").string()), false));
    }
    if (f.pieux && a.gardeLePieu) {
      b.main->trigger(q(descripteur(f).show.name));
      auto* bande = gelva::testing::fenetre(f.module)->findChild<QTabBar*>("SSTab2");
      QTest::mouseClick(bande, Qt::LeftButton, {}, bande->tabRect(tabOfPile(3)).center());
      Bench::purge();
    }
    frais = toutesLesFenetres(b);
    fraisBase[f.module] = basePropagee(b, f.module);
    sansDossier(frais, suivant ? QString::fromStdString(b.project("").string()) : QString());
  }
  QStringList d;
  for (const auto& [m, c] : frais) d << differences(q(moduleInfo(*moduleOfNumber(m)).name), vu[m], c);
  d << differences(QString(f.nom) + " apres la base", vuBase[f.module], fraisBase[f.module]);
  QVERIFY2(d.isEmpty(), qPrintable(d.join("\n")));
}

// The rows of the moves under an edit: each module x a row inserted above the edited row and
// deleted again, or the row above deleted.
inline void lignesDeplacements() {
  QTest::addColumn<int>("fenetre");
  QTest::addColumn<bool>("supprime");
  QTest::addColumn<bool>("absente");
  for (size_t f = 0; f < fenetres().size(); ++f) {
    const Fenetre& fe = fenetres()[f];
    const ModuleId id = *moduleOfNumber(fe.module);
    if (fe.nom != std::string(descripteur(fe).name)) continue;
    // CALVORIN's save refuses its first layer deleted ("Des valeurs ne seraient pas
    // enregistrées"): its deletion awaits a look.
    for (const bool supprime : {false, true})
      if (!(supprime && id == ModuleId::Calvorin))
        QTest::newRow((std::string(fe.nom) + (supprime ? " | ligne du dessus supprimee" : " | ligne inseree au-dessus puis supprimee")).c_str())
            << int(f) << supprime << false;
    // The row's layer missing from the database the project was opened with: its link, kept,
    // goes with the row. QUENDRA's piles have no layer.
    if (id != ModuleId::Calvorin && id != ModuleId::Quendra)
      QTest::newRow((std::string(fe.nom) + " | couche absente de la base, ligne du dessus supprimee").c_str())
          << int(f) << true << true;
  }
}

// A cell of the grid clicked, or double-clicked as the desktop delivers it (a click first).
inline void cliqueCellule(QTableWidget* g, int ligne, int colonne, bool double_ = false) {
  montreOnglets(g);
  const QModelIndex i = g->model()->index(ligne, colonne);
  g->scrollTo(i);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
  if (double_) QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
}

// The move of the current data row: rows 1 and 2 take the database's first two layers (QUENDRA's
// piles a connection) through the module's chooser and are stored; the chooser is opened on row
// 2; then a row inserted above it (and deleted again once the chooser answered), or row 1
// deleted; the tool bar's save. The choice is in the row the chooser was opened on, wherever it
// moved, and every row's link reaches the disk with its row: the project opened again holds
// them so.
inline void deplacement(Bench& B) {
  QFETCH(int, fenetre);
  QFETCH(bool, supprime);
  QFETCH(bool, absente);
  const Fenetre& f = fenetres()[size_t(fenetre)];
  auto* w = qobject_cast<ModuleWindow*>(B.ouvre(f));
  QVERIFY(w);
  auto* grille = w->findChild<QTableWidget*>("Grid1");
  QVERIFY(grille);
  const soildb::BaseSols& base = B.s().projet.Base;
  QVERIFY2(base.Nb_Sols >= 2, "la base de la matrice a deux couches");
  GridAdapter g(grille);
  // Each through the module's chooser (row_choosers.h), as the user links a row.
  const ChoixDeLigne choix = choixDeLigne(f.module);
  for (int r : {1, 2}) {
    cliqueCellule(grille, r, choix.colonne, true);
    QVERIFY(choix.choisit(choix.valeurs[size_t(r - 1)]));
    if (choix.accorde) choix.accorde(grille, r);
  }
  QCOMPARE(w->Valider(), 0);
  auto liens = choix.lus;
  std::vector<int> attendus = liens();
  QCOMPARE(attendus[0], choix.valeurs[0]);
  QCOMPARE(attendus[1], choix.valeurs[1]);
  auto rouvre = [&] {
    return B.commandes().openProject(QString::fromStdString(B.projet()), QString::fromStdString(B.dossier.string()), false);
  };
  if (absente) {
    // Saved, its database then written without the second layer, and opened again: row 2
    // shows the independent layer and keeps its link.
    enregistre(B);
    soildb::BaseSols sansLaSeconde = B.s().projet.Base;
    sansLaSeconde.Nb_Sols = 1;
    QVERIFY(!soildb::Ecrit_Base(B.fichier("projet.gvb"), sansLaSeconde, B.s().projet.Unites_Projet));
    QVERIFY(rouvre());
    w = qobject_cast<ModuleWindow*>(ouvreModule(B, f.module));
    QVERIFY(w);
    grille = w->findChild<QTableWidget*>("Grid1");
    QCOMPARE(GridAdapter(grille).TextMatrix(2, 1), q(B.s().projet.Base.Noms_Sols[0]));
    QCOMPARE(liens(), attendus);
    cliqueCellule(grille, 1, 1);
    B.b.main->trigger("Supprimer");
    // The database's "Valider et Mettre à jour" before the module's store: the rows as they
    // stand keep what they are.
    B.b.main->trigger("Base_caract");
    Form22* base = Form22::loaded();
    QVERIFY(base);
    QTest::mouseClick(base->Command2, Qt::LeftButton);
    Bench::purge();
    QCOMPARE(GridAdapter(grille).TextMatrix(1, 1), q(B.s().projet.Base.Noms_Sols[0]));
    attendus.erase(attendus.begin());
    attendus.resize(size_t(soildb::kMaxSols));
    B.d().messages.clear();
    enregistre(B);
    QVERIFY(rouvre());
    QCOMPARE(liens(), attendus);
    return;
  }
  // The chooser opened on row 2, then the row moved.
  cliqueCellule(grille, 2, choix.colonne, true);
  cliqueCellule(grille, 1, 1);
  B.b.main->trigger(supprime ? "Supprimer" : "Insérer");
  const int choisie = choix.valeurs[2];
  QVERIFY(choix.choisit(choisie));
  const int ligne = supprime ? 1 : 3;
  QCOMPARE(g.TextMatrix(ligne, choix.colonne), choix.texte(choisie));
  if (!supprime) {
    cliqueCellule(grille, 1, 1);
    B.b.main->trigger("Supprimer");
  }
  attendus[1] = choisie;
  if (supprime) attendus.erase(attendus.begin());
  attendus.resize(size_t(soildb::kMaxSols));
  B.d().messages.clear();
  enregistre(B);
  QVERIFY2(demandes(B.d()) == 1 && boitesApresQuestions(B.d()) == 0,
           qPrintable(B.d().messages.empty() ? QString() : B.d().messages.back().text));
  QVERIFY(rouvre());
  const std::vector<int> lus = liens();
  auto texte = [](const std::vector<int>& l) {
    QString t;
    for (size_t i = 0; i < 4 && i < l.size(); ++i) t += QString::number(l[i]) + " ";
    return t;
  };
  QVERIFY2(lus == attendus, qPrintable("liens lus " + texte(lus) + "attendus " + texte(attendus)));
}

// A module's run under its results window: the window whose "Calculer" runs it, its results
// button, and a value typed for the second run that changes the results.
struct Resultats {
  const char* fenetre;
  const char* bouton;
  Saisie autreCalcul;
  const char* liste = nullptr;  // the list whose first entry the button shows (none: the one run)
};
inline const std::vector<Resultats>& resultats() {
  // Every module: its study's title (in the solvers' listings), or what its own calculation
  // reads.
  static const std::vector<Resultats> table = {
      {"CALVORIN", "Command27", {Genre::Valide, "Text1", "Remblai second calcul"}},
      {"DORIMA", "Command27", {Genre::Valide, "Text1", "Pieux second calcul"}},
      {"HALIKO", "Command36", {Genre::Valide, "Text13", "20"}},
      {"JORAVEN", "Command21", {Genre::Valide, "Text9", "Quai second calcul"}, "List2"},
      {"QUENDRA", "Command27", {Genre::Valide, "Text1", "Pont second calcul"}},
      {"SARTOVINE", "Command31", {Genre::Valide, "Text1", "Poutre second calcul"}},
      {"TARVELO", "Command38", {Genre::Valide, "Text6", "Semelle second calcul"}},
      {"WINDAXEL", "Command27", {Genre::Valide, "Text1", "0.9"}},
  };
  return table;
}
inline void lignesResultats() {
  QTest::addColumn<int>("resultat");
  for (size_t k = 0; k < resultats().size(); ++k) QTest::newRow(resultats()[k].fenetre) << int(k);
}

// What a results window shows once ">>" was pressed: its controls, its table and its listing.
inline Contenu montreResultats(QWidget* w) {
  auto* r = qobject_cast<results::Form10*>(w);
  if (!r) return {};
  QTest::mouseClick(r->ongletListing().Command6(), Qt::LeftButton);
  Contenu c = contenu(r);
  const GridAdapter g(r->ongletTableau().Grid1());
  for (int i = 0; i < g.Rows(); ++i)
    for (int k = 0; k < g.Cols(); ++k) c["(tableau)"] += g.TextMatrix(i, k) + "\t";
  c["(listing)"] = r->ongletListing().RichTextBox1()->toPlainText();
  return c;
}

// The module calculated and its results window opened; a value changed and "Calculer" again:
// the window left open is gone, or shows what a window opened afresh on the new run shows.
inline void resultatsSousUnCalcul(Bench& B) {
  QFETCH(int, resultat);
  const Resultats& r = resultats()[size_t(resultat)];
  const auto f = std::find_if(fenetres().begin(), fenetres().end(), [&r](const Fenetre& f) { return f.nom == std::string(r.fenetre); });
  QVERIFY(f != fenetres().end());
  QVERIFY(B.ouvre(*f));
  auto calcule = [&] {
    B.d().messages.clear();
    bouton(B, f->calculer);
    Bench::purge();
    auto* b = B.fenetre ? B.fenetre->findChild<QAbstractButton*>(r.bouton) : nullptr;
    return b && b->isEnabled();
  };
  auto ouvreResultats = [&]() -> QWidget* {
    if (auto* liste = r.liste ? B.fenetre->findChild<QListWidget*>(r.liste) : nullptr; liste && liste->count() > 0)
      QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    clique(B.fenetre->findChild<QAbstractButton*>(r.bouton));
    return results::Form10::loaded();
  };
  QVERIFY2(calcule(), "premier calcul");
  const QPointer<QWidget> ouverte = ouvreResultats();
  QVERIFY(ouverte);
  const Contenu premier = montreResultats(ouverte);
  QVERIFY(tape(B.fenetre, r.autreCalcul));
  QVERIFY2(calcule(), "second calcul");
  if (!ouverte) return;
  const Contenu garde = montreResultats(ouverte);
  B.s().unload("Form10");
  Bench::purge();
  QWidget* fraiche = ouvreResultats();
  QVERIFY(fraiche);
  const Contenu frais = montreResultats(fraiche);
  QVERIFY2(frais != premier, "le second calcul donne d'autres resultats");
  const QStringList d = differences("resultats", garde, frais);
  QVERIFY2(d.isEmpty(), qPrintable(d.join("\n")));
}

// A test program's bench: the program and its projects, made once for all its cells.
inline void prepareBench(std::unique_ptr<Bench>& B) {
  B = std::make_unique<Bench>();
  const std::string faute = B->prepare();
  QVERIFY2(faute.empty(), faute.c_str());
}

// How many times the question about what windows show was asked.
inline int demandes(const ScriptedDialogs& d) {
  int n = 0;
  for (const auto& m : d.messages) n += m.text.startsWith(questionEnAttente()) ? 1 : 0;
  return n;
}
// How many times a save asked before it wrote the project without what it cannot hold.
inline int ecritures(const ScriptedDialogs& d) {
  int n = 0;
  for (const auto& m : d.messages) n += avantEcriture(m) ? 1 : 0;
  return n;
}
// The boxes after the last question: the refusals where the way stopped.
inline int boitesApresQuestions(const ScriptedDialogs& d) {
  int boites = 0;
  for (const auto& m : d.messages) boites = m.icon == MsgIcon::Question ? 0 : boites + 1;
  return boites;
}

inline QString nomIssue(Issue i) {
  const char* noms[] = {"stocke",    "refuse", "abandonne", "garde",        "retire",
                        "sans elles", "arrete", "laisse",    "refuse autre", "annule"};
  return noms[int(i)];
}

// The lines of a text, without their ends.
inline std::vector<std::string> lignesDe(const std::string& t) {
  std::vector<std::string> l;
  for (size_t debut = 0; debut < t.size();) {
    size_t fin = t.find('\n', debut);
    if (fin == std::string::npos) fin = t.size();
    l.push_back(t.substr(debut, fin > debut && t[fin - 1] == '\r' ? fin - 1 - debut : fin - debut));
    debut = fin + 1;
  }
  return l;
}

// Where two texts part: the first line that differs, for the failure's message.
inline QByteArray difference(const std::string& attendu, const std::string& vu) {
  const std::vector<std::string> a = lignesDe(attendu), v = lignesDe(vu);
  for (size_t i = 0; i < std::max(a.size(), v.size()); ++i) {
    const std::string la = i < a.size() ? a[i] : "<fin>", lv = i < v.size() ? v[i] : "<fin>";
    if (la != lv) return "\n  ligne " + QByteArray::number(qulonglong(i + 1)) + " attendue [" + la.c_str() + "]\n  vue [" + lv.c_str() + "]";
  }
  return {};
}

// The rows of a test function's data: every window x every way of `sorties` that applies to
// it x every value typed in it x every answer that makes a cell of its own there.
inline void lignes(const std::vector<Sortie>& sorties) {
  const std::vector<Fenetre>& fenetres = matrix::fenetres();
  QTest::addColumn<int>("fenetre");
  QTest::addColumn<int>("sortie");
  QTest::addColumn<int>("saisie");
  QTest::addColumn<int>("reponse");
  const char* genres[] = {"valide", "refusee avant stockage", "refusee apres stockage", "pas un nombre"};
  for (size_t f = 0; f < fenetres.size(); ++f)
    for (size_t o = 0; o < sorties.size(); ++o) {
      if (sorties[o].pour && !sorties[o].pour(fenetres[f])) continue;
      if (fenetres[f].fenetreSeule && &sorties != &sortiesFenetre()) continue;
      for (size_t k = 0; k < fenetres[f].saisies.size(); ++k)
        for (size_t r = 0; r < reponses().size(); ++r) {
          if (!sApplique(fenetres[f], sorties[o], k, reponses()[r])) continue;
          const Saisie& s = fenetres[f].saisies[k];
          std::string nom = std::string(fenetres[f].nom) + " | " + sorties[o].nom + " | " + genres[int(s.genre)];
          if (s.controle && fenetres[f].saisies.size() > 1 && s.genre == Genre::Valide && k > 0)
            nom += std::string(" ") + s.controle;
          if (r > 0) nom += std::string(" | ") + reponses()[r].nom;
          QTest::newRow(nom.c_str()) << int(f) << int(o) << int(k) << int(r);
        }
    }
}

inline const Reference& Bench::reference(size_t n, size_t k) {
  const auto cle = std::pair{n, k};
  if (const auto r = references_.find(cle); r != references_.end()) return r->second;
  Reference& r = references_[cle];
  const Fenetre& f = fenetres()[n];
  const Saisie& saisie = f.saisies[k];
  QWidget* w = ouvre(f);
  auto* tient = dynamic_cast<EditsHolder*>(w);
  if (!tient || !tape(w, saisie)) {
    r.faute = "la fenetre ne s'ouvre pas ou ne prend pas la saisie";
    return r;
  }
  r.ouvert = ouvert;
  r.fenetreOuverte = fenetreOuverte;
  trace(*this, f);
  r.contenuAvant = octets(contentToSave(s().projet));
  d().messages.clear();
  if (!tient->storeEdits()) {
    r.faute = "la fenetre refuse sa saisie: " + (d().messages.empty() ? QString() : d().messages.front().text);
    return r;
  }
  // What the store changed in the module windows (the database's layers in their grids) is
  // stored with it, as the question's Oui does.
  for (int m = 1; m <= kModuleCount; ++m)
    if (ModuleWindow* autre = module(m); autre && autre != tient && autre->pending() && !autre->storeEdits())
      r.faute = "la fenetre du module " + QString::number(m) + " refuse ce que le stockage y a mis";
  if (tient->pending()) r.faute = "la fenetre montre encore autre chose que ce qu'elle a stocke";
  r.donnees = donnees(f);
  r.contenu = octets(contentToSave(s().projet));
  r.bloc = bloc(f, BlockForm::Project);
  if (f.donneesModule) r.fichierModule = bloc(f, moduleFileForm(*moduleOfNumber(f.module)));
  return r;
}

// Walks the cell of the current data row.
inline void cellule(Bench& B, const std::vector<Sortie>& sorties) {
  const std::vector<Fenetre>& fenetres = matrix::fenetres();
  QFETCH(int, fenetre);
  QFETCH(int, sortie);
  QFETCH(int, saisie);
  QFETCH(int, reponse);
  const Fenetre& f = fenetres[size_t(fenetre)];
  const Sortie& o = sorties[size_t(sortie)];
  const Saisie& s = f.saisies[size_t(saisie)];
  const Reponse& r = reponses()[size_t(reponse)];
  if (const char* attend = s.attend ? s.attend : o.attend)
    QSKIP(qPrintable(QString("en attente de la reprise de '%1'").arg(attend)));
  const Issue issue = attendue(f, o, s, r);
  // What the window's own store makes of the value, where the cell may store it.
  const bool stockable = !refusee(s.genre) && (issue == Issue::Stocke || issue == Issue::Arrete ||
                                                issue == Issue::RefuseAutre);
  Reference ref;
  if (stockable) {
    ref = B.reference(size_t(fenetre), size_t(saisie));
    QVERIFY2(ref.faute.isEmpty(), qPrintable("reference: " + ref.faute));
  }
  QWidget* w = B.ouvre(f);
  QVERIFY(w);
  QVERIFY(tape(w, s));
  const Saisie autre = saisieAutre(f, r.autre);
  QPointer<QWidget> voisine;
  if (r.autre != Autre::Rien) {
    voisine = B.module(moduleAutre(f));
    QVERIFY(voisine);
    QVERIFY(tape(voisine, autre));
    if (B.fenetre) B.fenetre->setFocus();
  }
  trace(B, f);
  std::map<std::string, std::string> disque;
  std::string donnees, contenu, blocAvant;
  try {
    disque = B.disque();
    donnees = B.donnees(f);
    contenu = octets(contentToSave(B.s().projet));
    blocAvant = B.bloc(f, BlockForm::Project);
  } catch (const std::exception& e) {
    QFAIL(e.what());
  }
  B.d().messages.clear();
  B.reponse = r;
  try {
    o.prend(B, f);
  } catch (const std::exception& e) {
    QFAIL(e.what());
  }
  B.reponse = Reponse{"Oui"};
  Bench::purge();

  const QString texte = QString::fromUtf8(s.texte ? s.texte : "");
  const std::string marque = marqueDe(f, s);
  QString vu;
  for (const auto& m : B.d().messages) vu += "\n  [" + m.text.left(90) + "]";
  const QByteArray ctx = (nomIssue(issue) + vu).toUtf8();
  const int questions = demandes(B.d());
  // The question about the windows: about the cell's, or about the second one only.
  const int questionsAttendues =
      issue == Issue::Laisse || (o.avant && r.avant == MsgAnswer::Cancel) ? 0
      : issue == Issue::Refuse                                              ? (demandee(o, f) ? 1 : 0)
      : demandee(o, f) || (r.autre != Autre::Rien && o.toutes)             ? 1
                                                                            : 0;
  const int ecrituresAttendues = demandeAvantEcriture(o, f) &&
                                        (issue == Issue::Stocke || issue == Issue::SansElles ||
                                         (issue == Issue::Arrete && r.ecrire == MsgAnswer::No))
                                    ? 1
                                    : 0;
  const auto* tient = dynamic_cast<const EditsHolder*>(B.fenetre.data());
  const std::string cible = o.cible ? o.cible(f) : "projet" + std::string(f.fichier);
  const bool cibleProjet = cible.ends_with(".gvx") || cible.ends_with(".gvb");
  const bool passe = o.passe && o.passe(B, f);
  // The window still shows what was typed, not stored.
  auto commeTape = [&] { return B.fenetre && tient && tient->pending() && (!s.controle || montre(B.fenetre, s) == texte); };
  // A window stopped after the questions holds what the tables say: the data as before and the
  // window as typed, or all of its store and nothing pending.
  // What the window holds, for the failure's message.
  auto etat = [&] {
    return QByteArray("\n  attendu ") + (arretAttendu(f, o, r) == Arret::CommeAvant ? "comme avant" : "stocke entier") +
           ", donnees comme avant " + (B.donnees(f) == donnees ? "oui" : "non") + ", comme stockees " +
           (B.donnees(f) == ref.donnees ? "oui" : "non") + ", en attente " + (tient && tient->pending() ? "oui" : "non");
  };
  auto coherente = [&] {
    if (arretAttendu(f, o, r) == Arret::CommeAvant) return B.donnees(f) == donnees && commeTape();
    return stockable && B.donnees(f) == ref.donnees && B.fenetre && tient && !tient->pending();
  };
  switch (issue) {
    case Issue::Stocke: {
      QVERIFY2(questions == questionsAttendues, ctx);
      QVERIFY2(ecritures(B.d()) == ecrituresAttendues, ctx);
      if (cible.empty() || (f.horsProjet && cibleProjet)) {
        QVERIFY2(B.donnees(f).find(marque) != std::string::npos || !o.garde, ctx);
      } else {
        QVERIFY2(ScratchProgramFolder::read(B.fichier(cible)).find(marque) != std::string::npos, ctx);
      }
      // Stored whole: the files and the data as the window's own store makes them.
      if (cibleProjet && !o.calcule) {
        QVERIFY2(B.fichiersProjet(cible) == ref.contenu, ctx + difference(ref.contenu, B.fichiersProjet(cible)));
      } else if (cibleProjet) {
        // A calculation works on other modules' data: the module's block as stored.
        const std::string ecrit = ScratchProgramFolder::read(B.fichier(cible));
        QVERIFY2(ecrit.find(ref.bloc) != std::string::npos || f.horsProjet, ctx);
      } else if (!cible.empty()) {
        const std::string ecrit = ScratchProgramFolder::read(B.fichier(cible));
        QVERIFY2(ecrit == ref.fichierModule, ctx + difference(ref.fichierModule, ecrit));
      }
      if (o.garde && !o.calcule)
        QVERIFY2(B.donnees(f) == ref.donnees, ctx + difference(ref.donnees, B.donnees(f)));
      for (const auto& [extension, texteLie] : f.autresMarques) {
        if (cibleProjet)
          QVERIFY2(ScratchProgramFolder::read(fs::path(B.fichier(cible)).replace_extension(extension))
                           .find(texteLie) != std::string::npos,
                   ctx);
        // The module windows the store wrote into take it with a way that settles them all; the
        // window's own close leaves them showing it, to be asked about.
        if (o.garde && o.toutes) QVERIFY2(octets(contentToSave(B.s().projet)).find(texteLie) != std::string::npos, ctx);
      }
      if (o.nouveauNom) {
        const QString pieux = B.pieuxSuivis(cible);
        QVERIFY2(pieux.isEmpty(), ctx + "\n  " + pieux.toUtf8());
      }
      if (cibleProjet) {
        const auto [extension, marqueTrace] = traceSurDisque(f);
        QVERIFY2(ScratchProgramFolder::read(fs::path(B.fichier(cible)).replace_extension(extension))
                         .find(marqueTrace) != std::string::npos,
                 ctx);
      }
      // The window shows what it stored.
      if (B.fenetre && tient) {
        QVERIFY2(!tient->pending(), ctx);
        if (s.controle) QVERIFY2(montre(B.fenetre, s) == texte, ctx);
      }
      if (o.passe) QVERIFY2(passe, ctx);
      break;
    }
    case Issue::Refuse: {
      QVERIFY2(questions == questionsAttendues, ctx);
      QVERIFY2(ecritures(B.d()) == 0, ctx);
      // After the question, the refusal: one box for the one value typed, where the way stopped
      // (a window another control emptied holds a fault per value, each said).
      const int boites = boitesApresQuestions(B.d());
      QVERIFY2(o.uneBoite && s.controle ? boites == 1 : boites >= 1, ctx);
      QVERIFY2(B.disque() == disque, ctx);
      QVERIFY2(B.donnees(f) == donnees, ctx);
      QVERIFY2(commeTape(), ctx);
      if (o.passe) QVERIFY2(!passe, ctx);
      break;
    }
    case Issue::Abandonne:
      QVERIFY2(questions == 0, ctx);
      QVERIFY2(!B.fenetre, ctx);
      QVERIFY2(B.donnees(f) == donnees, ctx);
      QVERIFY2(B.disque() == disque, ctx);
      break;
    case Issue::Garde:
      QVERIFY2(questions == 0, ctx);
      QVERIFY2(commeTape(), ctx);
      QVERIFY2(B.donnees(f) == donnees, ctx);
      QVERIFY2(B.disque() == disque, ctx);
      break;
    case Issue::Retire:
      QVERIFY2(!B.d().messages.empty() && B.d().messages.front().buttons == MsgButtons::YesNo, ctx);
      QVERIFY2(!B.fenetre, ctx);
      QVERIFY2(B.s().projet.section(*moduleOfNumber(f.module)).presence() == 0, ctx);
      // Nothing written nor deleted: the files of the module's piles go at the next save.
      QVERIFY2(B.disque() == disque, ctx);
      break;
    case Issue::SansElles: {
      QVERIFY2(questions == questionsAttendues, ctx);
      QVERIFY2(ecritures(B.d()) == ecrituresAttendues, ctx);
      if (o.garde) QVERIFY2(B.donnees(f) == donnees, ctx);
      // The data as they were written, with the cell's own change.
      if (cibleProjet && !o.calcule) {
        QVERIFY2(B.fichiersProjet(cible) == contenu, ctx + difference(contenu, B.fichiersProjet(cible)));
      } else if (cibleProjet) {
        QVERIFY2(ScratchProgramFolder::read(B.fichier(cible)).find(blocAvant) != std::string::npos || f.horsProjet,
                 ctx);
      } else if (cible.empty() && o.garde) {
        QVERIFY2(B.disque() == disque, ctx);
      }
      if (B.fenetre) QVERIFY2(commeTape(), ctx);
      if (o.passe) QVERIFY2(passe, ctx);
      break;
    }
    case Issue::Arrete:
      QVERIFY2(questions == questionsAttendues, ctx);
      QVERIFY2(ecritures(B.d()) == ecrituresAttendues, ctx);
      for (const auto& m : B.d().messages) QVERIFY2(m.icon != MsgIcon::Critical, ctx);
      QVERIFY2(B.disque() == disque, ctx);
      QVERIFY2(coherente(), ctx + etat());
      if (o.passe) QVERIFY2(!passe, ctx);
      break;
    case Issue::Laisse:
      QVERIFY2(questions == 0, ctx);
      QVERIFY2(ecritures(B.d()) == 0, ctx);
      QVERIFY2(B.disque() == disque, ctx);
      if (o.passe) QVERIFY2(passe, ctx);
      break;
    case Issue::RefuseAutre: {
      QVERIFY2(questions == questionsAttendues, ctx);
      QVERIFY2(boitesApresQuestions(B.d()) == 1, ctx);
      QVERIFY2(B.disque() == disque, ctx);
      const auto* tientAutre = dynamic_cast<const EditsHolder*>(voisine.data());
      QVERIFY2(voisine && tientAutre && tientAutre->pending() && montre(voisine, autre) == autre.texte, ctx);
      QVERIFY2(coherente(), ctx + etat());
      if (o.passe) QVERIFY2(!passe, ctx);
      break;
    }
    case Issue::Annule:
      QVERIFY2(questions == 0, ctx);
      QVERIFY2(boitesApresQuestions(B.d()) == 1, ctx);
      QVERIFY2(B.disque() == disque, ctx);
      QVERIFY2(B.donnees(f) == donnees, ctx);
      QVERIFY2(B.fenetre && tient && !tient->pending(), ctx);
      break;
  }
}

// The rows of the stores: every sound value of every window.
inline void lignesStockage() {
  QTest::addColumn<int>("fenetre");
  QTest::addColumn<int>("saisie");
  for (size_t f = 0; f < fenetres().size(); ++f)
    for (size_t k = 0; k < fenetres()[f].saisies.size(); ++k) {
      const Saisie& s = fenetres()[f].saisies[k];
      if (!refusee(s.genre))
        QTest::newRow((std::string(fenetres()[f].nom) + " | " + (s.controle ? s.controle : "")).c_str()) << int(f) << int(k);
    }
}

// The window's own store of a sound value: the project it opened saves to its own bytes (the
// program wrote them), and the store changes the lines that hold what was typed and what the
// row names, nothing else.
inline void stockage(Bench& B) {
  QFETCH(int, fenetre);
  QFETCH(int, saisie);
  const Fenetre& f = fenetres()[size_t(fenetre)];
  const Saisie& s = f.saisies[size_t(saisie)];
  const Reference& ref = B.reference(size_t(fenetre), size_t(saisie));
  QVERIFY2(ref.faute.isEmpty(), qPrintable(ref.faute));
  const std::string marque = marqueDe(f, s);
  QVERIFY2(ref.donnees.find(marque) != std::string::npos, ref.donnees.c_str());
  std::vector<std::string> permises{marque};
  for (const auto& [extension, texte] : f.autresMarques) {
    QVERIFY2(ref.contenu.find(texte) != std::string::npos, (texte + " absent").c_str());
    permises.push_back(texte);
  }
  if (!f.altere) {
    const auto [gvx, gvb] = B.copie(f);
    QVERIFY2(ref.ouvert == gvx + gvb, "enregistre tel qu'ouvert" + difference(gvx + gvb, ref.ouvert));
  }
  // A window brought forward, its tabs visited, changes nothing of the data.
  if (!f.ouvertureStocke)
    QVERIFY2(ref.fenetreOuverte == ref.ouvert, "fenetre ouverte" + difference(ref.ouvert, ref.fenetreOuverte));
  // What the opening brought in is the window's whole store.
  if (!s.controle) return;
  const std::vector<std::string> avant = lignesDe(ref.contenuAvant), apres = lignesDe(ref.contenu);
  QVERIFY2(avant.size() == apres.size(), "stocke" + difference(ref.contenuAvant, ref.contenu));
  // The lines of the module's block, where the store may work out values of its own.
  const size_t debutBloc = f.calculees ? lignesDe(ref.contenu.substr(0, ref.contenu.find(ref.bloc))).size() : 0;
  const size_t finBloc = f.calculees ? debutBloc + lignesDe(ref.bloc).size() : 0;
  for (size_t i = 0; i < avant.size(); ++i) {
    bool permise = avant[i] == apres[i] || (i >= debutBloc && i < finBloc);
    for (const std::string& p : permises) permise = permise || apres[i].find(p) != std::string::npos;
    QVERIFY2(permise, ("stocke, ligne " + std::to_string(i + 1) + " [" + avant[i] + "] devenue [" + apres[i] + "]").c_str());
  }
}

}  // namespace gelva::testing::matrix
