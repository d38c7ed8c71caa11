#pragma once
// The import dialogs and assistants bound to what they read and to the window they write into.
// Each dialog is opened over its window and given its file and entry with real clicks; then
// something changes under it (its source module's run, the clean-up dialog, a result file
// replaced by hand, a pile switch, the target module's new calculation or removal, the
// project's unit, the pile kind); then its transfer is pressed. What reaches the target (the
// window's cells, and the data its store makes of them) is compared with what the same dialog
// opened afresh after the same change gives: the dialog kept is gone, or refuses in one box and
// writes nothing, or gives what the fresh one gives.
//
// The study is one project holding every module the dialogs read or fill, in MN and MPa,
// calculated by the stand-in solvers; each cell works on two fresh copies of it, one for the
// dialog kept over the change, one for the dialog opened after it.
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include "app/ui/haliko_study.h"
#include "app/ui/nothing_lost.h"
#include "calc/calvorin/exemple_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/dorima/ui/form18.h"
#include "calc/haliko/ui/form16.h"
#include "calc/haliko/ui/form37.h"
#include "calc/haliko/ui/form47.h"
#include "calc/haliko/ui/form62.h"
#include "calc/dorima/ui/form43.h"
#include "calc/dorima/ui/form57.h"
#include "calc/joraven/ui/form20.h"
#include "calc/quendra/ui/form17.h"
#include "calc/quendra/ui/form35.h"
#include "calc/tarvelo/ui/form41.h"
#include "calc/windaxel/ui/form50.h"
#include "calc/windaxel/ui/form51.h"
#include "frame/ui/folder_chooser.h"
#include "frame/ui/title_dialog.h"
#include "modules/ui/file_import_dialog.h"
#include "modules/ui/form24.h"

namespace gelva::testing::lies {

namespace fs = std::filesystem;
using matrix::clique;
using matrix::cliqueCellule;
using matrix::montreOnglets;
using matrix::tape;

enum class Changement { CalculSource, Nettoyage, ALaMain, Pieu, NouveauCalcul, Suppression, Unite, GenrePieu };

inline const char* nomChangement(Changement c) {
  const char* noms[] = {"son module source calcule", "le nettoyage des resultats", "un fichier remplace a la main",
                        "un changement de pieu",     "le nouveau calcul du module", "le module supprime",
                        "l'unite changee",           "le genre du pieu change"};
  return noms[int(c)];
}

// The study every cell starts from, made once: the project's files and the stand-in solvers.
class Etude {
 public:
  ProgramBench b;
  fs::path dossier;  // the copy the cell works on
  int copies = 0;

