// Nothing of one project outlives it into the next: after a new project, an opening (dialog,
// history entry, command line) or a module removed and added again, every module window shows
// what a program started afresh on that project shows, no file of the project is written from
// the one left, and the dialogs aimed at its windows are gone. A window's registration with the
// soil-layer database is its own: the window it replaced, destroyed after it, leaves it alone.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <map>

#include "app/ui/program_bench.h"
#include "app/ui/window_contents.h"
#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/project_commands.h"
#include "message_numbers.h"
#include "modules/ui/pile_switch.h"
#include "project/project_names.h"
#include "soildb/base_sols.h"
#include "soildb/regles_copie.h"
#include "soildb/ui/form22.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_protocol.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ProgramBench;
using gelva::testing::ScratchProgramFolder;
using gelva::testing::Contenu;
using gelva::testing::contenu;
using gelva::testing::differences;
using gelva::testing::fenetre;
using gelva::testing::toutesLesFenetres;
namespace fs = std::filesystem;

namespace {

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

std::string bytesOf(const fs::path& p) { return ScratchProgramFolder::read(p); }

// A mouse button released over pile k's tab of the window's strip.
void choisitPieu(ModuleId id, int k) {
  QWidget* w = fenetre(moduleNumber(id));
  QVERIFY(w);
  auto* strip = w->findChild<QTabBar*>("SSTab2");
  strip->setCurrentIndex(tabOfPile(k));
  QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->tabRect(tabOfPile(k)).center());
  settle();
}

// Types into a field of the window, on the tab that holds it, as the user does.
void tape(QWidget* w, const char* champ, const QString& texte) {
  auto* e = w->findChild<QLineEdit*>(champ);
  QVERIFY2(e, champ);
  auto* tabs = w->findChild<QTabWidget*>("SSTab1");
  for (int i = 0; tabs && i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(e)) tabs->setCurrentIndex(i);
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, texte);
  QCOMPARE(e->text(), texte);
}

const char* const kFichiers[] = {"calvorin/remblai_solveur.cvr", "dorima/deux_couches.drm", "haliko/pieu_pressio.hlo",
                                 "joraven/charges_k_donne.jrv",  "quendra/deux_pieux.qnr",  "sartovine/valide.szo",
                                 "tarvelo/bloc_complet.tvq",     "windaxel/bloc_complet.wdx"};

QString fixture(const char* name) { return QString(GELVA_FIXTURES) + "/calc/" + name; }

// Project B: a title and no module, saved before project A.
void projetB(ProgramBench& b) {
  b.s().projet.Titre_Projet = "Projet B";
  b.saveAs("B.gvx");
}

// B's side files of HALIKO pile 3 and JORAVEN pile 4, made once A is saved (a save under a new
// name takes the side files with it).
void pieuxDeB(ProgramBench& b) {
  const std::string base = baseName(b.project("B.gvx").string());
  fs::copy_file(fixture("haliko/pieu_pressio.hlo").toStdString(), sideFileName(base, 3, "hlo"));
  fs::copy_file(fixture("joraven/charges_k_donne.jrv").toStdString(), sideFileName(base, 4, "jrv"));
}

// Clicks the "Valider" at the foot of the tab shown.
void valideOnglet(QWidget* w) {
  const QString valider = Session::instance().TabTXT(108).trimmed();
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->isVisible() && b->text().trimmed() == valider) {
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
  QFAIL("no Valider shown");
}

// Clicks a button of the window, on the tab that holds it.
void clique(QWidget* w, const char* bouton) {
  auto* c = w->findChild<QAbstractButton*>(bouton);
  QVERIFY2(c, bouton);
  auto* tabs = w->findChild<QTabWidget*>("SSTab1");
  for (int i = 0; tabs && i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(c)) tabs->setCurrentIndex(i);
  QTest::mouseClick(c, Qt::LeftButton);
}

