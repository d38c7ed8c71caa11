#pragma once
// One matrix for what a user types and every way out of it: each window that holds typed data
// x each way out (saves, quit, the commands that replace the project, the module commands, the
// window's close box, Escape, "Calculer", a pile switch) x what was typed (a sound value, one
// refused before it is stored, one refused by the range checks after, a value not a number).
// Each cell opens a fresh copy of a project, types with real keys, takes the way out as the
// user does, answering Oui to every question, and compares the bytes on disk, the data and what
// the window shows with what the table expects of that way for that kind of value. A new
// window, way out or kind of value joins its table in one line; the test programs that include
// this header each walk a part of the ways, so that the matrix runs beside itself.
//
// The project of a cell is a copy of one the matrix makes once per module: that module (read
// from its test file), a second module to calculate (the WINDAXEL pile, or the TARVELO footing
// beside WINDAXEL), the soil-layer database and a title block.
#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/program_bench.h"
#include "base/file_io.h"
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
#include "project/module_section.h"
#include "soildb/ui/form22.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva::testing::matrix {

namespace fs = std::filesystem;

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

// How a way out ends, by what was typed.
enum class Issue {
  Stocke,     // asked about where the way asks, stored, and the way went on
  Refuse,     // asked about, one refusal box, nothing stored or written, the window as typed
  Abandonne,  // nothing asked, the window gone, nothing stored or written: the user's cancel
  Garde,      // nothing asked, the window as typed, nothing stored or written
  Retire,     // the removal asked, the module and its window gone, nothing written
};

class Bench;
// The module's window brought forward, as the module tool bar does.
QWidget* ouvreModule(Bench& B, int m);

struct Fenetre {
  const char* nom;
  int module;  // the project the cell opens: that module's
  // Brings the window forward as the user does, and what another window brings into it; the
  // window that holds the typed data (none: the module's window).
  std::function<QWidget*(Bench&)> ouvre;
  std::vector<Saisie> saisies;
  // What a sound store leaves in the data and in the project's file `fichier` (.gvx, .gvb).
  std::string marque;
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
};


struct Sortie {
  const char* nom;
  // Takes the way out; the window is the cell's.
  std::function<void(Bench&, const Fenetre&)> prend;
  // What it leaves, by what was typed.
  std::function<Issue(const Fenetre&, Genre)> issue;
  // Whether the pending-edits question comes first (none: it does).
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
};

// The program and the projects the cells copy; each cell its own folder and project.
class Bench {
 public:
  ProgramBench b;
  int numero = 0;
  fs::path dossier;  // the cell's
  QPointer<QWidget> fenetre;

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
    for (const char* solveur : {"calvorin", "dorima", "haliko", "rumbex", "quendra", "sartovine"})
      QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_" + solveur,
                  QString::fromStdString((b.folder().program() / solveur).string()));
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
      if (!d().messages.empty()) return nomModule + ": " + d().messages.front().text.toStdString();
    }
    ScratchProgramFolder::writeAt(b.project("Autre.gvx"), projets_[1].first);
    ScratchProgramFolder::writeAt(b.project("Autre.gvb"), projets_[1].second);
    return {};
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
    if (!b.main->isVisible()) b.main->show();
    d().answers.clear();
    d().files.clear();
    d().messages.clear();
    d().fileTitles.clear();
  }

  // A fresh copy of module m's project, opened with nothing asked, and the cell's window.
  QWidget* ouvre(const Fenetre& f) {
    toutFerme();
    dossier = b.folder().root() / "p" / ("c" + std::to_string(++numero));
    const auto& [gvx, gvb] = projets_.at(f.module);
    ScratchProgramFolder::writeAt(dossier / "projet.gvx", gvx);
    ScratchProgramFolder::writeAt(dossier / "projet.gvb", gvb);
    if (!commandes().openProject(QString::fromStdString(projet()), QString::fromStdString(dossier.string()), false))
      return nullptr;
    fenetre = f.ouvre ? f.ouvre(*this) : ouvreModule(*this, f.module);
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

  // What the window's store keeps, as text.
  std::string donnees(const Fenetre& f) const {
    const Projet& p = s().projet;
    if (f.donneesModule)
      return projectBytes(p.section(*moduleOfNumber(f.module)), p.Base, p.Unites_Projet);
    std::string t = p.Numero_Affaire + "|" + p.Titre_Projet + "|" + p.Commentaire1 + "|" + p.Commentaire2 + "|";
    for (int i = 1; i <= p.Base.Nb_Sols; ++i) {
      t += p.Base.Noms_Sols[size_t(i)] + "|";
      for (size_t k = 1; k <= soildb::kNbCaract; ++k) t += p.Base.Caract_Sols[k][size_t(i)] + "|";
    }
    return t;
  }

  // The history's first entry is the other project.
  void histoire() {
    app::Mise_A_Jour_Historique(s().programFiles(), b.project("").parent_path().string(), autre().toStdString());
    commandes().refreshHistory();
  }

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

  std::map<int, std::pair<std::string, std::string>> projets_;  // module -> .gvx, .gvb bytes
  std::map<int, std::string> fichiersModules_;
};