  Session& s() const { return b.s(); }
  ScriptedDialogs& d() const { return *b.dialogs; }
  QString chemin(const std::string& nom) const { return QString::fromStdString((dossier / nom).string()); }
  ModuleWindow* fenetre(int m) const { return s().moduleWindows().window(m); }
  static void purge() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // The project of every module, calculated; what went wrong, or nothing.
  std::string prepare() {
    for (const char* solveur : {"calvorin", "dorima", "haliko", "rumbex", "quendra"})
      QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_" + solveur,
                  QString::fromStdString((b.folder().program() / solveur).string()));
    Projet& p = s().projet;
    b.layers();
    p.Titre_Projet = "Liens";
    p.Unites_Projet = 1;  // MN and MPa: the qs assistant turns the grid's pl* into kPa
    p.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees() = exempleCalvorin();
    for (const char* f : {"joraven/charges_k_donne.jrv", "quendra/deux_pieux.qnr"}) {
      const std::string chemin = std::string(GELVA_FIXTURES) + "/calc/" + f;
      d().files.push_back(QString::fromStdString(chemin));
      const ModuleId id = std::string(f).starts_with("joraven") ? ModuleId::Joraven : ModuleId::Quendra;
      b.main->trigger(q(moduleInfo(id).open.name));
    }
    // HALIKO: levels 0, -4 and -10, those of the CALVORIN layers and of DORIMA's, settlements
    // imposed on the soil.
    auto* haliko = halikoStudy(b);
    if (!haliko) return "HALIKO";
    GridAdapter couches(haliko->Grid1);
    couches.setTextMatrix(1, 2, "-4");
    couches.setTextMatrix(2, 2, "-10");
    if (auto* sans = haliko->findChild<QAbstractButton*>("Check2"); sans->isChecked()) sans->click();
    haliko->Command29->click();  // the levels of the layers
    for (int r = 1; r <= 3; ++r) GridAdapter(haliko->Grid5).setTextMatrix(r, 2, "0");
    auto* drm = b.show<dorima::Form18>("Afficher_Dorima", "Form18");
    if (!drm) return "DORIMA";
    drm->Text1->setText("Pont");
    drm->Text2->setText("2");
    drm->Text5->setText("0");
    drm->Text6->setText("-1");
    const char* lignes[2][5] = {{"Argile", "-4", "0.3", "18", "0.6"}, {"Sable", "-10", "0.25", "19", "0.8"}};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 5; ++c) GridAdapter(drm->Grid1).setTextMatrix(r + 1, c + 1, lignes[r][c]);
    drm->Text4->setText("20");
    drm->Text8->setText("0");
    if (!b.footing() || !b.pile()) return "TARVELO, WINDAXEL";
    fenetre(8)->findChild<QLineEdit*>("Text5")->setText("Pieu fore");
    // Put in place without displacement of the soil: the kp assistant offers its first row.
    fenetre(8)->findChild<QRadioButton*>("Option9")->click();
    b.show<Form3>("Afficher_Calvorin", "Form3");
    for (int m = 1; m <= kModuleCount; ++m)
      if (m != 6 && (!fenetre(m) || fenetre(m)->Valider() != 0)) return "Valider " + std::to_string(m);
    b.saveAs("Liens.gvx");
    for (int m : {1, 2, 3, 4})
      if (!calcule(m)) return "calcul " + std::to_string(m);
    for (const auto& e : fs::directory_iterator(b.project("")))
      if (e.is_regular_file() && e.path().extension() != ".lock")
        modele_[e.path().filename().string()] = ScratchProgramFolder::read(e.path());
    for (const char* f : {"Liens.A01", "Liens.E02", "Liens_1.B02", "Liens_1.B03", "Liens_1.D02"})
      if (!modele_.contains(f)) return std::string("pas de ") + f;
    d().messages.clear();
    return {};
  }

  // A fresh copy of the study, opened: every window closed first.
  bool copie() {
    fermeTout();
    dossier = b.folder().root() / "c" / std::to_string(++copies);
    for (const auto& [nom, octets] : modele_) ScratchProgramFolder::writeAt(dossier / nom, octets);
    const bool ouvert = b.main->findChild<ProjectCommands*>()->openProject(
        chemin("Liens.gvx"), QString::fromStdString(dossier.string()), false);
    d().messages.clear();
    return ouvert;
  }

  void fermeTout() {
    for (const QString& nom : s().loadedWindows())
      if (nom != "Form63") s().unload(nom);
    s().moduleWindows().unloadAll();
    purge();
    d().answers.clear();
    d().files.clear();
    d().messages.clear();
  }

  // The module window brought forward by its tool-bar entry.
  ModuleWindow* montre(int m) {
    s().moduleWindows().affiche(m);
    return fenetre(m);
  }

  // The module's "Calculer", with real clicks; whether its results came.
  bool calcule(int m) {
    ModuleWindow* w = montre(m);
    const char* boutons[] = {"", "Command19", "Command19", "Command38", "Command19"};
    auto* bouton = w ? w->findChild<QAbstractButton*>(boutons[m]) : nullptr;
    if (!bouton) return false;
    montreOnglets(bouton);
    clique(bouton);
    purge();
    return d().messages.empty() || d().messages.back().icon != MsgIcon::Critical;
  }

  // The change, made as the user makes it, under a dialog that reads `fichier` of module
  // `source` and writes into module `cible`'s window.
  void change(Changement c, int source, int cible, const char* fichier) {
    switch (c) {
      case Changement::CalculSource: {
        // Data the source's results follow: a point's level, the reference level, the load,
        // the diameter.
        using matrix::Genre;
        const matrix::Saisie saisies[] = {{},
                                          {Genre::Valide, "Grid5", "-2", 2, 3},
                                          {Genre::Valide, "Text5", "1"},
                                          {Genre::Valide, "Text10", "3000"},
                                          {Genre::Valide, "Text1", "0.8"}};
        if (ModuleWindow* w = montre(source)) tape(w, saisies[source]);
        calcule(source);
        break;
      }
      case Changement::Nettoyage: {
        b.main->trigger(QString::fromUtf8("Supp_Résult"));
        auto* f24 = s().windowAs<Form24>("Form24");
        if (!f24) return;
        f24->Dir1_Change(QString::fromStdString(dossier.string()));
        auto* liste = f24->findChild<QListWidget*>("File1");
        const auto trouves = liste->findItems(fichier, Qt::MatchFixedString);
        if (trouves.size() != 1) return;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(trouves[0]).center());
        clique(f24->findChild<QPushButton*>("Command3"));
        clique(f24->findChild<QPushButton*>("Command6"));
        break;
      }
      case Changement::ALaMain:
        ScratchProgramFolder::replaceByHand(dossier / fichier);
        break;
      case Changement::Pieu: {
        // The pile module of the dialog: its target's, else its source's, else HALIKO.
        const int m = cible == 3 || cible == 4 ? cible : source == 3 || source == 4 ? source : 3;
        ModuleWindow* w = montre(m);
        auto* piles = w ? w->findChild<QTabBar*>("SSTab2") : nullptr;
        if (!piles) return;
        QTest::mouseClick(piles, Qt::LeftButton, {}, piles->tabRect(tabOfPile(2)).center());
        purge();
        break;
      }
      case Changement::NouveauCalcul:
        d().answers.push_back(MsgAnswer::No);  // not saved first
        b.main->trigger(q(moduleInfo(*moduleOfNumber(cible)).fresh.name));
        purge();
        break;
      case Changement::Suppression:
        d().answers.push_back(MsgAnswer::Yes);
        b.main->trigger(q(moduleInfo(*moduleOfNumber(cible)).remove.name));
        purge();
        break;
      case Changement::Unite: {
        b.main->trigger("Titre_et_commentaires");
        auto* titre = s().windowAs<Form30>("Form30");
        if (!titre) return;
        clique(titre->Option(2));  // kPa
        clique(titre->Command(1));
        purge();
        break;
      }
      case Changement::GenrePieu:
        if (auto* w = qobject_cast<windaxel::Form49*>(montre(8))) {
          montreOnglets(w->Option8);
          clique(w->Option8);  // a pile put in place with displacement of the soil
        }
        break;
    }
  }

 private:
  std::map<std::string, std::string> modele_;
};

