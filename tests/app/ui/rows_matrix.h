#pragma once
// The matrix of rows: every grid that carries more than its texts (the module layer grids and their
// database links, HALIKO's curves, the database, the grids beside a layer or pile grid) x every way
// of changing its rows (an insert and a deletion in the first grid, a paste over a row, a row
// cleared with the Delete key or emptied with Backspace (left so, or retyped in place), each also
// over the row a dialog aims at) x
// the window's Annuler after it or not, with a chooser or an assistant opened on row 2 before and
// answered after. Each cell types three stored rows A, B, C, makes its change with the mouse and
// the keys, answers the dialog, stores the window, saves the project and opens it again, then
// compares the rows the files give back with what the change and the answer mean: the answer lands
// on B's row wherever it went, or says that row is gone; a pasted row is a new row; the lines of
// the grids beside go with their rows; Annuler brings back A, B, C.
//
// What each row reads back as (its signature) is taken from the same steps without the change
// or without the dialog (references made once per grid), never from the program's code.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/ui/program_bench.h"
#include "app/ui/row_gestures.h"
#include "app/ui/window_contents.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "calc/haliko/ui/form45.h"
#include "calc/quendra/ui/form32.h"
#include "calc/quendra/ui/form33.h"
#include "calc/quendra/ui/form35.h"
#include "calc/windaxel/ui/form50.h"
#include "frame/ui/folder_chooser.h"
#include "calc/windaxel/ui/form51.h"
#include "message_numbers.h"
#include "project/module_descriptors.h"
#include "soildb/regles_copie.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form22.h"
#include "soildb/ui/form39.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva::testing::lignes {

// Cells typed into a row: the grid, the column, the text. A grid beside the first one takes
// the row's line there (its offset added).
using Cellules = std::vector<std::tuple<const char*, int, QString>>;

// One row of the grid as the cell types it: the database layer it takes through the layer
// chooser's rule (-1: none), then its cells.
struct Ligne {
  int couche = -1;
  Cellules cellules = {};
};

// A grid of the matrix.
struct Grille {
  const char* nom = nullptr;
  std::optional<ModuleId> module = {};  // none: the database window
  const char* fichier = nullptr;   // the module's test file the window opens with
  const char* grille = "Grid1";
  std::map<std::string, int> decalages = {};  // the grids beside, by name, and their offsets
  const char* valider = nullptr;
  const char* annuler = nullptr;
  // A, B, C, then the new row N an insertion types.
  std::vector<Ligne> lignes = {};
  // What a pasted row takes after the paste to stay sound (a level between its neighbours),
  // pasted over row 1, then over row 2.
  std::vector<Cellules> apresCollage = {};
  // The dialog opened on a row of the first grid (double click on that column), and its
  // answer; none: the grid's rows are changed with no dialog open.
  int colonneDialogue = 0;
  std::function<void(ProgramBench&)> repond = {};
  // A dialog opened on a row some other way than a double click (a pile chosen, then its
  // assistant's button), in place of colonneDialogue.
  std::function<void(QWidget*, int ligne)> ouvreSurLigne = {};
  // Whether the window inserts and deletes rows (the database window does not).
  bool lignesMobiles = true;
  // The grid the dialog aims at (none: the first grid): a grid beside it, whose rows are the
  // first grid's.
  const char* grilleDialogue = nullptr;
  // The window as the cell opens it, in place of the module's test file.
  std::function<QWidget*(ProgramBench&)> ouvre = {};
  // What the window needs before the rows are typed (a law, a box), and after.
  std::function<void(QWidget*)> avant = {};
  std::function<void(QWidget*)> apres = {};
  // What the data read back hold for row r beside the grids' texts (a curve).
  std::function<QString(int r)> enPlus = {};
};

inline Session& session() { return Session::instance(); }

inline QTableWidget* grilleDe(QWidget* w, const char* nom) { return w ? w->findChild<QTableWidget*>(nom) : nullptr; }

// The window holding the grid.
inline QWidget* fenetreDe(const Grille& g) {
  if (!g.module) return Form22::loaded();
  return session().moduleWindows().window(moduleNumber(*g.module));
}

// The third layer the matrix's database holds beside the bench's two.
inline void troisCouches(ProgramBench& b) {
  b.layers();
  soildb::BaseSols& base = b.s().projet.Base;
  const int i = ++base.Nb_Sols;
  base.Noms_Sols[size_t(i)] = "Marne verte";
  const char* v[] = {"30000", "0.35", "25000", "0.5", "3.1", "0.01", "0.1", "2", "21", "100", "0.35", "50000"};
  for (size_t k = 1; k <= soildb::kNbCaract; ++k) base.Caract_Sols[k][size_t(i)] = v[k - 1];
}