// Types `s` into the window with real keys: a field is selected whole and typed over; a grid's
// cell is made current, emptied with Delete and typed.
inline bool tape(QWidget* fenetre, const Saisie& s) {
  if (!s.controle) return true;
  if (auto* champ = fenetre->findChild<QLineEdit*>(s.controle)) {
    champ->setFocus();
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, QString::fromUtf8(s.texte));
    return champ->text() == QString::fromUtf8(s.texte);
  }
  if (auto* grille = fenetre->findChild<QTableWidget*>(s.controle)) {
    GridAdapter g(grille);
    g.setRow(s.ligne);
    g.setCol(s.colonne);
    grille->setFocus();
    QTest::keyClick(grille, Qt::Key_Delete);
    QTest::keyClicks(grille, QString::fromUtf8(s.texte));
    return g.TextMatrix(s.ligne, s.colonne) == QString::fromUtf8(s.texte);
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

inline const std::vector<Fenetre>& fenetres() {
  using G = Genre;
  static const std::vector<Fenetre> table = {
      {"CALVORIN", 1, {},
       {{G::Valide, "Text1", "Remblai matrice"}, {G::RefuseAvant, "Grid1", "", 1, 3},
        {G::RefuseApres, "Text3", "-10"}, {G::PasUnNombre, "Text3", "1e"}},
       "Remblai matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command19"},
      {"DORIMA", 2, {},
       {{G::Valide, "Text1", "Pieux matrice"}, {G::RefuseAvant, "Grid1", "", 1, 4},
        {G::RefuseApres, "Text7", "0"}, {G::PasUnNombre, "Text2", "1e"}},
       "Pieux matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command19"},
      {"HALIKO", 3, {},
       {{G::Valide, "Text1", "Pieu matrice"}, {G::RefuseAvant, "Grid1", "", 1, 3},
        {G::RefuseApres, "Text8", "-20"}, {G::PasUnNombre, "Text8", "1e"}},
       "Pieu matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command38", true},
      {"JORAVEN", 4, {},
       {{G::Valide, "Text9", "Quai matrice"}, {G::RefuseAvant, "Grid1", "", 1, 2},
        {G::RefuseApres, "Text10", "-20"}, {G::PasUnNombre, "Text10", "1e"}},
       "Quai matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command19", true},
      {"QUENDRA", 5, {},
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
      {"WINDAXEL", 8, {},
       {{G::Valide, "Text5", "Pieu fore matrice"}, {G::RefuseAvant, "Grid1", "", 1, 3},
        {G::RefuseApres, "Text1", "0"}, {G::PasUnNombre, "Text1", "1e"}},
       "Pieu fore matrice", ".gvx", Fermeture::Demande, Echap::Rien, "Command19"},
      {"base de donnees", 1,
       [](Bench& B) -> QWidget* {
         B.b.main->trigger("Base_caract");
         return Form22::loaded();
       },
       {{G::Valide, "Grid1", "81.5", 2, 11}, {G::RefuseAvant, "Grid1", "", 2, 11},
        {G::PasUnNombre, "Grid1", "1e", 2, 11}},
       "81.5", ".gvb", Fermeture::Abandonne, Echap::Rien, nullptr, false, false},
      {"titre", 1,
       [](Bench& B) -> QWidget* {
         B.b.main->trigger("Titre_et_commentaires");
         return B.s().windowAs<Form30>("Form30");
       },
       {{G::Valide, "Text4", "Note matrice"}},
       "Note matrice", ".gvx", Fermeture::Abandonne, Echap::Abandonne, nullptr, false, false},
      {"CALVORIN, charges du generateur", 1, chargesGenerees,
       {{G::Valide, nullptr, ""}, {G::RefuseApres, "Text3", "-10"}},
       "-4.140", ".gvx", Fermeture::Demande, Echap::Rien, "Command19"},
      {"TARVELO, cas 10", 7,
       [](Bench& B) -> QWidget* {
         auto* w = qobject_cast<tarvelo::FrmTarvelo*>(ouvreModule(B, 7));
         if (w) w->setOngletCas(9);
         return w;
       },
       {{G::Valide, "Text16", "1234.5"}, {G::RefuseApres, "Text24", "5000"},
        {G::PasUnNombre, "Text16", "1e"}},
       "1234.5", ".gvx", Fermeture::Demande, Echap::Rien, "Command10"},
      // A cleared pile window shows what its data do not hold: every switch validates it, whatever
      // yPMAX holds, and is refused.
      {"HALIKO, pieu efface", 3, [](Bench& B) { return pieuEfface(B, 3); },
       {{G::RefuseAvant, nullptr, ""}}, "", ".gvx", Fermeture::Demande, Echap::Rien, "Command38", true},
      {"JORAVEN, pieu efface", 4, [](Bench& B) { return pieuEfface(B, 4); },
       {{G::RefuseAvant, nullptr, ""}}, "", ".gvx", Fermeture::Demande, Echap::Rien, "Command19", true},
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

// Saves, quit and the calculation of another module: the project saved.
inline const std::vector<Sortie>& sortiesEnregistrement() {
  static const std::vector<Sortie> table = {
      {"Enregistrer (barre d'outils)", [](Bench& B, const Fenetre&) { B.b.main->Toolbar1_ButtonClick("Enregistrer"); },
       usuelle},
      {"Fichier > Enregistrer", [](Bench& B, const Fenetre&) { B.b.main->trigger("Enregistrer_Projet"); }, usuelle},
      {"Enregistrer sous",
       [](Bench& B, const Fenetre&) {
         B.d().files.push_back(QString::fromStdString(B.fichier("Copie.gvx")));
         B.b.main->trigger("Enregistrer_sous");
       },
       usuelle, {}, [](const Fenetre& f) { return std::string("Copie") + f.fichier; }},
      {"Quitter, Oui", [](Bench& B, const Fenetre&) { B.b.main->close(); }, usuelle, {}, {},
       [](Bench& B, const Fenetre&) { return !B.b.main->isVisible(); }},
      {"Calculer d'un autre module",
       [](Bench& B, const Fenetre& f) {
         if (f.module == 8)
           QTest::mouseClick(B.module(7)->findChild<QPushButton*>("Command10"), Qt::LeftButton);
         else
           B.module(8)->findChild<QPushButton*>("Command19")->click();
       },
       usuelle},
      {"Enregistrer un fichier du module",
       [](Bench& B, const Fenetre& f) {
         B.d().files.push_back(QString::fromStdString(B.fichier(fichierDuModule(f))));
         B.b.main->trigger(q(descripteur(f).save.name));
       },
       usuelle, [](const Fenetre&) { return false; }, fichierDuModule, {}, fenetreDeModule},
  };
  return table;
}

// The commands that replace or empty the project or the module: the save they offer, Oui.
inline const std::vector<Sortie>& sortiesRemplacement() {
  static const std::vector<Sortie> table = {
      {"Nouveau projet, Oui", [](Bench& B, const Fenetre&) { B.b.main->trigger("Nouveau_Projet"); }, usuelle, {}, {},
       [](Bench& B, const Fenetre&) { return B.s().projet.Chemin_Projet.empty(); }},
      {"Ouvrir, Oui",
       [](Bench& B, const Fenetre&) {
         B.d().files.push_back(B.autre());
         B.b.main->trigger("Ouvrir_Projet");
       },
       usuelle, {}, {}, [](Bench& B, const Fenetre&) { return projetRemplace(B); }},
      {"Historique, Oui",
       [](Bench& B, const Fenetre&) {
         B.histoire();
         B.b.main->trigger("hist1");
       },
       usuelle, {}, {}, [](Bench& B, const Fenetre&) { return projetRemplace(B); }},
      // WINDAXEL's new calculation and module file offer its own data file, through its Valider.
      {"Nouveau calcul du module, Oui",
       [](Bench& B, const Fenetre& f) {
         B.d().files.push_back(QString::fromStdString(B.fichier(fichierDuModule(f))));
         B.b.main->trigger(q(descripteur(f).fresh.name));
       },
       usuelle, [](const Fenetre& f) { return f.module != 8; }, cibleDuModule,
       [](Bench& B, const Fenetre& f) { return B.s().projet.section(*moduleOfNumber(f.module)).presence() == 0; },
       fenetreDeModule},
      {"Ouvrir un fichier du module, Oui",
       [](Bench& B, const Fenetre& f) {
         if (f.module == 8) B.d().files.push_back(QString::fromStdString(B.fichier(fichierDuModule(f))));
         B.d().files.push_back(QString::fromStdString(B.fichierModule(f.module)));
         B.b.main->trigger(q(descripteur(f).open.name));
       },
       usuelle, [](const Fenetre& f) { return f.module != 8; }, cibleDuModule,
       [](Bench& B, const Fenetre&) { return !B.fenetre; }, fenetreDeModule},
      {"Supprimer le module, Oui", [](Bench& B, const Fenetre& f) { B.b.main->trigger(q(descripteur(f).remove.name)); },
       [](const Fenetre&, Genre) { return Issue::Retire; }, [](const Fenetre&) { return false; }, {}, {},
       fenetreDeModule},
  };
  return table;
}

// The window's own ways: its close box, Escape, its "Calculer", a pile switch.
inline const std::vector<Sortie>& sortiesFenetre() {
  static const std::vector<Sortie> table = {
      {"case de fermeture", [](Bench& B, const Fenetre&) { closeAsTheUser(B.fenetre); },
       [](const Fenetre& f, Genre g) { return f.fermeture == Fermeture::Demande ? usuelle(f, g) : Issue::Abandonne; },
       [](const Fenetre& f) { return f.fermeture == Fermeture::Demande; }, [](const Fenetre&) { return std::string(); },
       [](Bench& B, const Fenetre&) { return !B.fenetre; }},
      {"Echap",
       [](Bench& B, const Fenetre&) {
         QWidget* focus = QApplication::focusWidget();
         QTest::keyClick(focus && B.fenetre->isAncestorOf(focus) ? focus : B.fenetre.data(), Qt::Key_Escape);
       },
       [](const Fenetre& f, Genre) { return f.echap == Echap::Rien ? Issue::Garde : Issue::Abandonne; },
       [](const Fenetre&) { return false; }},
      {"Calculer",
       [](Bench& B, const Fenetre& f) { B.fenetre->findChild<QPushButton*>(f.calculer)->click(); }, usuelle,
       [](const Fenetre&) { return false; }, [](const Fenetre&) { return std::string(); }, {},
       [](const Fenetre& f) { return f.calculer != nullptr; }, false},
      {"changement de pieu",
       [](Bench& B, const Fenetre&) {
         auto* bande = B.fenetre->findChild<QTabBar*>("SSTab2");
         QTest::mouseClick(bande, Qt::LeftButton, {}, bande->tabRect(8).center());
       },
       usuelle, [](const Fenetre&) { return false; },
       [](const Fenetre& f) { return "projet_1." + std::string(descripteur(f).extension); },
       [](Bench& B, const Fenetre& f) { return B.s().projet.section(*moduleOfNumber(f.module)).currentPile() == 2; },
       [](const Fenetre& f) { return f.pieux; }, false},
  };
  return table;
}

// A test program's bench: the program and its projects, made once for all its cells.
inline void prepareBench(std::unique_ptr<Bench>& B) {
  B = std::make_unique<Bench>();
  const std::string faute = B->prepare();
  QVERIFY2(faute.empty(), faute.c_str());
}

// How many times the question about what windows show was asked.
inline int demandes(const ScriptedDialogs& d) {
  const QString q = Session::instance().TabERR(233);
  const QString debut = q.left(q.indexOf("%1"));
  int n = 0;
  for (const auto& m : d.messages) n += m.text.startsWith(debut) ? 1 : 0;
  return n;
}

inline QString nomIssue(Issue i) {
  const char* noms[] = {"stocke", "refuse", "abandonne", "garde", "retire"};
  return noms[int(i)];
}

// The rows of a test function's data: every window x every way of `sorties` that applies to
// it x every value typed in it.
inline void lignes(const std::vector<Sortie>& sorties) {
  const std::vector<Fenetre>& fenetres = matrix::fenetres();
  QTest::addColumn<int>("fenetre");
  QTest::addColumn<int>("sortie");
  QTest::addColumn<int>("saisie");
  const char* genres[] = {"valide", "refusee avant stockage", "refusee apres stockage", "pas un nombre"};
  for (size_t f = 0; f < fenetres.size(); ++f)
    for (size_t o = 0; o < sorties.size(); ++o) {
      if (sorties[o].pour && !sorties[o].pour(fenetres[f])) continue;
      for (size_t k = 0; k < fenetres[f].saisies.size(); ++k) {
        const std::string nom = std::string(fenetres[f].nom) + " | " + sorties[o].nom + " | " +
                                genres[int(fenetres[f].saisies[k].genre)];
        QTest::newRow(nom.c_str()) << int(f) << int(o) << int(k);
      }
    }
}

// Walks the cell of the current data row.
inline void cellule(Bench& B, const std::vector<Sortie>& sorties) {
  const std::vector<Fenetre>& fenetres = matrix::fenetres();
  QFETCH(int, fenetre);
  QFETCH(int, sortie);
  QFETCH(int, saisie);
  const Fenetre& f = fenetres[size_t(fenetre)];
  const Sortie& o = sorties[size_t(sortie)];
  const Saisie& s = f.saisies[size_t(saisie)];
  if (const char* attend = s.attend ? s.attend : o.attend)
    QSKIP(qPrintable(QString("en attente de la reprise de '%1'").arg(attend)));
  QWidget* w = B.ouvre(f);
  QVERIFY(w);
  QVERIFY(tape(w, s));
  std::map<std::string, std::string> disque;
  std::string donnees;
  try {
    disque = B.disque();
    donnees = B.donnees(f);
  } catch (const std::exception& e) {
    QFAIL(e.what());
  }
  B.d().messages.clear();
  try {
    o.prend(B, f);
  } catch (const std::exception& e) {
    QFAIL(e.what());
  }
  Bench::purge();

  const auto exception = f.exceptions.find(o.nom);
  const Issue issue = exception != f.exceptions.end() ? exception->second : o.issue(f, s.genre);
  const QString texte = QString::fromUtf8(s.texte ? s.texte : "");
  QString vu;
  for (const auto& m : B.d().messages) vu += "\n  [" + m.text.left(90) + "]";
  const QByteArray ctx = (nomIssue(issue) + vu).toUtf8();
  const int questions = demandes(B.d());
  const bool question = !o.question || o.question(f);
  const auto* tient = dynamic_cast<const EditsHolder*>(B.fenetre.data());
  switch (issue) {
    case Issue::Stocke: {
      QVERIFY2(questions == (question ? 1 : 0), ctx);
      const std::string cible = o.cible ? o.cible(f) : "projet" + std::string(f.fichier);
      if (cible.empty()) {
        QVERIFY2(B.donnees(f).find(f.marque) != std::string::npos, ctx);
      } else {
        QVERIFY2(ScratchProgramFolder::read(B.fichier(cible)).find(f.marque) != std::string::npos, ctx);
      }
      if (o.passe) QVERIFY2(o.passe(B, f), ctx);
      break;
    }
    case Issue::Refuse: {
      QVERIFY2(questions == (question ? 1 : 0), ctx);
      // After the question, the refusal: one box for the one value typed, where the way stopped
      // (a window another control emptied holds a fault per value, each said).
      int boites = 0;
      for (const auto& m : B.d().messages) boites = m.icon == MsgIcon::Question ? 0 : boites + 1;
      QVERIFY2(o.uneBoite && s.controle ? boites == 1 : boites >= 1, ctx);
      QVERIFY2(B.disque() == disque, ctx);
      QVERIFY2(B.donnees(f) == donnees, ctx);
      QVERIFY2(B.fenetre && tient && tient->pending(), ctx);
      if (s.controle) QVERIFY2(montre(B.fenetre, s) == texte, ctx);
      if (o.passe) QVERIFY2(!o.passe(B, f), ctx);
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
      QVERIFY2(B.fenetre && tient && tient->pending(), ctx);
      if (s.controle) QVERIFY2(montre(B.fenetre, s) == texte, ctx);
      QVERIFY2(B.donnees(f) == donnees, ctx);
      QVERIFY2(B.disque() == disque, ctx);
      break;
    case Issue::Retire:
      QVERIFY2(!B.d().messages.empty() && B.d().messages.front().buttons == MsgButtons::YesNo, ctx);
      QVERIFY2(!B.fenetre, ctx);
      QVERIFY2(B.s().projet.section(*moduleOfNumber(f.module)).presence() == 0, ctx);
      QVERIFY2(B.disque() == disque, ctx);
      break;
  }
}

}  // namespace gelva::testing::matrix