// One dialog: where it writes, what it reads, how it is opened and given its entry, its
// transfer, what of its target is compared, and the changes that concern it.
struct Dialogue {
  const char* nom;
  int cible = 0;        // the module whose window receives (0: the database's window)
  int source = 0;       // the module whose results it reads (0: none)
  const char* fichier = nullptr;  // the result file it reads, in the project's folder
  std::function<QWidget*(Etude&)> ouvre;
  std::function<void(QWidget*)> agit;
  std::function<QStringList(Etude&)> vise;
  std::vector<Changement> changements;
};

inline QStringList cellules(QTableWidget* g, std::initializer_list<std::pair<int, int>> ou) {
  QStringList t;
  const GridAdapter a(g);
  for (const auto& [r, c] : ou) t << a.TextMatrix(r, c);
  return t;
}

// A file of a dialog's lists chosen with a click, in the project's folder.
inline bool choisitFichier(QListWidget* liste, const QString& nom) {
  const auto trouves = liste->findItems(nom, Qt::MatchFixedString);
  if (trouves.size() != 1) return false;
  liste->scrollToItem(trouves[0]);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(trouves[0]).center());
  return true;
}

// An entry of a list box chosen in its list, with the mouse.
inline bool choisitEntree(QComboBox* combo, const QString& entree) {
  const int k = combo->findText(entree);
  if (k < 0) return false;
  combo->showPopup();
  QAbstractItemView* liste = combo->view();
  const QModelIndex i = liste->model()->index(k, 0);
  liste->scrollTo(i);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
  return combo->currentIndex() == k;
}

