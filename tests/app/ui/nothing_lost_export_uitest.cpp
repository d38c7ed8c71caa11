// The matrix's database windows (nothing_lost.h) exported onto the project's own database file,
// then the project opened again: x what was typed x how the replacement and the question about
// the window are answered. The file holds what the project stores (the window's store when the
// question's Oui stored it, the database as stored before when Non), never a value the project
// never stored; the project file is not written; and the project opened again is what its
// files hold.
#include "app/ui/nothing_lost.h"
#include "soildb/fichier_base.h"

using namespace gelva;
using namespace gelva::testing;
using namespace gelva::testing::matrix;

namespace {

// How the export's questions are answered: replacing the file, then (when asked) the question
// about what the window shows.
struct Reponses {
  const char* nom;
  MsgAnswer remplacer;
  MsgAnswer valider = MsgAnswer::Yes;
};

const Reponses kReponses[] = {
    {"Non a remplacer", MsgAnswer::No},
    {"Oui, Oui", MsgAnswer::Yes, MsgAnswer::Yes},
    {"Oui, Non", MsgAnswer::Yes, MsgAnswer::No},
    {"Oui, Annuler", MsgAnswer::Yes, MsgAnswer::Cancel},
};

std::vector<size_t> fenetresDeLaBase() {
  std::vector<size_t> out;
  for (size_t k = 0; k < fenetres().size(); ++k)
    if (!fenetres()[k].donneesModule && std::string(fenetres()[k].fichier) == ".gvb") out.push_back(k);
  return out;
}

// The database as its file holds it when the project stores `base`.
std::string fichierDeLaBase(const Projet& p) {
  TextWriter w;
  soildb::writeDatabaseText(w, p.Base, p.Unites_Projet);
  return octets(w.content());
}

}  // namespace

class NothingLostExportTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> B;

 private slots:
  void initTestCase() { prepareBench(B); }

  void exportOntoItsOwnFileThenOpenedAgain_data() {
    QTest::addColumn<int>("fenetre");
    QTest::addColumn<int>("saisie");
    QTest::addColumn<int>("reponses");
    for (const size_t f : fenetresDeLaBase())
      for (size_t s = 0; s < fenetres()[f].saisies.size(); ++s)
        for (size_t r = 0; r < std::size(kReponses); ++r)
          QTest::newRow((std::string(fenetres()[f].nom) + " | " + fenetres()[f].saisies[s].texte + " | " +
                         kReponses[r].nom)
                            .c_str())
              << int(f) << int(s) << int(r);
  }
  void exportOntoItsOwnFileThenOpenedAgain() {
    QFETCH(int, fenetre);
    QFETCH(int, saisie);
    QFETCH(int, reponses);
    const Fenetre& f = fenetres()[size_t(fenetre)];
    const Saisie& s = f.saisies[size_t(saisie)];
    const Reponses& r = kReponses[reponses];
    QWidget* w = B->ouvre(f);
    QVERIFY(w);
    QVERIFY(tape(w, s));
    const auto disque = B->disque();
    const std::string donnees = B->donnees(f);
    B->d().messages.clear();
    B->d().files.push_back(QString::fromStdString(B->fichier("projet.gvb")));
    B->imposees = {r.remplacer};
    B->reponse.valider = r.valider;
    B->b.main->trigger("Enregistrer_Base");
    B->reponse = Reponse{"Oui"};
    Bench::purge();

    QString vu;
    for (const auto& m : B->d().messages) vu += "\n  [" + m.text.left(90) + "]";
    const QByteArray ctx = vu.toUtf8();
    const bool demandee = r.remplacer == MsgAnswer::Yes;
    const bool stocke = demandee && r.valider == MsgAnswer::Yes && !refusee(s.genre);
    const bool ecrit = demandee && r.valider != MsgAnswer::Cancel && (stocke || r.valider == MsgAnswer::No);
    QVERIFY2(demandes(B->d()) == (demandee ? 1 : 0), ctx);
    auto apres = B->disque();
    // The project file is never written; the database file only with what the project stores.
    QVERIFY2(apres.at("projet.gvx") == disque.at("projet.gvx"), ctx);
    if (ecrit) {
      QVERIFY2(apres.at("projet.gvb") == fichierDeLaBase(B->s().projet), ctx);
      apres["projet.gvb"] = disque.at("projet.gvb");
    }
    QVERIFY2(apres == disque, ctx);
    if (!refusee(s.genre))
      QVERIFY2((B->disque().at("projet.gvb").find(marqueDe(f, s)) != std::string::npos) == stocke, ctx);
    // The window: stored whole, or as typed, the data as before.
    auto* tient = dynamic_cast<const EditsHolder*>(B->fenetre.data());
    QVERIFY2(tient, ctx);
    QVERIFY2(tient->pending() == !stocke, ctx);
    if (!stocke) QVERIFY2(B->donnees(f) == donnees && montre(B->fenetre, s) == QString::fromUtf8(s.texte), ctx);
    if (demandee && r.valider == MsgAnswer::Yes && refusee(s.genre))
      QVERIFY2(boitesApresQuestions(B->d()) == 1, ctx);

    // Opened again, its work left unsaved: the project is what its files hold, and the opening
    // writes nothing.
    const auto exporte = B->disque();
    B->imposees = {MsgAnswer::No};  // not saved first
    B->d().files.push_back(QString::fromStdString(B->projet()));
    B->b.main->trigger("Ouvrir_Projet");
    Bench::purge();
    QVERIFY2(B->disque() == exporte, ctx);
    QVERIFY2(fichierDeLaBase(B->s().projet) == exporte.at("projet.gvb"), ctx);
  }

  void cleanupTestCase() { B.reset(); }
};

QTEST_MAIN(NothingLostExportTest)
#include "nothing_lost_export_uitest.moc"