inline void tapeLigne(const Grille& g, QWidget* w, int ligne, const Ligne& l) {
  QTableWidget* premiere = grilleDe(w, g.grille);
  const soildb::BaseSols& base = session().projet.Base;
  if (l.couche >= 0 && g.module) {
    GridAdapterTexts t{GridAdapter(premiere)};
    const int m = moduleNumber(*g.module);
    soildb::Valide_Choix_Couche(t, m, session().soilDatabase().option(m), ligne, 1, l.couche, base);
  } else if (l.couche >= 1) {
    // The database window's row: the layer's name and its twelve values.
    GridAdapter a(premiere);
    a.setTextMatrix(ligne, 1, QString::fromStdString(base.Noms_Sols[size_t(l.couche)]));
    for (size_t k = 1; k <= soildb::kNbCaract; ++k)
      a.setTextMatrix(ligne, int(k) + 1, QString::fromStdString(base.Caract_Sols[k][size_t(l.couche)]));
  }
  for (const auto& [nom, colonne, texte] : l.cellules) {
    const auto d = g.decalages.find(nom);
    GridAdapter(grilleDe(w, nom)).setTextMatrix(ligne + (d == g.decalages.end() ? 0 : d->second), colonne, texte);
  }
}

// Typed with the keys, as a user mends a row.
inline void tapeCellules(const Grille& g, QWidget* w, int ligne, const Cellules& cellules) {
  for (const auto& [nom, colonne, texte] : cellules) {
    const auto d = g.decalages.find(nom);
    gestes::tape(grilleDe(w, nom), ligne + (d == g.decalages.end() ? 0 : d->second), colonne, texte);
  }
}

inline bool appuie(QWidget* w, const char* bouton) { return gestes::appuie(w ? w->findChild<QPushButton*>(bouton) : nullptr); }

// The window's store: its Valider, or the database window's "Valider et Mettre à jour" (which
// closes it). True when it stored.
inline bool stocke(const Grille& g, ProgramBench& b) {
  b.s().Code_Erreur_Saisie = 0;
  if (!g.module) {
    Form22* f = Form22::loaded();
    if (!f || !gestes::appuie(f->Command2)) return false;
    return !Form22::loaded();
  }
  return appuie(fenetreDe(g), g.valider) && b.s().Code_Erreur_Saisie == 0;
}

// A new project with the grid's window showing rows A, B and C, stored.
inline QWidget* prepare(const Grille& g, ProgramBench& b) {
  troisCouches(b);
  QWidget* w = nullptr;
  if (g.module) {
    const ModuleInfo& info = moduleInfo(*g.module);
    if (g.ouvre) {
      g.ouvre(b);
    } else {
      b.dialogs->files.push_back(QString::fromStdString(std::string(GELVA_FIXTURES) + "/calc/" + g.fichier));
      b.main->trigger(q(info.open.name));
    }
    w = fenetreDe(g);
    if (!w) return nullptr;
    // The test file's own rows give way to A, B and C.
    QTableWidget* premiere = grilleDe(w, g.grille);
    for (const char* nom : {g.grille}) {
      GridAdapter a(grilleDe(w, nom));
      for (int r = 1; r < a.Rows(); ++r)
        for (int c = 1; c < a.Cols(); ++c) a.setTextMatrix(r, c, {});
    }
    for (const auto& [nom, decalage] : g.decalages) {
      GridAdapter a(grilleDe(w, nom.c_str()));
      for (int r = 1 + decalage; r < a.Rows(); ++r)
        for (int c = 1; c < a.Cols(); ++c) a.setTextMatrix(r, c, {});
    }
    (void)premiere;
    if (g.avant) g.avant(w);
  } else {
    b.main->trigger("Base_caract");
    w = Form22::loaded();
    if (!w) return nullptr;
  }
  for (int r = 1; r <= 3; ++r) tapeLigne(g, w, r, g.lignes[size_t(r - 1)]);
  if (g.apres) g.apres(w);
  if (!stocke(g, b)) return nullptr;
  if (!g.module) {
    b.main->trigger("Base_caract");
    w = Form22::loaded();
  }
  b.dialogs->messages.clear();
  return w;
}

// The project saved (under `nom` the first time), then opened again: the rows its files give
// back, each as one text (its cells, its lines beside, its database link), or the database's
// layers.
inline QStringList relit(const Grille& g, ProgramBench& b) {
  const std::string nom = "matrice.gvx";
  if (b.s().projet.Chemin_Projet.empty())
    b.saveAs(nom);
  else if (!b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click())
    return {"(non enregistre)"};
  b.dialogs->files.push_back(QString::fromStdString(b.project(nom).string()));
  b.main->trigger("Ouvrir_Projet");
  QStringList out;
  const soildb::BaseSols& base = b.s().projet.Base;
  if (!g.module) {
    for (int i = 1; i <= base.Nb_Sols; ++i) {
      QString t = QString::fromStdString(base.Noms_Sols[size_t(i)]);
      for (size_t k = 1; k <= soildb::kNbCaract; ++k) t += " " + QString::fromStdString(base.Caract_Sols[k][size_t(i)]);
      out << t;
    }
    return out;
  }
  const int m = moduleNumber(*g.module);
  b.main->trigger(q(moduleInfo(*g.module).show.name));
  QWidget* w = fenetreDe(g);
  const GridAdapter premiere(grilleDe(w, g.grille));
  for (int r = 1; r < premiere.Rows() && !premiere.TextMatrix(r, 1).trimmed().isEmpty(); ++r) {
    QStringList t;
    for (int c = 1; c < premiere.Cols(); ++c) t << premiere.TextMatrix(r, c);
    for (const auto& [nom, decalage] : g.decalages) {
      const GridAdapter v(grilleDe(w, nom.c_str()));
      t << "|";
      for (int c = 1; c < v.Cols(); ++c) t << v.TextMatrix(r + decalage, c);
    }
    if (soildb::aDesCouches(m)) t << "lien " + QString::number(base.Ref_Sols[size_t(m)][size_t(r)]);
    if (g.enPlus) t << g.enPlus(r);
    out << t.join(" ");
  }
  return out;
}

