// The settlement imports of the HALIKO window and the stress imports of the DORIMA window write
// each value into the row whose level it belongs to, as the window shows its rows: a layer
// inserted or deleted on screen and not validated moves the rows, and the values go with their
// levels. Rows whose levels cannot all be read (a blank row inserted among the layers) are
// refused in one box, nothing written, the dialog kept for a transfer once they are mended.
//
// Each cell opens the calculated study (bound_dialogs.h) twice: once to see what the import
// gives each level on the rows as stored, once to change the rows with the grid's pop-up
// commands and transfer. The rows shown and the project read back from the saved files are
// compared with the levels' values.
#include "app/ui/bound_dialogs.h"
#include "app/ui/row_gestures.h"
#include "calc/dorima/section_dorima.h"
#include "calc/haliko/section_haliko.h"
#include "message_numbers.h"

using namespace gelva;
using namespace gelva::testing::lies;
namespace gestes = gelva::testing::gestes;
namespace msg = gelva::testing::msg;

namespace {

enum class Lignes { CommeStockees, Inseree, Supprimee, InsereeVide };

const char* nomLignes(Lignes l) {
  const char* noms[] = {"lignes comme stockees", "couche inseree", "couche supprimee", "ligne vide inseree"};
  return noms[int(l)];
}

// A level the results give no value at: the inserted layer's base, above the first one.
constexpr const char* kCoteInseree = "-2.37";
// What the user types where the import left a counted row without a value, so that Valider
// takes the rows.
constexpr const char* kValeurTapee = "0.5";

// The layer grid of the target window, the grid receiving the values, and the offset of the
// latter's rows (HALIKO's row 1 is the pile head).
struct Cible {
  QTableWidget* couches = nullptr;
  QTableWidget* valeurs = nullptr;
  int decalage = 0;
  QAbstractButton* valider = nullptr;
  // DORIMA's "Non" to a uniform supplement: the supplements of the grid are stored.
  QAbstractButton* parCouche = nullptr;
};

Cible cible(Etude& e, int module) {
  if (module == 3) {
    auto* h = qobject_cast<Form16*>(e.fenetre(3));
    return h ? Cible{h->Grid1, h->Grid5, 1, h->findChild<QAbstractButton*>("Command22")} : Cible{};
  }
  auto* d = qobject_cast<dorima::Form18*>(e.fenetre(2));
  return d ? Cible{d->Grid1, d->Grid2, 0, d->findChild<QAbstractButton*>("Command12"), d->Option4} : Cible{};
}

// Level -> value, as the window's receiving grid shows them (and DORIMA's Q1 under "Q1").
QMap<QString, QString> parCote(Etude& e, int module) {
  QMap<QString, QString> m;
  const Cible c = cible(e, module);
  if (!c.valeurs) return m;
  const GridAdapter g(c.valeurs);
  for (int r = 1; r < g.Rows(); ++r) {
    const QString cote = g.TextMatrix(r, 1).trimmed(), valeur = g.TextMatrix(r, 2).trimmed();
    if (!cote.isEmpty() || !valeur.isEmpty()) m[cote.isEmpty() ? QString("<ligne %1 sans cote>").arg(r) : cote] = valeur;
  }
  if (module == 2) m["Q1"] = qobject_cast<dorima::Form18*>(e.fenetre(2))->Text4->text().trimmed();
  return m;
}

// Level -> value, as the project read back from its saved files holds them.
QMap<QString, QString> surDisque(Etude& e, int module) {
  QMap<QString, QString> m;
  if (!e.b.main->findChild<ProjectCommands*>()->openProject(e.chemin("Liens.gvx"),
                                                             QString::fromStdString(e.dossier.string()), false))
    return {{"<illisible>", ""}};
  if (module == 3) {
    const auto& d = e.s().projet.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
    m[QString::fromStdString(Trim(d.Cote_Tete_Haliko))] = QString::fromStdString(Trim(d.Tassement_Impose_Haliko[1]));
    for (int i = 1; i <= d.Nb_Couches_Haliko; ++i)
      m[QString::fromStdString(Trim(d.Couches[size_t(i)].Cote_Base_Haliko))] =
          QString::fromStdString(Trim(d.Tassement_Impose_Haliko[size_t(i) + 1]));
  } else {
    const auto& d = e.s().projet.sectionAs<dorima::SectionDorima>(ModuleId::Dorima)->donnees();
    m["Q1"] = QString::fromStdString(Str(d.Q1_Dorima));
    for (int i = 1; i <= d.Nb_Couches_Dorima; ++i)
      m[QString::fromStdString(Trim(d.Couches[size_t(i)].col[dorima::kCoteBase]))] =
          QString::fromStdString(Trim(d.Supplements_Dorima[size_t(i)]));
  }
  return m;
}

// The rows changed with the layer grid's pop-up commands, as the user does.
bool changeLignes(const Cible& c, Lignes l) {
  switch (l) {
    case Lignes::CommeStockees: return true;
    case Lignes::Inseree:
      // Layer 1 copied into a row inserted above it, its base typed: a layer of its own.
      gestes::choisitLigne(c.couches, 1);
      if (!gestes::commande(c.couches, 1, 2, "Copier") || !gestes::commande(c.couches, 1, 2, "Insérer")) return false;
      gestes::choisitLigne(c.couches, 1);
      if (!gestes::commande(c.couches, 1, 2, "Coller")) return false;
      gestes::tape(c.couches, 1, 2, kCoteInseree);
      return GridAdapter(c.couches).TextMatrix(1, 2) == kCoteInseree;
    case Lignes::Supprimee:
      gestes::choisitLigne(c.couches, 1);
      return gestes::commande(c.couches, 1, 2, "Supprimer");
    case Lignes::InsereeVide:
      gestes::choisitLigne(c.couches, 1);
      return gestes::commande(c.couches, 1, 2, "Insérer");
  }
  return false;
}

// The values column of the receiving grid, every row.
QStringList valeurs(const Cible& c) {
  QStringList v;
  const GridAdapter g(c.valeurs);
  for (int r = 1; r < g.Rows(); ++r) v << g.TextMatrix(r, 2);
  return v;
}

// The levels the rows show against the values they received.
QStringList lignesMontrees(Etude& e, int module) {
  QStringList t;
  for (auto [cote, valeur] : parCote(e, module).asKeyValueRange()) t << cote + "=" + valeur;
  return t;
}

}  // namespace

class ImportsRowsShownTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Etude> e_;

 private slots:
  void initTestCase() {
    e_ = std::make_unique<Etude>();
    const std::string faute = e_->prepare();
    QVERIFY2(faute.empty(), faute.c_str());
  }

  void eachValueGoesToTheRowOfItsLevel_data() {
    QTest::addColumn<int>("dialogue");
    QTest::addColumn<int>("lignes");
    // The five imports into a module window's grid: HALIKO's three, DORIMA's two.
    for (int k = 0; k < 5; ++k)
      for (Lignes l : {Lignes::CommeStockees, Lignes::Inseree, Lignes::Supprimee, Lignes::InsereeVide})
        QTest::newRow((std::string(dialogues()[size_t(k)].nom) + " | " + nomLignes(l)).c_str()) << k << int(l);
  }

  void eachValueGoesToTheRowOfItsLevel() {
    QFETCH(int, dialogue);
    QFETCH(int, lignes);
    const Dialogue& dlg = dialogues()[size_t(dialogue)];
    const Lignes l = Lignes(lignes);
    Etude& e = *e_;

    // What the import gives each level, on the rows as stored.
    QVERIFY(e.copie());
    QWidget* frais = dlg.ouvre(e);
    QVERIFY2(frais, "le dialogue ne s'ouvre pas");
    dlg.agit(frais);
    Etude::purge();
    const QMap<QString, QString> attendu = parCote(e, dlg.cible);
    // The study gives the two layer bases values of their own: a value gone to the wrong row shows.
    QVERIFY2(!attendu.value("-4").isEmpty() && !attendu.value("-10").isEmpty() &&
                 attendu.value("-4") != attendu.value("-10"),
             qPrintable(lignesMontrees(e, dlg.cible).join(" ")));

    QVERIFY(e.copie());
    QPointer<QWidget> d = dlg.ouvre(e);
    QVERIFY2(d, "le dialogue ne s'ouvre pas");
    Cible c = cible(e, dlg.cible);
    QVERIFY(c.couches);
    QVERIFY2(changeLignes(c, l), "les lignes ne changent pas");
    const QStringList avant = lignesMontrees(e, dlg.cible);
    const QStringList avantValeurs = valeurs(c);
    e.d().messages.clear();
    QVERIFY(d);
    dlg.agit(d);
    Etude::purge();

    if (l == Lignes::InsereeVide) {
      // Refused in one box, nothing written, the dialog kept.
      QCOMPARE(e.d().messages.size(), size_t(1));
      QCOMPARE(e.d().messages.front().text, e.s().TabERR(msg::kLignesIllisibles));
      QVERIFY(d);
      QCOMPARE(valeurs(c), avantValeurs);
      // The blank row deleted, the transfer goes as on the rows stored.
      gestes::choisitLigne(c.couches, 1);
      QVERIFY(gestes::commande(c.couches, 1, 2, "Supprimer"));
      e.d().messages.clear();
      dlg.agit(d);
      Etude::purge();
    }
    QVERIFY(!d);

    // Every row shown holds its own level's value: none where the results give none.
    const QMap<QString, QString> recu = parCote(e, dlg.cible);
    for (auto [cote, valeur] : recu.asKeyValueRange())
      QVERIFY2(valeur == attendu.value(cote),
               qPrintable(cote + " : " + valeur + " au lieu de " + attendu.value(cote) + "\n  avant " + avant.join(" ") +
                          "\n  apres " + lignesMontrees(e, dlg.cible).join(" ")));
    QCOMPARE(recu.contains(kCoteInseree), l == Lignes::Inseree);
    QCOMPARE(recu.contains("-4"), l != Lignes::Supprimee);
    QVERIFY(recu.contains("-10"));

    // The rows left without a value typed, validated and saved: the files hold each level's value.
    c = cible(e, dlg.cible);
    const GridAdapter g(c.valeurs);
    QMap<QString, QString> voulu = recu;
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, 1).trimmed().isEmpty(); ++r)
      if (g.TextMatrix(r, 2).trimmed().isEmpty()) {
        gestes::tape(c.valeurs, r, 2, kValeurTapee);
        voulu[g.TextMatrix(r, 1).trimmed()] = kValeurTapee;
      }
    if (c.parCouche) {
      montreOnglets(c.parCouche);
      clique(c.parCouche);
    }
    e.d().messages.clear();
    gestes::appuie(c.valider);
    QVERIFY2(e.d().messages.empty(), qPrintable(e.d().messages.front().text));
    e.b.main->trigger("Enregistrer_Projet");
    Etude::purge();
    if (dlg.cible == 2) voulu["Q1"] = QString::fromStdString(Str(Val(voulu.value("Q1").toStdString())));
    QCOMPARE(surDisque(e, dlg.cible), voulu);
  }

  void cleanupTestCase() { e_.reset(); }
};

QTEST_MAIN(ImportsRowsShownTest)
#include "imports_rows_shown_uitest.moc"
