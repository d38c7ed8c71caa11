// The matrix of windows, ways out and what was typed (nothing_lost.h), for the saves; and the
// sequences that cross several of its cells.
#include "app/ui/nothing_lost.h"
#include "app/ui/test_shards.h"

using namespace gelva;
using namespace gelva::testing;
using namespace gelva::testing::matrix;

namespace {
const Fenetre& fenetre(const char* nom) {
  for (const Fenetre& f : fenetres())
    if (std::string(f.nom) == nom) return f;
  throw std::logic_error(nom);
}
}  // namespace

class NothingLostSavesTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> B;

 private slots:
  void initTestCase() { prepareBench(B); }
  GELVA_SHARDED_INIT()
  void matrice_data() { lignes(sortiesEnregistrement()); }
  void matrice() { cellule(*B, sortiesEnregistrement()); }

  // Rows a generator brought in, refused by the module's own save: still pending, so the quit
  // that follows asks about them and stops on their refusal.
  void generatedRowsStayPendingAfterARefusedModuleSave() {
    const Fenetre& f = fenetre("CALVORIN, charges du generateur");
    QWidget* w = B->ouvre(f);
    QVERIFY(w);
    QVERIFY(tape(w, {Genre::RefuseApres, "Text3", "-10"}));
    const auto disque = B->disque();
    B->d().files.push_back(QString::fromStdString(B->fichier("module.cvr")));
    B->b.main->trigger("Enregistrer_Calvorin");
    QCOMPARE(B->d().messages.size(), size_t(1));
    B->d().messages.clear();
    B->b.main->close();
    QVERIFY(B->b.main->isVisible());
    QCOMPARE(demandes(B->d()), 1);
    QVERIFY(B->d().messages.at(1).text.contains("CALVORIN"));
    QCOMPARE(B->d().messages.size(), size_t(3));  // quit, what is shown, the refusal
    QVERIFY(B->disque() == disque);
    QVERIFY(dynamic_cast<EditsHolder*>(w)->pending());
  }

  // Two windows refused: the first refusal stops the quit, and it is the only box.
  void theFirstRefusalIsTheOnlyBox() {
    QWidget* w = B->ouvre(fenetre("CALVORIN"));
    QVERIFY(w);
    QVERIFY(tape(w, {Genre::RefuseApres, "Text3", "-10"}));
    QVERIFY(tape(B->module(8), {Genre::RefuseApres, "Text1", "0"}));
    const auto disque = B->disque();
    B->b.main->close();
    QVERIFY(B->b.main->isVisible());
    QCOMPARE(B->d().messages.size(), size_t(3));  // quit, what is shown (both), one refusal
    QVERIFY(B->d().messages.at(1).text.contains("CALVORIN, WINDAXEL"));
    QCOMPARE(B->d().messages.at(2).icon, MsgIcon::Critical);
    QVERIFY(B->disque() == disque);
    QVERIFY(B->module(1)->pending() && B->module(8)->pending());
  }

  // The commands that leave the project's plain save disabled: the tool bar's save, then the
  // quit's, offer the project's own name, and taking it saves it in place without a question.
  void saveAsOffersTheProjectsName_data() {
    QTest::addColumn<QString>("commande");
    QTest::newRow("un fichier de module ouvert") << "Ouvrir_Calvorin";
    QTest::newRow("un nouveau calcul") << "Nouveau_Calvorin";
    QTest::newRow("un nouveau module") << "Nouveau_Module";
  }
  void saveAsOffersTheProjectsName() {
    QFETCH(QString, commande);
    QVERIFY(B->ouvre(fenetre("CALVORIN")));
    const QString projet = QString::fromStdString(B->projet());
    B->d().files.push_back(QString::fromStdString(B->fichierModule(1)));
    B->b.main->trigger(commande);
    B->s().unload("Form9");
    QVERIFY(!B->b.main->action("Enregistrer_Projet")->isEnabled());
    for (const auto& sauve : std::vector<std::function<void()>>{[this] { B->b.main->Toolbar1_ButtonClick("Enregistrer"); },
                                                               [this] { B->b.main->close(); }}) {
      B->b.main->show();
      B->d().messages.clear();
      B->d().initialPaths.clear();
      B->d().files = {projet};
      B->s().projet.Commentaire2 += "+";  // something to save at the quit
      sauve();
      QCOMPARE(B->d().initialPaths, QStringList{projet});
      // No question but the quit's: not whether to replace the project's own file.
      for (const auto& m : B->d().messages) QVERIFY2(m.buttons == MsgButtons::YesNoCancel, qPrintable(m.text));
      QVERIFY(B->b.main->action("Enregistrer_Projet")->isEnabled());  // saved under its name
      B->b.main->action("Enregistrer_Projet")->setEnabled(false);
    }
  }

  void cleanupTestCase() { B.reset(); }
};

QTEST_MAIN(NothingLostSavesTest)
#include "nothing_lost_saves_uitest.moc"