// Whether the cell opens a dialog on row 2 before the change.
inline bool aUnDialogue(const Grille& g) { return g.colonneDialogue > 0 || g.ouvreSurLigne; }

inline void ouvreDialogue(const Grille& g, QWidget* w, int ligne) {
  if (g.ouvreSurLigne)
    g.ouvreSurLigne(w, ligne);
  else if (g.colonneDialogue > 0)
    gestes::doubleClique(grilleDe(w, g.grilleDialogue ? g.grilleDialogue : g.grille), ligne, g.colonneDialogue);
}

// How the rows change.
enum class Geste {
  Aucun,
  Insere,              // a row inserted at 1, N typed there
  Supprime,            // row 1 deleted
  ColleAuDessus,       // row 3 copied onto row 1
  ColleSurLaCible,     // row 3 copied onto row 2, the dialog's
  Efface,              // row 3 cleared with the Delete key
  EffaceLaCible,       // row 2, the dialog's, cleared, then deleted
  VideAuRetourArriere, // row 3 emptied with Backspace, cell after cell
  VideEtRetapee,       // row 3 emptied so, then its texts typed again in place
};

inline const char* nomGeste(Geste g) {
  const char* noms[] = {"rien", "ligne inseree", "ligne 1 supprimee", "ligne 3 collee sur la 1",
                        "ligne 3 collee sur celle du dialogue", "ligne 3 effacee",
                        "ligne du dialogue effacee puis supprimee", "ligne 3 videe au retour arriere",
                        "ligne 3 videe au retour arriere et retapee en place"};
  return noms[int(g)];
}

inline void colle(const Grille& g, QWidget* w, int sur) {
  QTableWidget* premiere = grilleDe(w, g.grille);
  gestes::choisitLigne(premiere, 3);
  QVERIFY(gestes::commande(premiere, 3, 1, "Copier"));
  gestes::clique(premiere, sur, 1);
  QVERIFY(gestes::commande(premiere, sur, 1, "Coller"));
  if (size_t(sur - 1) < g.apresCollage.size()) tapeCellules(g, w, sur, g.apresCollage[size_t(sur - 1)]);
}

// The change itself; before the dialog's answer.
inline void fait(const Grille& g, QWidget* w, Geste geste) {
  QTableWidget* premiere = grilleDe(w, g.grille);
  switch (geste) {
    case Geste::Aucun:
      break;
    case Geste::Insere:
      gestes::choisitLigne(premiere, 1);
      QVERIFY(gestes::commande(premiere, 1, 1, "Insérer"));
      tapeLigne(g, w, 1, g.lignes[3]);
      break;
    case Geste::Supprime:
      gestes::choisitLigne(premiere, 1);
      QVERIFY(gestes::commande(premiere, 1, 1, "Supprimer"));
      break;
    case Geste::ColleAuDessus:
      colle(g, w, 1);
      break;
    case Geste::ColleSurLaCible:
      colle(g, w, 2);
      break;
    case Geste::Efface:
    case Geste::EffaceLaCible:
      gestes::choisitLigne(premiere, geste == Geste::Efface ? 3 : 2);
      gestes::efface(premiere);
      break;
    case Geste::VideAuRetourArriere:
      gestes::videAuRetourArriere(premiere, 3);
      break;
    case Geste::VideEtRetapee: {
      QStringList textes;
      for (int c = 1; c < premiere->columnCount(); ++c)
        textes << (premiere->isColumnHidden(c) ? QString() : GridAdapter(premiere).TextMatrix(3, c));
      gestes::videAuRetourArriere(premiere, 3);
      for (int c = 1; c < premiere->columnCount(); ++c)
        if (!textes[c - 1].isEmpty()) gestes::tape(premiere, 3, c, textes[c - 1]);
      break;
    }
  }
}

// What one run gives back: the rows read from the files, and whether the answer said its row
// was gone.
struct Issue {
  QStringList lignes = {};
  bool cibleDisparue = false;
  QString faute = {};
};