// Project A: every module read from its test file, then what the modules' resets keep made
// its own: HALIKO on pile 3 with a load, JORAVEN on pile 4, DORIMA's linear elastic model; a
// profile import left open over TARVELO. Saved, so the way out asks nothing of its windows.
void projetA(ProgramBench& b) {
  b.layers();
  for (int m = 1; m <= kModuleCount; ++m) {
    b.dialogs->files.push_back(fixture(kFichiers[m - 1]));
    b.main->trigger(q(moduleInfo(*moduleOfNumber(m)).open.name));
  }
  b.saveAs("A.gvx");
  choisitPieu(ModuleId::Haliko, 3);
  tape(fenetre(moduleNumber(ModuleId::Haliko)), "Text1", "Pieu A3");
  tape(fenetre(moduleNumber(ModuleId::Haliko)), "Text10", "333");
  valideOnglet(fenetre(moduleNumber(ModuleId::Haliko)));
  choisitPieu(ModuleId::Joraven, 4);
  // The model reaches DORIMA's data at its Valider.
  clique(fenetre(moduleNumber(ModuleId::Dorima)), "Option7");
  valideOnglet(fenetre(moduleNumber(ModuleId::Dorima)));
  b.main->trigger(q(moduleInfo(ModuleId::Tarvelo).show.name));
  clique(fenetre(moduleNumber(ModuleId::Tarvelo)), "Command33");
  QVERIFY(b.s().isLoaded("Form53"));
  b.dialogs->answers.push_back(MsgAnswer::No);  // what TARVELO's case tab shows is left out
  b.main->trigger("Enregistrer_Projet");
  b.dialogs->messages.clear();
  b.dialogs->answers.clear();
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> dossier(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) out[e.path().filename().string()] = bytesOf(e.path());
  return out;
}

// The fields of a line of a project file, blank-separated.
QStringList champs(const std::string& ligne) { return QString::fromStdString(ligne).split(' ', Qt::SkipEmptyParts); }

// Whether a line of the file has fields that `ok` accepts.
template <typename Ok>
bool uneLigne(const std::string& fichier, const Ok& ok) {
  for (const std::string& l : TextReader::splitLines(fichier))
    if (ok(champs(l))) return true;
  return false;
}

// A module whose layer row `ligne` is linked to database layer `couche`, whose value in column
// `colonne` of the database grid reaches the module's grid in column `cible`; `champ` is the
// field of the project file's layer line that holds it, `reference` the line's last field.
struct Liaison {
  ModuleId id;
  const char* fichier;
  int ligne, couche, colonne, cible, champ;
  const char* reference;
  const char* nouvelle;
};

const Liaison kWindaxel{ModuleId::Windaxel, "windaxel/bloc_ancien.wdx", 1, 1, 1 + soildb::kNetLimitPressure, 3, 1, "1",
                        "520"};
const Liaison kDorima{ModuleId::Dorima, "dorima/deux_couches.drm", 1, 1, 1 + soildb::kWetUnitWeight, 4, 2, "1", "21"};

// Key presses typing `text` into the current cell of a grid.
void tapeCellule(QTableWidget* grid, int row, int col, const QString& text) {
  GridAdapter g(grid);
  g.setRow(row);
  g.setCol(col);
  grid->setFocus();
  GridProtocol::of(grid)->saisie().Texte_Avant_Edition = g.TextMatrix(row, col).toStdString();
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(grid, &press);
  }
  QCOMPARE(g.TextMatrix(row, col), text);
}

}  // namespace

class ProjectsApartTest : public QObject {
  Q_OBJECT