// The file import `D` of the HALIKO window (entry `source` of its chooser), on file `fichier`
// and entry `entree` of its list.
template <typename D>
QWidget* importHaliko(Etude& e, int source, const char* fichier, const char* entree) {
  auto* h = qobject_cast<Form16*>(e.montre(3));
  if (!h) return nullptr;
  auto* sans = h->findChild<QAbstractButton*>("Check2");
  montreOnglets(sans);
  if (sans->isChecked()) clique(sans);
  if (!choisitEntree(h->Combo2, h->Combo2->itemText(source))) return nullptr;
  clique(h->Command30);
  D* d = D::loaded();
  if (!d || !d->setDossier(QString::fromStdString(e.dossier.string())) || !choisitFichier(d->File1, fichier))
    return nullptr;
  return !entree || choisitEntree(d->Combo1, entree) ? d : nullptr;
}

// The stress import `D` of the DORIMA window (its button `bouton`).
template <typename D>
QWidget* importDorima(Etude& e, const char* bouton, const char* fichier, const char* entree) {
  ModuleWindow* w = e.montre(2);
  auto* b = w ? w->findChild<QAbstractButton*>(bouton) : nullptr;
  if (!b) return nullptr;
  montreOnglets(b);
  clique(b);
  D* d = D::loaded();
  if (!d || !d->setDossier(QString::fromStdString(e.dossier.string())) || !choisitFichier(d->File1, fichier))
    return nullptr;
  return choisitEntree(d->Combo1, entree) ? d : nullptr;
}

inline QStringList tassements(Etude& e) {
  auto* h = qobject_cast<Form16*>(e.fenetre(3));
  return h ? cellules(h->Grid5, {{1, 2}, {2, 2}, {3, 2}}) : QStringList{"<pas de fenetre>"};
}

inline QStringList contraintes(Etude& e) {
  auto* d = qobject_cast<dorima::Form18*>(e.fenetre(2));
  if (!d) return {"<pas de fenetre>"};
  return QStringList{d->Text4->text()} + cellules(d->Grid2, {{1, 1}, {1, 2}, {2, 1}, {2, 2}});
}

inline void transfert(QWidget* w) { clique(w->findChild<QPushButton*>("Command1")); }