// One run: rows A, B, C stored, the dialog opened on row 2 (with `dialogue`), the change, the
// window's Annuler (with `annule`), the answer, the blank row a clearing of row 2 leaves
// deleted, the store, the save and the files read again.
inline Issue joue(const Grille& g, Geste geste, bool dialogue, bool annule) {
  ProgramBench b;
  Issue issue;
  QWidget* w = prepare(g, b);
  if (!w) {
    issue.faute = "la fenetre n'a pas stocke A, B et C:";
    for (const auto& m : b.dialogs->messages) issue.faute += " " + m.text;
    return issue;
  }
  const bool avecDialogue = dialogue && aUnDialogue(g);
  if (avecDialogue) ouvreDialogue(g, w, 2);
  fait(g, w, geste);
  if (annule) appuie(w, g.annuler);
  b.dialogs->messages.clear();
  if (avecDialogue) g.repond(b);
  for (const auto& m : b.dialogs->messages)
    if (m.text.contains(b.s().TabERR(msg::kLigneCibleSupprimee))) issue.cibleDisparue = true;
  if (geste == Geste::EffaceLaCible && !annule) {
    gestes::choisitLigne(grilleDe(w, g.grille), 2);
    gestes::commande(grilleDe(w, g.grille), 2, 1, "Supprimer");
  }
  b.dialogs->messages.clear();
  if (!stocke(g, b)) {
    issue.faute = "le stockage a refuse: ";
    for (const auto& m : b.dialogs->messages) issue.faute += m.text + " ";
    return issue;
  }
  issue.lignes = relit(g, b);
  return issue;
}

// Whether typing can empty row 3: a module's layer named through the layer chooser takes no
// typing in its name, so typing never empties its row.
inline bool videAuClavier(const Grille& g) { return !(g.module && g.lignes[2].couche >= 0); }

// The rows' signatures, from runs that make each row as the cells make it.
struct Signatures {
  QString A = {}, B = {}, C = {}, Bdialogue = {}, N = {}, C1 = {}, C2 = {};
  QString faute = {};
};

inline Signatures signatures(const Grille& g) {
  Signatures s;
  const Issue base = joue(g, Geste::Aucun, false, false);
  if (!base.faute.isEmpty() || base.lignes.size() != 3) return {.faute = "A, B, C: " + base.faute + base.lignes.join(" / ")};
  s.A = base.lignes[0], s.B = base.lignes[1], s.C = base.lignes[2];
  s.Bdialogue = s.B;
  if (aUnDialogue(g)) {
    const Issue d = joue(g, Geste::Aucun, true, false);
    if (d.lignes.size() != 3 || d.lignes[1] == s.B) return {.faute = "la reponse du dialogue: " + d.faute + d.lignes.join(" / ")};
    s.Bdialogue = d.lignes[1];
  }
  if (g.lignesMobiles) {
    const Issue n = joue(g, Geste::Insere, false, false);
    if (n.lignes.size() != 4) return {.faute = "N: " + n.faute + n.lignes.join(" / ")};
    s.N = n.lignes[0];
  }
  const Issue c1 = joue(g, Geste::ColleAuDessus, false, false);
  const Issue c2 = joue(g, Geste::ColleSurLaCible, false, false);
  if (c1.lignes.size() != 3 || c2.lignes.size() != 3)
    return {.faute = "collages: " + c1.faute + c1.lignes.join(" / ") + " | " + c2.faute + c2.lignes.join(" / ")};
  s.C1 = c1.lignes[0];
  s.C2 = c2.lignes[1];
  return s;
}

// What a cell should read back, and whether the answer says its row is gone.
inline std::pair<QStringList, bool> attendu(const Signatures& s, Geste geste, bool annule, bool dialogue) {
  const QString B = dialogue ? s.Bdialogue : s.B;
  if (annule) return {{s.A, B, s.C}, false};
  switch (geste) {
    case Geste::Aucun: return {{s.A, B, s.C}, false};
    case Geste::Insere: return {{s.N, s.A, B, s.C}, false};
    case Geste::Supprime: return {{B, s.C}, false};
    case Geste::ColleAuDessus: return {{s.C1, B, s.C}, false};
    case Geste::ColleSurLaCible: return {{s.A, s.C2, s.C}, dialogue};
    case Geste::Efface:
    case Geste::VideAuRetourArriere: return {{s.A, B}, false};
    case Geste::VideEtRetapee: return {{s.A, B, s.C}, false};
    case Geste::EffaceLaCible: return {{s.A, s.C}, dialogue};
  }
  return {};
}

// The grids of the matrix.
inline const std::vector<Grille>& grilles();

inline void lignesMatrice(const std::vector<std::string>& noms) {
  QTest::addColumn<int>("grille");
  QTest::addColumn<int>("geste");
  QTest::addColumn<bool>("annule");
  const auto& table = grilles();
  for (size_t k = 0; k < table.size(); ++k) {
    if (std::find(noms.begin(), noms.end(), table[k].nom) == noms.end()) continue;
    for (const Geste geste : {Geste::Insere, Geste::Supprime, Geste::ColleAuDessus, Geste::ColleSurLaCible,
                              Geste::Efface, Geste::EffaceLaCible, Geste::VideAuRetourArriere, Geste::VideEtRetapee}) {
      // The database window neither inserts nor deletes a row, nor closes a gap.
      if (!table[k].lignesMobiles && (geste == Geste::Insere || geste == Geste::Supprime || geste == Geste::EffaceLaCible))
        continue;
      const bool auClavier = geste == Geste::VideAuRetourArriere || geste == Geste::VideEtRetapee;
      if (auClavier && !videAuClavier(table[k])) continue;
      for (const bool annule : {false, true})
        if (!annule || table[k].annuler)
        QTest::newRow((std::string(table[k].nom) + " | " + nomGeste(geste) + (annule ? " | Annuler" : "")).c_str())
            << int(k) << int(geste) << annule;
    }
  }
}