 private slots:
  // After another project came, by every way, every module window shows what a program
  // started afresh on it shows, and so do the piles of its side files; nothing of the project
  // left is written into its folder, and the profile import aimed at its TARVELO is gone.
  void theNextProjectShowsWhatAFreshProgramShows_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"Nouveau projet complet, Oui", "Nouveau projet complet, Non", "Ouvrir", "history entry",
                            "command line"})
      QTest::newRow(way) << way;
  }
  void theNextProjectShowsWhatAFreshProgramShows() {
    QFETCH(QString, way);
    const bool nouveau = way.startsWith("Nouveau");
    ScratchProgramFolder copie;  // project B as the fresh program finds it
    std::map<int, Contenu> apres, pieuxApres;
    std::map<std::string, std::string> avant, ensuite;
    {
      ProgramBench b;
      projetB(b);
      projetA(b);
      pieuxDeB(b);
      for (const auto& [name, octets] : dossier(b.project("")))
        if (name.rfind("B", 0) == 0 && fs::path(name).extension() != ".lock")
          ScratchProgramFolder::writeAt(copie.root() / name, octets);
      const QPointer<QWidget> import = b.s().window("Form53");
      const fs::path B = b.project("B.gvx");
      if (nouveau) {
        // Oui saves A first, without what TARVELO's case tab shows.
        b.dialogs->answers = way.endsWith("Oui") ? std::deque{MsgAnswer::Yes, MsgAnswer::No} : std::deque{MsgAnswer::No};
        b.main->trigger("Nouveau_Projet");
      } else {
        if (way != "command line") b.dialogs->answers.push_back(MsgAnswer::No);  // not saved first
        if (way == "Ouvrir") {
          b.dialogs->files.push_back(QString::fromStdString(B.string()));
          b.main->trigger("Ouvrir_Projet");
        } else if (way == "history entry") {
          b.main->trigger("hist2");
        } else {
          QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(QString::fromStdString(B.string()),
                                                                       QString::fromStdString(b.project("").string())));
        }
        QCOMPARE(b.s().projet.Chemin_Projet, B.string());
      }
      settle();
      QVERIFY(!import);
      avant = dossier(b.project(""));
      apres = toutesLesFenetres(b);
      if (!nouveau) {
        // Pile 1, then B's own: a pile carried over from A would be written over B's file.
        for (const auto& [id, pieu] : {std::pair{ModuleId::Haliko, 3}, std::pair{ModuleId::Joraven, 4}}) {
          choisitPieu(id, 1);
          choisitPieu(id, pieu);
        }
        pieuxApres[3] = contenu(fenetre(3));
        pieuxApres[4] = contenu(fenetre(4));
      }
      ensuite = dossier(b.project(""));
    }
    // Nothing written by showing the windows; leaving the blank pile 1 writes no side file.
    QStringList ecrits;
    for (const auto& [name, octets] : ensuite)
      if (!avant.count(name) || avant.at(name) != octets) ecrits << QString::fromStdString(name);
    QVERIFY2(ecrits.isEmpty() && avant.size() == ensuite.size(), qPrintable(ecrits.join(", ")));

    std::map<int, Contenu> frais, pieuxFrais;
    {
      ProgramBench b;
      if (!nouveau) {
        for (const auto& e : fs::directory_iterator(copie.root()))
          if (e.is_regular_file()) fs::copy_file(e.path(), b.project(e.path().filename().string()));
        b.main->findChild<ProjectCommands*>()->openProject(QString::fromStdString(b.project("B.gvx").string()),
                                                            QString::fromStdString(b.project("").string()));
      }
      frais = toutesLesFenetres(b);
      if (!nouveau) {
        choisitPieu(ModuleId::Haliko, 3);
        choisitPieu(ModuleId::Joraven, 4);
        pieuxFrais[3] = contenu(fenetre(3));
        pieuxFrais[4] = contenu(fenetre(4));
      }
    }
    QStringList d;
    for (const auto& [m, c] : frais) d << differences(q(moduleInfo(*moduleOfNumber(m)).name), apres[m], c);
    for (const auto& [m, c] : pieuxFrais)
      d << differences(q(moduleInfo(*moduleOfNumber(m)).name) + " pile", pieuxApres[m], c);
    QVERIFY2(d.isEmpty(), qPrintable(d.join("\n")));
  }

  // A window replaced by another (a project opened over it, its module's new calculation) and
  // destroyed after it leaves the new window's tie to the soil-layer database alone: the
  // database's "Valider et Mettre à jour" reaches the new window's layers and the save writes
  // them, and the check before a calculation sees the new window's empty grid.
  void theDatabaseReachesTheWindowThatReplacedAnother_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("way");
    for (const Liaison* l : {&kWindaxel, &kDorima})
      for (const char* way : {"Ouvrir", "history entry", "command line", "Nouveau calcul"})
        QTest::newRow(qPrintable(q(moduleInfo(l->id).name) + ", " + way)) << moduleNumber(l->id) << way;
  }
  void theDatabaseReachesTheWindowThatReplacedAnother() {
    QFETCH(int, module);
    QFETCH(QString, way);
    const Liaison& l = module == moduleNumber(kWindaxel.id) ? kWindaxel : kDorima;
    const ModuleDescriptor& m = moduleInfo(l.id);
    ProgramBench b;
    b.layers();
    const soildb::BaseSols& base = b.s().projet.Base;
    b.dialogs->files.push_back(fixture(l.fichier));
    b.main->trigger(q(m.open.name));
    b.saveAs("Quai.gvx");
    const QPointer<ModuleWindow> avant = fenetre(module);
    QVERIFY(avant);
    const fs::path quai = b.project("Quai.gvx");
    if (way == "Nouveau calcul") {
      b.dialogs->answers.push_back(MsgAnswer::No);  // not saved first
      b.main->trigger(q(m.fresh.name));
    } else if (way == "command line") {
      QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(QString::fromStdString(quai.string()),
                                                                   QString::fromStdString(b.project("").string())));
    } else {
      b.dialogs->answers.push_back(MsgAnswer::No);  // not saved first
      if (way == "Ouvrir") b.dialogs->files.push_back(QString::fromStdString(quai.string()));
      b.main->trigger(way == "Ouvrir" ? "Ouvrir_Projet" : "hist1");
    }
    settle();
    QVERIFY(!avant);
    ModuleWindow* w = fenetre(module);
    QVERIFY(w);
    auto* grille = w->findChild<QTableWidget*>("Grid1");
    b.dialogs->messages.clear();
    if (way == "Nouveau calcul") {
      clique(w, "Command19");
      QVERIFY(!b.dialogs->messages.empty());
      QVERIFY(b.dialogs->messages.front().text.startsWith(b.s().TabERR(msg::kSansCoucheModule)));
      return;
    }
    QCOMPARE(GridAdapter(grille).TextMatrix(l.ligne, 1), q(base.Noms_Sols[static_cast<size_t>(l.couche)]));
    // The row holds its layer's values, as the chooser gives them: the update brings the new ones
    // (a value of the row's own would stay, for the module's validation to ask about).
    GridAdapterTexts rangee{GridAdapter(grille)};
    soildb::Valide_Choix_Couche(rangee, module, b.s().soilDatabase().option(module), l.ligne, 1, l.couche, base);
    b.main->trigger("Base_caract");
    auto* db = b.s().windowAs<Form22>("Form22");
    QVERIFY(db);
    tapeCellule(db->Grid1, l.couche, l.colonne, l.nouvelle);
    QTest::mouseClick(db->Command2, Qt::LeftButton);
    settle();
    QCOMPARE(GridAdapter(grille).TextMatrix(l.ligne, l.cible), QString(l.nouvelle));
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    const auto ecrite = [&l](const QStringList& f) {
      return f.size() > l.champ && f[l.champ] == l.nouvelle && f.last() == l.reference;
    };
    QVERIFY2(uneLigne(bytesOf(quai), ecrite), bytesOf(quai).c_str());
  }

  // "Supprimer le module ... et toutes ses données de ce projet ?" Oui: nothing changes on disk
  // (the question names the piles' files a save without the module will remove), and the module
  // added again shows what a program started afresh shows: no pile shows the removed data, its
  // file standing or not.
  void aModuleRemovedComesBackAfresh_data() {
    QTest::addColumn<int>("module");
    for (const ModuleDescriptor& m : kModules) QTest::newRow(std::string(m.name).c_str()) << moduleNumber(m.id);
  }
  void aModuleRemovedComesBackAfresh() {
    QFETCH(int, module);
    const ModuleDescriptor& m = moduleInfo(*moduleOfNumber(module));
    const bool pieux = m.id == ModuleId::Haliko || m.id == ModuleId::Joraven;
    Contenu apres;
    {
      ProgramBench b;
      projetA(b);
      const std::string base = baseName(b.project("A.gvx").string());
      const auto avant = dossier(b.project(""));
      QString question = b.s().TabERR(msg::kSupprimerModule).arg(q(m.name));
      if (pieux) {
        question += "\n\n" + b.s().TabERR(msg::kPieuxAuProchainEnregistrement);
        for (int k = 1; k <= kNbPieux; ++k)
          if (fs::exists(sideFileName(base, k, m.extension))) question += "\n" + q(sideFileName(base, k, m.extension));
      }
      b.dialogs->answers.push_back(MsgAnswer::Yes);
      b.main->trigger(q(m.remove.name));
      QCOMPARE(b.dialogs->messages.size(), size_t(1));
      QCOMPARE(b.dialogs->messages[0].text, question);
      settle();
      QVERIFY(!fenetre(module));
      QVERIFY(dossier(b.project("")) == avant);
      b.main->trigger(q(m.show.name));
      apres = contenu(fenetre(module));
      if (pieux) {
        // Pile 1's file stands, but is no longer the project's: it starts empty, and is said so.
        QVERIFY(fs::exists(sideFileName(base, 1, m.extension)));
        b.dialogs->messages.clear();
        choisitPieu(m.id, 2);
        choisitPieu(m.id, 1);
        QCOMPARE(b.dialogs->messages.back().text, b.s().TabERR(msg::kPieuSansFichier));
        const QStringList d = differences(q(m.name) + " pile 1", contenu(fenetre(module)), apres);
        QVERIFY2(d.isEmpty(), qPrintable(d.join("\n")));
        // Visiting the blank piles wrote nothing.
        QVERIFY(dossier(b.project("")) == avant);
      }
    }
    Contenu frais;
    {
      ProgramBench b;
      b.main->trigger(q(m.show.name));
      frais = contenu(fenetre(module));
    }
    const QStringList d = differences(q(m.name), apres, frais);
    QVERIFY2(d.isEmpty(), qPrintable(d.join("\n")));
  }
};

QTEST_MAIN(ProjectsApartTest)
#include "projects_apart_uitest.moc"