inline const std::vector<Dialogue>& dialogues() {
  using C = Changement;
  const std::vector<Changement> imports = {C::CalculSource, C::Nettoyage,   C::ALaMain, C::Pieu,
                                           C::NouveauCalcul, C::Suppression, C::Unite};
  static const std::vector<Dialogue> table = {
      {"Form37, tassements de CALVORIN", 3, 1, "Liens.A01",
       [](Etude& e) { return importHaliko<haliko::Form37>(e, 0, "Liens.cvr", "2"); }, transfert, tassements, imports},
      {"Form47, tassements de DORIMA", 3, 2, "Liens.E02",
       [](Etude& e) { return importHaliko<haliko::Form47>(e, 1, "Liens.drm", nullptr); }, transfert, tassements,
       imports},
      {"Form62, tassements de HALIKO", 3, 3, "Liens_1.B02",
       [](Etude& e) { return importHaliko<haliko::Form62>(e, 2, "Liens_1.B02", "2"); }, transfert, tassements,
       imports},
      {"Form43, contraintes de CALVORIN", 2, 1, "Liens.A01",
       [](Etude& e) { return importDorima<dorima::Form43>(e, "Command22", "Liens.cvr", "2"); }, transfert,
       contraintes, imports},
      {"Form57, contraintes de HALIKO", 2, 3, "Liens_1.B02",
       [](Etude& e) { return importDorima<dorima::Form57>(e, "Command26", "Liens_1.B02", "2"); }, transfert,
       contraintes, imports},
      {"Form35, proprietes de pieux de JORAVEN", 5, 4, "Liens_1.D02",
       [](Etude& e) -> QWidget* {
         auto* q = qobject_cast<Form17*>(e.montre(5));
         if (!q) return nullptr;
         cliqueCellule(q->Grid2, 1, 1);
         clique(q->findChild<QPushButton*>("Command29"));
         auto* a = e.s().windowAs<Form35>("Form35");
         if (!a) return nullptr;
         a->chooser1->setFolder(QString::fromStdString(e.dossier.string()));
         a->chooser2->setFolder(QString::fromStdString(e.dossier.string()));
         QTest::mouseClick(a->SSTab1->tabBar(), Qt::LeftButton, {}, a->SSTab1->tabBar()->tabRect(0).center());
         if (!choisitFichier(a->File1, "Liens_1.B03")) return nullptr;
         QTest::mouseClick(a->SSTab1->tabBar(), Qt::LeftButton, {}, a->SSTab1->tabBar()->tabRect(1).center());
         return choisitFichier(a->File2, "Liens_1.D02") ? a : nullptr;
       },
       transfert,
       [](Etude& e) -> QStringList {
         auto* q = qobject_cast<Form17*>(e.fenetre(5));
         if (!q) return {"<pas de fenetre>"};
         return cellules(q->Grid2, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}}) +
                cellules(q->Grid3, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
       },
       imports},
      {"Form50, kp de WINDAXEL", 8, 0, nullptr,
       [](Etude& e) -> QWidget* {
         auto* w = qobject_cast<windaxel::Form49*>(e.montre(8));
         if (!w) return nullptr;
         cliqueCellule(w->Grid1, 1, 5, true);
         Form50* kp = Form50::loaded();
         return kp && choisitEntree(kp->Combo1, kp->Combo1->itemText(2)) ? kp : nullptr;
       },
       [](QWidget* w) { clique(static_cast<Form50*>(w)->Command3); },  // without displacement
       [](Etude& e) -> QStringList {
         auto* w = qobject_cast<windaxel::Form49*>(e.fenetre(8));
         return w ? cellules(w->Grid1, {{1, 5}}) : QStringList{"<pas de fenetre>"};
       },
       {C::GenrePieu, C::NouveauCalcul, C::Suppression, C::Unite}},
      {"Form51, qs de WINDAXEL", 8, 0, nullptr,
       [](Etude& e) -> QWidget* {
         auto* w = qobject_cast<windaxel::Form49*>(e.montre(8));
         if (!w) return nullptr;
         cliqueCellule(w->Grid1, 1, 4, true);
         return Form51::loaded();
       },
       [](QWidget* w) { clique(static_cast<Form51*>(w)->Command4); },
       [](Etude& e) -> QStringList {
         auto* w = qobject_cast<windaxel::Form49*>(e.fenetre(8));
         return w ? cellules(w->Grid1, {{1, 3}, {1, 4}}) : QStringList{"<pas de fenetre>"};
       },
       {C::Unite, C::NouveauCalcul, C::Suppression}},
      {"Form51, qs de la base de donnees", 0, 0, nullptr,
       [](Etude& e) -> QWidget* {
         e.b.main->trigger("Base_caract");
         Form22* base = Form22::loaded();
         if (!base) return nullptr;
         cliqueCellule(base->findChild<QTableWidget*>("Grid1"), 1, 11, true);
         return Form51::loaded();
       },
       [](QWidget* w) { clique(static_cast<Form51*>(w)->Command4); },
       [](Etude&) -> QStringList {
         Form22* base = Form22::loaded();
         return base ? cellules(base->findChild<QTableWidget*>("Grid1"), {{1, 6}, {1, 11}})
                     : QStringList{"<pas de fenetre>"};
       },
       {C::Unite}},
      {"Form41, alpha de TARVELO", 7, 0, nullptr,
       [](Etude& e) -> QWidget* {
         auto* t = qobject_cast<tarvelo::FrmTarvelo*>(e.montre(7));
         auto* bouton = t ? t->findChild<QPushButton*>("Command34") : nullptr;
         if (!bouton) return nullptr;
         montreOnglets(bouton);
         clique(bouton);
         auto* a = tarvelo::Form41::loaded();
         if (!a) return nullptr;
         clique(a->Option4);  // sand
         clique(a->Option8);
         return a;
       },
       transfert,
       [](Etude& e) -> QStringList {
         auto* t = qobject_cast<tarvelo::FrmTarvelo*>(e.fenetre(7));
         return t ? QStringList{t->findChild<QLineEdit*>("Text13")->text()} : QStringList{"<pas de fenetre>"};
       },
       {C::NouveauCalcul, C::Suppression, C::Unite}},
  };
  return table;
}