// The cell of the current data row.
inline void cellule(std::map<int, Signatures>& memo) {
  QFETCH(int, grille);
  QFETCH(int, geste);
  QFETCH(bool, annule);
  const Grille& g = grilles()[size_t(grille)];
  if (!memo.count(grille)) memo[grille] = signatures(g);
  const Signatures& s = memo[grille];
  QVERIFY2(s.faute.isEmpty(), qPrintable(s.faute));
  const Issue vu = joue(g, Geste(geste), true, annule);
  QVERIFY2(vu.faute.isEmpty(), qPrintable(vu.faute));
  const auto [lignes, disparue] = attendu(s, Geste(geste), annule, aUnDialogue(g));
  QVERIFY2(vu.lignes == lignes,
           qPrintable("\n  lues:     " + vu.lignes.join("\n            ") + "\n  attendues: " + lignes.join("\n            ")));
  QCOMPARE(vu.cibleDisparue, disparue);
}

// --- the dialogs' answers

inline void choisitCouche(int couche) {
  Form39* w = Form39::loaded();
  QVERIFY(w);
  w->Combo1->setCurrentIndex(couche);
  QTest::mouseClick(w->Command1, Qt::LeftButton);
}

template <typename W>
W* ouvert(const char* nom) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nom && w->isVisible()) return qobject_cast<W*>(w);
  return nullptr;
}

