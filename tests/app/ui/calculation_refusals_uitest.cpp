// A "Calculer" stores the window as its Valider does, range checks included, and a calculation
// that does not run leaves the data as they were: a value the checks refuse is never stored on
// the way to a run, and a run stopped at the save's question (Annuler, or Oui and another
// window refusing) puts back what the press stored, so the next save writes the data as before.
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <map>

#include "app/ui/program_bench.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "project/module_section.h"
#include "soildb/ui/database_links.h"
#include "widgets/ui/grid_adapter.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {

// A module's study: its data file (none: typed by the bench), its title field and its
// "Calculer".
struct Etude {
  int module;
  const char* fichier;
  const char* titre;
  const char* calculer;
};

const Etude kEtudes[] = {
    {1, "calvorin/remblai_solveur.cvr", "Text1", "Command19"}, {2, "dorima/deux_couches.drm", "Text1", "Command19"},
    {3, "haliko/pieu_pressio.hlo", "Text1", "Command38"},      {4, "joraven/charges_k_donne.jrv", "Text9", "Command19"},
    {5, "quendra/deux_pieux.qnr", "Text1", "Command26"},       {6, "sartovine/valide.szo", "Text1", "Command29"},
    {7, nullptr, "Text6", "Command10"},                        {8, nullptr, "Text5", "Command19"},
};

ModuleWindow* fenetre(int module) { return Session::instance().moduleWindows().window(module); }

// The module's data as the project file holds them.
std::string donnees(int module) {
  const Projet& p = Session::instance().projet;
  return projectBytes(p.section(*moduleOfNumber(module)), p.Base, p.Unites_Projet);
}

// The files of the project's folder, by name.
std::map<std::string, std::string> disque(const fs::path& dossier) {
  std::map<std::string, std::string> f;
  for (const auto& e : fs::directory_iterator(dossier))
    if (e.is_regular_file() && e.path().extension() != ".lock")
      f[e.path().filename().string()] = gelva::testing::ScratchProgramFolder::read(e.path());
  return f;
}

// Types `texte` over what a field holds, with the keys.
void tape(QWidget* w, const char* champ, const QString& texte) {
  auto* e = w->findChild<QLineEdit*>(champ);
  QVERIFY2(e, champ);
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, texte);
  QCOMPARE(e->text(), texte);
}

// A button pressed with the mouse, its tab shown first.
void presse(QWidget* w, const char* nom) {
  auto* bouton = w->findChild<QPushButton*>(nom);
  QVERIFY2(bouton, nom);
  for (QWidget* page = bouton; page && page != w; page = page->parentWidget())
    if (auto* pile = qobject_cast<QStackedWidget*>(page->parentWidget()))
      if (auto* onglets = qobject_cast<QTabWidget*>(pile->parentWidget())) onglets->setCurrentWidget(page);
  QTest::mouseClick(bouton, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The study of `e` and the other in-program module beside it (the WINDAXEL pile, or the TARVELO
// footing beside WINDAXEL), validated and saved as Etude.gvx, the solvers in the program folder.
bool prepare(ProgramBench& b, const Etude& e) {
  for (const char* solveur : {"calvorin", "dorima", "haliko", "rumbex", "quendra", "sartovine"})
    QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_" + solveur,
                QString::fromStdString((b.folder().program() / solveur).string()));
  b.layers();
  if (e.fichier) {
    b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + e.fichier);
    b.main->trigger(q(moduleInfo(*moduleOfNumber(e.module)).open.name));
  }
  if (e.module == 7 && !b.footing()) return false;
  if (!b.pile()) return false;
  if (e.module == 8 && !b.footing()) return false;
  for (int m : {e.module, e.module == 8 ? 7 : 8})
    if (!fenetre(m) || fenetre(m)->Valider() != 0) return false;
  b.saveAs("Etude.gvx");
  b.dialogs->messages.clear();
  return fs::exists(b.project("Etude.gvx"));
}

}  // namespace

class CalculationRefusalsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each module's "Calculer" with a title typed and another window holding an edit: the save's
  // question answered Annuler, or Oui while the other window refuses its edit, runs nothing,
  // and the data and the disk stay as they were, the title still shown to be validated; Non
  // runs, the title stored and saved.
  void aRunStoppedAtTheQuestionStoresNothing_data() {
    QTest::addColumn<int>("etude");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("refusAilleurs");
    for (size_t k = 0; k < std::size(kEtudes); ++k) {
      const std::string nom(moduleInfo(*moduleOfNumber(kEtudes[k].module)).name);
      QTest::newRow((nom + ", Annuler").c_str()) << int(k) << int(MsgAnswer::Cancel) << false;
      QTest::newRow((nom + ", Oui, l'autre fenetre refuse").c_str()) << int(k) << int(MsgAnswer::Yes) << true;
      QTest::newRow((nom + ", Non").c_str()) << int(k) << int(MsgAnswer::No) << false;
    }
  }
  void aRunStoppedAtTheQuestionStoresNothing() {
    QFETCH(int, etude);
    QFETCH(int, reponse);
    QFETCH(bool, refusAilleurs);
    const Etude& e = kEtudes[etude];
    ProgramBench b;
    QVERIFY(prepare(b, e));
    const int autre = e.module == 8 ? 7 : 8;
    const QString titre = "Titre de la matrice";
    tape(fenetre(e.module), e.titre, titre);
    // The other window's edit: its title, or a value its range checks refuse.
    if (refusAilleurs)
      tape(fenetre(autre), autre == 8 ? "Text1" : "Text2", autre == 8 ? "0" : "5");  // WINDAXEL's diameter, TARVELO's Zd
    else
      tape(fenetre(autre), autre == 8 ? "Text5" : "Text6", "Autre titre");
    const std::string avant = donnees(e.module), avantAutre = donnees(autre);
    const auto fichiers = disque(b.project(""));

    b.dialogs->answers.push_back(MsgAnswer(reponse));
    presse(fenetre(e.module), e.calculer);
    const QString question = b.s().TabERR(msg::kNonValidees);
    int questions = 0;
    for (const auto& m : b.dialogs->messages) questions += m.text.startsWith(question.left(question.indexOf("%1"))) ? 1 : 0;
    QCOMPARE(questions, 1);
    if (MsgAnswer(reponse) == MsgAnswer::No) {
      QVERIFY(donnees(e.module) != avant);
      QVERIFY(donnees(e.module).find(titre.toStdString()) != std::string::npos);
      QVERIFY(disque(b.project("")).at("Etude.gvx").find(titre.toStdString()) != std::string::npos);
      QVERIFY(donnees(autre) == avantAutre);
      QVERIFY(!fenetre(e.module)->pending());
      return;
    }
    QVERIFY(donnees(e.module) == avant);
    QVERIFY(donnees(autre) == avantAutre);
    QVERIFY(disque(b.project("")) == fichiers);
    QCOMPARE(fenetre(e.module)->findChild<QLineEdit*>(e.titre)->text(), titre);
    QVERIFY(fenetre(e.module)->pending());
  }

  // Each module's "Calculer" with its layer grid emptied and a title typed: refused with the
  // one box that says there is no layer, nothing stored nor written, the window's edits kept
  // pending.
  void aRunWithoutALayerStoresNothing_data() {
    QTest::addColumn<int>("etude");
    // QUENDRA's piles are given without soil layers.
    for (size_t k = 0; k < std::size(kEtudes); ++k)
      if (kEtudes[k].module != 5)
        QTest::newRow(std::string(moduleInfo(*moduleOfNumber(kEtudes[k].module)).name).c_str()) << int(k);
  }
  void aRunWithoutALayerStoresNothing() {
    QFETCH(int, etude);
    const Etude& e = kEtudes[etude];
    ProgramBench b;
    QVERIFY(prepare(b, e));
    const ModuleLayerGrid* couches = b.s().soilDatabase().layerGrid(e.module);
    QVERIFY(couches && couches->grid);
    GridAdapter g(couches->grid);
    for (int r = 1; r < g.Rows(); ++r)
      for (int c = 1; c < g.Cols(); ++c) g.setTextMatrix(r, c, QString());
    tape(fenetre(e.module), e.titre, "Titre sans couche");
    const std::string avant = donnees(e.module);
    const auto fichiers = disque(b.project(""));

    b.dialogs->messages.clear();
    presse(fenetre(e.module), e.calculer);
    QStringList dits;
    for (const auto& m : b.dialogs->messages) dits << m.text;
    // Named as the module's Valider names it.
    const QString module = QString::fromUtf8(moduleInfo(*moduleOfNumber(e.module)).name);
    QCOMPARE(dits, QStringList{b.s().TabERR(msg::kSansCoucheModule) + module + "."});
    QVERIFY(donnees(e.module) == avant);
    QVERIFY(disque(b.project("")) == fichiers);
    QVERIFY(fenetre(e.module)->pending());
  }

  // TARVELO's footing level typed above the ground: every command of the window that stores it
  // (both calculations, "Evaluer", a load-case tab, "Valider") refuses it and keeps it out of the
  // data, so the tool-bar save, Non to its question, writes the footing as it was; the
  // calculations ask nothing and write nothing.
  void aFootingLevelTheChecksRefuseIsNeverStored_data() {
    QTest::addColumn<QString>("voie");
    for (const char* v : {"Command10", "Command37", "Command8", "Command2", "onglet de cas"}) QTest::newRow(v) << v;
  }
  void aFootingLevelTheChecksRefuseIsNeverStored() {
    QFETCH(QString, voie);
    ProgramBench b;
    QVERIFY(prepare(b, kEtudes[6]));
    auto* w = qobject_cast<tarvelo::FrmTarvelo*>(fenetre(7));
    const std::string avant = donnees(7);
    const auto fichiers = disque(b.project(""));
    tape(w, "Text2", "5");
    tape(fenetre(8), "Text5", "Autre titre");
    if (voie == "onglet de cas") {
      w->SSTab1->setCurrentIndex(3);
      QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(5).center());
    } else {
      presse(w, qPrintable(voie));
    }
    // The refusal comes first; a calculation says in the same box that it is not made, and asks
    // nothing.
    QStringList dits;
    for (const auto& m : b.dialogs->messages) dits << m.text;
    QVERIFY2(!dits.isEmpty() && dits[0].startsWith(b.s().TabERR(msg::kZdAuDessus)), qPrintable(dits.join(" | ")));
    if (voie == "Command10" || voie == "Command37") {
      QVERIFY2(dits.size() == 1, qPrintable(dits.join(" | ")));
      QVERIFY(dits[0].endsWith("\n\n" + b.s().TabERR(msg::kCalculRefuseTarvelo)));
    }
    QVERIFY(donnees(7) == avant);
    QVERIFY(disque(b.project("")) == fichiers);
    QVERIFY(w->pending());
    QCOMPARE(w->Text2->text(), QString("5"));

    // A change the save writes, to see it go on.
    b.s().projet.Titre_Projet = "Semelle sous le mur";
    b.dialogs->messages.clear();
    b.dialogs->answers.push_back(MsgAnswer::No);
    b.main->Toolbar1_ButtonClick("Enregistrer");
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    const std::string gvx = disque(b.project("")).at("Etude.gvx");
    QVERIFY(gvx.find("Semelle sous le mur") != std::string::npos);
    QVERIFY(gvx.find(avant) != std::string::npos);
  }
};

QTEST_MAIN(CalculationRefusalsTest)
#include "calculation_refusals_uitest.moc"