inline void lignes(size_t premier, size_t dernier) {
  QTest::addColumn<int>("dialogue");
  QTest::addColumn<int>("changement");
  for (size_t k = premier; k < dernier && k < dialogues().size(); ++k)
    for (Changement c : dialogues()[k].changements)
      QTest::newRow((std::string(dialogues()[k].nom) + " | " + nomChangement(c)).c_str()) << int(k) << int(c);
}

// What a dialog's transfer left: the target's cells and the boxes it showed; the data the
// target window's store makes of them.
struct Issue {
  bool ouvert = false;  // the dialog stood when its transfer was pressed
  QStringList avant, apres, boites;
  std::string donnees;
};

inline Issue transfere(Etude& e, const Dialogue& dlg, QWidget* w) {
  Issue i;
  i.avant = dlg.vise(e);
  // Closed, it is no longer on screen to be pressed.
  i.ouvert = w && w->isVisible();
  if (!i.ouvert) return i;
  e.d().messages.clear();
  dlg.agit(w);
  Etude::purge();
  for (const auto& m : e.d().messages) i.boites << m.text;
  i.apres = dlg.vise(e);
  // What the window's own store keeps of it, as the project's file holds it.
  QWidget* cible = dlg.cible ? static_cast<QWidget*>(e.fenetre(dlg.cible)) : Form22::loaded();
  if (auto* tient = dynamic_cast<EditsHolder*>(cible); tient && tient->storeEdits()) {
    i.donnees = contentToSave(e.s().projet) + ScratchProgramFolder::read(e.dossier / "Liens.gvb");
    const std::string d = e.dossier.string();
    for (size_t k; (k = i.donnees.find(d)) != std::string::npos;) i.donnees.replace(k, d.size(), "<dossier>");
  }
  e.d().messages.clear();
  return i;
}

// The cell of the current data row: the dialog kept over the change, then one opened after it.
inline void cellule(Etude& e) {
  QFETCH(int, dialogue);
  QFETCH(int, changement);
  const Dialogue& dlg = dialogues()[size_t(dialogue)];
  const Changement c = Changement(changement);

  QVERIFY(e.copie());
  const QPointer<QWidget> garde = dlg.ouvre(e);
  QVERIFY2(garde, "le dialogue ne s'ouvre pas");
  e.change(c, dlg.source, dlg.cible, dlg.fichier);
  Etude::purge();
  const Issue vieux = transfere(e, dlg, garde);

  QVERIFY(e.copie());
  e.change(c, dlg.source, dlg.cible, dlg.fichier);
  Etude::purge();
  QWidget* frais = dlg.ouvre(e);
  const std::optional<Issue> neuf = frais ? std::optional<Issue>(transfere(e, dlg, frais)) : std::nullopt;

  const QString dit = "\n  avant " + vieux.avant.join("|") + "\n  apres " + vieux.apres.join("|") + "\n  boites " +
                      vieux.boites.join("|") + "\n  frais " +
                      (neuf ? neuf->apres.join("|") + "\n  boites " + neuf->boites.join("|") : QString("<aucun>"));
  if (!vieux.ouvert) return;  // gone with what it read or aimed at: nothing written
  if (vieux.boites.size() == 1 && vieux.apres == vieux.avant) return;  // refused, with a word
  QVERIFY2(neuf, qPrintable("le dialogue garde ecrit ou le dialogue frais ne peut s'ouvrir" + dit));
  QVERIFY2(vieux.apres == neuf->apres && vieux.boites == neuf->boites,
           qPrintable("autre chose qu'un dialogue frais" + dit));
  QVERIFY2(vieux.donnees == neuf->donnees, qPrintable("autres donnees stockees" + dit));
}

}  // namespace gelva::testing::lies