inline const std::vector<Grille>& grilles() {
  using C = Cellules;
  // QUENDRA's piles A, B, C and N: their geometry, properties and stiffnesses at the origin.
  static const std::vector<Ligne> pieux = {{-1, C{{"Grid1", 1, "0"}, {"Grid1", 2, "0"}, {"Grid1", 3, "12"}, {"Grid1", 4, "0"}, {"Grid1", 5, "0"},
                         {"Grid1", 6, "0"}, {"Grid2", 1, "0.1"}, {"Grid2", 2, "101"}, {"Grid2", 3, "0"},
                         {"Grid2", 4, "0"}, {"Grid2", 5, "0"}, {"Grid2", 6, "0"}, {"Grid2", 7, "0"}, {"Grid2", 8, "1"},
                         {"Grid2", 9, "A"}, {"Grid3", 1, "1"}, {"Grid4", 1, "4"}}},
                  {-1, C{{"Grid1", 1, "10"}, {"Grid1", 2, "0"}, {"Grid1", 3, "12"}, {"Grid1", 4, "0"}, {"Grid1", 5, "0"},
                         {"Grid1", 6, "1"}, {"Grid2", 1, "0.2"}, {"Grid2", 2, "102"}, {"Grid2", 3, "0"},
                         {"Grid2", 4, "0"}, {"Grid2", 5, "0"}, {"Grid2", 6, "0"}, {"Grid2", 7, "0"}, {"Grid2", 8, "1"},
                         {"Grid2", 9, "B"}, {"Grid3", 1, "2"}, {"Grid4", 1, "5"}}},
                  {-1, C{{"Grid1", 1, "20"}, {"Grid1", 2, "0"}, {"Grid1", 3, "12"}, {"Grid1", 4, "0"}, {"Grid1", 5, "0"},
                         {"Grid1", 6, "1"}, {"Grid2", 1, "0.3"}, {"Grid2", 2, "103"}, {"Grid2", 3, "0"},
                         {"Grid2", 4, "0"}, {"Grid2", 5, "0"}, {"Grid2", 6, "0"}, {"Grid2", 7, "0"}, {"Grid2", 8, "1"},
                         {"Grid2", 9, "C"}, {"Grid3", 1, "3"}, {"Grid4", 1, "6"}}},
                  {-1, C{{"Grid1", 1, "-10"}, {"Grid1", 2, "0"}, {"Grid1", 3, "12"}, {"Grid1", 4, "0"}, {"Grid1", 5, "0"},
                         {"Grid1", 6, "0"}, {"Grid2", 1, "0.4"}, {"Grid2", 2, "104"}, {"Grid2", 3, "0"},
                         {"Grid2", 4, "0"}, {"Grid2", 5, "0"}, {"Grid2", 6, "0"}, {"Grid2", 7, "0"}, {"Grid2", 8, "1"},
                         {"Grid2", 9, "A"}, {"Grid3", 1, "7"}, {"Grid4", 1, "8"}}}};
  static const std::vector<Cellules> pieuxColles = {C{{"Grid1", 1, "-20"}}, C{{"Grid1", 1, "15"}}};
  // The layer chooser answered with the independent layer.
  static const std::function<void(ProgramBench&)> couche0 = [](ProgramBench&) { choisitCouche(0); };
  // QUENDRA's piles with a chooser open on a cell of pile 2.
  auto pieuxQuendra = [](const char* nom, const char* grille, int colonne, std::function<void(ProgramBench&)> repond) {
    return Grille{.nom = nom,
                  .module = ModuleId::Quendra,
                  .fichier = "quendra/deux_pieux.qnr",
                  .decalages = {{"Grid2", 0}, {"Grid3", 0}, {"Grid4", 0}},
                  .valider = "Command5",
                  .annuler = "Command3",
                  .lignes = pieux,
                  .apresCollage = pieuxColles,
                  .colonneDialogue = colonne,
                  .repond = std::move(repond),
                  .grilleDialogue = grille};
  };
  static const std::vector<Grille> table = {
      {.nom = "WINDAXEL, choix de couche",
       .module = ModuleId::Windaxel,
       .fichier = "windaxel/bloc_complet.wdx",
       .valider = "Command7",
       .annuler = "Command5",
       .lignes = {{1, C{{"Grid1", 2, "-4"}, {"Grid1", 5, "1.1"}}},
                  {2, C{{"Grid1", 2, "-15"}, {"Grid1", 5, "1.2"}}},
                  {3, C{{"Grid1", 2, "-25"}, {"Grid1", 5, "1.3"}}},
                  {0, C{{"Grid1", 2, "-2"}, {"Grid1", 3, "0.5"}, {"Grid1", 4, "20"}, {"Grid1", 5, "1"}}}},
       .apresCollage = {C{{"Grid1", 2, "-2"}}, C{{"Grid1", 2, "-10"}}},
       .colonneDialogue = 1,
       .repond = couche0},
      {.nom = "WINDAXEL, assistant kp",
       .module = ModuleId::Windaxel,
       .fichier = "windaxel/bloc_complet.wdx",
       .valider = "Command7",
       .annuler = "Command5",
       .lignes = {{1, C{{"Grid1", 2, "-4"}, {"Grid1", 5, "9.1"}}},
                  {2, C{{"Grid1", 2, "-15"}, {"Grid1", 5, "9.2"}}},
                  {3, C{{"Grid1", 2, "-25"}, {"Grid1", 5, "9.3"}}},
                  {0, C{{"Grid1", 2, "-2"}, {"Grid1", 3, "0.5"}, {"Grid1", 4, "20"}, {"Grid1", 5, "9"}}}},
       .apresCollage = {C{{"Grid1", 2, "-2"}}, C{{"Grid1", 2, "-10"}}},
       .colonneDialogue = 5,
       .repond =
           [](ProgramBench&) {
             Form50* w = Form50::loaded();
             QVERIFY(w);
             QPushButton* b = w->Command3->isEnabled() ? w->Command3 : w->Command4;
             QTest::mouseClick(b, Qt::LeftButton);
           }},
      {.nom = "base de donnees, assistant qs",
       .valider = "Command2",
       .annuler = "Command4",
       // pl* in kPa, as the project's unit, and a qs no curve gives.
       .lignes = {{1, C{{"Grid1", 6, "800"}, {"Grid1", 11, "41.5"}}},
                  {2, C{{"Grid1", 6, "1500"}, {"Grid1", 11, "81.5"}}},
                  {3, C{{"Grid1", 6, "2500"}, {"Grid1", 11, "101.5"}}}},
       .apresCollage = {C{{"Grid1", 1, "Marne copiee"}}, C{{"Grid1", 1, "Marne copiee"}}},
       .colonneDialogue = 11,
       .repond =
           [](ProgramBench&) {
             Form51* w = Form51::loaded();
             QVERIFY(w);
             QTest::mouseClick(w->Command4, Qt::LeftButton);
           },
       .lignesMobiles = false},
      {.nom = "CALVORIN, choix de couche et degres",
       .module = ModuleId::Calvorin,
       .fichier = "calvorin/remblai_projet.cvr",
       .decalages = {{"Grid4", 0}},
       .valider = "Command3",
       .annuler = "Command25",
       .lignes = {{1, C{{"Grid1", 2, "-2"}, {"Grid4", 1, "50"}}},
                  {2, C{{"Grid1", 2, "-5"}, {"Grid4", 1, "80"}}},
                  {3, C{{"Grid1", 2, "-9"}, {"Grid4", 1, "90"}}},
                  {0, C{{"Grid1", 2, "-1"}, {"Grid1", 3, "4000"}, {"Grid1", 4, "0.3"}, {"Grid1", 5, "0.01"},
                        {"Grid1", 6, "1"}, {"Grid1", 7, "0.1"}, {"Grid1", 8, "17"}, {"Grid1", 9, "1"},
                        {"Grid4", 1, "30"}}}},
       .apresCollage = {C{{"Grid1", 2, "-1"}}, C{{"Grid1", 2, "-4"}}},
       .colonneDialogue = 1,
       .repond = couche0},
      {.nom = "DORIMA, choix de couche et supplements",
       .module = ModuleId::Dorima,
       .fichier = "dorima/deux_couches.drm",
       .decalages = {{"Grid2", 0}},
       .valider = "Command7",
       .annuler = "Command25",
       .lignes = {{1, C{{"Grid1", 2, "-4"}, {"Grid1", 5, "0.6"}, {"Grid2", 2, "25"}}},
                  {2, C{{"Grid1", 2, "-10"}, {"Grid1", 5, "0.6"}, {"Grid2", 2, "15"}}},
                  {3, C{{"Grid1", 2, "-18"}, {"Grid1", 5, "0.6"}, {"Grid2", 2, "5"}}},
                  {0, C{{"Grid1", 2, "-2"}, {"Grid1", 3, "0.2"}, {"Grid1", 4, "17"}, {"Grid1", 5, "0.6"},
                        {"Grid1", 6, "0.01"}, {"Grid1", 7, "1"}, {"Grid1", 8, "0.1"}, {"Grid2", 2, "35"}}}},
       .apresCollage = {C{{"Grid1", 2, "-2"}}, C{{"Grid1", 2, "-7"}}},
       .colonneDialogue = 1,
       .repond = couche0},
      {.nom = "HALIKO, choix KFR et tassements imposes",
       .module = ModuleId::Haliko,
       .fichier = "haliko/pieu_pressio.hlo",
       .decalages = {{"Grid5", 1}},
       .valider = "Command8",
       .annuler = "Command10",
       .lignes = {{1, C{{"Grid1", 2, "-4"}, {"Grid1", 3, "5"}, {"Grid1", 6, "1"}, {"Grid1", 7, "25000000"},
                        {"Grid5", 1, "-4"}, {"Grid5", 2, "0.004"}}},
                  {2, C{{"Grid1", 2, "-12"}, {"Grid1", 3, "8"}, {"Grid1", 6, "1"}, {"Grid1", 7, "25000000"},
                        {"Grid5", 1, "-12"}, {"Grid5", 2, "0.003"}}},
                  {3, C{{"Grid1", 2, "-20"}, {"Grid1", 3, "6"}, {"Grid1", 6, "1"}, {"Grid1", 7, "25000000"},
                        {"Grid5", 1, "-20"}, {"Grid5", 2, "0.002"}}},
                  {0, C{{"Grid1", 2, "-3.5"}, {"Grid1", 3, "2"}, {"Grid1", 4, "5000"}, {"Grid1", 5, "30"},
                        {"Grid1", 6, "1"}, {"Grid1", 7, "25000000"}, {"Grid5", 1, "-3.5"}, {"Grid5", 2, "0.005"}}}},
       .apresCollage = {C{{"Grid1", 2, "-3.5"}, {"Grid5", 1, "-3.5"}}, C{{"Grid1", 2, "-8"}, {"Grid5", 1, "-8"}}},
       .colonneDialogue = 6,
       .repond =
           [](ProgramBench&) {
             Form45* w = Form45::loaded();
             QVERIFY(w);
             QTest::mouseClick(w->Command2, Qt::LeftButton);
           },
       .avant =
           [](QWidget* w) {
             auto* f = qobject_cast<Form16*>(w);
             if (f->Check2->isChecked()) f->Check2->click();
             GridAdapter(f->Grid5).setTextMatrix(1, 2, "0.01");
           }},
      {.nom = "HALIKO, courbes",
       .module = ModuleId::Haliko,
       .fichier = "haliko/pieu_point.hlo",
       .grille = "Grid2",
       .valider = "Command13",
       .annuler = "Command11",
       .lignes = {{-1, C{{"Grid2", 1, "-3"}, {"Grid2", 2, "4"}, {"Grid2", 3, "1"}}},
                  {-1, C{{"Grid2", 1, "-10"}, {"Grid2", 2, "6"}, {"Grid2", 3, "1"}}},
                  {-1, C{{"Grid2", 1, "-15"}, {"Grid2", 2, "3"}, {"Grid2", 3, "1"}}},
                  {-1, C{{"Grid2", 1, "-1.5"}, {"Grid2", 2, "2"}, {"Grid2", 3, "1"}}}},
       .apresCollage = {C{{"Grid2", 1, "-1.5"}}, C{{"Grid2", 1, "-6"}}},
       .avant =
           [](QWidget* w) {
             auto* f = qobject_cast<Form16*>(w);
             if (!f->Check2->isChecked()) f->Check2->click();
           },
       // Each layer's curve typed through the browser; layer 3's is left on screen.
       .apres =
           [](QWidget* w) {
             auto* f = qobject_cast<Form16*>(w);
             while (f->Label17->text() != "1") gestes::appuie(f->Command39);
             for (int r = 1; r <= 3; ++r) {
               if (r > 1) gestes::appuie(f->Command40);
               GridAdapter g3(f->Grid3);
               for (int k = 1; k < g3.Rows(); ++k) g3.setTextMatrix(k, 1, {}), g3.setTextMatrix(k, 2, {});
               g3.setTextMatrix(1, 1, QString::number(0.001 * r));
               g3.setTextMatrix(1, 2, QString::number(20 * r));
             }
           },
       .enPlus =
           [](int r) {
             const auto& c = session().projet.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees().Couches[size_t(r)];
             QString t = "courbe";
             for (int k = 1; k <= c.Nb_Points_Courbe_Haliko.value_or(0); ++k)
               t += " " + QString::fromStdString(c.Courbe_Y_Haliko[size_t(k)] + "/" + c.Courbe_Qs_Haliko[size_t(k)]);
             return t;
           }},
      pieuxQuendra("QUENDRA, liaison et proprietes des pieux", "Grid1", 6,
                   [](ProgramBench&) {
                     auto* w = ouvert<Form33>("Form33");
                     QVERIFY(w);
                     QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                   }),
      {.nom = "JORAVEN, choix de couche",
       .module = ModuleId::Joraven,
       .fichier = "joraven/charges_k_donne.jrv",
       .valider = "Command5",
       .annuler = "Command3",
       .lignes = {{1, C{{"Grid1", 2, "-3"}, {"Grid1", 3, "5"}, {"Grid1", 4, "10"}, {"Grid1", 8, "0.5"}, {"Grid1", 9, "1"}}},
                  {2, C{{"Grid1", 2, "-12"}, {"Grid1", 3, "6"}, {"Grid1", 4, "20"}, {"Grid1", 8, "0.6"}, {"Grid1", 9, "1"}}},
                  {3, C{{"Grid1", 2, "-18"}, {"Grid1", 3, "4"}, {"Grid1", 4, "30"}, {"Grid1", 8, "0.7"}, {"Grid1", 9, "1"}}},
                  {0, C{{"Grid1", 2, "-1"}, {"Grid1", 3, "2"}, {"Grid1", 4, "5"}, {"Grid1", 5, "3000"}, {"Grid1", 6, "2000"},
                        {"Grid1", 7, "0.5"}, {"Grid1", 8, "0.4"}, {"Grid1", 9, "1"}}}},
       .apresCollage = {C{{"Grid1", 2, "-1"}}, C{{"Grid1", 2, "-8"}}},
       .colonneDialogue = 1,
       .repond = couche0},
      {.nom = "SARTOVINE, choix de couche",
       .module = ModuleId::Sartovine,
       .fichier = "sartovine/valide.szo",
       .valider = "Command1",
       .annuler = "Command4",
       .lignes = {{1, C{{"Grid1", 2, "-1"}}},
                  {2, C{{"Grid1", 2, "-6"}}},
                  {3, C{{"Grid1", 2, "-10"}}},
                  {0, C{{"Grid1", 2, "-0.5"}, {"Grid1", 3, "10000"}, {"Grid1", 4, "0.3"}}}},
       .apresCollage = {C{{"Grid1", 2, "-0.5"}}, C{{"Grid1", 2, "-3"}}},
       .colonneDialogue = 1,
       .repond = couche0},
      {.nom = "TARVELO, choix de couche",
       .module = ModuleId::Tarvelo,
       .valider = "Command2",
       .lignes = {{1, C{{"Grid1", 2, "0"}}},
                  {2, C{{"Grid1", 2, "-2.5"}}},
                  {3, C{{"Grid1", 2, "-6"}}},
                  {0, C{{"Grid1", 2, "1"}, {"Grid1", 3, "300"}, {"Grid1", 4, "3000"}}}},
       .apresCollage = {C{{"Grid1", 2, "1"}}, C{{"Grid1", 2, "-1"}}},
       .colonneDialogue = 1,
       .repond = couche0,
       // The bench's footing, whose one load case the checks accept.
       .ouvre = [](ProgramBench& b) -> QWidget* { return b.footing(); }},
      [&pieuxQuendra] {
        // The manual assistant: pile 2 chosen in Grid2, the assistant opened, HALIKO's result
        // for family B read and transferred.
        Grille g = pieuxQuendra("QUENDRA, assistant manuel", "Grid2", 0, [](ProgramBench&) {
          auto* a = ouvert<Form35>("Form35");
          QVERIFY(a);
          a->chooser1->setFolder(QString::fromStdString(std::string(GELVA_FIXTURES) + "/calc/quendra/assistant"));
          QTest::mouseClick(a->SSTab1->tabBar(), Qt::LeftButton, {}, a->SSTab1->tabBar()->tabRect(0).center());
          const auto trouves = a->File1->findItems("projet_1.B03", Qt::MatchFixedString);
          QCOMPARE(trouves.size(), qsizetype(1));
          a->File1->scrollToItem(trouves[0]);
          QTest::mouseClick(a->File1->viewport(), Qt::LeftButton, {}, a->File1->visualItemRect(trouves[0]).center());
          QVERIFY(!a->haliko().Mu.empty());
          QTest::mouseClick(a->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        g.ouvreSurLigne = [](QWidget* w, int ligne) {
          gestes::clique(grilleDe(w, "Grid2"), ligne, 9);
          gestes::appuie(w->findChild<QPushButton*>("Command29"));
        };
        return g;
      }(),
      pieuxQuendra("QUENDRA, famille", "Grid2", 9,
                   [](ProgramBench&) {
                     auto* w = ouvert<Form32>("Form32");
                     QVERIFY(w);
                     w->Combo1->setCurrentText("0");
                     QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                   }),
  };
  return table;
}

}  // namespace gelva::testing::lignes
